#pragma once
// The menu style kit: dark walnut and polished brass, cream text on dark plates. Every piece
// is painted at the size asked for; MenuKitFiles lists the files the generator writes.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "art/Canvas.h"

namespace art::menu {

enum class Look { Up, Over, Down };
enum class StarKind { Empty, Silver, Gold };

Canvas Background(int w = 1024, int h = 768);
// A framed panel: dark wood inside a brass-cornered frame; "parchment" gives a light inside.
Canvas Panel(int w, int h, bool parchment = false);
Canvas MessageBox(int w = 720, int h = 320, bool rule = true);
// The message box's brass rule alone, for a layout that shows it only under a title.
Canvas Rule(int length);
// A plate button (rectangular with rounded corners): its opaque pixels are its hit area.
Canvas Button(int w, int h, Look look);
// A round button and a plaque with pointed ends: not rectangular, so each has a hit mask.
Canvas RoundButton(int size, Look look);
Canvas PlaqueButton(int w, int h, Look look);
// White where the picture is more than half opaque, transparent elsewhere.
Canvas HitMask(const Canvas& picture);
Canvas CheckBox(bool on, bool over, int size = 40);
Canvas RadioButton(bool on, bool over, int size = 40);
// The slider's bar, whole and in three parts (left cap, stretchable middle, right cap), and knob.
Canvas SliderTrack(int w = 320, int h = 24);
Canvas SliderPart(int part, int h = 24);  // 0 left, 1 middle, 2 right
Canvas SliderKnob(bool active, int w = 32, int h = 40);
Canvas StarPicture(StarKind kind, int size = 48);
// The kit's two metal sources: polished brass across a rim from (x0, y0) to (x1, y1), glow
// lifting it towards white, and the gilt of the letters from the top y0 down to y1.
void BrassRimSource(cairo_t* cr, double x0, double y0, double x1, double y1, double glow = 0);
void GiltSource(cairo_t* cr, double y0, double y1);
// The game's title, "Pelmora", in gilt letters.
Canvas Title(int w = 640, int h = 200);

struct KitFile {
  std::string path;  // relative to the asset root
  std::function<Canvas()> paint;
};
// Every file of the kit under gui/graphics/menu/.
std::vector<KitFile> MenuKitFiles();

}  // namespace art::menu
