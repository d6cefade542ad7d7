// Paints the demo tree's hidden-object scene "greenhouse": the glasshouse with its benches,
// seed trays, pots and path (all of it scenery, painted into the room), a seed crate whose
// close-up holds the inventory puzzles (a chest that the study's key opens and that gives a
// gem, a vase that the hammer, an instant tool, breaks to give a ring, and an empty, unlit
// lantern and a candle that go together), an arrow back to the study, a brass back button for the close-up,
// and the split records in "coords.txt" (top-left corners in the wide picture, the room between two
// pilasters).
#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/MenuKit.h"
#include "art/Objects.h"
#include "art/Rooms.h"
#include "art/Scene.h"
#include "art/SceneFrame.h"
#include "art/Ways.h"

namespace {

namespace fs = std::filesystem;

// Places in the room's 1024 x 768 units; the wide picture puts the room kOffset further right.
constexpr int kOffset = art::WideOffset(1024);
// The close-up of the crate: a 720 x 540 panel in the middle of the scene.
constexpr int kCloseUpX = 152, kCloseUpY = 114, kCloseUpW = 720, kCloseUpH = 540;
// The seed crate on the path, where a click opens the close-up.
constexpr int kCrateX = 448, kCrateY = 540, kCrateW = 128, kCrateH = 96;

struct Record {
  std::string name;
  int x, y;
};

// A wooden seed crate with rope handles and a stencilled label.
art::Canvas Crate() {
  art::Canvas canvas(kCrateW, kCrateH);
  cairo_t* cr = canvas.cr();
  const double w = kCrateW, h = kCrateH;
  art::ContactShadow(cr, w * 0.5, h - 6, w * 0.48, 7, 0.5);
  art::Canvas wood(kCrateW, kCrateH);
  art::WoodTexture(wood, art::Hex(0xc89a5c), art::Hex(0x8a5a2b), 0.7, 41);
  auto body = [&](cairo_t* c) { art::RoundedRect(c, 6, 14, w - 12, h - 24, 4); };
  art::FillWithTexture(cr, body, wood);
  // Plank joints and the dark rim of the open top.
  art::SetColor(cr, art::Hex(0x4a2c12, 0.8));
  cairo_set_line_width(cr, 2);
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, 8, 14 + i * (h - 24) / 3.0);
    cairo_line_to(cr, w - 8, 14 + i * (h - 24) / 3.0);
  }
  cairo_stroke(cr);
  art::LinearSource(cr, 0, 10, 0, 24, {{0.0, art::Hex(0x2a170a)}, {1.0, art::Hex(0x5a3617)}});
  art::RoundedRect(cr, 4, 10, w - 8, 12, 3);
  cairo_fill(cr);
  // Green leaves of seedlings peeping out.
  for (int i = 0; i < 5; ++i) {
    const double x = 20 + i * 22;
    art::LinearSource(cr, x, 0, x, 16, {{0.0, art::Hex(0x8fd16a)}, {1.0, art::Hex(0x3f7a2b)}});
    art::Ellipse(cr, x, 8, 6, 9);
    cairo_fill(cr);
  }
  art::RimLight(cr, body, 3, 3, 4, art::Hex(0xfff0d0, 0.45));
  // The label.
  art::SetColor(cr, art::Hex(0xefe2c0, 0.9));
  art::RoundedRect(cr, w * 0.3, h * 0.45, w * 0.4, h * 0.2, 2);
  cairo_fill(cr);
  art::SetColor(cr, art::Hex(0x3d5a2a));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, w * 0.36, h * 0.55);
  cairo_line_to(cr, w * 0.64, h * 0.55);
  cairo_stroke(cr);
  return canvas;
}

// The menus' round brass button with a cream back arrow: leaves the close-up, in the style of
// the study drawer's brass close button.
art::Canvas BackButton() {
  art::Canvas canvas = art::menu::RoundButton(52, art::menu::Look::Up);
  cairo_t* cr = canvas.cr();
  art::SetColor(cr, art::Hex(0xf3dfa2));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 33, 33);
  cairo_curve_to(cr, 33, 23, 26, 19, 18, 20);
  cairo_stroke(cr);
  cairo_move_to(cr, 23, 14);
  cairo_line_to(cr, 17, 20);
  cairo_line_to(cr, 23, 26);
  cairo_stroke(cr);
  return canvas;
}

// The inside of the seed crate seen from above: plank walls leaning in, a plank floor with a
// bed of straw in clumps, lit from the top left.
art::Canvas CrateInside(int w, int h) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  art::Canvas wood(w, h);
  art::WoodTexture(wood, art::Hex(0xcf9f60), art::Hex(0x9a6734), 2.6, 53);
  art::Canvas wallWood(w, h);
  art::WoodTexture(wallWood, art::Hex(0xa87443), art::Hex(0x6a4320), 2.2, 54, true);
  const double inset = 70, floorTop = 100, floorBottom = h - 40;
  art::FillWithTexture(
      cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, w, h); }, wallWood);
  // The walls darken towards the floor.
  art::LinearSource(cr, 0, 0, 0, floorTop,
                    {{0.0, art::Hex(0x000000, 0.05)}, {1.0, art::Hex(0x000000, 0.45)}});
  cairo_paint(cr);
  auto floorShape = [&](cairo_t* c) {
    cairo_move_to(c, inset, floorTop);
    cairo_line_to(c, w - inset, floorTop);
    cairo_line_to(c, w - inset * 0.45, floorBottom);
    cairo_line_to(c, inset * 0.45, floorBottom);
    cairo_close_path(c);
  };
  art::FillWithTexture(cr, floorShape, wood);
  cairo_save(cr);
  floorShape(cr);
  cairo_clip(cr);
  art::SetColor(cr, art::Hex(0x3e2410, 0.5));
  cairo_set_line_width(cr, 2.5);
  for (int i = 1; i < 5; ++i) {
    const double t = i / 5.0;
    cairo_move_to(cr, inset + (w - 2 * inset) * t, floorTop);
    cairo_line_to(cr, inset * 0.45 + (w - inset * 0.9) * t, floorBottom);
  }
  cairo_stroke(cr);
  // Straw in clumps: a soft golden bed where the noise is high, sharp strands over it.
  art::Canvas bed(w, h), strands(w, h);
  for (int i = 0; i < 2600; ++i) {
    const double x = inset * 0.4 + art::Hash01(i, 1, 61) * (w - inset * 0.8);
    const double y = floorTop + art::Hash01(i, 2, 61) * (floorBottom - floorTop);
    if (art::Fbm(x / 140.0, y / 140.0, 3, 62) < 0.48) continue;
    const double a = art::Hash01(i, 3, 61) * M_PI;
    const double len = 16 + art::Hash01(i, 4, 61) * 30;
    const double shade = art::Hash01(i, 5, 61);
    const art::Color colour = art::Mix(art::Hex(0xa9782c), art::Hex(0xf4dc8e), shade);
    for (cairo_t* c : {bed.cr(), strands.cr()}) {
      const bool soft = c == bed.cr();
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      art::SetColor(c, colour.WithAlpha(soft ? 0.7 : 0.9));
      cairo_set_line_width(c, soft ? 5.0 : 1.4 + shade * 0.8);
      cairo_move_to(c, x, y);
      cairo_curve_to(c, x + std::cos(a) * len * 0.4, y + std::sin(a) * len * 0.4 - 3,
                     x + std::cos(a) * len * 0.7, y + std::sin(a) * len * 0.7 + 2, x + std::cos(a) * len,
                     y + std::sin(a) * len);
      cairo_stroke(c);
    }
  }
  art::BlurSurface(bed.surface(), 4);
  cairo_set_source_surface(cr, bed.surface(), 0, 0);
  cairo_paint_with_alpha(cr, 0.6);
  cairo_set_source_surface(cr, strands.surface(), 0, 0);
  cairo_paint(cr);
  // Light from the top left over the floor, shade in the far corners.
  art::RadialSource(
      cr, w * 0.3, h * 0.3, 0, w * 0.35, h * 0.35, w * 0.8,
      {{0.0, art::Hex(0xfff2cc, 0.22)}, {0.6, art::Hex(0xfff2cc, 0.0)}, {1.0, art::Hex(0x000000, 0.35)}});
  cairo_paint(cr);
  cairo_restore(cr);
  art::RimLight(cr, floorShape, -10, -14, 16, art::Hex(0x000000, 0.6));
  return canvas;
}

// A weathered wooden frame around the close-up.
void FrameCloseUp(art::Canvas& picture) {
  cairo_t* cr = picture.cr();
  const double w = picture.Width(), h = picture.Height();
  art::Canvas wood(picture.Width(), picture.Height());
  art::WoodTexture(wood, art::Hex(0x9c7040), art::Hex(0x5e3c1c), 1.1, 77);
  auto frame = [&](cairo_t* c) {
    cairo_rectangle(c, 0, 0, w, h);
    cairo_rectangle(c, 16, 16, w - 32, h - 32);
  };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  art::FillWithTexture(cr, frame, wood);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  art::RimLight(
      cr, [&](cairo_t* c) { cairo_rectangle(c, 16, 16, w - 32, h - 32); }, -8, -8, 10,
      art::Hex(0x000000, 0.5));
  art::SetColor(cr, art::Hex(0x2e1a0a));
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 16, 16, w - 32, h - 32);
  cairo_stroke(cr);
}

bool PaintGreenhouseScene(const fs::path& root) {
  const std::string folder = "scenes/greenhouse/split/";
  const fs::path split = root / folder;

  // The glasshouse alone: everything that stands about in it is painted into the room.
  const art::ComposedScene room = art::WidenScene(art::ComposeScene("greenhouse", {}));

  // The crate's close-up: its bottom painted as the felt of a drawer, the puzzles in it.
  const std::vector<art::Placement> closeUpThings = {
      art::Place("box", 90, 120, 150, 0.0, "+PRE-key-gem+chest.png"),
      art::Place("gem", 140, 150, 52, 0.0, "-INV-gem.png"),
      art::Place("vase", 470, 96, 140, 0.0, "PRE-hammer-ring+vase.png"),
      art::Place("ring", 498, 190, 48, 0.0, "-INV-ring.png"),
      art::Place("hammer", 250, 290, 100, -0.35, "INS-hammer.png"),
      art::Place("emptylantern", 560, 280, 118, 0.0, "INV-lantern-candle.png"),
      art::Place("candle", 160, 320, 88, 0.2, "INV-candle.png"),
  };
  // The crate's own inside replaces the drawer, so the drawer's cloth is left out: cut out of
  // the chest, it would leave a hole with the crate showing through.
  art::ComposedScene closeUp =
      art::ComposeScene("drawer", closeUpThings, kCloseUpW, kCloseUpH, art::RoomFront::kLeftOut);
  closeUp.background = CrateInside(kCloseUpW, kCloseUpH);
  FrameCloseUp(closeUp.background);

  bool ok = room.background.SavePng(split / "Background.png");
  std::vector<Record> records = {{"Background.png", 0, 0}};
  for (const art::SplitPiece& piece : room.pieces) {
    records.push_back({piece.name, piece.x, piece.y});
    ok = piece.picture.SavePng(split / piece.name) && ok;
  }
  records.push_back({"SUB1-crate.png", kOffset + kCrateX, kCrateY});
  ok = Crate().SavePng(split / "SUB1-crate.png") && ok;
  records.push_back({"NAVW-study.png", kOffset + 6, 330});
  ok = art::WayArrow(false).SavePng(split / "NAVW-study.png") && ok;

  records.push_back({"SUB1Background.png", kOffset + kCloseUpX, kCloseUpY});
  ok = closeUp.background.SavePng(split / "SUB1Background.png") && ok;
  for (const art::SplitPiece& piece : closeUp.pieces) {
    records.push_back({piece.name, kOffset + piece.x + kCloseUpX, piece.y + kCloseUpY});
    ok = piece.picture.SavePng(split / piece.name) && ok;
  }
  records.push_back({"SUB0-back.png", kOffset + kCloseUpX + kCloseUpW - 66, kCloseUpY + 14});
  ok = BackButton().SavePng(split / "SUB0-back.png") && ok;

  std::string coords;
  for (const Record& record : records)
    coords += record.name + "," + std::to_string(record.x) + "," + std::to_string(record.y) + "\n";
  return SaveText(split / "coords.txt", coords) && ok;
}

AssetPainter greenhouse("the greenhouse scene", PaintGreenhouseScene);

}  // namespace
