// Paints the demo tree's hidden-object scene "study": the painted study with things to find
// on its shelves, desk, sill and rug (kept above the display's bar at the foot of the screen),
// things that only stand about (the "MASK-" pictures), a desk drawer that opens as a sub-scene, a candle
// whose flame is an animation, bonus coins sharing one picture, two texture pages, and the split records in
// "coords.txt" (each picture's top-left corner in the scene).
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
#include "art/Ways.h"

namespace {

namespace fs = std::filesystem;

// The close-up of the drawer: a 720 x 540 panel in the middle of the scene.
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

bool SavePicture(const art::Canvas& picture, const fs::path& file) { return picture.SavePng(file); }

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

bool PaintStudyScene(const fs::path& root) {
  const std::string folder = "scenes/study/split/";
  const fs::path split = root / folder;

  // The room and what stands in it, in scene units (boxes on the room's surfaces).
  const std::vector<art::Placement> roomThings = {
      {"pocketwatch", 700, 490, 58, 58, 0.0, "PCK-pocketwatch.png"},
      {"apple", 792, 504, 44, 44, 0.0, "PCK-apple-m1.png"},
      {"apple", 172, 441, 44, 44, 0.3, "PCK-apple-m2.png"},
      {"apple", 588, 356, 40, 42, -0.2, "PCK-apple-m3.png"},
      {"teacup", 478, 358, 56, 40, 0.0, "PCK-cup&saucer.png"},
      {"hourglass", 168, 215, 40, 60, 0.0, "PCK-hourglass.png"},
      {"scroll", 232, 348, 76, 32, 0.0, "PCK-scroll.png"},
      {"hat", 286, 576, 112, 74, -0.1, "PCK-hat.png"},
      {"lantern", 70, 546, 66, 104, 0.0, "MASK-lantern.png"},
      {"globe", 888, 456, 92, 92, 0.0, "PCK-globe.png"},
      {"candle", 640, 316, 30, 82, 0.0, "MASK-candle.png"},
      {"coin", 560, 612, 34, 34, 0.0, "CMN-BNS-coin-m1.png"},
      {"key", 912, 526, 64, 24, -0.2, "!ACT2-HDN-key.png"},
      {"letter", 436, 602, 72, 48, 0.15, "!ACT2-HDN-letter.png"},
  };
  const art::ComposedScene room = art::ComposeScene("study", roomThings);

  // The drawer's close-up, composed at its own size; its pieces are moved into the scene.
  const std::vector<art::Placement> drawerThings = {
      {"ring", 170, 180, 52, 52, 0.0, "PCK-ring.png"},
      {"scissors", 290, 240, 120, 72, -0.45, "MASK-scissors.png"},
      {"compass", 470, 170, 74, 74, 0.0, "MASK-compass.png"},
      {"coin", 420, 300, 34, 34, 0.0, "CMN-BNS-coin-m2.png"},
      // In the second act a small key lies at the back, for the chest in the greenhouse.
      {"key", 540, 330, 64, 24, 0.3, "ACT2-INV-key.png"},
  };
  art::ComposedScene drawer = art::ComposeScene("drawer", drawerThings, kDrawerW, kDrawerH);
  FrameCloseUp(drawer.background);

  bool ok = SavePicture(room.background, split / "Background.png");
  std::vector<Record> records = {{"Background.png", 0, 0}};
  std::vector<PagePiece> page0, page1;
  const std::vector<std::string> onPage0 = {"PCK-pocketwatch.png", "PCK-apple-m1.png", "PCK-apple-m2.png",
                                            "PCK-cup&saucer.png"};
  const std::vector<std::string> onPage1 = {"PCK-ring.png", "MASK-scissors.png", "MASK-compass.png"};
  auto place = [&](const art::SplitPiece& piece, int dx, int dy) {
    records.push_back({piece.name, piece.x + dx, piece.y + dy});
    if (std::find(onPage0.begin(), onPage0.end(), piece.name) != onPage0.end()) {
      page0.push_back({piece.name, &piece.picture});
    } else if (std::find(onPage1.begin(), onPage1.end(), piece.name) != onPage1.end()) {
      page1.push_back({piece.name, &piece.picture});
    } else if (piece.name.rfind("CMN-", 0) == 0) {
      // Both coins share one picture under "common/".
      ok = SavePicture(piece.picture, root / "common/BNS-coin.png") && ok;
    } else {
      ok = SavePicture(piece.picture, split / piece.name) && ok;
    }
  };
  for (const art::SplitPiece& piece : room.pieces) place(piece, 0, 0);

  // The drawer front opens the close-up: its own pixels of the room, so nothing shows.
  records.push_back({"SUB1-drawer.png", kDrawerFrontX, kDrawerFrontY});
  ok = SavePicture(room.background.Crop(kDrawerFrontX, kDrawerFrontY, kDrawerFrontW, kDrawerFrontH),
                   split / "SUB1-drawer.png") &&
       ok;
  // The candle's flame and the dust in the light beam show through their animation and
  // effect; their pictures only mark the place.
  records.push_back({"ANM-candle-flame.png", kFlameX - 1, kFlameY - 1});
  records.push_back({"PAR-dust.png", 560, 430});
  ok = SavePicture(Marker(), split / "ANM-candle-flame.png") &&
       SavePicture(Marker(), split / "PAR-dust.png") && ok;

  // The way on to the greenhouse, on the wall at the right; and the tutorial's first step,
  // a mask step that any click completes (its markers only name it).
  records.push_back({"NAVE-greenhouse.png", 922, 318});
  ok = SavePicture(art::WayArrow(true), split / "NAVE-greenhouse.png") && ok;
  records.push_back({"MASK-welcome.png", 0, 0});
  records.push_back({"TUT-MASK-welcome.png", 0, 0});
  ok = SavePicture(Marker(), split / "MASK-welcome.png") &&
       SavePicture(Marker(), split / "TUT-MASK-welcome.png") && ok;

  // The sub-scene: its background opens the next layer; everything after it lies in it.
  records.push_back({"SUB1Background.png", kDrawerX, kDrawerY});
  ok = SavePicture(drawer.background, split / "SUB1Background.png") && ok;
  for (const art::SplitPiece& piece : drawer.pieces) place(piece, kDrawerX, kDrawerY);
  records.push_back({"SUB0-close.png", kDrawerX + kDrawerW - 58, kDrawerY + 10});
  ok = SavePicture(CloseButton(), split / "SUB0-close.png") && ok;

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
    ok = SavePicture(Flame(sways[i], grows[i]), root / frame) && ok;
    animation += "    <keyframe image=\"" + frame + "\" time=\"" + std::to_string(i * 120) + "\"" +
                 (i == 0 ? " loop=\"1\"" : "") + "/>\n";
  }
  animation += "  </animation>\n</animations>\n";
  ok = SaveText(root / "scenes/study/flame.xml", animation) && ok;
  return ok;
}

AssetPainter study("the study scene", PaintStudyScene);

}  // namespace
