// Paints the menus' own pictures in the menu kit's walnut and brass: the backdrop and the
// panels at the menus' sizes, the name field and the player slots, the pictures of the three
// kinds of puzzle, each demo level's button, picture and completed picture, the level stars
// and the new player's two characters.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "MiniGameScenes.h"
#include "art/Draw.h"
#include "art/Jobs.h"
#include "art/MenuKit.h"
#include "art/Pictures.h"
#include "art/Rooms.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;
using art::Canvas;
using art::Hex;
using art::menu::Look;

constexpr double kPi = 3.14159265358979323846;

// Draws a canvas into another, scaled to the box.
void DrawScaled(cairo_t* cr, const Canvas& picture, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / picture.Width(), h / picture.Height());
  cairo_set_source_surface(cr, picture.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A tint laid over the whole picture (keeping its alpha).
void Glaze(Canvas& c, const art::Color& colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  art::SetColor(cr, colour);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The level's scene: a puzzle picture, a mini-game scene or a room.
Canvas ScenePicture(const std::string& picture, int w, int h) {
  if (IsMiniGameScene(picture)) return RenderMiniGamePreview(picture, w, h);
  for (const std::string& name : art::PuzzleNames())
    if (name == picture) return art::RenderPuzzle(picture, w, h);
  return art::RenderRoom(picture, w, h);
}

// What marks a kind of puzzle over its picture: jigsaw seams, the grid of turned tiles, or nothing.
void PuzzleMarks(cairo_t* cr, const std::string& kind, double x, double y, double w, double h) {
  if (kind == "others") return;
  cairo_save(cr);
  cairo_set_line_width(cr, std::max(1.0, w / 180.0));
  art::SetColor(cr, art::Color{1, 0.95, 0.8, 0.55});
  const int columns = 4, rows = 3;
  const double cw = w / columns, ch = h / rows;
  if (kind == "jigsaw") {
    // Seams with a knob halfway along each piece edge.
    for (int i = 1; i < columns; ++i)
      for (int j = 0; j < rows; ++j) {
        const double sx = x + i * cw, sy = y + j * ch, knob = ch * 0.16, side = ((i + j) % 2) ? 1 : -1;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx, sy + ch * 0.36);
        cairo_curve_to(cr, sx + side * knob * 2.2, sy + ch * 0.30, sx + side * knob * 2.2, sy + ch * 0.70, sx,
                       sy + ch * 0.64);
        cairo_line_to(cr, sx, sy + ch);
      }
    for (int j = 1; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        const double sx = x + i * cw, sy = y + j * ch, knob = cw * 0.14, side = ((i + j) % 2) ? -1 : 1;
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + cw * 0.36, sy);
        cairo_curve_to(cr, sx + cw * 0.30, sy + side * knob * 2.2, sx + cw * 0.70, sy + side * knob * 2.2,
                       sx + cw * 0.64, sy);
        cairo_line_to(cr, sx + cw, sy);
      }
  } else {
    for (int i = 1; i < columns; ++i) {
      cairo_move_to(cr, x + i * cw, y);
      cairo_line_to(cr, x + i * cw, y + h);
    }
    for (int j = 1; j < rows; ++j) {
      cairo_move_to(cr, x, y + j * ch);
      cairo_line_to(cr, x + w, y + j * ch);
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A picture in a brass frame: a soft shadow, the picture clipped to a rounded rectangle and
// a bevelled brass rim, brighter under the pointer.
Canvas FramedPicture(const Canvas& picture, int w, int h, Look look, double rim) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double m = 4, r = rim * 1.6;
  const auto outline = [=](cairo_t* p) { art::RoundedRect(p, m, m, w - 2 * m, h - 2 * m - 2, r); };
  art::DropShadow(cr, outline, 0, 3, 4, art::Color{0, 0, 0, 0.6});
  cairo_save(cr);
  outline(cr);
  cairo_clip(cr);
  DrawScaled(cr, picture, m, m, w - 2 * m, h - 2 * m - 2);
  if (look == Look::Over) {
    art::SetColor(cr, art::Color{1, 0.95, 0.8, 0.10});
    cairo_paint(cr);
  }
  cairo_restore(cr);
  const double glow = look == Look::Over ? 0.35 : 0.0;
  const auto ring = [=](cairo_t* p) {
    outline(p);
    art::RoundedRect(p, m + rim, m + rim, w - 2 * (m + rim), h - 2 * (m + rim) - 2, std::max(1.0, r - rim));
  };
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(cr);
  ring(cr);
  art::menu::BrassRimSource(cr, 0, 0, w * 0.35, h, glow);
  cairo_fill(cr);
  cairo_restore(cr);
  // A dark line where the picture meets the rim.
  art::RoundedRect(cr, m + rim, m + rim, w - 2 * (m + rim), h - 2 * (m + rim) - 2, std::max(1.0, r - rim));
  art::SetColor(cr, art::Color{0, 0, 0, 0.55});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  return c;
}

// A brass disc with a number, for the level buttons.
void NumberBadge(cairo_t* cr, double cx, double cy, double r, int number) {
  art::DropShadow(
      cr, [=](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * kPi); }, 1, 2, 3, art::Color{0, 0, 0, 0.6});
  art::SphereSource(cr, cx, cy, r, art::MetalColor(art::Metal::Brass));
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  art::SetFont(cr, art::Font::SerifBold, r * 1.2);
  art::SetColor(cr, Hex(0x3a2214));
  art::TextCentered(cr, std::to_string(number), cx, cy + r * 0.42);
}

// The demo levels of each folder: the picture its scene shows and its number in the folder.
struct DemoLevel {
  const char* kind;     // the folder below gui/gameLevelMenu/
  const char* picture;  // a puzzle picture or a room of the painter library
  int number;
};

const DemoLevel kLevels[] = {
    {"jigsaw", "flowers", 1},
    {"jigsaw", "fruit", 2},
    {"rotate", "lake", 1},
    {"rotate", "coast", 2},
    {"others", "study", 1},
    // The other puzzles, pictured by their own scenes.
    {"others", "pairs", 2},
    {"others", "flipsaw", 3},
    {"others", "jointhedots", 4},
    {"others", "spotdiff", 5},
    {"others", "kitchen", 6},
};

bool PaintLevel(const fs::path& root, const DemoLevel& level) {
  const fs::path dir = root / "gui/gameLevelMenu" / level.kind;
  const std::string stem = level.picture;
  const Canvas scene = ScenePicture(level.picture, 840, 600);
  // The level's picture in the level information: the scene as the puzzle shows it.
  Canvas panel(420, 300);
  DrawScaled(panel.cr(), scene, 0, 0, 420, 300);
  PuzzleMarks(panel.cr(), level.kind, 0, 0, 420, 300);
  // The completed picture: whole, with a gilt glow along its edge. A mini-game ends looking other than it
  // starts (the pairs' cards face up, the butterfly uncovered); the others end as pictured.
  std::optional<Canvas> completedGame;
  if (IsMiniGameScene(stem))
    completedGame = RenderMiniGamePreview(stem, 840, 600, MiniGameMoment::kCompleted);
  const Canvas& completed = completedGame ? *completedGame : scene;
  Canvas done(420, 300);
  DrawScaled(done.cr(), completed, 0, 0, 420, 300);
  art::Vignette(done.cr(), 420, 300, 0.35);
  art::RimLight(
      done.cr(), [](cairo_t* c) { cairo_rectangle(c, 0, 0, 420, 300); }, 8, 8, 10,
      art::Color{1, 0.85, 0.45, 0.8});
  bool ok = panel.SavePng(dir / (stem + "Panel.png")) && done.SavePng(dir / (stem + "Done.png"));
  // The button: the picture framed, with its number.
  for (Look look : {Look::Up, Look::Over}) {
    Canvas thumb(420, 300);
    DrawScaled(thumb.cr(), scene, 0, 0, 420, 300);
    PuzzleMarks(thumb.cr(), level.kind, 0, 0, 420, 300);
    Canvas button = FramedPicture(thumb, 212, 164, look, 7);
    NumberBadge(button.cr(), 188, 140, 15, level.number);
    ok = button.SavePng(dir / (stem + (look == Look::Up ? "Up.png" : "Over.png"))) && ok;
  }
  return ok;
}

// The three kinds of puzzle on the game type menu: a picture of each in a plate.
bool PaintGameType(const fs::path& root, const char* kind, const char* picture) {
  bool ok = true;
  const Canvas scene = ScenePicture(picture, 520, 520);
  for (Look look : {Look::Up, Look::Over}) {
    Canvas marked(520, 520);
    DrawScaled(marked.cr(), scene, 0, 0, 520, 520);
    PuzzleMarks(marked.cr(), kind, 0, 0, 520, 520);
    Canvas c = FramedPicture(marked, 260, 260, look, 9);
    ok = c.SavePng(root / "gui/gameTypeMenu" /
                   (std::string(kind) + (look == Look::Up ? "Up.png" : "Over.png"))) &&
         ok;
  }
  return ok;
}

// A head and shoulders in a plate: the new player's character.
Canvas Character(bool male) {
  Canvas portrait(170, 200);
  cairo_t* cr = portrait.cr();
  cairo_save(cr);
  art::LinearSource(cr, 0, 10, 0, 190, {{0, Hex(0x5a7a8a)}, {1, Hex(0x24323a)}});
  cairo_paint(cr);
  const art::Color skin = Hex(0xf0c8a2), hair = male ? Hex(0x4a2e1a) : Hex(0xa4502a);
  const art::Color coat = male ? Hex(0x2f5f7a) : Hex(0x7a3458);
  // Hair behind the head (long for her).
  if (!male) {
    art::SetColor(cr, hair);
    art::RoundedRect(cr, 44, 70, 82, 90, 30);
    cairo_fill(cr);
  }
  // Shoulders and neck.
  art::LinearSource(cr, 0, 140, 0, 200, {{0, coat.Lighter(0.15)}, {1, coat.Darker(0.3)}});
  art::Ellipse(cr, 85, 210, 70, 62);
  cairo_fill(cr);
  art::SetColor(cr, skin.Darker(0.12));
  art::RoundedRect(cr, 73, 110, 24, 36, 8);
  cairo_fill(cr);
  // The head, lit from the top left.
  art::RadialSource(cr, 76, 78, 4, 85, 88, 40,
                    {{0, skin.Lighter(0.25)}, {0.6, skin}, {1, skin.Darker(0.25)}});
  art::Ellipse(cr, 85, 88, 32, 36);
  cairo_fill(cr);
  // Hair on top.
  art::SetColor(cr, hair);
  cairo_new_path(cr);
  cairo_arc(cr, 85, 84, 35, kPi * 1.02, kPi * 1.98);
  cairo_curve_to(cr, 118, 70, 100, 60, 85, 62);
  cairo_curve_to(cr, 70, 60, 52, 70, 50, 82);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Eyes and a smile.
  art::SetColor(cr, Hex(0x2b1d14));
  art::Ellipse(cr, 73, 92, 3.2, 3.8);
  cairo_fill(cr);
  art::Ellipse(cr, 97, 92, 3.2, 3.8);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  art::SetColor(cr, Hex(0x9a4a3a));
  cairo_arc(cr, 85, 100, 10, kPi * 0.2, kPi * 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
  return FramedPicture(portrait, 170, 200, Look::Up, 7);
}

// The saving message's busy animation: eight brass beads in a ring, a bright one going round.
bool PaintBusyAnimation(const fs::path& root) {
  constexpr int kFrames = 8, kFrameMs = 90;
  bool ok = true;
  std::string xml =
      "<animations>\n  <animation name=\"main\" length=\"" + std::to_string(kFrames * kFrameMs) + "\">\n";
  for (int frame = 0; frame < kFrames; ++frame) {
    Canvas c(48, 48);
    for (int bead = 0; bead < kFrames; ++bead) {
      const double a = -kPi / 2 + bead * 2 * kPi / kFrames;
      const int age = (frame - bead + kFrames) % kFrames;  // 0: the bright one
      const double x = 24 + 16 * std::cos(a), y = 24 + 16 * std::sin(a), r = age == 0 ? 5.0 : 3.6;
      art::SphereSource(c.cr(), x, y, r, art::MetalColor(art::Metal::Brass).Lighter(age == 0 ? 0.35 : 0.0));
      cairo_new_path(c.cr());
      cairo_arc(c.cr(), x, y, r, 0, 2 * kPi);
      cairo_save(c.cr());
      cairo_clip(c.cr());
      cairo_paint_with_alpha(c.cr(), 1.0 - 0.1 * age);
      cairo_restore(c.cr());
    }
    const std::string name = "gui/graphics/misc/busy" + std::to_string(frame) + ".png";
    ok = c.SavePng(root / name) && ok;
    xml += "    <keyframe image=\"" + name + "\" time=\"" + std::to_string(frame * kFrameMs) + "\"" +
           (frame == 0 ? " loop=\"1\"" : "") + "/>\n";
  }
  xml += "  </animation>\n</animations>\n";
  return SaveText(root / "gui/graphics/misc/busy.xml", xml) && ok;
}

// A level menu's backdrop: the kit's walnut wall, glazed with the kind's own colour.
Canvas LevelBackdrop(const art::Color& glaze) {
  Canvas c = art::menu::Background(1366, 768);
  Glaze(c, glaze);
  return c;
}

bool PaintMenus(const fs::path& root) {
  art::SetFontFolder(root / "fonts");
  const fs::path menus = root / "gui/graphics/menus";
  std::vector<std::function<bool()>> jobs;
  const auto save = [&jobs](const fs::path& file, std::function<Canvas()> paint) {
    jobs.emplace_back([file, paint] { return paint().SavePng(file); });
  };
  // The kit's pieces at the menus' sizes: the backdrop as wide as the wide scene.
  save(menus / "background.png", [] { return art::menu::Background(1366, 768); });
  save(menus / "panel.png", [] { return art::menu::Panel(760, 620); });
  save(menus / "panelWide.png", [] { return art::menu::Panel(900, 620); });
  // Boxes over a screen whose Back sits on the bottom rail: tall enough to hide it.
  save(menus / "panelTall.png", [] { return art::menu::Panel(760, 680); });
  save(menus / "panelWideTall.png", [] { return art::menu::Panel(900, 680); });
  // The name field (inset) and the player slots (plain, and lit for the chosen player).
  save(menus / "field.png", [] { return art::menu::Button(440, 60, Look::Down); });
  save(menus / "fieldOver.png", [] { return art::menu::Button(440, 60, Look::Over); });
  save(menus / "slotPlain.png", [] { return art::menu::Button(440, 50, Look::Up); });
  save(menus / "slotLit.png", [] { return art::menu::Button(440, 50, Look::Over); });
  // The plate behind the saving message and its busy animation.
  save(menus / "savingBox.png", [] { return art::menu::Button(340, 72, Look::Up); });
  save(root / "gui/gameLevelMenu/silver.png",
       [] { return art::menu::StarPicture(art::menu::StarKind::Silver, 48); });
  save(root / "gui/gameLevelMenu/gold.png",
       [] { return art::menu::StarPicture(art::menu::StarKind::Gold, 48); });
  save(root / "gui/gameLevelMenu/jigsaw/background.png", [] { return LevelBackdrop(Hex(0x1f6f7a, 0.16)); });
  save(root / "gui/gameLevelMenu/rotate/background.png", [] { return LevelBackdrop(Hex(0x6a2f7a, 0.16)); });
  save(root / "gui/gameLevelMenu/others/background.png", [] { return LevelBackdrop(Hex(0x2f7a3a, 0.16)); });
  save(root / "gui/graphics/panels/character1M.png", [] { return Character(true); });
  save(root / "gui/graphics/panels/character1F.png", [] { return Character(false); });
  jobs.emplace_back([root] { return PaintGameType(root, "jigsaw", "flowers"); });
  jobs.emplace_back([root] { return PaintGameType(root, "rotate", "coast"); });
  jobs.emplace_back([root] { return PaintGameType(root, "others", "study"); });
  for (const DemoLevel& level : kLevels) jobs.emplace_back([root, level] { return PaintLevel(root, level); });
  jobs.emplace_back([root] { return PaintBusyAnimation(root); });
  return art::RunParallel(jobs);
}

AssetPainter menus("menu pictures", PaintMenus);

}  // namespace
