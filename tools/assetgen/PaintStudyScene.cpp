// Paints the demo tree's hidden-object scene "study": the painted study with things to find
// on its shelves, desk, sill and floor, small, in the room's light and partly behind what
// stands in front of them (the curtains, a stack of books, the fruit bowl, a fern, the desk);
// the second act ("ACT2-" pictures) puts them elsewhere, the first act's ("ACT1-") being
// gone then. Also things that only stand about (the "MASK-" pictures), a desk drawer that
// opens as a sub-scene, a candle whose flame is an animation, bonus coins sharing one
// picture, two texture pages, and the split records in "coords.txt" (each picture's top-left
// corner in the wide scene picture, whose room lies between two painted pilasters).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/Objects.h"
#include "art/Rooms.h"
#include "art/Scene.h"
#include "art/SceneFrame.h"
#include "art/Ways.h"

namespace {

namespace fs = std::filesystem;

// Places in the room's 1024 x 768 units; the wide picture puts the room kOffset further right.
constexpr int kOffset = art::WideOffset(1024);
// The close-up of the drawer: a 720 x 540 panel in the middle of the room.
constexpr int kDrawerX = 152, kDrawerY = 114, kDrawerW = 720, kDrawerH = 540;
// The left drawer front of the desk, where a click opens the close-up.
constexpr int kDrawerFrontX = 628, kDrawerFrontY = 584, kDrawerFrontW = 174, kDrawerFrontH = 72;
// Where the candle's flame burns (its centre), above the candle on the sill.
constexpr int kFlameX = 655, kFlameY = 300;

struct Record {
  std::string name;
  int x, y;
};

// A piece that goes onto a texture page instead of a file of its own.
struct PagePiece {
  std::string name;
  const art::Canvas* picture;
};

// Packs the pieces side by side into one page picture and writes the page list.
bool WriteTexturePage(const fs::path& root, const std::string& folder, int index,
                      const std::vector<PagePiece>& pieces) {
  int width = 0, height = 0;
  for (const PagePiece& piece : pieces) {
    width += piece.picture->Width() + 2;
    height = std::max(height, piece.picture->Height());
  }
  art::Canvas page(std::max(1, width), std::max(1, height));
  const std::string pageName = folder + "texturePage" + std::to_string(index) + ".png";
  std::string list = pageName + "\n";
  int x = 0;
  for (const PagePiece& piece : pieces) {
    cairo_set_source_surface(page.cr(), piece.picture->surface(), x, 0);
    cairo_paint(page.cr());
    list += folder + piece.name + "," + std::to_string(x) + ",0," + std::to_string(piece.picture->Width()) +
            "," + std::to_string(piece.picture->Height()) + "\n";
    x += piece.picture->Width() + 2;
  }
  return page.SavePng(root / pageName) &&
         SaveText(root / (folder + "texturePage" + std::to_string(index) + ".txt"), list);
}

// A teardrop flame, its tip swaying by sway (-1 to 1) and its size by grow.
art::Canvas Flame(double sway, double grow) {
  art::Canvas canvas(28, 44);
  cairo_t* cr = canvas.cr();
  const double cx = 14, base = 40, top = 40 - 30 * grow;
  auto shape = [&](cairo_t* c, double inset) {
    cairo_move_to(c, cx + sway * 3, top + inset * 1.6);
    cairo_curve_to(c, cx + 9 - inset, top + 12, cx + 8 - inset, base - 4 - inset * 0.3, cx,
                   base - inset * 0.5);
    cairo_curve_to(c, cx - 8 + inset, base - 4 - inset * 0.3, cx - 9 + inset, top + 12, cx + sway * 3,
                   top + inset * 1.6);
    cairo_close_path(c);
  };
  art::Glow(
      cr, [&](cairo_t* c) { shape(c, 0); }, 5, art::Hex(0xffb347, 0.55));
  art::LinearSource(cr, cx, top, cx, base,
                    {{0.0, art::Hex(0xfff6c8)}, {0.45, art::Hex(0xffc442)}, {1.0, art::Hex(0xe8621c)}});
  shape(cr, 0);
  cairo_fill(cr);
  art::LinearSource(
      cr, cx, top + 10, cx, base,
      {{0.0, art::Hex(0xffffff, 0.0)}, {0.6, art::Hex(0xfffbe6, 0.9)}, {1.0, art::Hex(0x8fb4ff, 0.8)}});
  shape(cr, 4);
  cairo_fill(cr);
  return canvas;
}

// The brass button that closes the close-up.
art::Canvas CloseButton() {
  art::Canvas canvas(48, 48);
  cairo_t* cr = canvas.cr();
  auto disc = [](cairo_t* c) { art::Ellipse(c, 24, 24, 20, 20); };
  art::DropShadow(cr, disc, 2, 3, 4, art::Hex(0x000000, 0.5));
  art::MetalSource(cr, art::Metal::Brass, 6, 6, 42, 42);
  disc(cr);
  cairo_fill(cr);
  art::RadialSource(cr, 20, 20, 2, 24, 24, 15, {{0.0, art::Hex(0x5a3214)}, {1.0, art::Hex(0x2e170a)}});
  art::Ellipse(cr, 24, 24, 15, 15);
  cairo_fill(cr);
  art::SetColor(cr, art::Hex(0xf3dfa2));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 18, 18);
  cairo_line_to(cr, 30, 30);
  cairo_move_to(cr, 30, 18);
  cairo_line_to(cr, 18, 30);
  cairo_stroke(cr);
  return canvas;
}

// A polished brass frame with a dark inner edge around a close-up picture.
void FrameCloseUp(art::Canvas& picture) {
  cairo_t* cr = picture.cr();
  const double w = picture.Width(), h = picture.Height();
  art::RimLight(
      cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, w, h); }, -10, -10, 14, art::Hex(0x000000, 0.55));
  art::RimLight(
      cr, [&](cairo_t* c) { cairo_rectangle(c, 0, 0, w, h); }, 10, 10, 14, art::Hex(0x000000, 0.55));
  art::MetalSource(cr, art::Metal::Brass, 0, 0, w, h);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_rectangle(cr, 7, 7, w - 14, h - 14);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  art::SetColor(cr, art::Hex(0x2a1608));
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 8, 8, w - 16, h - 16);
  cairo_stroke(cr);
}

// A 2 x 2 transparent picture: the place of an entity that shows through another part.
art::Canvas Marker() { return art::Canvas(2, 2); }

// The things of the room, in both acts. A thing of the list stands at one place in the first
// act and at another in the second; the key and the letter come only in the second.
const std::vector<art::Placement>& RoomThings() {
  static const std::vector<art::Placement> things = {
      // the first act
      art::Place("pocketwatch", 742, 506, 40, 0.0, "ACT1-PCK-pocketwatch.png", 0.1),
      art::Place("apple", 830, 508, 32, 0.1, "ACT1-PCK-apple-m1.png", 0.1),
      art::Place("apple", 452, 364, 30, 0.2, "ACT1-PCK-apple-m2.png", 0.15),
      art::Place("apple", 190, 455, 28, -0.2, "ACT1-PCK-apple-m3.png", 0.3),
      art::Place("teacup", 298, 350, 44, 0.0, "ACT1-PCK-cup&saucer.png", 0.25),
      art::Place("hourglass", 646, 506, 40, 0.0, "ACT1-PCK-hourglass.png", 0.3),
      art::Place("scroll", 160, 236, 54, 0.05, "ACT1-PCK-scroll.png", 0.3),
      art::Place("hat", 546, 580, 76, -0.08, "ACT1-PCK-hat.png", 0.35),
      art::Place("globe", 940, 486, 60, 0.0, "ACT1-PCK-globe.png", 0.05),
      // the second act: the same things moved or changed about
      art::Place("pocketwatch", 300, 342, 38, 0.2, "ACT2-PCK-pocketwatch.png", 0.25),
      art::Place("apple", 108, 598, 30, 0.3, "ACT2-PCK-apple-m1.png", 0.35),
      art::Place("apple", 834, 508, 32, -0.1, "ACT2-PCK-apple-m2.png", 0.1),
      art::Place("apple", 452, 364, 30, -0.1, "ACT2-PCK-apple-m3.png", 0.15),
      art::Place("teacup", 736, 516, 44, 0.0, "ACT2-PCK-cup&saucer.png", 0.1),
      art::Place("hourglass", 190, 236, 40, 0.0, "ACT2-PCK-hourglass.png", 0.3),
      art::Place("scroll", 640, 510, 54, -0.1, "ACT2-PCK-scroll.png", 0.2),
      art::Place("hat", 36, 582, 76, 0.1, "ACT2-PCK-hat.png", 0.4),
      art::Place("globe", 560, 574, 56, 0.0, "ACT2-PCK-globe.png", 0.3),
      art::Place("key", 868, 506, 46, 0.1, "!ACT2-HDN-key.png", 0.15),
      art::Place("letter", 436, 600, 60, 0.15, "!ACT2-HDN-letter.png", 0.3),
      // in both acts
      art::Place("candle", 640, 316, 82, 0.0, "MASK-candle.png"),
      art::Place("coin", 330, 616, 22, 0.0, "CMN-BNS-coin-m1.png", 0.2),
  };
  return things;
}

// The drawer's things, in its own 720 x 540 units.
const std::vector<art::Placement>& DrawerThings() {
  static const std::vector<art::Placement> things = {
      art::Place("ring", 148, 166, 56, 0.25, "ACT1-PCK-ring.png", 0.15),
      art::Place("ring", 452, 352, 56, -0.3, "ACT2-PCK-ring.png", 0.15),
      art::Place("scissors", 290, 240, 84, -0.45, "MASK-scissors.png"),
      art::Place("compass", 470, 170, 74, 0.0, "MASK-compass.png"),
      art::Place("coin", 246, 360, 32, 0.0, "CMN-BNS-coin-m2.png", 0.2),
      // In the second act a small key lies at the back, for the chest in the greenhouse.
      art::Place("key", 556, 300, 58, 0.2, "ACT2-INV-key.png", 0.15),
  };
  return things;
}

bool PaintStudyScene(const fs::path& root) {
  const std::string folder = "scenes/study/split/";
  const fs::path split = root / folder;

  const art::ComposedScene room = art::WidenScene(art::ComposeScene("study", RoomThings()));
  // The drawer's close-up, composed at its own size; its pieces are moved into the scene.
  art::ComposedScene drawer = art::ComposeScene("drawer", DrawerThings(), kDrawerW, kDrawerH);
  FrameCloseUp(drawer.background);

  bool ok = room.background.SavePng(split / "Background.png");
  std::vector<Record> records = {{"Background.png", 0, 0}};
  std::vector<PagePiece> page0, page1;
  const std::vector<std::string> onPage0 = {"ACT1-PCK-pocketwatch.png", "ACT1-PCK-apple-m1.png",
                                            "ACT1-PCK-apple-m2.png", "ACT1-PCK-cup&saucer.png"};
  const std::vector<std::string> onPage1 = {"ACT1-PCK-ring.png", "MASK-scissors.png", "MASK-compass.png"};
  auto place = [&](const art::SplitPiece& piece, int dx, int dy) {
    records.push_back({piece.name, piece.x + dx, piece.y + dy});
    if (std::find(onPage0.begin(), onPage0.end(), piece.name) != onPage0.end()) {
      page0.push_back({piece.name, &piece.picture});
    } else if (std::find(onPage1.begin(), onPage1.end(), piece.name) != onPage1.end()) {
      page1.push_back({piece.name, &piece.picture});
    } else if (piece.name.rfind("CMN-", 0) == 0) {
      // Both coins share one picture under "common/".
      ok = piece.picture.SavePng(root / "common/BNS-coin.png") && ok;
    } else {
      ok = piece.picture.SavePng(split / piece.name) && ok;
    }
  };
  for (const art::SplitPiece& piece : room.pieces) place(piece, 0, 0);

  // The drawer front opens the close-up: its own pixels of the room, so nothing shows.
  records.push_back({"SUB1-drawer.png", kOffset + kDrawerFrontX, kDrawerFrontY});
  ok = room.background.Crop(kOffset + kDrawerFrontX, kDrawerFrontY, kDrawerFrontW, kDrawerFrontH)
           .SavePng(split / "SUB1-drawer.png") &&
       ok;
  // The candle's flame and the dust in the light beam show through their animation and
  // effect; their pictures only mark the place. The flame's name holds no "-candle-": that
  // would make it what the greenhouse's candle, once carried, reveals, and so hide it.
  records.push_back({"ANM-flame.png", kOffset + kFlameX - 1, kFlameY - 1});
  records.push_back({"PAR-dust.png", kOffset + 560, 430});
  ok = Marker().SavePng(split / "ANM-flame.png") && Marker().SavePng(split / "PAR-dust.png") && ok;

  // The way on to the greenhouse, on the wall at the right; and the tutorial's first step,
  // a mask step that any click completes (its markers only name it).
  records.push_back({"NAVE-greenhouse.png", kOffset + 922, 318});
  ok = art::WayArrow(true).SavePng(split / "NAVE-greenhouse.png") && ok;
  records.push_back({"MASK-welcome.png", kOffset, 0});
  records.push_back({"TUT-MASK-welcome.png", kOffset, 0});
  ok = Marker().SavePng(split / "MASK-welcome.png") && Marker().SavePng(split / "TUT-MASK-welcome.png") && ok;

  // The sub-scene: its background opens the next layer; everything after it lies in it.
  records.push_back({"SUB1Background.png", kOffset + kDrawerX, kDrawerY});
  ok = drawer.background.SavePng(split / "SUB1Background.png") && ok;
  for (const art::SplitPiece& piece : drawer.pieces) place(piece, kOffset + kDrawerX, kDrawerY);
  records.push_back({"SUB0-close.png", kOffset + kDrawerX + kDrawerW - 58, kDrawerY + 10});
  ok = CloseButton().SavePng(split / "SUB0-close.png") && ok;

  ok = WriteTexturePage(root, folder, 0, page0) && WriteTexturePage(root, folder, 1, page1) && ok;

  std::string coords;
  for (const Record& record : records)
    coords += record.name + "," + std::to_string(record.x) + "," + std::to_string(record.y) + "\n";
  ok = SaveText(split / "coords.txt", coords) && ok;

  // The flame: four frames that flicker in a loop, found through the generic name "flame".
  const double sways[] = {0.0, 0.8, -0.3, -0.9};
  const double grows[] = {1.0, 0.9, 1.05, 0.93};
  std::string animation = "<animations>\n  <animation name=\"main\" length=\"480\">\n";
  for (int i = 0; i < 4; ++i) {
    const std::string frame = "scenes/study/flame" + std::to_string(i) + ".png";
    ok = Flame(sways[i], grows[i]).SavePng(root / frame) && ok;
    animation += "    <keyframe image=\"" + frame + "\" time=\"" + std::to_string(i * 120) + "\"" +
                 (i == 0 ? " loop=\"1\"" : "") + "/>\n";
  }
  animation += "  </animation>\n</animations>\n";
  ok = SaveText(root / "scenes/study/flame.xml", animation) && ok;
  return ok;
}

AssetPainter study("the study scene", PaintStudyScene);

}  // namespace
