/*
 * Paints five scenes with Cairo in fixed 1024 x 768 units and finds them by name. Each row of
 * kRooms ties a name to a background painter, an optional front painter and a shadow colour;
 * PaintRoom and PaintRoomFront look up the row, clip to the target box, scale the units to it and
 * call the painter. Painters work from back to front, since later paint covers earlier paint, and
 * share small helpers for walls, wood, vessels and books. The front is a separate pass so that a
 * scene can draw its own things between the two, while RenderRoom runs both at once.
 * Irregularities come from Hash01 with fixed seeds, so no random state is carried between calls.
 * RoomSurfaces repeats furniture positions by hand in the same units and has to follow when
 * furniture moves.
 */
#include "art/Rooms.h"

#include <cmath>

#include "art/Draw.h"
#include "art/ObjectPainters.h"
#include "art/Objects.h"
#include "art/Scenery.h"
#include "art/Text.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The design size. PaintRoom scales by w / kW and h / kH separately, so a 512 x 384 target gets
// 0.5 both ways, while a target that is not 4:3 stretches the picture.
constexpr double kW = 1024, kH = 768;
using namespace scenery;

// A wooden surface with grain: paints a wood texture canvas through the shape.
void WoodFill(cairo_t* cr, const Shape& shape, const Color& light, const Color& dark, double grain,
              uint32_t seed, bool vertical = false) {
  // The shape is run once just to measure it. The path has to be cleared before and after, or an
  // older path would widen the box and the measured one would stay current for the next fill.
  double x0, y0, x1, y1;
  cairo_new_path(cr);
  shape(cr);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  // Adding 2 makes up for the fraction that int cuts off and leaves a little to spare: a 128 x 130
  // panel gets a 130 x 132 texture. The size is in design units, whatever scale the context has.
  const int w = std::max(1, int(x1 - x0) + 2), h = std::max(1, int(y1 - y0) + 2);
  Canvas wood(w, h);
  WoodTexture(wood, light, dark, grain, seed, vertical);
  FillWithTexture(cr, shape, wood, x0, y0);
}

// A raised panel: bevelled edges lit at the top left.
void Panel(cairo_t* cr, double x, double y, double w, double h, const Color& wood, uint32_t seed) {
  // The lambdas capture by value, so each outline can be replayed as often as WoodFill and
  // RimLight need it. The inner outline lies 10 units inside, so w and h must be above 20.
  auto outer = [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); };
  auto inner = [=](cairo_t* c) { cairo_rectangle(c, x + 10, y + 10, w - 20, h - 20); };
  WoodFill(cr, outer, wood.Lighter(0.1), wood.Darker(0.35), 0.05, seed, true);
  RimLight(cr, outer, 3, 3, 2, Color{1, 1, 1, 0.18});
  RimLight(cr, outer, -3, -3, 2, Color{0, 0, 0, 0.4});
  // The offsets have the opposite signs to those of the outer edge, so light and dark change sides
  // on the inner outline and the two edges read as separate steps in the wood.
  RimLight(cr, inner, -4, -4, 3, Color{1, 1, 1, 0.15});
  RimLight(cr, inner, 4, 4, 3, Color{0, 0, 0, 0.35});
}

// Fills the box with a vertical gradient, then repeats a motif over it every 56 units across and
// 60 down. The clip trims motifs that hang over the box, so the loops may overshoot by one step: a
// 1024 x 560 wall gets 20 columns and 11 rows.
void Wallpaper(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& base, uint32_t seed) {
  LinearSource(cr, 0, y0, 0, y1, {{0, base.Darker(0.45)}, {0.6, base}, {1, base.Darker(0.2)}});
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  // a damask of small lilies and diamonds
  for (int row = 0; row * 60 < y1 - y0 + 60; ++row)
    for (int col = 0; col * 56 < x1 - x0 + 56; ++col) {
      // Odd rows move right by 28, half the column step, which staggers the motifs like bricks.
      const double cx = x0 + col * 56 + (row % 2) * 28, cy = y0 + row * 60;
      SetColor(cr, base.Lighter(0.12).WithAlpha(0.3 + 0.1 * Hash01(row, col, seed)));
      cairo_move_to(cr, cx, cy - 16);
      cairo_curve_to(cr, cx + 10, cy - 6, cx + 6, cy + 6, cx, cy + 14);
      cairo_curve_to(cr, cx - 6, cy + 6, cx - 10, cy - 6, cx, cy - 16);
      cairo_fill(cr);
      // The factor s is -1 or 1 and multiplies just the x offsets, so one curve gives the left
      // curl and its mirror image.
      for (int s : {-1, 1}) {
        cairo_move_to(cr, cx, cy + 4);
        cairo_curve_to(cr, cx + s * 12, cy - 2, cx + s * 16, cy + 8, cx + s * 10, cy + 14);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
      SetColor(cr, base.Darker(0.3).WithAlpha(0.35));
      cairo_arc(cr, cx + 28, cy + 30, 2.2, 0, 2 * kPi);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// Takes four corners as x, y pairs in the order back left, back right, front right, front left.
// The later steps rely on that order, on level back and front edges and on the front edge being
// the wider one.
void Rug(cairo_t* cr, const double q[8], uint32_t seed) {
  auto quad = [q](cairo_t* c, double inset) {
    // corners move towards the middle by "inset" of the way
    const double mx = (q[0] + q[2] + q[4] + q[6]) / 4, my = (q[1] + q[3] + q[5] + q[7]) / 4;
    // Each corner slides towards the mean of the four. With the study's rug the middle is x = 505,
    // so at inset 0.35 the corner at x = 250 moves to 250 + 255 * 0.35 = 339.25.
    for (int i = 0; i < 4; ++i) {
      const double x = q[i * 2] + (mx - q[i * 2]) * inset, y = q[i * 2 + 1] + (my - q[i * 2 + 1]) * inset;
      if (i == 0)
        cairo_move_to(c, x, y);
      else
        cairo_line_to(c, x, y);
    }
    cairo_close_path(c);
  };
  auto whole = [&](cairo_t* c) { quad(c, 0); };
  DropShadow(cr, whole, 0, 4, 4, Color{0, 0, 0, 0.45});
  const uint32_t bands[] = {0x6a1418, 0xc89a4a, 0x1e2a4a, 0x8a1a1e, 0xd8b070, 0x7a1418};
  // Every band is a full quad painted over the last one, so just its outer 7% stays visible as a
  // border. The sixth, inset by 35%, remains as the field. Reversing the order would leave the
  // first colour alone.
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    quad(cr, i * 0.07);
    SetColor(cr, Hex(bands[i]));
    cairo_fill(cr);
  }
  // a medallion in the field
  const double mx = (q[0] + q[2] + q[4] + q[6]) / 4, my = (q[1] + q[3] + q[5] + q[7]) / 4;
  // These are the mean width and mean depth of the quad, 610 and 140 for the study's rug. Scaling
  // by half of each flattens the round star, so it seems to lie on the floor: a radius of 0.32
  // becomes about 98 across and 22 deep.
  const double wx = (q[2] - q[0] + q[4] - q[6]) / 2, hy = (q[7] - q[1] + q[5] - q[3]) / 2;
  cairo_save(cr);
  cairo_translate(cr, mx, my);
  cairo_scale(cr, wx / 2, hy / 2);
  Star(cr, 0, 0, 0.32, 0.16, 8);
  SetColor(cr, Hex(0xd8b070));
  cairo_fill(cr);
  Star(cr, 0, 0, 0.18, 0.09, 8, 0.2);
  SetColor(cr, Hex(0x1e2a4a));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  whole(cr);
  cairo_clip(cr);
  for (int i = 0; i < 400; ++i) {
    // Specks are spread over the box under the wide front edge, and the clip drops those that fall
    // beside the narrower back. The seed alone decides where they land.
    const double x = q[6] + (q[4] - q[6]) * Hash01(i, 0, seed), y = q[1] + (q[7] - q[1]) * Hash01(i, 1, seed);
    SetColor(cr, Color{0, 0, 0, 0.08});
    cairo_rectangle(cr, x, y, 3, 1);
    cairo_fill(cr);
  }
  LinearSource(cr, 0, q[1], 0, q[7], {{0, Color{0, 0, 0, 0.35}}, {1, Color{0, 0, 0, 0}}});
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws an arched window whose box starts at (x, y). The arch is a half circle of radius w / 2, so
// h must be greater than that: at 210 x 300 the arch takes 105 and the straight sides 195. The
// sill is added below y + h, outside the box.
void Window(cairo_t* cr, double x, double y, double w, double h, bool dusk) {
  auto opening = [=](cairo_t* c) {
    cairo_move_to(c, x, y + h);
    cairo_line_to(c, x, y + w / 2);
    // With y pointing down, the angles from pi to 2 pi pass over the top, joining the left side to
    // the right without a break in the path.
    cairo_arc(c, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(c, x + w, y + h);
    cairo_close_path(c);
  };
  cairo_save(cr);
  cairo_new_path(cr);
  opening(cr);
  cairo_clip(cr);
  // The scenery is painted from the window's own corner, so the helpers can be given plain w and
  // h. The restore after the trees ends both this shift and the clip, which is why the opening is
  // built again in room units for the sheen and bars.
  cairo_translate(cr, x, y);
  Sky(cr, w, h * 0.8, dusk ? Hex(0x3a5a8a) : Hex(0x7aaad8), dusk ? Hex(0xf0c890) : Hex(0xe8f0f0));
  SunGlow(cr, w * 0.7, h * 0.45, 10, dusk ? Hex(0xffd890) : Hex(0xfff4d0));
  Clouds(cr, 0, w, h * 0.25, 60, 17, Color{1, 1, 1, 0.7});
  Ridge(cr, w, h, h * 0.72, 40, 0.012, 5, Hex(0x7a8aa0), Hex(0x5a6a70));
  Ridge(cr, w, h, h * 0.84, 30, 0.02, 9, Hex(0x4a6a3a), Hex(0x2a4a22));
  for (int i = 0; i < 5; ++i)
    Tree(cr, w * (0.1 + 0.2 * i), h * 0.9, 70 + 20 * Hash01(i, 0, 3), Hex(0x3a6a2a), 40 + i);
  cairo_restore(cr);
  // glass sheen and the glazing bars
  cairo_save(cr);
  cairo_new_path(cr);
  opening(cr);
  cairo_clip(cr);
  LinearSource(cr, x, y, x + w, y + h,
               {{0, Color{1, 1, 1, 0.18}}, {0.5, Color{1, 1, 1, 0}}, {0.7, Color{1, 1, 1, 0.08}}});
  cairo_paint(cr);
  SetColor(cr, Hex(0xe8e0d0));
  // Two uprights stand at the thirds of the width, 6 wide and centred: for w = 210 the first
  // covers x + 67 to x + 73. They start at the top of the box and rely on the clip to end at the
  // arch.
  for (int i = 1; i < 3; ++i) cairo_rectangle(cr, x + w * i / 3 - 3, y, 6, h);
  // Three crossbars divide only the straight part below the arch into quarters. At 210 x 300 they
  // are 48.75 apart, the first centred 153.75 below the top.
  for (int i = 1; i < 4; ++i) cairo_rectangle(cr, x, y + w / 2 + (h - w / 2) * i / 4 - 3, w, 6);
  cairo_fill(cr);
  cairo_restore(cr);
  // frame and sill
  cairo_new_path(cr);
  opening(cr);
  cairo_set_line_width(cr, 14);
  SetColor(cr, Hex(0xd8d0c0));
  // The wide stroke straddles the outline, 7 units on each side, and hides where the clipped view
  // and bars end. Keeping the path lets the thin dark line run along the middle of the same frame.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex(0x6a6050));
  cairo_stroke(cr);
  auto sill = [=](cairo_t* c) { cairo_rectangle(c, x - 24, y + h, w + 48, 16); };
  DropShadow(cr, sill, 0, 8, 6, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  sill(cr);
  LinearSource(cr, 0, y + h, 0, y + h + 16, {{0, Hex(0xf0e8d8)}, {1, Hex(0x9a9080)}});
  cairo_fill(cr);
}

// Draws a small landscape first and the gilt frame after it. The frame is 14 wide on each side, so
// w and h must exceed 28; a 170 x 130 picture leaves 142 x 102 for the painting.
void FramedPicture(cairo_t* cr, double x, double y, double w, double h) {
  auto frame = [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); };
  DropShadow(cr, frame, 6, 8, 8, Color{0, 0, 0, 0.55});
  cairo_save(cr);
  cairo_rectangle(cr, x + 14, y + 14, w - 28, h - 28);
  cairo_clip(cr);
  cairo_translate(cr, x + 14, y + 14);
  const double iw = w - 28, ih = h - 28;
  Sky(cr, iw, ih * 0.6, Hex(0x8aa8c8), Hex(0xf0dcb0));
  SunGlow(cr, iw * 0.3, ih * 0.45, 4, Hex(0xffe8b0));
  Ridge(cr, iw, ih, ih * 0.62, 16, 0.03, 21, Hex(0x7a8a9a), Hex(0x6a7a80));
  Ridge(cr, iw, ih, ih * 0.78, 12, 0.04, 23, Hex(0x5a7a3a), Hex(0x3a5a22));
  Water(cr, 0, ih * 0.82, iw, ih * 0.18, Hex(0x2a4a6a), Hex(0x7a9ab8), 7);
  // varnish: warm and darkened
  SetColor(cr, Hex(0x6a4a10, 0.25));
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  // This rectangle starts at its right edge and has a negative width, so it runs the opposite way
  // round to the outer one. Under Cairo's default winding rule that cuts a hole; with a positive
  // width the gold would cover the painting.
  cairo_rectangle(cr, x + w - 14, y + 14, -(w - 28), h - 28);
  MetalSource(cr, Metal::Gold, x, y, x + w * 0.3, y + h);
  cairo_fill(cr);
  auto ring = [=](cairo_t* c) {
    cairo_rectangle(c, x, y, w, h);
    cairo_rectangle(c, x + w - 14, y + 14, -(w - 28), h - 28);
  };
  RimLight(cr, ring, 2, 2, 2, Color{1, 1, 1, 0.4});
  RimLight(cr, ring, -3, -3, 2, Color{0, 0, 0, 0.45});
}

// A few books lying one on another, spines to the front, from x0 along the surface at baseY.
void BookStack(cairo_t* cr, double x0, double baseY, double w, int count, uint32_t seed) {
  const uint32_t covers[] = {0x6a1a1e, 0x1e3a5a, 0x2e5a2a, 0x5a3a1a, 0x4a2a5a};
  double y = baseY;
  for (int i = 0; i < count; ++i) {
    const double bh = 10 + 4 * Hash01(i, 1, seed), bw = w - 10 * Hash01(i, 2, seed),
                 bx = x0 + 6 * Hash01(i, 3, seed);
    // The height is taken off before the book is drawn, so y is its top edge and the next book
    // rests on it. Working upwards also lets each shadow fall on the book below.
    y -= bh;
    auto book = [=](cairo_t* c) { RoundedRect(c, bx, y, bw, bh, 2); };
    DropShadow(cr, book, 1, 2, 2, Color{0, 0, 0, 0.45});
    cairo_new_path(cr);
    book(cr);
    // Adding the seed picks where in the list the colours start: seed 31 gives indices 1, 2 and 3.
    // As the index moves by one each time, two books that touch never share a colour.
    const Color cover = Hex(covers[(i + seed) % 5]);
    LinearSource(cr, 0, y, 0, y + bh, {{0, cover.Lighter(0.2)}, {0.5, cover}, {1, cover.Darker(0.4)}});
    cairo_fill(cr);
    // the pages show at the right end, the gilt bands on the spine
    SetColor(cr, Hex(0xe8dcc0));
    cairo_rectangle(cr, bx + bw - 5, y + 2, 4, bh - 4);
    cairo_fill(cr);
    MetalSource(cr, Metal::Gold, bx, y, bx, y + bh);
    for (double gx : {bx + 8, bx + 14}) cairo_rectangle(cr, gx, y + 1.5, 1.5, bh - 3);
    cairo_fill(cr);
  }
}

// Books leaning against the side of a shelf's bay, their feet at x on the shelf at baseY.
void LeaningBooks(cairo_t* cr, double x, double baseY, uint32_t seed) {
  const uint32_t covers[] = {0x5a1a12, 0x1a3048, 0x2a4a22};
  for (int i = 0; i < 3; ++i) {
    // Sizes vary by book, but the feet stay 15 apart, so books of 14 to 18 units stand close or
    // overlap a little. The list of covers is indexed directly by i and must have as many entries
    // as the loop has turns.
    const double h = 78 + 12 * Hash01(i, 1, seed), w = 14 + 4 * Hash01(i, 2, seed);
    cairo_save(cr);
    cairo_translate(cr, x + i * 15, baseY);
    // A positive turn is clockwise here, so the tops go right while the foot at the origin stays
    // on the shelf. The tilts are 0.32, 0.24 and 0.16; a book 90 tall tilted by 0.32 has its top
    // about 28 to the right.
    cairo_rotate(cr, 0.32 - 0.08 * i);
    auto book = [=](cairo_t* c) { cairo_rectangle(c, 0, -h, w, h); };
    DropShadow(cr, book, 2, 2, 3, Color{0, 0, 0, 0.5});
    const Color cover = Hex(covers[i]);
    cairo_new_path(cr);
    book(cr);
    LinearSource(cr, 0, 0, w, 0, {{0, cover.Lighter(0.15)}, {0.6, cover}, {1, cover.Darker(0.45)}});
    cairo_fill(cr);
    MetalSource(cr, Metal::Gold, 0, 0, w, 0);
    for (double by : {-h + 10, -h + 16, -18.0}) cairo_rectangle(cr, 1, by, w - 2, 2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A fern in a small pot, standing at (x, baseY).
void PottedFern(cairo_t* cr, double x, double baseY, double size, uint32_t seed) {
  // The plant comes first and starts slightly below the pot's rim, at 0.42 of the size against
  // 0.45, so the pot painted over it hides where the leaves begin.
  LeafyPlant(cr, x, baseY - size * 0.42, size, seed, Hex(0x3a6a2a));
  auto pot = [=](cairo_t* c) {
    cairo_move_to(c, x - size * 0.3, baseY - size * 0.45);
    cairo_line_to(c, x + size * 0.3, baseY - size * 0.45);
    cairo_line_to(c, x + size * 0.22, baseY);
    cairo_line_to(c, x - size * 0.22, baseY);
    cairo_close_path(c);
  };
  DropShadow(cr, pot, 2, 2, 3, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  pot(cr);
  CylinderSource(cr, x - size * 0.3, x + size * 0.3, Hex(0xa8583a));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - size * 0.33, baseY - size * 0.5, size * 0.66, size * 0.09);
  CylinderSource(cr, x - size * 0.33, x + size * 0.33, Hex(0xc0704a));
  cairo_fill(cr);
}

// A shallow china bowl seen from the front: its back rim (behind what lies in it) and its
// front (over the lower part of what lies in it).
void BowlBack(cairo_t* cr, double cx, double rimY, double rx) {
  // The opening is an ellipse a little over a fifth as high as it is wide. BowlFront has to be
  // called later with the same centre, rim height and radius, after the contents are drawn, or the
  // two halves will not meet.
  Ellipse(cr, cx, rimY, rx, rx * 0.22);
  RadialSource(cr, cx, rimY, 0, cx, rimY, rx, {{0, Hex(0x8a8070)}, {1, Hex(0xd8d0c0)}});
  cairo_fill(cr);
}
void BowlFront(cairo_t* cr, double cx, double rimY, double rx) {
  auto bowl = [=](cairo_t* c) {
    cairo_move_to(c, cx - rx, rimY);
    // The outline drops to 0.55 of rx below the rim and returns along an edge that sags by 0.15 of
    // rx in the middle. For the study's bowl, with rx = 44 and its rim at 532, the foot is at
    // 556.2, still on the desk top that ends at 560.
    cairo_curve_to(c, cx - rx * 0.9, rimY + rx * 0.5, cx - rx * 0.4, rimY + rx * 0.55, cx, rimY + rx * 0.55);
    cairo_curve_to(c, cx + rx * 0.4, rimY + rx * 0.55, cx + rx * 0.9, rimY + rx * 0.5, cx + rx, rimY);
    cairo_curve_to(c, cx + rx * 0.6, rimY + rx * 0.2, cx - rx * 0.6, rimY + rx * 0.2, cx - rx, rimY);
    cairo_close_path(c);
  };
  DropShadow(cr, bowl, 2, 3, 3, Color{0, 0, 0, 0.45});
  cairo_new_path(cr);
  bowl(cr);
  LinearSource(cr, cx - rx, 0, cx + rx, 0,
               {{0, Hex(0xc8c0b0)}, {0.3, Hex(0xfaf6ee)}, {0.7, Hex(0xe0d8c8)}, {1, Hex(0x9a9080)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x2d4f9a, 0.8));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, cx - rx * 0.85, rimY + rx * 0.22);
  cairo_curve_to(cr, cx - rx * 0.4, rimY + rx * 0.36, cx + rx * 0.4, rimY + rx * 0.36, cx + rx * 0.85,
                 rimY + rx * 0.22);
  cairo_stroke(cr);
}

// The order is wall, window, bookcase, floor, rug and desk, then the light and the darkened edges
// over all of it. Several heights hang on floorY: the wall panels start at 430 and are 130 tall,
// so they end exactly at 560.
void PaintStudy(cairo_t* cr) {
  const double floorY = 560;
  Wallpaper(cr, 0, 0, kW, floorY, Hex(0x2e4a3a), 11);
  // wainscot panels along the wall
  for (int i = 0; i < 8; ++i) Panel(cr, i * 128, 430, 128, 130, Hex(0x5a3218), 100 + i);
  LinearSource(cr, 0, 420, 0, 436, {{0, Hex(0x8a5a30)}, {1, Hex(0x3a1e0c)}});
  cairo_rectangle(cr, 0, 420, kW, 14);
  cairo_fill(cr);
  // cornice shadow at the ceiling
  LinearSource(cr, 0, 0, 0, 70, {{0, Color{0, 0, 0, 0.6}}, {1, Color{0, 0, 0, 0}}});
  cairo_rectangle(cr, 0, 0, kW, 70);
  cairo_fill(cr);
  Window(cr, 470, 90, 210, 300, false);
  // the curtains and their pole are painted in front of the things (PaintStudyFront)
  FramedPicture(cr, 800, 150, 170, 130);
  // the bookcase
  auto caseShape = [](cairo_t* c) { cairo_rectangle(c, 30, 40, 350, 540); };
  // The bookcase has to come before the floor, because its box reaches y = 580, 20 units past
  // floorY.
  DropShadow(cr, caseShape, 10, 6, 12, Color{0, 0, 0, 0.6});
  WoodFill(cr, caseShape, Hex(0x6a3a1a), Hex(0x2a140a), 0.06, 7, true);
  SetColor(cr, Hex(0x1a0c06));
  cairo_rectangle(cr, 48, 70, 314, 490);
  cairo_fill(cr);
  LinearSource(cr, 48, 0, 362, 0,
               {{0, Color{0, 0, 0, 0.2}}, {0.5, Color{1, 0.9, 0.7, 0.06}}, {1, Color{0, 0, 0, 0.4}}});
  cairo_rectangle(cr, 48, 70, 314, 490);
  cairo_fill(cr);
  const double shelves[] = {170, 275, 380, 485};
  for (int i = 0; i < 4; ++i) {
    const double y = shelves[i];
    // one shelf keeps an empty stretch for scenes to place things on
    if (i == 2) {
      // Books end at x = 200 here, leaving 200 to 358 open. RoomSurfaces lists that stretch as
      // "shelf 3 right", so the two numbers belong together.
      Books(cr, 52, 200, y, 88, 30 + i);
    } else if (i == 0) {
      Books(cr, 52, 358, y, 86, 30 + i);
    } else {
      // On the second and fourth shelves two groups of books leave x from 150 to 250 open between
      // them. The different seed bases, 30 and 60, keep the left and right groups from being
      // copies.
      Books(cr, 52, 150, y, 90, 30 + i);
      Books(cr, 250, 358, y, 90, 60 + i);
    }
  }
  Books(cr, 52, 358, 555, 60, 77);
  for (double y : {70.0, 170.0, 275.0, 380.0, 485.0, 555.0}) {
    // The boards are painted after all the books, so each covers the feet of the row standing on
    // it and throws its shadow on the row below. Using y as the seed gives every board its own
    // grain.
    auto shelf = [y](cairo_t* c) { cairo_rectangle(c, 44, y, 322, 12); };
    DropShadow(cr, shelf, 0, 5, 4, Color{0, 0, 0, 0.55});
    WoodFill(cr, shelf, Hex(0x7a4a22), Hex(0x3a1e0c), 0.08, uint32_t(y));
    RimLight(cr, shelf, 0, 2, 1, Color{1, 1, 1, 0.25});
  }
  // crown moulding
  auto crown = [](cairo_t* c) { cairo_rectangle(c, 20, 30, 370, 22); };
  WoodFill(cr, crown, Hex(0x7a4a22), Hex(0x3a1e0c), 0.08, 8);
  RimLight(cr, crown, 2, 2, 2, Color{1, 1, 1, 0.3});
  PlankFloor(cr, kW, kH, floorY, 520, 300, Hex(0x8a5a32), Hex(0x3a2212), 13);
  LinearSource(cr, 0, floorY, 0, floorY + 20, {{0, Color{0, 0, 0, 0.6}}, {1, Color{0, 0, 0, 0}}});
  cairo_rectangle(cr, 0, floorY, kW, 20);
  cairo_fill(cr);
  const double rug[] = {250, 600, 760, 600, 860, 740, 150, 740};
  Rug(cr, rug, 19);
  // the desk, front right: its top is free for the scene's things; its front is painted in
  // front of them (PaintStudyFront)
  auto top = [](cairo_t* c) {
    cairo_move_to(c, 640, 500);
    cairo_line_to(c, 1024, 500);
    cairo_line_to(c, 1024, 560);
    cairo_line_to(c, 610, 560);
    cairo_close_path(c);
  };
  // Here the rectangle only casts the desk's shadow on the room. PaintStudyFront fills the same
  // 610, 560, 414, 200 with wood, so both have to change together.
  auto front = [](cairo_t* c) { cairo_rectangle(c, 610, 560, 414, 200); };
  DropShadow(cr, front, -12, 10, 14, Color{0, 0, 0, 0.6});
  WoodFill(cr, top, Hex(0x8a4e26), Hex(0x4a2410), 0.03, 28);
  // leather writing inlay
  cairo_move_to(cr, 680, 508);
  cairo_line_to(cr, 990, 508);
  cairo_line_to(cr, 1000, 550);
  cairo_line_to(cr, 660, 550);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x1e4a2e));
  // Keeping the path after the fill lets the gold line follow the very same outline as the
  // leather.
  cairo_fill_preserve(cr);
  MetalSource(cr, Metal::Gold, 660, 508, 1000, 550);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  LinearSource(cr, 0, 556, 0, 566, {{0, Hex(0xa86a3a)}, {1, Hex(0x4a2410)}});
  cairo_rectangle(cr, 606, 556, 418, 10);
  cairo_fill(cr);
  // the back of the fruit bowl on the desk, with a pear and an orange in it
  BowlBack(cr, 845, 532, 44);
  cairo_save(cr);
  // PaintObject is given a 30 x 40 box at the origin, so the shift puts the pear's box at 808 to
  // 838 across and 494 to 534 down. Its lower end passes the rim at 532, where BowlFront later
  // covers it.
  cairo_translate(cr, 808, 494);
  PaintObject("pear", cr, 30, 40, ObjectStyle{false, 0.02});
  cairo_restore(cr);
  SphereSource(cr, 872, 522, 13, Hex(0xe8862a));
  cairo_new_path(cr);
  cairo_arc(cr, 872, 522, 13, 0, 2 * kPi);
  cairo_fill(cr);
  // the window's light on the floor, dust in it
  const double beam[] = {470, 390, 680, 390, 700, 760, 300, 760};
  LightBeam(cr, beam, 0.22);
  for (int i = 0; i < 90; ++i) {
    const double t = Hash01(i, 0, 91), s = Hash01(i, 1, 91);
    const double y = 390 + 370 * t;
    // Here t runs down the beam and s across it. The left edge moves from 470 to 300 and the width
    // grows from 210 to 400, so at t = 0.5 the dust lies between x = 385 and 690. The figures copy
    // the beam's corners and must change with them.
    const double x = 470 + (300 - 470) * t + (210 + (400 - 210) * t) * s;
    SetColor(cr, Color{1, 0.95, 0.8, 0.25 + 0.3 * Hash01(i, 2, 91)});
    cairo_arc(cr, x, y, 0.8 + Hash01(i, 3, 91), 0, 2 * kPi);
    cairo_fill(cr);
  }
  Vignette(cr, kW, kH, 0.55);
}

// What stands in front of the study's things: the curtains and their pole, the front of the
// desk, a stack of books and the fruit bowl's front on the desk, a fern and leaning books on
// the shelves.
void PaintStudyFront(cairo_t* cr) {
  // The curtains overlap the window's sides: the glass spans 470 to 680, while they cover 405 to
  // 495 and 655 to 745. In the front pass they also hang over anything a scene puts near the ends
  // of the sill.
  Curtain(cr, 405, 495, 60, 520, Hex(0x8a1a24), true);
  Curtain(cr, 655, 745, 60, 520, Hex(0x8a1a24), false);
  SetColor(cr, Hex(0x2a1a0c));
  cairo_rectangle(cr, 390, 54, 370, 8);
  cairo_fill(cr);
  // the desk's front (its shadow is the room's)
  auto front = [](cairo_t* c) { cairo_rectangle(c, 610, 560, 414, 200); };
  // The desk front comes before the panels and handles that lie on it. Being in this pass, it
  // hides the lower part of things that a scene stands too low on the desk top.
  WoodFill(cr, front, Hex(0x6a3a1a), Hex(0x2a1408), 0.05, 25);
  Panel(cr, 630, 585, 170, 70, Hex(0x5a3016), 26);
  Panel(cr, 820, 585, 190, 70, Hex(0x5a3016), 27);
  for (double hx : {715.0, 915.0}) {
    MetalSource(cr, Metal::Brass, hx - 16, 615, hx + 16, 625);
    cairo_set_line_width(cr, 4);
    // This arc is the lower part of a circle, so the handle hangs down. Its ends fall about 12.5
    // to each side at y = 618.4, which is where the two knobs at 13 and 618 are set over them.
    cairo_arc(cr, hx, 612, 14, 0.15 * kPi, 0.85 * kPi);
    cairo_stroke(cr);
    SphereSource(cr, hx - 13, 618, 4, MetalColor(Metal::Brass));
    cairo_arc(cr, hx - 13, 618, 4, 0, 2 * kPi);
    cairo_arc(cr, hx + 13, 618, 4, 0, 2 * kPi);
    cairo_fill(cr);
  }
  BookStack(cr, 690, 548, 76, 3, 31);
  // The position and radius repeat those given to BowlBack in PaintStudy; the fruit between the
  // two calls then seems to lie inside the bowl.
  BowlFront(cr, 845, 532, 44);
  PottedFern(cr, 222, 485, 46, 33);
  LeaningBooks(cr, 322, 380, 35);
  // the room's darker edges over these too, and only over them
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  // ATOP leaves the alpha of the destination as it is. On the empty canvas of RenderRoomFront the
  // darkening therefore stays within what was painted, and the clear parts remain clear.
  Vignette(cr, kW, kH, 0.55);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Lays square tiles from the top left corner and lets the last ones run over the right and bottom
// edges when the size does not divide the area. In the kitchen 27 columns of 38 reach 1026, while
// 5 rows fill 400 to 590 exactly. The size must be positive, or the loops would not end.
void Tiles(cairo_t* cr, double x0, double y0, double x1, double y1, double size, uint32_t seed) {
  for (double y = y0; y < y1; y += size)
    for (double x = x0; x < x1; x += size) {
      // One number per tile, taken from its position, serves two ends: it mixes the shade at the
      // tile's edge and decides how the star is turned.
      const double k = Hash01(int(x), int(y), seed);
      cairo_new_path(cr);
      RoundedRect(cr, x + 1, y + 1, size - 2, size - 2, 2);
      RadialSource(cr, x + size * 0.3, y + size * 0.3, 0, x + size / 2, y + size / 2, size * 0.8,
                   {{0, Hex(0xf6f2e6)}, {1, Mix(Hex(0xe0d8c4), Hex(0xd0c8b4), k)}});
      cairo_fill(cr);
      // a blue windmill-and-flower motif
      SetColor(cr, Hex(0x2d4f9a, 0.8));
      // The comparison counts as 0 or 1, so the star is turned by either nothing or an eighth of a
      // circle, depending on whether k is above 0.5.
      Star(cr, x + size / 2, y + size / 2, size * 0.22, size * 0.08, 4, kPi / 4 * (k > 0.5));
      cairo_fill(cr);
      cairo_arc(cr, x + size / 2, y + size / 2, size * 0.05, 0, 2 * kPi);
      SetColor(cr, Hex(0xf6f2e6));
      cairo_fill(cr);
      SetColor(cr, Hex(0x2d4f9a, 0.5));
      for (double cx : {x + 4, x + size - 4})
        for (double cy : {y + 4, y + size - 4}) {
          cairo_arc(cr, cx, cy, 2, 0, 2 * kPi);
          cairo_fill(cr);
        }
    }
  SetColor(cr, Hex(0x8a8070, 0.6));
  cairo_set_line_width(cr, 1);
  // The test includes y1, so a joint is also drawn under the last row when the rows fit exactly:
  // 400 to 590 in steps of 38 gives six lines for five rows.
  for (double y = y0; y <= y1; y += size) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
  }
  cairo_stroke(cr);
}

// Paints a chequered floor in perspective from the height top down to the bottom of the room, with
// (vpX, vpY) as the vanishing point. That point must lie above top; at kH the divisions by kH -
// vpY would fail. The ground colour shows through as the joints.
void StoneFloor(cairo_t* cr, double top, double vpX, double vpY, uint32_t seed) {
  SetColor(cr, Hex(0x5a3a28));
  cairo_rectangle(cr, 0, top, kW, kH - top);
  cairo_fill(cr);
  const int cols = 14;
  auto xAt = [=](double i, double y) {
    // Column lines are spaced evenly along the bottom edge from -512 to 1536 and drawn in towards
    // the vanishing point. For the kitchen, with the point at (512, 380), the outer lines at y =
    // 590 are at about -42 and 1066, so the tiles still span the whole width at the back.
    const double bx = -kW * 0.5 + kW * 2 * i / cols;
    return vpX + (bx - vpX) * (y - vpY) / (kH - vpY);
  };
  double y = top;
  for (int row = 0; y < kH; ++row) {
    const double depth = (y - vpY) / (kH - vpY);
    // Rows get deeper towards the viewer with the square of the depth. From y = 590 in the kitchen
    // they measure about 38, 49, 65 and 90, so four rows reach the bottom. The constant 12 makes
    // sure y always advances and the loop ends.
    const double rowH = 12 + 90 * depth * depth;
    for (int i = 0; i < cols; ++i) {
      // The sum of column and row alternates between even and odd in both directions, which gives
      // the chequer pattern.
      const bool dark = (i + row) % 2 == 0;
      const double k = Hash01(i, row, seed);
      cairo_move_to(cr, xAt(i, y) + 1, y + 1);
      cairo_line_to(cr, xAt(i + 1, y) - 1, y + 1);
      cairo_line_to(cr, xAt(i + 1, y + rowH) - 1, y + rowH - 1);
      cairo_line_to(cr, xAt(i, y + rowH) + 1, y + rowH - 1);
      cairo_close_path(cr);
      const Color c = dark ? Mix(Hex(0x8a4a2a), Hex(0x9a5a32), k) : Mix(Hex(0xd8c0a0), Hex(0xc8b090), k);
      LinearSource(cr, 0, y, 0, y + rowH, {{0, c.Darker(0.1)}, {1, c}});
      cairo_fill(cr);
    }
    y += rowH;
  }
  LinearSource(cr, 0, top, 0, kH,
               {{0, Color{0, 0, 0, 0.55}}, {0.5, Color{0, 0, 0, 0.1}}, {1, Color{0, 0, 0, 0.2}}});
  cairo_rectangle(cr, 0, top, kW, kH - top);
  cairo_fill(cr);
}

// Sizes other than the shadow follow from r, so plates can be scaled freely: at r = 28 the wide
// band lies at radius 22.4 and is about 3.4 thick. The gradient starts up and to the left of the
// centre, giving the china its light side.
void Plate(cairo_t* cr, double cx, double cy, double r, const Color& rim) {
  DropShadow(
      cr, [=](cairo_t* c) { Ellipse(c, cx, cy, r, r); }, 3, 3, 3, Color{0, 0, 0, 0.5});
  RadialSource(cr, cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r,
               {{0, Hex(0xffffff)}, {0.8, Hex(0xe8e4dc)}, {1, Hex(0xb8b2a6)}});
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, rim);
  cairo_set_line_width(cr, r * 0.12);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, r * 0.04);
  cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * kPi);
  cairo_stroke(cr);
}

// Here (x, y) is the centre of the round pan and the hanger goes up from it. The hanger is drawn
// first and ends 2 units inside the handle, so the copper painted afterwards hides its lower end.
void Pan(cairo_t* cr, double x, double y, double r) {
  SetColor(cr, Hex(0x2a2a2a));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x, y - r - 40);
  cairo_line_to(cr, x, y - r - 6);
  cairo_stroke(cr);
  auto pan = [=](cairo_t* c) {
    RoundedRect(c, x - 4, y - r - 8, 8, 14, 3);
    Ellipse(c, x, y, r, r);
  };
  DropShadow(cr, pan, 5, 6, 5, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  pan(cr);
  SphereSource(cr, x, y, r, MetalColor(Metal::Copper));
  cairo_fill(cr);
  SetColor(cr, Hex(0x5a2a10, 0.7));
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, x, y, r * 0.78, 0, 2 * kPi);
  cairo_stroke(cr);
  Highlight(cr, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.2, 0.6);
}

// A log fire on the hearth's floor, centred on cx at floorY: firedogs, three logs glowing
// where they burn, a bed of embers, and flames in layers from deep red to a white heart;
// the light it throws fills the opening. (The scene's "PAR-fire" effect flickers over it.)
void HearthFire(cairo_t* cr, double cx, double floorY) {
  // the fire's light on the hearth's back and floor
  RadialSource(cr, cx, floorY - 30, 5, cx, floorY - 40, 150,
               {{0, Hex(0xffc060, 0.75)}, {0.35, Hex(0xff7a20, 0.35)}, {1, Hex(0x601a08, 0.0)}});
  // The rectangle only limits the paint; the light itself fades to nothing at radius 150. At 220
  // wide it is broader than the kitchen's opening of 200, so the caller's clip does the final
  // trimming.
  cairo_rectangle(cr, cx - 110, floorY - 260, 220, 262);
  cairo_fill(cr);
  // the iron firedogs
  SetColor(cr, Hex(0x1a1410));
  for (double dx : {-62.0, 62.0}) {
    cairo_rectangle(cr, cx + dx - 4, floorY - 34, 8, 34);
    cairo_arc(cr, cx + dx, floorY - 38, 7, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, cx - 70, floorY - 12, 140, 7);
  cairo_fill(cr);
  // embers on the floor of the hearth: a glowing bed of small coals
  for (int i = 0; i < 60; ++i) {
    // Each ember takes four values from the same seed, told apart by the second argument: place
    // across, height, size and heat. Flames and sparks use other seeds, so their places do not
    // repeat those of the embers.
    const double x = cx - 70 + 140 * Hash01(i, 0, 151), y = floorY - 4 - 10 * Hash01(i, 1, 151);
    const double r = 3 + 4 * Hash01(i, 2, 151), heat = Hash01(i, 3, 151);
    SetColor(cr, Mix(Hex(0x5a1a08), Hex(0xffb040), heat));
    Ellipse(cr, x, y, r, r * 0.7);
    cairo_fill(cr);
  }
  Glow(
      cr, [=](cairo_t* c) { Ellipse(c, cx, floorY - 8, 68, 8); }, 8, Hex(0xff6a10, 0.6));
  // three logs: two crossed and one across the front
  struct Log {
    double x0, y0, x1, y1, r;
  };
  const Log logs[] = {{cx - 68, floorY - 20, cx + 30, floorY - 44, 11},
                      {cx - 20, floorY - 44, cx + 72, floorY - 18, 11},
                      {cx - 74, floorY - 12, cx + 74, floorY - 14, 12}};
  for (const Log& log : logs) {
    // A log is stored as two end points and a radius. Its length and angle turn that into a frame
    // where x runs along the log and y across it; the first one spans 98 by -24, so it is about
    // 100.9 long and tilted by -0.24.
    const double len = std::hypot(log.x1 - log.x0, log.y1 - log.y0),
                 a = std::atan2(log.y1 - log.y0, log.x1 - log.x0);
    cairo_save(cr);
    cairo_translate(cr, log.x0, log.y0);
    cairo_rotate(cr, a);
    auto bark = [=](cairo_t* c) { RoundedRect(c, 0, -log.r, len, 2 * log.r, log.r * 0.6); };
    cairo_new_path(cr);
    bark(cr);
    LinearSource(cr, 0, -log.r, 0, log.r, {{0, Hex(0x6a4a30)}, {0.4, Hex(0x3a2616)}, {1, Hex(0x140c06)}});
    cairo_fill(cr);
    // cracks of the bark, glowing where the fire eats into it
    cairo_set_line_width(cr, 1.6);
    for (int k = 0; k < 7; ++k) {
      const double x = len * (0.1 + 0.12 * k);
      // Odd cracks glow and even ones are dark. Their places run from 0.1 to 0.82 of the length,
      // so they keep clear of the cut ends.
      SetColor(cr, k % 2 ? Hex(0xff8a30, 0.8) : Hex(0x0a0604, 0.7));
      cairo_move_to(cr, x, -log.r * 0.7);
      cairo_curve_to(cr, x + 4, -log.r * 0.2, x - 3, log.r * 0.2, x + 2, log.r * 0.7);
      cairo_stroke(cr);
    }
    // the burning underside and the cut ends
    LinearSource(cr, 0, 0, 0, log.r, {{0, Hex(0xff7020, 0.0)}, {1, Hex(0xffa040, 0.75)}});
    // The bark is filled a second time with a glow that starts clear on the log's middle line and
    // grows towards its lower side, so the bark colours above stay untouched.
    bark(cr);
    cairo_fill(cr);
    for (double ex : {0.0, len}) {
      Ellipse(cr, ex, 0, log.r * 0.45, log.r * 0.95);
      RadialSource(cr, ex, 0, 0, ex, 0, log.r,
                   {{0, Hex(0x8a5a30)}, {0.7, Hex(0x5a3a20)}, {1, Hex(0x2a1a0c)}});
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // the flames, painted apart and softened: broad red tongues at the back, orange over
  // them, a bright heart in front, each licking up in an S and leaning a little
  struct Layer {
    int count;
    double width, height, spread;
    uint32_t base, mid, tip;
    double alpha;
  };
  const Layer layers[] = {{6, 46, 160, 118, 0xb82408, 0xe04a10, 0xff7020, 0.8},
                          {7, 34, 124, 100, 0xff7418, 0xffa030, 0xffd060, 0.85},
                          {5, 24, 78, 66, 0xfff4c0, 0xffe488, 0xffc040, 0.95}};
  // The flames get a canvas of their own so that the blur softens them alone and not the logs
  // already painted. Its bottom edge lies at floorY, which puts the foot of the flames at y = 208
  // in it. The tallest possible flame, 160 * 1.15 = 184, still leaves 24 above.
  const int fw = 260, fh0 = 230;
  Canvas flames(fw, fh0);
  cairo_t* fc = flames.cr();
  const double ox = cx - fw / 2.0, oy = floorY - fh0;
  // The counter runs on through all three layers. Starting it afresh in each would give flames of
  // different layers the same shifts, heights and leans.
  int seed = 0;
  for (const Layer& layer : layers) {
    for (int i = 0; i < layer.count; ++i, ++seed) {
      // The value t goes from -0.5 at the left to 0.5 at the right; six flames stand at -0.5,
      // -0.3, -0.1 and so on. The test for a single flame puts it in the middle and avoids
      // dividing by zero.
      const double t = layer.count > 1 ? double(i) / (layer.count - 1) - 0.5 : 0;
      const double fx = cx - ox + t * layer.spread + 8 * (Hash01(seed, 0, 153) - 0.5);
      // The last factor lowers the outer flames to 0.775 of their height, so the fire is highest
      // in the middle. The hash varies each one between 0.7 and 1.15 of the layer's height.
      const double fh = layer.height * (0.7 + 0.45 * Hash01(seed, 1, 153)) * (1 - 0.45 * std::fabs(t));
      const double lean = 22 * (Hash01(seed, 2, 153) - 0.5),
                   w = layer.width * (0.8 + 0.4 * Hash01(seed, 3, 153));
      const double base = floorY - 22 - oy;
      auto flame = [=](cairo_t* c) {
        cairo_move_to(c, fx - w / 2, base);
        cairo_curve_to(c, fx - w * 0.75, base - fh * 0.3, fx - w * 0.05, base - fh * 0.45,
                       fx - w * 0.2 + lean * 0.3, base - fh * 0.68);
        cairo_curve_to(c, fx - w * 0.3 + lean * 0.6, base - fh * 0.85, fx + lean * 1.3, base - fh * 0.9,
                       fx + lean, base - fh);
        cairo_curve_to(c, fx + w * 0.25 + lean * 0.5, base - fh * 0.8, fx + w * 0.05 + lean * 0.3,
                       base - fh * 0.6, fx + w * 0.3, base - fh * 0.42);
        cairo_curve_to(c, fx + w * 0.6, base - fh * 0.25, fx + w * 0.7, base - fh * 0.1, fx + w / 2, base);
        cairo_close_path(c);
      };
      cairo_new_path(fc);
      flame(fc);
      // The gradient goes from foot to tip of this very flame and ends with no opacity, so tips
      // melt away whatever the flame's height.
      LinearSource(fc, 0, base, 0, base - fh,
                   {{0, Hex(layer.base, layer.alpha)},
                    {0.5, Hex(layer.mid, layer.alpha * 0.85)},
                    {1, Hex(layer.tip, 0.0)}});
      cairo_fill(fc);
    }
  }
  // The blur has to come after the last flame and before the canvas is laid on the room, because
  // it works on the finished pixels.
  BlurSurface(flames.surface(), 2.5);
  Glow(
      cr, [=](cairo_t* c) { Ellipse(c, cx, floorY - 60, 80, 60); }, 30, Hex(0xff6a10, 0.35));
  cairo_set_source_surface(cr, flames.surface(), ox, oy);
  cairo_paint(cr);
  // the white-hot heart where the flames rise from the logs
  Glow(
      cr, [=](cairo_t* c) { Ellipse(c, cx, floorY - 34, 46, 12); }, 10, Hex(0xfff0b0, 0.7));
  // sparks rising from it
  for (int i = 0; i < 14; ++i) {
    const double x = cx - 50 + 100 * Hash01(i, 0, 155), y = floorY - 90 - 120 * Hash01(i, 1, 155);
    SetColor(cr, Hex(0xffd070, 0.5 + 0.5 * Hash01(i, 2, 155)));
    cairo_arc(cr, x, y, 1 + Hash01(i, 3, 155), 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// Stoneware crocks and jars, standing at baseY from x; "count" of them.
void Crocks(cairo_t* cr, double x, double baseY, int count, double size, uint32_t seed) {
  const uint32_t glazes[] = {0x8a6a4a, 0x5a6a7a, 0xb08a5a, 0x6a4a3a};
  for (int i = 0; i < count; ++i) {
    const double h = size * (0.8 + 0.4 * Hash01(i, 1, seed)), w = size * (0.6 + 0.2 * Hash01(i, 2, seed));
    // Half the width is added so that the left side of each jar, not its centre, starts on the
    // step of 0.75 of the size. Widths are 0.6 to 0.8 of the size, so neighbours almost touch and
    // can slightly overlap at the foot.
    const double cx = x + i * size * 0.75 + w / 2;
    auto jar = [=](cairo_t* c) {
      cairo_move_to(c, cx - w * 0.35, baseY - h);
      cairo_line_to(c, cx + w * 0.35, baseY - h);
      cairo_curve_to(c, cx + w * 0.6, baseY - h * 0.8, cx + w * 0.55, baseY - h * 0.1, cx + w * 0.42, baseY);
      cairo_line_to(c, cx - w * 0.42, baseY);
      cairo_curve_to(c, cx - w * 0.55, baseY - h * 0.1, cx - w * 0.6, baseY - h * 0.8, cx - w * 0.35,
                     baseY - h);
      cairo_close_path(c);
    };
    DropShadow(cr, jar, 3, 3, 4, Color{0, 0, 0, 0.5});
    cairo_new_path(cr);
    jar(cr);
    // The seed shifts the start in the list of four glazes: with seed 173 the first two jars use
    // indices 1 and 2. Neighbours differ as long as the index moves by one.
    CylinderSource(cr, cx - w * 0.6, cx + w * 0.6, Hex(glazes[(i + seed) % 4]));
    cairo_fill(cr);
    // a cream band and the lid
    SetColor(cr, Hex(0xe8dcc0, 0.7));
    cairo_rectangle(cr, cx - w * 0.55, baseY - h * 0.62, w * 1.1, h * 0.08);
    cairo_save(cr);
    cairo_new_path(cr);
    jar(cr);
    // With the jar as the clip, the cream band can be a plain rectangle wider than the jar, and
    // its ends still follow the curved sides.
    cairo_clip(cr);
    cairo_rectangle(cr, cx - w, baseY - h * 0.62, 2 * w, h * 0.08);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRect(cr, cx - w * 0.4, baseY - h - 6, w * 0.8, 8, 3);
    CylinderSource(cr, cx - w * 0.4, cx + w * 0.4, Hex(0x6a4a2a));
    cairo_fill(cr);
  }
}

// A wicker basket seen from the front, its rim at rimY, from x0 to x1.
void Basket(cairo_t* cr, double x0, double x1, double rimY, double depth, uint32_t seed) {
  auto body = [=](cairo_t* c) {
    cairo_move_to(c, x0, rimY);
    cairo_line_to(c, x1, rimY);
    // The sides slope in by a fifth of the depth, so a basket 32 deep is 6.4 narrower at each side
    // of its foot.
    cairo_line_to(c, x1 - depth * 0.2, rimY + depth);
    cairo_line_to(c, x0 + depth * 0.2, rimY + depth);
    cairo_close_path(c);
  };
  DropShadow(cr, body, 3, 4, 5, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  body(cr);
  LinearSource(cr, 0, rimY, 0, rimY + depth, {{0, Hex(0xc89a5a)}, {1, Hex(0x7a5428)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  SetColor(cr, Hex(0x5a3a18, 0.55));
  cairo_set_line_width(cr, 1.4);
  for (double y = rimY + 5; y < rimY + depth; y += 6) {
    cairo_move_to(cr, x0, y);
    for (double x = x0; x < x1; x += 8) cairo_curve_to(cr, x + 2, y - 2, x + 6, y + 2, x + 8, y);
  }
  cairo_stroke(cr);
  // The seed only moves the first stake by up to 4 units. Each stake leans 2 units towards the
  // middle on its way down, in keeping with the narrowing body.
  for (double x = x0 + 6 + 4 * Hash01(0, 0, seed); x < x1; x += 12) {
    cairo_move_to(cr, x, rimY);
    cairo_line_to(cr, x + (x < (x0 + x1) / 2 ? 2 : -2), rimY + depth);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x0 - 3, rimY - 4, x1 - x0 + 6, 8, 4);
  LinearSource(cr, 0, rimY - 4, 0, rimY + 4, {{0, Hex(0xd8aa6a)}, {1, Hex(0x8a6030)}});
  cairo_fill(cr);
}

// What stands in front of the kitchen's things: a bread basket on the counter, crocks on
// the worktop and on the mantel, a log basket by the hearth.
void PaintKitchenFront(cairo_t* cr) {
  // The basket is painted twice around its loaves. This first one stands for the part behind them.
  Basket(cr, 100, 178, 444, 32, 171);
  // two loaves in the basket
  for (int i = 0; i < 2; ++i) {
    SphereSource(cr, 126 + i * 28, 440, 16, Hex(0xc8883a));
    cairo_new_path(cr);
    Ellipse(cr, 126 + i * 28, 440, 20, 12);
    cairo_fill(cr);
  }
  // The second basket has to repeat the arguments and the seed of the first so that the weave
  // falls on the same lines. The loaves reach from 428 to 452 and the rim starts at 440, so just
  // their tops are left showing.
  Basket(cr, 100, 178, 444, 32, 171);
  Crocks(cr, 768, 470, 2, 46, 173);
  // The base height 236 is the upper edge of the mantel shelf in PaintKitchen, so these jars
  // follow if the shelf is moved.
  Crocks(cr, 628, 236, 2, 30, 175);
  Basket(cr, 660, 750, 560, 40, 177);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    // Logs stand 20 apart, every other one 6 higher, with tilts of -0.3, -0.1, 0.1 and 0.3, so the
    // bundle fans out from the basket. As with the bread, a second basket after the loop hides
    // their lower ends.
    cairo_translate(cr, 672 + i * 20, 548 - 6 * (i % 2));
    cairo_rotate(cr, -0.3 + 0.2 * i);
    RoundedRect(cr, -8, -22, 16, 40, 6);
    LinearSource(cr, -8, 0, 8, 0, {{0, Hex(0x6a4a30)}, {0.5, Hex(0x8a6a48)}, {1, Hex(0x3a2616)}});
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Basket(cr, 660, 750, 560, 40, 177);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  Vignette(cr, kW, kH, 0.55);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Walls and fittings go on first, and the light from the window and the fire comes near the end so
// that it tints everything under it. The crocks and baskets belong to PaintKitchenFront, which a
// scene can call after placing its own things.
void PaintKitchen(cairo_t* cr) {
  const double floorY = 590;
  // plaster wall, warm and uneven
  {
    // The texture covers the wall and stops at floorY. It is needed for one paint only, so the
    // block frees the canvas at once.
    Canvas plaster{int(kW), int(floorY)};
    PaperTexture(plaster, Hex(0xd8c8a4), 41, 0.3);
    cairo_set_source_surface(cr, plaster.surface(), 0, 0);
    cairo_paint(cr);
  }
  LinearSource(cr, 0, 0, 0, floorY,
               {{0, Color{0, 0, 0, 0.45}}, {0.4, Color{0, 0, 0, 0.05}}, {1, Color{0, 0, 0, 0.25}}});
  cairo_rectangle(cr, 0, 0, kW, floorY);
  cairo_fill(cr);
  Tiles(cr, 0, 400, kW, floorY, 38, 43);
  // ceiling beams
  for (int i = 0; i < 3; ++i) {
    // The three beams start at 8, 42 and 76 and are 22, 18 and 14 thick, so they seem to recede.
    // The index is captured by value because the shape is run several times.
    auto beam = [i](cairo_t* c) { cairo_rectangle(c, 0, 8 + i * 34, kW, 22 - i * 4); };
    DropShadow(cr, beam, 0, 8, 8, Color{0, 0, 0, 0.55});
    WoodFill(cr, beam, Hex(0x5a3a1e), Hex(0x2a180a), 0.12, 50 + i);
  }
  // window, top left, with daylight
  Window(cr, 70, 140, 200, 230, false);
  // the hearth: brick arch with an iron range and a low fire
  auto hearth = [](cairo_t* c) {
    cairo_move_to(c, 380, 590);
    cairo_line_to(c, 380, 260);
    // The arch has a radius of 140 around (520, 260), which makes it exactly as wide as the sides
    // at 380 and 660. Its top is at y = 120, where the brick rows also start.
    cairo_arc(c, 520, 260, 140, kPi, 2 * kPi);
    cairo_line_to(c, 660, 590);
    cairo_close_path(c);
  };
  DropShadow(cr, hearth, 8, 6, 12, Color{0, 0, 0, 0.6});
  cairo_new_path(cr);
  hearth(cr);
  SetColor(cr, Hex(0x8a3a22));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  hearth(cr);
  cairo_clip(cr);
  for (int row = 0; row < 40; ++row)
    for (int col = 0; col < 12; ++col) {
      // Bricks step by 26 and 12, with odd rows moved by half a brick. Twelve columns and forty
      // rows reach at least x = 684 and y = 600, past the hearth's edges at 660 and 590, and the
      // clip trims the rest.
      const double bx = 372 + col * 26 + (row % 2) * 13, by = 120 + row * 12;
      const double k = Hash01(col, row, 44);
      cairo_new_path(cr);
      RoundedRect(cr, bx + 1, by + 1, 24, 10, 1.5);
      SetColor(cr, Mix(Hex(0x9a4228), Hex(0xb8603a), k).Darker(0.1 * Hash01(row, col, 45)));
      cairo_fill(cr);
    }
  cairo_restore(cr);
  auto opening = [](cairo_t* c) {
    // The opening shares the hearth's middle at x = 520 but has a radius of 100 instead of 140,
    // leaving brick 40 wide on either side.
    cairo_move_to(c, 420, 590);
    cairo_line_to(c, 420, 330);
    cairo_arc(c, 520, 330, 100, kPi, 2 * kPi);
    cairo_line_to(c, 620, 590);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  opening(cr);
  RadialSource(cr, 520, 560, 10, 520, 500, 240,
               {{0, Hex(0xffb050)}, {0.25, Hex(0x8a3a10)}, {0.6, Hex(0x2a100a)}, {1, Hex(0x0a0604)}});
  cairo_fill(cr);
  RimLight(cr, opening, 6, 6, 6, Color{0, 0, 0, 0.6});
  cairo_save(cr);
  cairo_new_path(cr);
  opening(cr);
  cairo_clip(cr);
  // The fire is painted under the opening's clip, so its glow and flames cannot spill over the
  // bricks. Its floor is at 582, 8 above the bottom of the opening.
  HearthFire(cr, 520, 582);
  cairo_restore(cr);
  // mantel shelf: free for the scene's things
  auto mantel = [](cairo_t* c) { cairo_rectangle(c, 350, 236, 340, 20); };
  // The shelf's top edge at y = 236 is the height that RoomSurfaces gives for "mantel".
  DropShadow(cr, mantel, 0, 8, 6, Color{0, 0, 0, 0.55});
  WoodFill(cr, mantel, Hex(0x7a4a22), Hex(0x3a1e0c), 0.1, 47);
  RimLight(cr, mantel, 0, 2, 1, Color{1, 1, 1, 0.3});
  // hanging copper pans on a rail
  SetColor(cr, Hex(0x2a2a2a));
  cairo_rectangle(cr, 700, 150, 300, 6);
  cairo_fill(cr);
  Pan(cr, 740, 240, 26);
  Pan(cr, 810, 250, 34);
  Pan(cr, 890, 236, 22);
  Pan(cr, 955, 246, 28);
  // plate rack on the left wall above the counter
  auto rack = [](cairo_t* c) { cairo_rectangle(c, 40, 390, 300, 14); };
  WoodFill(cr, rack, Hex(0x7a4a22), Hex(0x3a1e0c), 0.1, 48);
  // the dresser on the right: worktop free for things
  auto cupboard = [](cairo_t* c) { cairo_rectangle(c, 690, 470, 334, 300); };
  DropShadow(cr, cupboard, -10, 6, 12, Color{0, 0, 0, 0.6});
  WoodFill(cr, cupboard, Hex(0x6a4a2a), Hex(0x3a2412), 0.05, 49, true);
  Panel(cr, 706, 500, 150, 200, Hex(0x5a3a1e), 52);
  Panel(cr, 862, 500, 150, 200, Hex(0x5a3a1e), 53);
  for (double kx : {840.0, 878.0}) {
    SphereSource(cr, kx, 600, 6, MetalColor(Metal::Brass));
    cairo_arc(cr, kx, 600, 6, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // The top is seen at a slant, from 446 at the back to 480 in front. Things stand at 470 in
  // between, the height listed as "worktop", so some of the wood shows before them.
  auto worktop = [](cairo_t* c) {
    cairo_move_to(c, 700, 446);
    cairo_line_to(c, 1024, 446);
    cairo_line_to(c, 1024, 480);
    cairo_line_to(c, 680, 480);
    cairo_close_path(c);
  };
  WoodFill(cr, worktop, Hex(0xb08050), Hex(0x7a5030), 0.04, 54);
  LinearSource(cr, 0, 476, 0, 488, {{0, Hex(0xc09060)}, {1, Hex(0x5a3a20)}});
  cairo_rectangle(cr, 676, 478, 348, 10);
  cairo_fill(cr);
  // the left counter under the window with plates on the rack
  auto counter = [](cairo_t* c) { cairo_rectangle(c, 0, 480, 350, 290); };
  DropShadow(cr, counter, 10, 6, 12, Color{0, 0, 0, 0.6});
  WoodFill(cr, counter, Hex(0x6a4a2a), Hex(0x3a2412), 0.05, 55, true);
  Panel(cr, 16, 510, 150, 190, Hex(0x5a3a1e), 56);
  Panel(cr, 176, 510, 150, 190, Hex(0x5a3a1e), 57);
  auto ctop = [](cairo_t* c) {
    cairo_move_to(c, 0, 456);
    cairo_line_to(c, 340, 456);
    cairo_line_to(c, 362, 490);
    cairo_line_to(c, 0, 490);
    cairo_close_path(c);
  };
  WoodFill(cr, ctop, Hex(0xb08050), Hex(0x7a5030), 0.04, 58);
  // Centres are 56 apart and the radius is 28, so the five plates stand edge to edge, their rims
  // blue and red in turn.
  for (int i = 0; i < 5; ++i) Plate(cr, 70 + i * 56, 360, 28, i % 2 ? Hex(0x2d4f9a) : Hex(0x9a2a2a));
  StoneFloor(cr, floorY, 512, 380, 59);
  // The beam starts at y = 370, the lower edge of the window's box (140 + 230), and widens down to
  // the bottom of the picture. Moving the window means moving these corners too.
  const double beam[] = {80, 370, 270, 370, 520, 768, 150, 768};
  LightBeam(cr, beam, 0.16);
  // The paint that follows covers the whole room, and a gradient carries its last colour on beyond
  // its radius. The outer stop must therefore stay fully clear, or the entire kitchen would turn
  // orange.
  RadialSource(cr, 520, 560, 0, 520, 560, 360, {{0, Hex(0xff9030, 0.22)}, {1, Hex(0xff9030, 0)}});
  cairo_paint(cr);
  Vignette(cr, kW, kH, 0.55);
}

// Builds the view from far to near: garden, glass, iron frame, low wall, path, benches and plants.
// No front painter is set for this room, so whatever a scene adds comes to lie over all of it.
void PaintGreenhouse(cairo_t* cr) {
  // outside: a bright garden through the glass
  Sky(cr, kW, 560, Hex(0x6a9ad0), Hex(0xe8f0e8));
  SunGlow(cr, 760, 120, 18, Hex(0xfff2c0));
  Clouds(cr, 0, kW, 150, 110, 61, Color{1, 1, 1, 0.75});
  Ridge(cr, kW, kH, 470, 50, 0.006, 62, Hex(0x8aa0b0), Hex(0x7a9090));
  Ridge(cr, kW, kH, 520, 40, 0.01, 63, Hex(0x6a8a4a), Hex(0x4a6a32));
  for (int i = 0; i < 9; ++i)
    Tree(cr, 40 + i * 120 + 30 * Hash01(i, 0, 64), 560, 140 + 60 * Hash01(i, 1, 64), Hex(0x4a7a32), 65 + i);
  // the glass: a faint green tint and reflections
  LinearSource(cr, 0, 0, kW, kH,
               {{0, Hex(0xd8f0e0, 0.25)}, {0.5, Hex(0xa8d0b8, 0.12)}, {1, Hex(0xd8f0e0, 0.25)}});
  // The tint is laid over the garden before the frame is drawn, so the ironwork keeps its clean
  // white.
  cairo_paint(cr);
  // the iron frame: an arched roof and mullions, painted white
  const Color frame = Hex(0xeeeee6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  SetColor(cr, frame);
  cairo_set_line_width(cr, 14);
  cairo_move_to(cr, 0, 300);
  cairo_curve_to(cr, 200, 40, 824, 40, 1024, 300);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 8);
  for (int i = 0; i <= 10; ++i) {
    const double x = i * kW / 10;
    const double t = double(i) / 10;
    // This parabola gives the height at which each bar meets the roof. It equals the curve drawn
    // above at the ends, 300, and in the middle, 300 - 4 * 195 * 0.25 = 105, so the middle bar
    // starts right on it.
    const double archY = 300 - 4 * (300 - 105) * t * (1 - t) * 1.0;
    cairo_move_to(cr, x, archY);
    cairo_line_to(cr, x, 600);
    cairo_stroke(cr);
    cairo_move_to(cr, x, archY);
    // The roof bars keep a fifth of their distance from the middle when they reach the top, so
    // they draw together: the one from x = 0 leaves the picture at 409.6.
    cairo_line_to(cr, 512 + (x - 512) * 0.2, -10);
    cairo_stroke(cr);
  }
  for (double y : {360.0, 470.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
    cairo_stroke(cr);
  }
  // sheen on the panes
  for (int i = 0; i < 10; ++i) {
    // Each pane is 102.4 wide. The slanted strip starts 14 right of a bar and ends 84 from it at
    // the top, so it stays within one pane.
    const double x = i * kW / 10 + 14;
    SetColor(cr, Color{1, 1, 1, 0.12});
    cairo_move_to(cr, x, 600);
    cairo_line_to(cr, x + 30, 600);
    cairo_line_to(cr, x + 70, 320);
    cairo_line_to(cr, x + 50, 320);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // low brick wall under the glass
  auto wall = [](cairo_t* c) { cairo_rectangle(c, 0, 560, kW, 80); };
  cairo_new_path(cr);
  wall(cr);
  SetColor(cr, Hex(0x8a4a30));
  cairo_fill(cr);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 36; ++col) {
      // Odd rows start 15 to the left, outside the picture, so no gap opens at the edge. Seven
      // rows of 12 reach 644, a little past the wall's foot at 640; the gravel painted next covers
      // the excess.
      const double bx = col * 30 - (row % 2) * 15, by = 560 + row * 12;
      cairo_new_path(cr);
      RoundedRect(cr, bx + 1, by + 1, 28, 10, 1.5);
      SetColor(cr, Mix(Hex(0x9a5234), Hex(0xb8704a), Hash01(col, row, 66)));
      cairo_fill(cr);
    }
  LinearSource(cr, 0, 560, 0, 640, {{0, Color{0, 0, 0, 0.0}}, {1, Color{0, 0, 0, 0.45}}});
  cairo_rectangle(cr, 0, 560, kW, 80);
  cairo_fill(cr);
  // brick path towards the back, gravel on both sides
  SetColor(cr, Hex(0x9a8a70));
  cairo_rectangle(cr, 0, 640, kW, 128);
  cairo_fill(cr);
  for (int i = 0; i < 2500; ++i) {
    const double x = kW * Hash01(i, 0, 67), y = 640 + 128 * Hash01(i, 1, 67);
    SetColor(cr, Hash01(i, 2, 67) > 0.5 ? Color{1, 1, 1, 0.25} : Color{0, 0, 0, 0.25});
    // Pebbles grow from 0.8 at the back to 2.3 at the front edge, which gives the flat gravel some
    // depth.
    cairo_arc(cr, x, y, 0.8 + 1.5 * (y - 640) / 128, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 430, 640);
  cairo_line_to(cr, 594, 640);
  cairo_line_to(cr, 700, 768);
  cairo_line_to(cr, 324, 768);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xa05a3a));
  cairo_fill(cr);
  SetColor(cr, Hex(0x5a3020, 0.7));
  cairo_set_line_width(cr, 1.2);
  for (int r = 0; r < 8; ++r) {
    // The power spreads the cross joints unevenly, close together far away and wide apart near the
    // viewer: the second lies at about 647 and the last at about 746. The factor 106 is how far
    // each side of the path moves outwards over its length.
    const double t = std::pow(double(r) / 8, 1.4), y = 640 + 128 * t;
    cairo_move_to(cr, 430 - 106 * t, y);
    cairo_line_to(cr, 594 + 106 * t, y);
  }
  for (int k = 0; k <= 6; ++k) {
    // Each line joins the same fraction of the back edge, 164 wide, and of the front edge, 376
    // wide, so the joints fan out evenly between the path's sides.
    cairo_move_to(cr, 430 + 164.0 * k / 6, 640);
    cairo_line_to(cr, 324 + 376.0 * k / 6, 768);
  }
  cairo_stroke(cr);
  // potting benches, left and right, free on top
  for (int side = 0; side < 2; ++side) {
    // Both benches are 354 wide, so everything measured from x0 fits either side without further
    // cases.
    const double x0 = side == 0 ? 20 : 650, x1 = side == 0 ? 374 : 1004;
    auto legs = [=](cairo_t* c) {
      for (double lx : {x0 + 10, x1 - 26}) cairo_rectangle(c, lx, 560, 16, 150);
    };
    DropShadow(cr, legs, 6, 6, 6, Color{0, 0, 0, 0.5});
    WoodFill(cr, legs, Hex(0x9a6a3a), Hex(0x5a3a1e), 0.1, 68 + side, true);
    auto shelf = [=](cairo_t* c) { cairo_rectangle(c, x0, 650, x1 - x0, 12); };
    WoodFill(cr, shelf, Hex(0x9a6a3a), Hex(0x5a3a1e), 0.1, 70 + side);
    // The slanted top and its 14 unit front edge form one shape, so the shadow and the wood treat
    // them as a single board. RoomSurfaces puts things at 548, between the back at 530 and the
    // front at 560.
    auto topBoard = [=](cairo_t* c) {
      cairo_move_to(c, x0 + 14, 530);
      cairo_line_to(c, x1 - 14, 530);
      cairo_line_to(c, x1, 560);
      cairo_line_to(c, x0, 560);
      cairo_close_path(c);
      cairo_rectangle(c, x0, 560, x1 - x0, 14);
    };
    DropShadow(cr, topBoard, 0, 8, 8, Color{0, 0, 0, 0.5});
    WoodFill(cr, topBoard, Hex(0xb08050), Hex(0x6a4a2a), 0.06, 72 + side);
    RimLight(cr, topBoard, 0, 2, 1, Color{1, 1, 1, 0.3});
    // terracotta pots on the lower shelf
    for (int p = 0; p < 3; ++p) {
      // Three pots stand 110 apart with their feet at 650, the top of the lower shelf.
      const double px = x0 + 60 + p * 110, py = 650;
      auto pot = [=](cairo_t* c) {
        cairo_move_to(c, px - 26, py - 50);
        cairo_line_to(c, px + 26, py - 50);
        cairo_line_to(c, px + 19, py);
        cairo_line_to(c, px - 19, py);
        cairo_close_path(c);
      };
      // Side and pot together give the seeds 80 to 85, so all six plants differ. Each is drawn
      // before its pot, which then covers its lower end.
      LeafyPlant(cr, px, py - 50, 60, 80 + side * 3 + p, Hex(0x4a8a3a));
      cairo_new_path(cr);
      pot(cr);
      CylinderSource(cr, px - 26, px + 26, Hex(0xb8643a));
      cairo_fill(cr);
      cairo_new_path(cr);
      cairo_rectangle(cr, px - 29, py - 56, 58, 10);
      CylinderSource(cr, px - 29, px + 29, Hex(0xc8744a));
      cairo_fill(cr);
    }
  }
  // on the benches: seed trays of seedlings and small pots of cuttings, the greenhouse's
  // own work, painted into the room (nothing here is to be taken)
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 40 : 670;
    for (int t = 0; t < 2; ++t) {
      const double tx = x0 + t * 150, ty = 530;
      cairo_new_path(cr);
      cairo_move_to(cr, tx, ty);
      cairo_line_to(cr, tx + 120, ty);
      cairo_line_to(cr, tx + 126, ty + 16);
      cairo_line_to(cr, tx - 6, ty + 16);
      cairo_close_path(cr);
      LinearSource(cr, 0, ty, 0, ty + 16, {{0, Hex(0x8a6a44)}, {1, Hex(0x5a4026)}});
      cairo_fill(cr);
      for (int k = 0; k < 9; ++k) {
        // Nine seedlings stand 13 apart, from 6 to 110 within a tray 120 wide. The term t + side *
        // 2 numbers the four trays 0 to 3, so each gets its own set of heights.
        const double sx = tx + 6 + k * 13, sh = 10 + 8 * Hash01(k, t + side * 2, 201);
        SetColor(cr, Mix(Hex(0x4a8a3a), Hex(0x7ab04a), Hash01(k, 1, 202 + t)));
        Ellipse(cr, sx - 3, ty - sh * 0.6, 4, 2.2);
        Ellipse(cr, sx + 3, ty - sh * 0.7, 4, 2.2);
        cairo_fill(cr);
        SetColor(cr, Hex(0x3a6a2a));
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, sx, ty + 2);
        cairo_line_to(cr, sx, ty - sh * 0.6);
        cairo_stroke(cr);
      }
    }
  }
  // a watering can on the path and a stack of empty pots by the left bench
  {
    const double wx = 700, wy = 628;
    auto can = [=](cairo_t* c) {
      // The can is placed by its lower left corner. Body and spout belong to one path, so they
      // cast one shadow and share one gradient.
      RoundedRect(c, wx, wy - 46, 52, 46, 6);
      cairo_move_to(c, wx + 50, wy - 34);
      cairo_line_to(c, wx + 86, wy - 62);
      cairo_line_to(c, wx + 90, wy - 58);
      cairo_line_to(c, wx + 52, wy - 22);
      cairo_close_path(c);
    };
    DropShadow(cr, can, 4, 4, 5, Color{0, 0, 0, 0.4});
    cairo_new_path(cr);
    can(cr);
    LinearSource(cr, wx, 0, wx + 60, 0, {{0, Hex(0x5a7a6a)}, {0.4, Hex(0x7a9a88)}, {1, Hex(0x3a5448)}});
    cairo_fill(cr);
    SetColor(cr, Hex(0x3a5448));
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, wx + 26, wy - 46, 18, kPi, 2 * kPi);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 4; ++i) {
    // Each pot is 9 higher than the one before and painted over it, so the stack has to be built
    // from the bottom up. The shade deepens by 0.08 per pot to tell them apart.
    const double px = 330, py = 640 - i * 9;
    cairo_new_path(cr);
    cairo_move_to(cr, px - 22, py - 26);
    cairo_line_to(cr, px + 22, py - 26);
    cairo_line_to(cr, px + 16, py);
    cairo_line_to(cr, px - 16, py);
    cairo_close_path(cr);
    CylinderSource(cr, px - 22, px + 22, Hex(0xa8583a).Darker(0.08 * i));
    cairo_fill(cr);
  }
  // big plants in the corners
  LeafyPlant(cr, 60, 768, 300, 90, Hex(0x3a7a2a));
  LeafyPlant(cr, 980, 768, 280, 91, Hex(0x2a6a32));
  // hanging baskets
  for (double hx : {300.0, 724.0}) {
    SetColor(cr, Hex(0x3a3a3a));
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, hx, 110);
    cairo_line_to(cr, hx - 24, 220);
    cairo_move_to(cr, hx, 110);
    cairo_line_to(cr, hx + 24, 220);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, hx, 220);
    // Turning the y axis over makes the same plant grow downwards, which gives the trailing
    // leaves. The restore puts the axis right again before the upright plant is drawn.
    cairo_scale(cr, 1, -1);
    LeafyPlant(cr, 0, 0, 70, 95, Hex(0x4a8a3a));
    cairo_restore(cr);
    LeafyPlant(cr, hx, 222, 50, 96, Hex(0x5a9a3a));
    cairo_new_path(cr);
    // The half circle from 0 to pi is the lower one. Painted last, it covers the point where both
    // plants begin.
    cairo_arc(cr, hx, 220, 26, 0, kPi);
    CylinderSource(cr, hx - 26, hx + 26, Hex(0x8a6a3a));
    cairo_fill(cr);
  }
  const double beam[] = {600, 0, 900, 0, 700, 768, 300, 768};
  LightBeam(cr, beam, 0.14);
  Vignette(cr, kW, kH, 0.4);
}

// Shows the drawer from above: the desk fills the picture, the drawer's inside is laid over it,
// then the contents, and at last the rim and the front with its pull. The lace cloth is left to
// PaintDrawerFront so that it can cover a scene's things.
void PaintDrawer(cairo_t* cr) {
  // the desk around the drawer, seen from above and in front
  auto desk = [](cairo_t* c) { cairo_rectangle(c, 0, 0, kW, kH); };
  WoodFill(cr, desk, Hex(0x6a3a1a), Hex(0x2a1408), 0.03, 101);
  // inside: back wall, side walls and a felt-lined floor
  const double bx0 = 190, bx1 = 834, by = 130;  // back top edge
  const double fx0 = 90, fx1 = 934, fy = 600;   // front top edge (drawer front)
  // Together with the edges above, these heights fix all the inner corners. The floor runs from
  // 220 to 804 at the back and from 130 to 894 in front; walls, felt and rim reuse the same
  // corners, so they meet without gaps when a value changes.
  const double floorBack = 200, floorFront = 560;
  auto floor = [=](cairo_t* c) {
    cairo_move_to(c, bx0 + 30, floorBack);
    cairo_line_to(c, bx1 - 30, floorBack);
    cairo_line_to(c, fx1 - 40, floorFront);
    cairo_line_to(c, fx0 + 40, floorFront);
    cairo_close_path(c);
  };
  auto inside = [=](cairo_t* c) {
    cairo_move_to(c, bx0, by);
    cairo_line_to(c, bx1, by);
    cairo_line_to(c, fx1, fy);
    cairo_line_to(c, fx0, fy);
    cairo_close_path(c);
  };
  // The whole inside is filled with wood first. Walls and felt then cover most of it, and what
  // remains is the strip in front of the felt.
  WoodFill(cr, inside, Hex(0xb08050), Hex(0x7a5030), 0.05, 102, true);
  // back wall
  cairo_move_to(cr, bx0, by);
  cairo_line_to(cr, bx1, by);
  cairo_line_to(cr, bx1 - 30, floorBack);
  cairo_line_to(cr, bx0 + 30, floorBack);
  cairo_close_path(cr);
  LinearSource(cr, 0, by, 0, floorBack, {{0, Hex(0x8a5a30)}, {1, Hex(0x4a2a14)}});
  cairo_fill(cr);
  // side walls in shade
  for (int s = 0; s < 2; ++s) {
    // Both walls use the same four corners, mirrored. The right one gets the stronger shade, 0.45
    // against 0.25.
    if (s == 0) {
      cairo_move_to(cr, bx0, by);
      cairo_line_to(cr, bx0 + 30, floorBack);
      cairo_line_to(cr, fx0 + 40, floorFront);
      cairo_line_to(cr, fx0, fy);
    } else {
      cairo_move_to(cr, bx1, by);
      cairo_line_to(cr, bx1 - 30, floorBack);
      cairo_line_to(cr, fx1 - 40, floorFront);
      cairo_line_to(cr, fx1, fy);
    }
    cairo_close_path(cr);
    SetColor(cr, s == 0 ? Color{0, 0, 0, 0.25} : Color{0, 0, 0, 0.45});
    cairo_fill(cr);
  }
  {
    // The felt canvas is as wide as the drawer's front, 844, and starts at fx0. The floor begins
    // 40 further in at its widest, so the texture covers it on both sides.
    Canvas felt(int(fx1 - fx0), int(floorFront - floorBack) + 4);
    FabricTexture(felt, Hex(0x2a5a3a), 2.2, 103);
    FillWithTexture(cr, floor, felt, fx0, floorBack);
  }
  RimLight(cr, floor, 10, 10, 14, Color{0, 0, 0, 0.55});
  // a light from the upper left falls across the felt
  cairo_save(cr);
  cairo_new_path(cr);
  floor(cr);
  cairo_clip(cr);
  RadialSource(cr, 380, 300, 20, 420, 360, 460, {{0, Color{1, 0.95, 0.8, 0.25}}, {1, Color{0, 0, 0, 0.2}}});
  cairo_paint(cr);
  cairo_restore(cr);
  // what a desk drawer holds besides: letters, pencils, a spool of thread, sealing wax
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // Each sheet is drawn around its own centre, so the turn does not move it. The three are 36
    // apart, with tilts of -0.25, -0.05 and 0.15.
    cairo_translate(cr, 560 + i * 36, 430 + i * 10);
    cairo_rotate(cr, -0.25 + 0.2 * i);
    auto sheet = [](cairo_t* c) { cairo_rectangle(c, -80, -55, 160, 110); };
    DropShadow(cr, sheet, 2, 3, 4, Color{0, 0, 0, 0.4});
    cairo_new_path(cr);
    sheet(cr);
    SetColor(cr, i == 2 ? Hex(0xe8dcc0) : Hex(0xf0e6d0));
    cairo_fill(cr);
    SetColor(cr, Hex(0x3a3050, 0.35));
    cairo_set_line_width(cr, 1.2);
    for (int line = 0; line < 7; ++line) {
      cairo_move_to(cr, -66, -38 + line * 13);
      // The lines of writing end at different points between 40 and 60, short of the sheet's edge
      // at 80, like the ragged right side of a letter.
      cairo_line_to(cr, 40 + 20 * Hash01(i, line, 105), -38 + line * 13);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 300 + i * 40, 480 - i * 16);
    cairo_rotate(cr, 0.12 - 0.3 * i);
    auto pencil = [](cairo_t* c) { cairo_rectangle(c, -110, -5, 200, 10); };
    DropShadow(cr, pencil, 2, 3, 3, Color{0, 0, 0, 0.45});
    cairo_new_path(cr);
    pencil(cr);
    LinearSource(
        cr, 0, -5, 0, 5,
        {{0, Hex(i ? 0x2a5a3a : 0x8a2a1a).Lighter(0.2)}, {1, Hex(i ? 0x2a5a3a : 0x8a2a1a).Darker(0.3)}});
    cairo_fill(cr);
    cairo_move_to(cr, 90, -5);
    cairo_line_to(cr, 112, 0);
    cairo_line_to(cr, 90, 5);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xd8b080));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  {
    const double sx = 760, sy = 290;
    auto spool = [=](cairo_t* c) { cairo_rectangle(c, sx - 26, sy - 22, 52, 44); };
    DropShadow(cr, spool, 3, 4, 4, Color{0, 0, 0, 0.45});
    cairo_new_path(cr);
    // The thread comes before the wooden ends, so the ends overlap it. The full outline named
    // spool is used just for the shadow.
    cairo_rectangle(cr, sx - 20, sy - 18, 40, 36);
    CylinderSource(cr, sx - 20, sx + 20, Hex(0x3a4a8a));
    cairo_fill(cr);
    for (double ey : {sy - 20.0, sy + 20.0}) {
      Ellipse(cr, sx, ey, 26, 6);
      SetColor(cr, Hex(0xb08050));
      cairo_fill(cr);
    }
    auto wax = [](cairo_t* c) { RoundedRect(c, 170, 420, 90, 16, 6); };
    DropShadow(cr, wax, 2, 3, 3, Color{0, 0, 0, 0.45});
    cairo_new_path(cr);
    wax(cr);
    LinearSource(cr, 0, 420, 0, 436, {{0, Hex(0xc8283a)}, {1, Hex(0x6a0a14)}});
    cairo_fill(cr);
  }
  // the rim of the drawer's sides
  cairo_set_line_width(cr, 10);
  LinearSource(cr, 0, by, 0, fy, {{0, Hex(0xc89060)}, {1, Hex(0xe0a878)}});
  // The rim is an open line along the left, back and right sides. The fourth side is left out
  // because the drawer's front lies there and covers the lower ends of the line.
  cairo_move_to(cr, fx0, fy);
  cairo_line_to(cr, bx0, by);
  cairo_line_to(cr, bx1, by);
  cairo_line_to(cr, fx1, fy);
  cairo_stroke(cr);
  // the drawer front with its brass pull
  auto front = [=](cairo_t* c) { cairo_rectangle(c, fx0 - 20, fy, fx1 - fx0 + 40, 150); };
  // The shadow goes upwards, so it falls into the drawer and makes the front stand nearer than the
  // things inside.
  DropShadow(cr, front, 0, -6, 8, Color{0, 0, 0, 0.5});
  WoodFill(cr, front, Hex(0x7a4422), Hex(0x3a1c0c), 0.05, 104);
  RimLight(cr, front, 3, 3, 2, Color{1, 1, 1, 0.3});
  RimLight(cr, front, -3, -3, 3, Color{0, 0, 0, 0.4});
  auto plate = [](cairo_t* c) { Ellipse(c, 512, 680, 70, 22); };
  cairo_new_path(cr);
  plate(cr);
  MetalSource(cr, Metal::Brass, 440, 660, 584, 700);
  cairo_fill(cr);
  objects::Model(cr, plate);
  MetalSource(cr, Metal::Brass, 460, 690, 564, 720);
  cairo_set_line_width(cr, 8);
  // The arc is the lower part of a circle, so the pull hangs from the plate; its lowest point is
  // at 668 + 44 = 712.
  cairo_arc(cr, 512, 668, 44, 0.2 * kPi, 0.8 * kPi);
  cairo_stroke(cr);
  // the desk's edge catches the light
  LinearSource(cr, 0, 0, 0, 90, {{0, Color{0, 0, 0, 0.4}}, {1, Color{0, 0, 0, 0}}});
  cairo_rectangle(cr, 0, 0, kW, 90);
  cairo_fill(cr);
  Vignette(cr, kW, kH, 0.6);
}

// What lies over the drawer's things: a folded lace handkerchief at the back on the left.
void PaintDrawerFront(cairo_t* cr) {
  auto cloth = [](cairo_t* c) {
    cairo_move_to(c, 270, 236);
    cairo_curve_to(c, 320, 226, 380, 232, 430, 246);
    cairo_line_to(c, 418, 330);
    cairo_curve_to(c, 370, 340, 320, 336, 262, 324);
    cairo_curve_to(c, 274, 300, 268, 262, 270, 236);
    cairo_close_path(c);
  };
  DropShadow(cr, cloth, 4, 6, 6, Color{0, 0, 0, 0.45});
  cairo_new_path(cr);
  cloth(cr);
  LinearSource(cr, 270, 230, 430, 340, {{0, Hex(0xfbf8f0)}, {0.6, Hex(0xe8e2d4)}, {1, Hex(0xc8c0ae)}});
  cairo_fill(cr);
  // a fold across it and a lace border
  SetColor(cr, Hex(0x8a8070, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 272, 282);
  cairo_curve_to(cr, 330, 290, 380, 292, 424, 288);
  cairo_stroke(cr);
  SetColor(cr, Hex(0xffffff, 0.9));
  cairo_set_line_width(cr, 1.4);
  for (int i = 0; i < 14; ++i) {
    // Fourteen small half circles follow the cloth's upper edge. They sink by 0.08 per unit, from
    // 233 at the left to about 245 at x = 421.5, in step with the edge that falls from 236 to 246.
    cairo_arc(cr, 272 + i * 11.5, 236 - 3 + 0.08 * i * 11.5, 4, kPi, 2 * kPi);
    cairo_stroke(cr);
  }
  objects::Model(cr, cloth, 2, 0.3, 0.3);
}

void MapHouse(cairo_t* cr, double x, double y, double s, const Color& roof, int kind) {
  // kind 0: the manor, 1: the cottage, 2: the greenhouse
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  const Color ink = Hex(0x3a2410);
  // Dividing by s cancels the scale, so the ink lines are 2.1 map units thick on every building,
  // whatever its size.
  cairo_set_line_width(cr, 1.4 / s * 1.5);
  // Fills the current path, then outlines it and uses it up. Every part is built and inked in
  // turn, so later parts such as the tower or door cover the lines of earlier ones.
  auto inked = [&](const Color& fill) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_stroke(cr);
  };
  ContactShadow(cr, 0, 22, 60, 8, 0.3);
  if (kind == 0) {
    cairo_rectangle(cr, -50, -20, 100, 42);
    inked(Hex(0xe8d8b8));
    cairo_move_to(cr, -56, -20);
    cairo_line_to(cr, -40, -44);
    cairo_line_to(cr, 40, -44);
    cairo_line_to(cr, 56, -20);
    cairo_close_path(cr);
    inked(roof);
    cairo_rectangle(cr, -12, -64, 24, 44);
    inked(Hex(0xe8d8b8));
    cairo_move_to(cr, -16, -64);
    cairo_line_to(cr, 0, -84);
    cairo_line_to(cr, 16, -64);
    cairo_close_path(cr);
    inked(roof);
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(cr, -42 + i * 24, -10, 10, 14);
      inked(Hex(0x5a6a8a));
    }
    cairo_rectangle(cr, -6, 6, 12, 16);
    inked(Hex(0x6a3a1a));
  } else if (kind == 1) {
    cairo_rectangle(cr, -34, -14, 68, 36);
    inked(Hex(0xf0e0c0));
    cairo_move_to(cr, -42, -12);
    cairo_curve_to(cr, -30, -46, 30, -46, 42, -12);
    cairo_close_path(cr);
    inked(roof);
    cairo_rectangle(cr, 16, -46, 10, 18);
    inked(Hex(0x9a4a2a));
    cairo_rectangle(cr, -24, -4, 14, 12);
    inked(Hex(0x5a6a8a));
    cairo_rectangle(cr, 4, 2, 12, 20);
    inked(Hex(0x6a3a1a));
    SetColor(cr, Hex(0x9a9a9a, 0.6));
    // The puffs of smoke rise by 9 and drift right by 6 each time, while the radius grows from 4
    // to 8.
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, 24 + i * 6, -54 - i * 9, 4 + i * 2, 0, 2 * kPi);
      cairo_fill(cr);
    }
  } else {
    cairo_move_to(cr, -46, 22);
    cairo_line_to(cr, -46, -8);
    cairo_curve_to(cr, -40, -46, 40, -46, 46, -8);
    cairo_line_to(cr, 46, 22);
    cairo_close_path(cr);
    inked(Hex(0xcfe6e0));
    SetColor(cr, ink);
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, i * 13, 22);
      // The cosine shortens the outer bars so that they stay under the curved roof: the middle one
      // ends at -32, below the roof's top at -36.5, and the outermost at about -16.7.
      cairo_line_to(cr, i * 13, -8 - 24 * std::cos(i / 3.0 * 1.2));
    }
    cairo_move_to(cr, -46, 0);
    cairo_line_to(cr, 46, 0);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      SetColor(cr, Hex(0x4a7a3a, 0.7));
      cairo_arc(cr, -26 + i * 26, 12, 8, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// PaintMap uses the entries by index, for the paths and for the kind of building, so their order
// matters. The vector is filled when the program starts, so MapPlaces should not be called from
// another file's static initialisers.
const std::vector<MapPlace> kMapPlaces = {
    {"manor", 300, 300}, {"cottage", 640, 520}, {"greenhouse", 760, 250}};

// Lays paper, sea lines, land, landscape, paths and buildings in that order, then the ornaments
// and the border. Positions of the three places come from kMapPlaces; the bends of the paths are
// fixed numbers and have to be adjusted by hand if a place moves.
void PaintMap(cairo_t* cr) {
  {
    Canvas paper{int(kW), int(kH)};
    PaperTexture(paper, Hex(0xecd8a8), 111, 1.0);
    cairo_set_source_surface(cr, paper.surface(), 0, 0);
    cairo_paint(cr);
  }
  // the island's coast: a noisy closed curve
  auto island = [](cairo_t* c) {
    for (int i = 0; i <= 240; ++i) {
      const double a = 2 * kPi * i / 240;
      // The noise is read along a circle, so the last point gets the same value as the first and
      // the coast closes without a step. Noise between 0 and 1 gives a radius between 0.78 and
      // 1.22.
      const double r = 1.0 + 0.22 * (Fbm(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, 4, 113) - 0.5) * 2;
      const double x = 512 + 400 * r * std::cos(a), y = 390 + 270 * r * std::sin(a);
      if (i == 0)
        cairo_move_to(c, x, y);
      else
        cairo_line_to(c, x, y);
    }
    cairo_close_path(c);
  };
  // sea: ripple lines following the coast
  for (int k = 6; k >= 1; --k) {
    cairo_save(cr);
    cairo_translate(cr, 512, 390);
    // The coast is enlarged about its centre, from 1.21 for the outermost line to 1.035 for the
    // innermost, while the opacity rises from 0.11 to 0.36 towards the land.
    const double grow = 1 + k * 0.035;
    cairo_scale(cr, grow, grow);
    cairo_translate(cr, -512, -390);
    cairo_new_path(cr);
    island(cr);
    // Restoring drops the scale but not the path, since Cairo keeps the path outside the saved
    // state. The stroke is therefore 1.4 thick on every ripple instead of growing with the scale.
    cairo_restore(cr);
    SetColor(cr, Hex(0x4a6a7a, 0.06 + 0.05 * (7 - k)));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  island(cr);
  SetColor(cr, Hex(0xd8c088, 0.55));
  cairo_fill(cr);
  RimLight(cr, island, 6, 6, 8, Hex(0x8a9a5a, 0.45));
  objects::Outline(cr, island, Hex(0x3a2410, 0.85), 2.2);
  // hills, forests and a river drawn in ink
  cairo_save(cr);
  cairo_new_path(cr);
  island(cr);
  // River, hills and trees are placed without regard to the coast; this clip ends them at the
  // shore.
  cairo_clip(cr);
  SetColor(cr, Hex(0x3a5a7a, 0.8));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 470, 170);
  cairo_curve_to(cr, 500, 260, 430, 330, 500, 420);
  cairo_curve_to(cr, 560, 500, 480, 580, 520, 700);
  cairo_stroke(cr);
  for (int i = 0; i < 9; ++i) {
    const double mx = 560 + i * 34 + 10 * Hash01(i, 0, 115), my = 380 + 16 * Hash01(i, 1, 115) + (i % 2) * 10;
    const double mh = 26 + 14 * Hash01(i, 2, 115);
    cairo_move_to(cr, mx - mh * 0.8, my);
    cairo_line_to(cr, mx, my - mh);
    // The triangle is left open on purpose of the outline: filling closes it anyway, but the
    // stroke then draws just the two slopes and no line along the foot.
    cairo_line_to(cr, mx + mh * 0.8, my);
    SetColor(cr, Hex(0xc8b078));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x3a2410));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, mx, my - mh);
    cairo_line_to(cr, mx + mh * 0.3, my);
    SetColor(cr, Hex(0x3a2410, 0.5));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 40; ++i) {
    // Trees are scattered over a box 180 wide and 140 high. They are not sorted by height, so
    // later ones simply cover earlier ones.
    const double tx = 180 + 180 * Hash01(i, 0, 116), ty = 430 + 140 * Hash01(i, 1, 116);
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, tx - 7, ty + 14);
    cairo_line_to(cr, tx + 7, ty + 14);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x5a7a3a));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x2a3a18));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // the way between the three places
  SetColor(cr, Hex(0x8a1a12, 0.85));
  cairo_set_line_width(cr, 3);
  const double dash[] = {8, 7};
  cairo_set_dash(cr, dash, 2, 0);
  // The paths start and end a little away from the centres of the places, and the buildings are
  // painted afterwards, over any part of a line that reaches them.
  cairo_move_to(cr, kMapPlaces[0].x + 40, kMapPlaces[0].y + 30);
  cairo_curve_to(cr, 420, 420, 520, 520, kMapPlaces[1].x - 40, kMapPlaces[1].y);
  cairo_move_to(cr, kMapPlaces[0].x + 60, kMapPlaces[0].y - 20);
  cairo_curve_to(cr, 450, 200, 600, 220, kMapPlaces[2].x - 50, kMapPlaces[2].y);
  cairo_stroke(cr);
  // Dashes are part of the drawing state, so they have to be switched off here or the outlines of
  // the buildings would be broken too.
  cairo_set_dash(cr, nullptr, 0, 0);
  MapHouse(cr, kMapPlaces[0].x, kMapPlaces[0].y, 1.3, Hex(0x6a3a3a), 0);
  MapHouse(cr, kMapPlaces[1].x, kMapPlaces[1].y, 1.2, Hex(0x9a7a3a), 1);
  MapHouse(cr, kMapPlaces[2].x, kMapPlaces[2].y, 1.1, Hex(0x6a8a7a), 2);
  // compass rose and a sea serpent's coils
  cairo_save(cr);
  cairo_translate(cr, 120, 640);
  for (int i = 0; i < 8; ++i) {
    // Angle 0 points up and each step turns by 45 degrees clockwise. Even points are long, 60, and
    // odd ones short, 34.
    const double a = i * kPi / 4, len = i % 2 == 0 ? 60 : 34;
    for (int h = 0; h < 2; ++h) {
      const double side = h == 0 ? 1 : -1;
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, len * std::sin(a), -len * std::cos(a));
      // Each point is made of two halves that meet on its middle line, with a shoulder 9 from the
      // centre at 45 degrees to either side. One half is dark and the other light, so the rose
      // looks folded.
      cairo_line_to(cr, 9 * std::sin(a + side * kPi / 4), -9 * std::cos(a + side * kPi / 4));
      cairo_close_path(cr);
      SetColor(cr, h == 0 ? Hex(0x3a2410) : Hex(0xe8d4a0));
      cairo_fill_preserve(cr);
      SetColor(cr, Hex(0x3a2410));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  SetColor(cr, Hex(0x3a2410));
  cairo_set_line_width(cr, 1.5);
  // At radius 44 the ring passes outside the short points and across the long ones.
  cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
  cairo_stroke(cr);
  SetFont(cr, Font::SerifBold, 20);
  TextCentered(cr, "N", 0, -66);
  cairo_restore(cr);
  for (int k = 0; k < 3; ++k) {
    const double sx = 830 + k * 34, sy = 660;
    cairo_new_path(cr);
    // Going backwards from 0 to pi passes over the top, so the coils are upper half circles. They
    // are 28 wide plus a 6 unit stroke, equal to the step of 34, so they just touch.
    cairo_arc_negative(cr, sx, sy, 14, 0, kPi);
    SetColor(cr, Hex(0x3a5a4a, 0.8));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  // a cartouche with the island's name
  auto cartouche = [](cairo_t* c) { RoundedRect(c, 712, 40, 272, 74, 18); };
  cairo_new_path(cr);
  cartouche(cr);
  SetColor(cr, Hex(0xf4e6c0, 0.85));
  cairo_fill(cr);
  objects::Outline(cr, cartouche, Hex(0x3a2410), 2);
  SetFont(cr, Font::SerifBoldItalic, 38);
  SetColor(cr, Hex(0x3a2410));
  // The x value is the middle of the cartouche, 712 + 272 / 2 = 848.
  TextCentered(cr, "Pelmora", 848, 91);
  // a double border
  SetColor(cr, Hex(0x3a2410, 0.85));
  cairo_set_line_width(cr, 3);
  // The two frames, 16 and 24 in from the edge, are drawn last and so lie over anything that
  // reaches the margin.
  cairo_rectangle(cr, 16, 16, kW - 32, kH - 32);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 24, 24, kW - 48, kH - 48);
  cairo_stroke(cr);
}

// One room's entry. The paint function is called without a test and must be set, while front may
// be null. The shadow is a plain 0xRRGGBB number, turned into a colour by RoomShadow.
struct RoomDef {
  const char* name;
  void (*paint)(cairo_t* cr);
  void (*front)(cairo_t* cr);  // null: nothing stands in front
  uint32_t shadow;
};

// Adding a row makes a room known to every lookup by name and to RoomNames, which keeps this
// order. RoomSurfaces compares names on its own, so a room with places for things needs a branch
// there as well.
constexpr RoomDef kRooms[] = {{"study", PaintStudy, PaintStudyFront, 0x1c140c},
                              {"kitchen", PaintKitchen, PaintKitchenFront, 0x2a1a10},
                              {"greenhouse", PaintGreenhouse, nullptr, 0x1e2a1a},
                              {"drawer", PaintDrawer, PaintDrawerFront, 0x180c06},
                              {"map", PaintMap, nullptr, 0x3a2a14}};

}  // namespace

// The list is built from kRooms on the first call and kept for the rest of the program, so the
// returned reference stays valid.
const std::vector<std::string>& RoomNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const RoomDef& r : kRooms) n.emplace_back(r.name);
    return n;
  }();
  return names;
}

// Paints the background alone into the box from (0, 0) to (w, h). An unknown name draws nothing
// and returns false. All changes to the context's state are undone before returning.
bool PaintRoom(const std::string& name, cairo_t* cr, double w, double h) {
  for (const RoomDef& r : kRooms)
    if (name == r.name) {
      cairo_save(cr);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      // The clip was set in the caller's units, so scaling has to follow it. For 2048 x 1536 both
      // factors are 2, and the painters go on using 1024 x 768.
      cairo_scale(cr, w / kW, h / kH);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // an opaque ground first, so seams between abutting shapes never let the background through
      SetColor(cr, Hex(0x1a120c));
      cairo_paint(cr);
      r.paint(cr);
      cairo_restore(cr);
      return true;
    }
  return false;
}

// Gives the complete picture with nothing between the two passes. Results of the lookups are not
// checked, so an unknown name returns the canvas as it was created.
Canvas RenderRoom(const std::string& name, int w, int h) {
  Canvas canvas(w, h);
  PaintRoom(name, canvas.cr(), w, h);
  // what stands in front belongs to the room's picture too
  PaintRoomFront(name, canvas.cr(), w, h);
  return canvas;
}

// Paints what stands before a scene's things, to be called after them. Unlike PaintRoom it lays no
// ground, so earlier paint stays visible between the objects.
bool PaintRoomFront(const std::string& name, cairo_t* cr, double w, double h) {
  for (const RoomDef& r : kRooms)
    if (name == r.name) {
      // A room without a front, such as the greenhouse or the map, still counts as found. False is
      // returned for an unknown name only.
      if (!r.front) return true;
      cairo_save(cr);
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      cairo_scale(cr, w / kW, h / kH);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      r.front(cr);
      cairo_restore(cr);
      return true;
    }
  return false;
}

// The front on a canvas of its own, for laying over a finished scene. For a room without a front
// nothing is painted on it.
Canvas RenderRoomFront(const std::string& name, int w, int h) {
  Canvas canvas(w, h);
  PaintRoomFront(name, canvas.cr(), w, h);
  return canvas;
}

// Looks up the shadow colour in the same table as the painters and falls back to black for an
// unknown name.
Color RoomShadow(const std::string& name) {
  for (const RoomDef& r : kRooms)
    if (name == r.name) return Hex(r.shadow);
  return Hex(0x000000);
}

// Each entry holds a name, the left and right limits and the height at which things stand. The
// numbers are copied from the painters: the study's sill is drawn from y = 390 to 406, and "window
// sill" uses 398. The map and unknown names give an empty list, and the references stay valid
// because the lists are static.
const std::vector<Surface>& RoomSurfaces(const std::string& room) {
  static const std::vector<Surface> none;
  static const std::vector<Surface> study = {{"shelf 1", 52, 358, 170},
                                             {"shelf 2 right", 150, 250, 275},
                                             {"shelf 3 right", 200, 358, 380},
                                             {"shelf 4 right", 150, 250, 485},
                                             {"desk", 660, 1000, 548},
                                             {"window sill", 450, 700, 398},
                                             {"rug", 220, 800, 700}};
  static const std::vector<Surface> kitchen = {{"mantel", 360, 680, 236},
                                               {"worktop", 700, 1010, 470},
                                               {"counter", 10, 340, 480},
                                               {"floor", 60, 980, 740}};
  static const std::vector<Surface> greenhouse = {
      {"left bench", 40, 360, 548}, {"right bench", 664, 990, 548}, {"path", 360, 660, 740}};
  static const std::vector<Surface> drawer = {
      {"felt back", 260, 760, 300}, {"felt middle", 200, 820, 420}, {"felt front", 150, 880, 545}};
  if (room == "study") return study;
  if (room == "kitchen") return kitchen;
  if (room == "greenhouse") return greenhouse;
  if (room == "drawer") return drawer;
  return none;
}

// Hands out the same list that PaintMap draws from, so positions used by a caller agree with the
// painted buildings in 1024 x 768 units.
const std::vector<MapPlace>& MapPlaces() { return kMapPlaces; }

}  // namespace art
