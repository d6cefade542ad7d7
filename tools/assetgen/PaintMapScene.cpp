// Paints the demo tree's map scene "map": the parchment island with a brass pin on each
// place a scene lies at (the manor is the study, the glasshouse the greenhouse), a star
// beside each pin for a visited scene, a golden ring that pulses round the scene waiting
// next, a red "you are here" marker that bobs over the scene the player came from, and the
// brass plaque that leads back, the map between two pilasters as wide as the wide screen; the
// split records and the marker's animation.
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/MenuKit.h"
#include "art/Rooms.h"
#include "art/SceneFrame.h"

namespace {

namespace fs = std::filesystem;

struct Record {
  std::string name;
  int x, y;
};

// Which place of the map drawing each scene stands on.
struct ScenePlace {
  const char* scene;
  const char* place;
};
constexpr ScenePlace kScenePlaces[] = {
    {"study", "manor"}, {"greenhouse", "greenhouse"}, {"kitchen", "cottage"}};

// A round brass map pin with a dark heart.
art::Canvas Pin() {
  art::Canvas canvas(56, 56);
  cairo_t* cr = canvas.cr();
  auto disc = [](cairo_t* c) { art::Ellipse(c, 28, 28, 22, 22); };
  art::DropShadow(cr, disc, 2, 4, 5, art::Hex(0x000000, 0.45));
  art::MetalSource(cr, art::Metal::Brass, 6, 6, 50, 50);
  disc(cr);
  cairo_fill(cr);
  art::RadialSource(cr, 24, 24, 1, 28, 28, 13, {{0.0, art::Hex(0x8a2f1c)}, {1.0, art::Hex(0x42130a)}});
  art::Ellipse(cr, 28, 28, 13, 13);
  cairo_fill(cr);
  art::Highlight(cr, 22, 20, 6, 4, 0.7);
  return canvas;
}

// A soft golden ring round a place: the scene waiting next.
art::Canvas GlowRing() {
  art::Canvas canvas(170, 170);
  cairo_t* cr = canvas.cr();
  cairo_set_line_width(cr, 10);
  art::Glow(
      cr, [](cairo_t* c) { cairo_arc(c, 85, 85, 66, 0, 2 * M_PI); }, 8, art::Hex(0xffd24a, 0.9));
  art::SetColor(cr, art::Hex(0xffe28a, 0.95));
  cairo_set_line_width(cr, 5);
  cairo_arc(cr, 85, 85, 66, 0, 2 * M_PI);
  cairo_stroke(cr);
  return canvas;
}

// The red "you are here" marker, a teardrop standing on its point.
art::Canvas HereMarker() {
  art::Canvas canvas(40, 56);
  cairo_t* cr = canvas.cr();
  auto drop = [](cairo_t* c) {
    cairo_move_to(c, 20, 54);
    cairo_curve_to(c, 8, 36, 2, 28, 2, 19);
    cairo_arc(c, 20, 19, 18, M_PI, 2 * M_PI);
    cairo_curve_to(c, 38, 28, 32, 36, 20, 54);
    cairo_close_path(c);
  };
  art::DropShadow(cr, drop, 2, 3, 3, art::Hex(0x000000, 0.45));
  art::SphereSource(cr, 20, 19, 22, art::Hex(0xc8362a));
  art::FillOutlined(cr, drop, art::Hex(0x5a1510), 1.5);
  art::SetColor(cr, art::Hex(0xfff4e4));
  art::Ellipse(cr, 20, 19, 7, 7);
  cairo_fill(cr);
  return canvas;
}

// The brass plaque at the bottom that leads back to where the player came from, marked
// with a cream arrow turning back (no words, so it reads in every language).
art::Canvas ExitPlaque() {
  art::Canvas canvas = art::menu::PlaqueButton(220, 56, art::menu::Look::Up);
  cairo_t* cr = canvas.cr();
  auto arrow = [](cairo_t* c) {
    cairo_set_line_width(c, 6);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(c);
    cairo_move_to(c, 138, 38);
    cairo_curve_to(c, 138, 22, 120, 17, 96, 18);
    cairo_move_to(c, 104, 9);
    cairo_line_to(c, 92, 18);
    cairo_line_to(c, 104, 27);
  };
  cairo_save(cr);
  cairo_translate(cr, 1, 2);
  arrow(cr);
  art::SetColor(cr, art::Hex(0x000000, 0.5));
  cairo_stroke(cr);
  cairo_restore(cr);
  arrow(cr);
  art::SetColor(cr, art::Hex(0xfff2d2));
  cairo_stroke(cr);
  return canvas;
}

const art::MapPlace* FindPlace(const char* name) {
  for (const art::MapPlace& place : art::MapPlaces())
    if (std::string(place.name) == name) return &place;
  return nullptr;
}

bool PaintMapScene(const fs::path& root) {
  const std::string folder = "scenes/map/split/";
  const fs::path split = root / folder;
  // The map as wide as the wide screen, between two pilasters; every place moves with it.
  constexpr int kOffset = art::WideOffset(1024);
  bool ok = art::FrameRoomWide(art::RenderRoom("map")).SavePng(split / "Background.png");
  std::vector<Record> records = {{"Background.png", 0, 0}};
  const art::Canvas pin = Pin(), ring = GlowRing();
  const art::Canvas star = art::menu::StarPicture(art::menu::StarKind::Empty, 44);
  for (const ScenePlace& each : kScenePlaces) {
    const art::MapPlace* place = FindPlace(each.place);
    if (!place) continue;
    const int x = kOffset + static_cast<int>(place->x), y = static_cast<int>(place->y);
    const std::string scene = each.scene;
    records.push_back({"MASK-" + scene + "-g.png", x - ring.Width() / 2, y - ring.Height() / 2});
    records.push_back({"NAVP-" + scene + ".png", x - pin.Width() / 2, y + 30 - pin.Height() / 2});
    records.push_back({"MASK-" + scene + "-p.png", x + 40, y - 70});
    ok = ring.SavePng(split / ("MASK-" + scene + "-g.png")) &&
         pin.SavePng(split / ("NAVP-" + scene + ".png")) &&
         star.SavePng(split / ("MASK-" + scene + "-p.png")) && ok;
  }
  // The marker's own picture only marks its place; its animation shows it.
  records.push_back({"ANM-myPos.png", kOffset + 511, 383});
  ok = art::Canvas(2, 2).SavePng(split / "ANM-myPos.png") && ok;
  records.push_back({"NAVIN-exit.png", kOffset + 1024 - 250, 768 - 86});
  ok = ExitPlaque().SavePng(split / "NAVIN-exit.png") && ok;

  std::string coords;
  for (const Record& record : records)
    coords += record.name + "," + std::to_string(record.x) + "," + std::to_string(record.y) + "\n";
  ok = SaveText(split / "coords.txt", coords) && ok;

  // The marker bobs above its pin; its picture's point stands on the sprite's origin.
  ok = HereMarker().SavePng(root / "scenes/map/myPos.png") && ok;
  std::string animation = "<animations>\n  <animation name=\"main\" length=\"900\">\n";
  const int bob[] = {0, -10, 0};
  for (int i = 0; i < 3; ++i)
    animation += "    <keyframe image=\"scenes/map/myPos.png\" time=\"" + std::to_string(i * 450) +
                 "\" x=\"0\" y=\"" + std::to_string(-28 + bob[i]) + "\"" + (i == 0 ? " loop=\"1\"" : "") +
                 "/>\n";
  animation += "  </animation>\n</animations>\n";
  return SaveText(root / "scenes/map/myPos.xml", animation) && ok;
}

AssetPainter mapScene("the map scene", PaintMapScene);

}  // namespace
