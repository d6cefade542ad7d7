// Paints the mini-game scenes of the demo tree: for each scene its background and the split
// pictures of its pieces with their places (split/coords.txt). Jigsaws and rotating pieces
// at four difficulties for two pictures each, and one scene each of pairs, flipsaw, join
// the dots and spot the difference. The scene settings files themselves are in the source
// tree (assets/scenes/<name>/<name>.txt); the geometry here matches their scatter boxes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "MiniGameScenes.h"
#include "art/Draw.h"
#include "art/Jobs.h"
#include "art/MenuKit.h"
#include "art/Objects.h"
#include "art/Pictures.h"
#include "art/PuzzleCuts.h"
#include "art/Scene.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;
using art::Canvas;
using art::Color;
using art::Hex;
using art::SplitPiece;

constexpr double kPi = 3.14159265358979323846;
// Every place below is in a 1024 x 768 design, which the wide scene picture (1366 units)
// holds in its middle; on a normal screen the sides are cut off.
constexpr int kW = 1024, kH = 768;
constexpr int kSceneW = 1366, kDesignX = (kSceneW - kW) / 2;
// The heads-up display's bar covers the bottom of the scene.
constexpr int kPlayHeight = 704;

void DrawCanvas(cairo_t* cr, const Canvas& picture, double x, double y) {
  cairo_set_source_surface(cr, picture.surface(), x, y);
  cairo_paint(cr);
}

// The wooden table every puzzle lies on, darker towards the edges.
Canvas Table(uint32_t seed) {
  Canvas table(kSceneW, kH);
  art::WoodTexture(table, Hex(0x7a5236), Hex(0x4a2e1c), 1.4, seed);
  art::Vignette(table.cr(), kSceneW, kH, 0.45);
  return table;
}

// A recess in the table: a dark tray with a soft inner shadow and a brass rim.
void Tray(cairo_t* cr, double x, double y, double w, double h, const Color& floor) {
  const art::Shape box = [=](cairo_t* c) { art::RoundedRect(c, x - 10, y - 10, w + 20, h + 20, 10); };
  art::DropShadow(cr, box, 0, 3, 6, Color{0, 0, 0, 0.55});
  art::MetalSource(cr, art::Metal::Brass, x, y - 10, x + w, y + h + 10);
  box(cr);
  cairo_fill(cr);
  const art::Shape inside = [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); };
  art::SetColor(cr, floor);
  inside(cr);
  cairo_fill(cr);
  art::RimLight(cr, inside, -5, -5, 6, Color{0, 0, 0, 0.7});
}

// A felt mat where the loose pieces lie.
void Mat(cairo_t* cr, double x, double y, double w, double h, const Color& felt, uint32_t seed) {
  Canvas cloth{int(w), int(h)};
  art::FabricTexture(cloth, felt, 3.0, seed);
  const art::Shape box = [=](cairo_t* c) { art::RoundedRect(c, x, y, w, h, 18); };
  art::DropShadow(cr, box, 0, 4, 8, Color{0, 0, 0, 0.5});
  art::FillWithTexture(cr, box, cloth, x, y);
  art::RimLight(cr, box, 3, 3, 4, Color{1, 1, 1, 0.12});
  art::RimLight(cr, box, -3, -3, 5, Color{0, 0, 0, 0.35});
}

// A picture in a gilt frame, hung or laid on the background.
void GiltFrame(cairo_t* cr, double x, double y, double w, double h, double border) {
  const art::Shape outer = [=](cairo_t* c) {
    cairo_rectangle(c, x - border, y - border, w + 2 * border, h + 2 * border);
  };
  art::DropShadow(cr, outer, 2, 5, 8, Color{0, 0, 0, 0.6});
  art::MetalSource(cr, art::Metal::Gold, x - border, y - border, x + w + border, y + h + border);
  outer(cr);
  cairo_fill(cr);
  art::RimLight(cr, outer, 2, 2, 2, Color{1, 1, 0.85, 0.6});
  const art::Shape inner = [=](cairo_t* c) { cairo_rectangle(c, x - 3, y - 3, w + 6, h + 6); };
  art::SetColor(cr, Hex(0x3a2410));
  inner(cr);
  cairo_fill(cr);
}

// The wide backdrop, with the design's origin moved to the middle part for the painting.
Canvas Backdrop(Canvas wide) {
  cairo_translate(wide.cr(), kDesignX, 0);
  return wide;
}

// The scene: the pieces laid from design places into the wide picture.
art::ComposedScene Composed(Canvas background, std::vector<SplitPiece> pieces) {
  cairo_identity_matrix(background.cr());
  for (SplitPiece& piece : pieces) piece.x += kDesignX;
  return art::ComposedScene{std::move(background), Canvas(1, 1), std::move(pieces)};
}

// ---- Jigsaw ----

struct JigsawLevel {
  const char* letter;
  int columns, rows;
  double guide;   // opacity of the faint picture on the board (0: none)
  bool outlines;  // the pieces' outlines traced on the board
};

// The board as large as leaves the mat room for the pieces beside it; the mat runs the
// whole height of the play area. Each scene's scatter box ("stackOriginX", "xRange", ...)
// is the mat less half a piece's picture on every side (JigsawScatter below).
constexpr int kBoardW = 528, kBoardH = 396, kBoardX = 26, kBoardY = (kPlayHeight - kBoardH) / 2;
constexpr int kMatX = kBoardX + kBoardW + 26, kMatY = 14, kMatW = kW - 14 - kMatX, kMatH = kPlayHeight - 28;
constexpr JigsawLevel kJigsawLevels[] = {
    {"E", 4, 3, 0.30, true},
    {"M", 6, 4, 0.20, true},
    {"H", 8, 6, 0.0, true},
    {"X", 8, 6, 0.0, false},
};

std::string JigsawScene(const std::string& picture, int number, const JigsawLevel& level) {
  return "jig_" + picture + "_" + level.letter + "000" + std::to_string(number);
}

art::ComposedScene BuildJigsaw(const std::string& picture, int number, const JigsawLevel& level) {
  const Canvas board = art::RenderPuzzleCover(picture, kBoardW, kBoardH);
  art::JigsawGrid grid;
  grid.width = kBoardW;
  grid.height = kBoardH;
  grid.columns = level.columns;
  grid.rows = level.rows;
  grid.seed = 0x1000u * uint32_t(number) + uint32_t(level.columns * 31 + level.rows);

  Canvas background = Backdrop(Table(0x51 + uint32_t(number)));
  cairo_t* cr = background.cr();
  Tray(cr, kBoardX, kBoardY, kBoardW, kBoardH, Hex(0x2a2420));
  if (level.guide > 0) art::PaintGhost(cr, board, kBoardX, kBoardY, level.guide);
  if (level.outlines) {
    cairo_save(cr);
    cairo_translate(cr, kBoardX, kBoardY);
    for (int row = 0; row < grid.rows; ++row)
      for (int column = 0; column < grid.columns; ++column) grid.PiecePath(cr, column, row);
    cairo_set_line_width(cr, 1.2);
    art::SetColor(cr, Color{0.95, 0.88, 0.7, 0.18});
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The mat on the right where the pieces are scattered.
  Mat(cr, kMatX, kMatY, kMatW, kMatH, Hex(0x23493a), 0x77 + uint32_t(number));
  // A magnifier and a cup of tea on the table below the board.
  cairo_save(cr);
  cairo_translate(cr, 60, kBoardY + kBoardH + 14);
  cairo_rotate(cr, -0.2);
  art::PaintObject("magnifier", cr, 170, 130);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 360, kBoardY + kBoardH + 16);
  art::PaintObject("teacup", cr, 150, 120);
  cairo_restore(cr);

  return Composed(std::move(background), art::CutJigsaw(board, grid, kBoardX, kBoardY, "JIG-"));
}

// ---- Rotating pieces ----

struct RotateLevel {
  const char* letter;
  int columns, rows, tile;
};

constexpr RotateLevel kRotateLevels[] = {
    {"E", 4, 3, 160},
    {"M", 5, 4, 120},
    {"H", 6, 5, 96},
    {"X", 8, 6, 80},
};

std::string RotateScene(const std::string& picture, int number, const RotateLevel& level) {
  return "rot_" + picture + "_" + level.letter + "000" + std::to_string(number);
}

art::ComposedScene BuildRotate(const std::string& picture, const RotateLevel& level) {
  const int w = level.columns * level.tile, h = level.rows * level.tile;
  const int x = (kW - w) / 2, y = (kPlayHeight - h) / 2;
  const Canvas board = art::RenderPuzzleCover(picture, w, h);
  Canvas background = Backdrop(art::menu::Background(kSceneW, kH));
  cairo_t* cr = background.cr();
  GiltFrame(cr, x, y, w, h, 22);
  // The slots the tiles turn in: dark, with a faint cross of seams.
  art::SetColor(cr, Hex(0x1c140e));
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  art::SetColor(cr, Color{0.9, 0.75, 0.45, 0.25});
  for (int column = 1; column < level.columns; ++column) {
    cairo_move_to(cr, x + column * level.tile + 0.5, y);
    cairo_line_to(cr, x + column * level.tile + 0.5, y + h);
  }
  for (int row = 1; row < level.rows; ++row) {
    cairo_move_to(cr, x, y + row * level.tile + 0.5);
    cairo_line_to(cr, x + w, y + row * level.tile + 0.5);
  }
  cairo_stroke(cr);
  return Composed(std::move(background), art::CutTiles(board, level.columns, level.rows, x, y, "ROT-"));
}

// ---- Pairs ----

constexpr int kCardW = 110, kCardH = 140, kCardGap = 16, kCardColumns = 4, kCardRows = 4;
constexpr int kCardsX = (kW - (kCardColumns * kCardW + (kCardColumns - 1) * kCardGap)) / 2;
constexpr int kCardsY = (kPlayHeight - (kCardRows * kCardH + (kCardRows - 1) * kCardGap)) / 2;
const char* const kCardObjects[] = {"apple", "bell",   "butterfly", "key",
                                    "shell", "teacup", "compass",   "flower"};

void CardShape(cairo_t* cr, double x, double y) { art::RoundedRect(cr, x, y, kCardW, kCardH, 10); }

// A card's face: cream card stock with a gilt rule and the picture in the middle.
void CardFace(cairo_t* cr, double x, double y, const std::string& object) {
  const art::Shape card = [=](cairo_t* c) { CardShape(c, x, y); };
  art::DropShadow(cr, card, 1, 3, 4, Color{0, 0, 0, 0.5});
  art::LinearSource(cr, x, y, x + kCardW, y + kCardH, {{0, Hex(0xfbf3df)}, {1, Hex(0xe9dcbc)}});
  card(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  art::SetColor(cr, Hex(0xb8902f));
  art::RoundedRect(cr, x + 7, y + 7, kCardW - 14, kCardH - 14, 6);
  cairo_stroke(cr);
  cairo_save(cr);
  art::RoundedRect(cr, x + 9, y + 9, kCardW - 18, kCardH - 18, 5);
  cairo_clip(cr);
  cairo_translate(cr, x + 16, y + 28);
  art::PaintObject(object, cr, kCardW - 32, kCardH - 56);
  cairo_restore(cr);
}

// A card's back: walnut with a brass lozenge, the same for every card.
Canvas CardBack() {
  Canvas back(kCardW, kCardH);
  cairo_t* cr = back.cr();
  Canvas wood(kCardW, kCardH);
  art::WoodTexture(wood, Hex(0x6d3f22), Hex(0x3c2012), 0.8, 0x3a);
  const art::Shape card = [](cairo_t* c) { CardShape(c, 0, 0); };
  art::FillWithTexture(cr, card, wood);
  cairo_set_line_width(cr, 3);
  art::MetalSource(cr, art::Metal::Brass, 0, 0, kCardW, kCardH);
  art::RoundedRect(cr, 6, 6, kCardW - 12, kCardH - 12, 7);
  cairo_stroke(cr);
  art::MetalSource(cr, art::Metal::Gold, 30, 40, 80, 100);
  cairo_move_to(cr, kCardW / 2.0, 30);
  cairo_line_to(cr, kCardW - 28, kCardH / 2.0);
  cairo_line_to(cr, kCardW / 2.0, kCardH - 30);
  cairo_line_to(cr, 28, kCardH / 2.0);
  cairo_close_path(cr);
  cairo_fill(cr);
  art::Star(cr, kCardW / 2.0, kCardH / 2.0, 14, 6, 8);
  art::SetColor(cr, Hex(0x5a2f18));
  cairo_fill(cr);
  art::RimLight(cr, card, 2, 2, 2, Color{1, 0.9, 0.7, 0.35});
  return back;
}

// The cards' pictures are their backs; a matched card shows its face, painted beneath in the
// scene's picture.
const std::string kCardPrefix = "PRS-";

art::ComposedScene BuildPairs() {
  // The cards' places, dealt once with a fixed order so the scene is the same every build.
  std::vector<std::string> deck;
  for (const char* object : kCardObjects) deck.insert(deck.end(), {object, object});
  for (size_t i = deck.size(); i-- > 1;) {
    const size_t j = size_t(art::Hash01(int(i), 7, 0x9a1) * double(i + 1)) % (i + 1);
    std::swap(deck[i], deck[j]);
  }
  Canvas baize(kSceneW, kH);
  art::FabricTexture(baize, Hex(0x1f5a3c), 2.5, 0x44);
  art::Vignette(baize.cr(), kSceneW, kH, 0.55);
  Canvas background = Backdrop(std::move(baize));
  cairo_t* cr = background.cr();
  std::vector<SplitPiece> cards;
  const Canvas back = CardBack();
  int seen[8] = {};
  for (int i = 0; i < kCardColumns * kCardRows; ++i) {
    const int x = kCardsX + (i % kCardColumns) * (kCardW + kCardGap);
    const int y = kCardsY + (i / kCardColumns) * (kCardH + kCardGap);
    CardFace(cr, x, y, deck[size_t(i)]);
    int index = 0;
    while (deck[size_t(i)] != kCardObjects[index]) ++index;
    const std::string name = kCardPrefix + deck[size_t(i)] + std::to_string(++seen[index]) + ".png";
    cards.push_back(SplitPiece{name, x, y, back.Crop(0, 0, kCardW, kCardH)});
  }
  return Composed(std::move(background), std::move(cards));
}

// ---- Flipsaw ----

art::ComposedScene BuildFlipsaw() {
  constexpr int columns = 4, rows = 4, w = 640, h = 480;
  const int x = (kW - w) / 2, y = (kPlayHeight - h) / 2;
  const Canvas board = art::RenderPuzzleCover("coast", w, h);
  Canvas background = Backdrop(art::menu::Background(kSceneW, kH));
  GiltFrame(background.cr(), x, y, w, h, 22);
  art::PaintGhost(background.cr(), board, x, y, 0.35);
  return Composed(std::move(background), art::CutTiles(board, columns, rows, x, y, "FLP-"));
}

// ---- Join the dots ----

constexpr int kDots = 30;
// The least distance between two dots' centres: their discs (30 units) never touch.
constexpr double kDotGap = 40;

struct DotPlace {
  double x, y;
};

// Points around the butterfly's outline, clockwise from the top of its right wing, evenly
// spaced along the outline so that no two dots touch: the outline is the farthest pixel of
// the painted butterfly, once blurred (so the thin antennae drop out), in each of many
// directions from the body's centre; the dots then stand at equal lengths along it.
std::vector<DotPlace> OutlineDots(const Canvas& butterfly, double cx, double cy) {
  Canvas soft = butterfly.Crop(0, 0, butterfly.Width(), butterfly.Height());
  cairo_surface_flush(soft.surface());
  art::BlurSurface(soft.surface(), 10);
  constexpr int kSamples = 720;
  std::vector<DotPlace> outline;
  for (int k = 0; k < kSamples; ++k) {
    const double angle = -kPi / 2 + 2 * kPi * k / kSamples;
    double reach = 0;
    for (double r = 4; r < 400; r += 1) {
      const int px = int(cx + std::cos(angle) * r), py = int(cy + std::sin(angle) * r);
      if ((soft.Pixel(px, py) & 0xff) > 128) reach = r;
    }
    outline.push_back({cx + std::cos(angle) * (reach - 4), cy + std::sin(angle) * (reach - 4)});
  }
  std::vector<double> along(outline.size() + 1, 0.0);
  for (size_t k = 0; k < outline.size(); ++k) {
    const DotPlace& a = outline[k];
    const DotPlace& b = outline[(k + 1) % outline.size()];
    along[k + 1] = along[k] + std::hypot(b.x - a.x, b.y - a.y);
  }
  const double total = along.back();
  const auto pointAt = [&](double at) {
    size_t k = size_t(std::upper_bound(along.begin(), along.end(), at) - along.begin());
    k = std::min(outline.size() - 1, k == 0 ? 0 : k - 1);
    const DotPlace& a = outline[k];
    const DotPlace& b = outline[(k + 1) % outline.size()];
    const double t = std::clamp((at - along[k]) / std::max(1e-9, along[k + 1] - along[k]), 0.0, 1.0);
    return DotPlace{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  };
  // Walks the outline placing a dot every "spacing" units, skipping on while a dot would
  // stand nearer than kDotGap to one already placed (across a notch between the wings).
  const auto place = [&](double spacing) {
    std::vector<DotPlace> dots;
    for (double at = spacing / 2; at < total && dots.size() < size_t(kDots);) {
      const DotPlace p = pointAt(at);
      bool clear = true;
      for (const DotPlace& q : dots) clear = clear && std::hypot(p.x - q.x, p.y - q.y) >= kDotGap;
      if (!clear) {
        at += 1;
        continue;
      }
      dots.push_back(p);
      at += spacing;
    }
    return dots;
  };
  // The widest spacing that still places every dot, so they spread round the whole outline.
  double spacing = total / kDots;
  std::vector<DotPlace> dots = place(spacing);
  while (dots.size() < size_t(kDots) ||
         std::hypot(dots.front().x - dots.back().x, dots.front().y - dots.back().y) < kDotGap) {
    spacing *= 0.99;
    dots = place(spacing);
  }
  return dots;
}

Canvas DotPicture(int number) {
  Canvas dot(40, 40);
  cairo_t* cr = dot.cr();
  art::DropShadow(
      cr, [](cairo_t* c) { cairo_arc(c, 20, 20, 15, 0, 2 * kPi); }, 1, 2, 2, Color{0, 0, 0, 0.5});
  art::SphereSource(cr, 20, 20, 15, art::MetalColor(art::Metal::Brass));
  cairo_arc(cr, 20, 20, 15, 0, 2 * kPi);
  cairo_fill(cr);
  art::SetFont(cr, art::Font::SansBold, 15);
  art::SetColor(cr, Hex(0x2a1608));
  art::TextCentered(cr, std::to_string(number), 20, 25.5);
  return dot;
}

art::ComposedScene BuildJoinTheDots() {
  constexpr int fx = 192, fy = 112, fw = 640, fh = 480;
  Canvas background = Backdrop(art::menu::Background(kSceneW, kH));
  cairo_t* cr = background.cr();
  GiltFrame(cr, fx, fy, fw, fh, 22);
  // Beneath everything: the painted butterfly on a summer meadow, shown at the end.
  Canvas meadow = art::RenderPuzzleCover("lake", fw, fh);
  DrawCanvas(cr, meadow, fx, fy);
  const double cx = fx + fw / 2.0, cy = fy + fh / 2.0;
  // The butterfly as large as the frame holds it (it is 100 by 84 in its design box).
  constexpr int kSize = 560, kHalf = kSize / 2;
  Canvas butterfly = art::RenderObject("butterfly", kSize, kSize, art::ObjectStyle{false, 0.02});
  DrawCanvas(cr, butterfly, cx - kHalf, cy - kHalf);

  // The sheet over it: parchment with the outline in ink, and the dots.
  Canvas sheet(fw, fh);
  art::PaperTexture(sheet, Hex(0xefe2c2), 0x5e, 0.8);
  Canvas plain = sheet.Crop(0, 0, fw, fh);
  const std::vector<DotPlace> dots = OutlineDots(butterfly, kHalf, kHalf);
  const auto onSheet = [&](const DotPlace& d) {
    return DotPlace{d.x - kHalf + fw / 2.0, d.y - kHalf + fh / 2.0};
  };
  cairo_set_line_width(sheet.cr(), 3.2);
  cairo_set_line_cap(sheet.cr(), CAIRO_LINE_CAP_ROUND);
  art::SetColor(sheet.cr(), Hex(0x3a2a4a));
  for (int k = 1; k < kDots; ++k) {
    const DotPlace a = onSheet(dots[size_t(k - 1)]), b = onSheet(dots[size_t(k)]);
    cairo_move_to(sheet.cr(), a.x, a.y);
    cairo_line_to(sheet.cr(), b.x, b.y);
  }
  cairo_stroke(sheet.cr());

  // The pieces in the order of the scene's list: the sheet (the closing dot's mask), the
  // masks of the lines, the closing dot, then the dots from the last to the first, since
  // the first dot to click is the last of the list.
  std::vector<SplitPiece> pieces;
  pieces.push_back(SplitPiece{"MASK X1.png", fx, fy, sheet.Crop(0, 0, fw, fh)});
  for (int k = 1; k < kDots; ++k) {
    const DotPlace a = onSheet(dots[size_t(k - 1)]), b = onSheet(dots[size_t(k)]);
    const int x0 = int(std::floor(std::min(a.x, b.x))) - 8, y0 = int(std::floor(std::min(a.y, b.y))) - 8;
    const int x1 = int(std::ceil(std::max(a.x, b.x))) + 8, y1 = int(std::ceil(std::max(a.y, b.y))) + 8;
    Canvas patch(x1 - x0, y1 - y0);
    cairo_t* pc = patch.cr();
    cairo_set_source_surface(pc, plain.surface(), -x0, -y0);
    cairo_move_to(pc, a.x - x0, a.y - y0);
    cairo_line_to(pc, b.x - x0, b.y - y0);
    cairo_set_line_width(pc, 9);
    cairo_set_line_cap(pc, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(pc);
    char name[32];
    snprintf(name, sizeof name, "MASK %02d.png", k + 1);
    pieces.push_back(SplitPiece{name, fx + x0, fy + y0, std::move(patch)});
  }
  // The closing dot marks the middle of the picture and shows nothing itself.
  Canvas closing(4, 4);
  pieces.push_back(SplitPiece{"JTD-X1.png", int(cx) - 2, int(cy) - 2, std::move(closing)});
  for (int k = kDots; k >= 1; --k) {
    const DotPlace d = onSheet(dots[size_t(k - 1)]);
    char name[32];
    snprintf(name, sizeof name, "JTD-%02d.png", k);
    pieces.push_back(
        SplitPiece{name, fx + int(std::lround(d.x)) - 20, fy + int(std::lround(d.y)) - 20, DotPicture(k)});
  }
  return Composed(std::move(background), std::move(pieces));
}

// ---- Spot the difference ----

constexpr double kDiffScale = 0.49;
constexpr int kDiffW = 502, kDiffH = 376, kDiffY = 150, kDiffLeftX = 4, kDiffRightX = 518;

art::ComposedScene BuildSpotTheDifference() {
  const Canvas original = art::RenderSpotDifference(false, kDiffW, kDiffH);
  const Canvas changed = art::RenderSpotDifference(true, kDiffW, kDiffH);
  Canvas background = Backdrop(art::menu::Background(kSceneW, kH));
  cairo_t* cr = background.cr();
  for (int x : {kDiffLeftX, kDiffRightX}) GiltFrame(cr, x, kDiffY, kDiffW, kDiffH, 4);
  DrawCanvas(cr, original, kDiffLeftX, kDiffY);
  DrawCanvas(cr, changed, kDiffRightX, kDiffY);
  std::vector<SplitPiece> sides;
  int number = 0;
  for (const art::Region& region : art::SpotDifferenceRegions()) {
    ++number;
    const int x = int(std::floor(region.x * kDiffScale)), y = int(std::floor(region.y * kDiffScale));
    const int w = int(std::ceil(region.w * kDiffScale)) + 1, h = int(std::ceil(region.h * kDiffScale)) + 1;
    const std::string stem = "DIF-diff" + std::to_string(number);
    sides.push_back(SplitPiece{stem + "a.png", kDiffLeftX + x, kDiffY + y, original.Crop(x, y, w, h)});
    sides.push_back(SplitPiece{stem + "b.png", kDiffRightX + x, kDiffY + y, changed.Crop(x, y, w, h)});
  }
  return Composed(std::move(background), std::move(sides));
}

// Every scene by name, built on demand.
std::vector<std::pair<std::string, std::function<art::ComposedScene()>>> Scenes() {
  std::vector<std::pair<std::string, std::function<art::ComposedScene()>>> scenes;
  const std::pair<const char*, int> jigsaws[] = {{"flowers", 1}, {"fruit", 2}};
  const std::pair<const char*, int> rotates[] = {{"lake", 1}, {"coast", 2}};
  for (const auto& [picture, number] : jigsaws)
    for (const JigsawLevel& level : kJigsawLevels)
      scenes.emplace_back(JigsawScene(picture, number, level),
                          [p = std::string(picture), n = number, level] { return BuildJigsaw(p, n, level); });
  for (const auto& [picture, number] : rotates)
    for (const RotateLevel& level : kRotateLevels)
      scenes.emplace_back(RotateScene(picture, number, level),
                          [p = std::string(picture), level] { return BuildRotate(p, level); });
  scenes.emplace_back("pairs", BuildPairs);
  scenes.emplace_back("flipsaw", BuildFlipsaw);
  scenes.emplace_back("jointhedots", BuildJoinTheDots);
  scenes.emplace_back("spotdiff", BuildSpotTheDifference);
  return scenes;
}

bool PaintMiniGameScenes(const fs::path& root) {
  art::SetFontFolder(root / "fonts");
  std::vector<std::function<bool()>> jobs;
  for (auto& [name, build] : Scenes())
    jobs.emplace_back([root, scene = name, paint = build] {
      return art::WriteSplit(paint(), root / "scenes" / scene / "split");
    });
  return art::RunParallel(jobs);
}

AssetPainter miniGameScenes("mini-game scenes", PaintMiniGameScenes);

}  // namespace

bool IsMiniGameScene(const std::string& scene) {
  for (const auto& entry : Scenes())
    if (entry.first == scene) return true;
  return false;
}

namespace {

// What a completed game no longer shows: every card is matched, its back gone and its face
// showing; every dot is joined, the dot and the sheet over its line gone (the last one's sheet
// uncovers the painted picture).
bool GoneWhenCompleted(const std::string& piece) {
  for (const std::string& prefix : {kCardPrefix, std::string("JTD-"), std::string("MASK ")})
    if (piece.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

Canvas RenderMiniGamePreview(const std::string& scene, int w, int h, MiniGameMoment moment) {
  for (auto& [name, build] : Scenes()) {
    if (name != scene) continue;
    const art::ComposedScene composed = build();
    // The scene's design part without the bar of its heads-up display.
    Canvas whole(kW, kPlayHeight);
    DrawCanvas(whole.cr(), composed.background, -kDesignX, 0);
    for (const SplitPiece& piece : composed.pieces) {
      if (moment == MiniGameMoment::kCompleted && GoneWhenCompleted(piece.name)) continue;
      DrawCanvas(whole.cr(), piece.picture, piece.x - kDesignX, piece.y);
    }
    Canvas out(w, h);
    cairo_scale(out.cr(), double(w) / kW, double(h) / kPlayHeight);
    cairo_set_source_surface(out.cr(), whole.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(out.cr()), CAIRO_FILTER_BEST);
    cairo_paint(out.cr());
    cairo_identity_matrix(out.cr());
    return out;
  }
  return Canvas(w, h);
}
