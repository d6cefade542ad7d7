/*
 * Paints whole pictures in code: a set of named puzzle pictures, and a study scene in two versions
 * that differ in five places. A puzzle's name is looked up in one table that leads to its painter;
 * PaintPuzzle first clips and scales the caller's context, so the painters can work in fixed 1024
 * by 768 coordinates, from the background forwards. The study scene is composed from a list of
 * placements, and its candle, book and frame colour are then painted over the result. The regions
 * that describe the five differences are kept apart from the code that draws them, so a change to
 * one needs the other changed too.
 */
#include "art/Pictures.h"

#include <cmath>

#include "art/Draw.h"
#include "art/ObjectPainters.h"
#include "art/Objects.h"
#include "art/Rooms.h"
#include "art/Scene.h"
#include "art/Scenery.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The size the painters draw in, whatever size is asked for. Several shapes also contain 1024 and
// 768 as plain numbers, such as the meadow and the cliff, so changing these two alone would leave
// gaps.
constexpr double kW = 1024, kH = 768;
using namespace scenery;

void PaintLake(cairo_t* cr) {
  // Splits the picture: 470 rows of view above and 298 rows of lake below. The lake is shorter
  // than the view, so the mirror image has enough rows to fill it.
  const double shore = 470;
  // the view above the water, painted once and mirrored into the lake
  Canvas view{int(kW), int(shore)};
  cairo_t* v = view.cr();
  Sky(v, kW, shore, Hex(0x2a3a7a), Hex(0xf8b070));
  RadialSource(v, 640, 380, 0, 640, 380, 500, {{0, Hex(0xffd8a0, 0.6)}, {1, Hex(0xff8060, 0)}});
  cairo_paint(v);
  SunGlow(v, 640, 390, 24, Hex(0xffc880));
  Clouds(v, 0, kW, 140, 120, 201, Hex(0xf8c8b8, 0.55));
  Clouds(v, 0, kW, 240, 80, 202, Hex(0xffd8b0, 0.5));
  Ridge(v, kW, shore, 330, 170, 0.004, 203, Hex(0x6a6a9a), Hex(0x8a7a98), true);
  Ridge(v, kW, shore, 400, 90, 0.008, 204, Hex(0x4a5a7a), Hex(0x5a6a7a));
  for (int i = 0; i < 60; ++i) {
    const double x = i * 18 + 8 * Hash01(i, 0, 205);
    // Trees up to about x 270 and from about 830 on are 40 taller, which frames the sun at x 640
    // with low trees. Their feet lie four rows below the view canvas, so the bottoms are cut off
    // cleanly at the water line.
    const double hgt = 40 + 50 * Hash01(i, 1, 205) + (i < 15 || i > 45 ? 40 : 0);
    Pine(v, x, shore + 4, hgt, Hex(0x1e3a2a));
  }
  cairo_set_source_surface(cr, view.surface(), 0, 0);
  cairo_paint(cr);
  // the lake: the mirrored view, darkened and broken by ripples
  cairo_save(cr);
  cairo_rectangle(cr, 0, shore, kW, kH - shore);
  cairo_clip(cr);
  for (double y = shore; y < kH; y += 2) {
    const double d = y - shore;
    // The sideways shift is zero at the shore and grows to nearly 6 at the bottom, so the
    // reflection joins the view without a step and breaks up towards the viewer.
    const double shift = 6 * std::sin(y * 0.3) * (d / 300);
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, kW, 2);
    cairo_clip(cr);
    // Together with the flip in the next call, this maps view row v to picture row 940 - v: row
    // 460 of the view appears at 480, ten below the shore. The flip alone would throw the image
    // above the top of the picture.
    cairo_translate(cr, shift, 2 * shore);
    cairo_scale(cr, 1, -1);
    cairo_set_source_surface(cr, view.surface(), 0, 0);
    // A quarter of what is underneath shows through. Nothing has been painted here yet but the
    // dark ground from PaintPuzzle, so the reflection comes out darker than the view.
    cairo_paint_with_alpha(cr, 0.75);
    cairo_restore(cr);
  }
  LinearSource(cr, 0, shore, 0, kH, {{0, Hex(0x1a2a4a, 0.3)}, {1, Hex(0x0a1a3a, 0.75)}});
  cairo_paint(cr);
  Water(cr, 0, shore, kW, kH - shore, Hex(0x0a1a3a, 0), Hex(0x6a8ac0, 0), 206);
  // the sun's path on the water
  for (int i = 0; i < 60; ++i) {
    const double y = shore + 4 + i * 4.6, spread = 10 + i * 2.2;
    // The alpha falls from 0.5 to about 0.09 over the 60 strips while they spread wider. More than
    // 71 strips would make it negative.
    SetColor(cr, Hex(0xffd8a0, 0.5 - i * 0.007));
    cairo_rectangle(cr, 640 - spread * Hash01(i, 0, 207), y, spread * (0.6 + Hash01(i, 1, 207)), 1.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // a meadow shore with a jetty and a boat in front
  cairo_save(cr);
  cairo_move_to(cr, 0, 600);
  cairo_curve_to(cr, 140, 580, 260, 640, 380, 768);
  cairo_line_to(cr, 0, 768);
  cairo_close_path(cr);
  LinearSource(cr, 0, 580, 0, 768, {{0, Hex(0x5a8a3a)}, {1, Hex(0x2a4a1a)}});
  cairo_fill(cr);
  Grass(cr, 0, 330, 768, 50, 208, Hex(0x4a7a2a));
  cairo_restore(cr);
  auto jetty = [](cairo_t* c) {
    cairo_move_to(c, 150, 640);
    cairo_line_to(c, 560, 600);
    cairo_line_to(c, 564, 612);
    cairo_line_to(c, 160, 668);
    cairo_close_path(c);
  };
  for (int i = 0; i < 7; ++i) {
    // The posts get shorter to the right, from 40 down to 22, as the jetty leads away. They are
    // painted before the deck, which covers the tops that reach into it.
    const double x = 190 + i * 60, y = 652 - i * 6;
    SetColor(cr, Hex(0x2a1a10));
    cairo_rectangle(cr, x, y, 6, 40 - i * 3);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  jetty(cr);
  LinearSource(cr, 150, 0, 560, 0, {{0, Hex(0x8a6a4a)}, {1, Hex(0x5a4030)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x2a1a10, 0.6));
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 30; ++i) {
    // Steps along the upper and the lower edge of the deck together, so the planks follow its
    // perspective: halfway, the line runs from 355, 620 to 362, 640. Dividing by 30.0 matters,
    // since i / 30 in integers would be 0 each time.
    const double t = i / 30.0;
    cairo_move_to(cr, 150 + 410 * t, 640 - 40 * t);
    cairo_line_to(cr, 160 + 404 * t, 668 - 56 * t);
  }
  // One stroke for the whole set of lines, so where planks touch, the translucent colour is not
  // laid on twice.
  cairo_stroke(cr);
  auto boat = [](cairo_t* c) {
    cairo_move_to(c, 600, 640);
    cairo_curve_to(c, 660, 636, 740, 632, 790, 622);
    cairo_curve_to(c, 770, 650, 720, 664, 660, 664);
    cairo_curve_to(c, 630, 664, 610, 656, 600, 640);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  boat(cr);
  LinearSource(cr, 0, 622, 0, 664, {{0, Hex(0xb05a2a)}, {1, Hex(0x5a2a10)}});
  cairo_fill(cr);
  objects::Model(cr, boat, 1.5, 0.3, 0.3);
  SetColor(cr, Hex(0xe8d8b0));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 602, 641);
  cairo_curve_to(cr, 660, 636, 740, 632, 790, 622);
  cairo_stroke(cr);
  Vignette(cr, kW, kH, 0.4);
}

// Here x is the middle of the tower, base the y of its foot and height the length of the shaft.
// The gallery, lamp room and roof add a fixed 54 on top: with base 305 and height 200 the shaft
// ends at 105 and the roof's tip is at 51.
void Lighthouse(cairo_t* cr, double x, double base, double height) {
  const double bw = height * 0.16, tw = height * 0.1;
  auto tower = [=](cairo_t* c) {
    cairo_move_to(c, x - bw, base);
    cairo_line_to(c, x - tw, base - height);
    cairo_line_to(c, x + tw, base - height);
    cairo_line_to(c, x + bw, base);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  tower(cr);
  CylinderSource(cr, x - bw, x + bw, Hex(0xf4f0e8));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  tower(cr);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    // The bottom edge of a red band. For the 200 high tower the three fall at 265, 209 and 153,
    // each 24 high. The rectangles are as wide as the foot, and the clip trims them to the taper.
    const double y = base - height * (0.2 + i * 0.28);
    cairo_rectangle(cr, x - bw, y - height * 0.12, 2 * bw, height * 0.12);
    CylinderSource(cr, x - bw, x + bw, Hex(0xc02a2a));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  SetColor(cr, Hex(0x2a2a30));
  cairo_rectangle(cr, x - tw * 1.5, base - height - 6, tw * 3, 6);
  cairo_fill(cr);
  // The halo is painted before the lamp room, so it shines around the room and not over its frame.
  RadialSource(cr, x, base - height - 20, 0, x, base - height - 20, 60,
               {{0, Hex(0xfff4c0, 0.8)}, {1, Hex(0xfff4c0, 0)}});
  cairo_arc(cr, x, base - height - 20, 60, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, Hex(0xfff4c0));
  cairo_rectangle(cr, x - tw, base - height - 34, tw * 2, 28);
  cairo_fill(cr);
  SetColor(cr, Hex(0x2a2a30));
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, x - tw, base - height - 34, tw * 2, 28);
  cairo_stroke(cr);
  cairo_move_to(cr, x - tw * 1.4, base - height - 34);
  cairo_line_to(cr, x, base - height - 54);
  cairo_line_to(cr, x + tw * 1.4, base - height - 34);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xa02020));
  cairo_fill(cr);
}

// Drawn in its own units, 72 wide across the eaves and 62 high, with the origin at the middle of
// the ground line. Scaling by s therefore leaves the foot at x, base.
void Cottage(cairo_t* cr, double x, double base, double s, const Color& wall, const Color& roof) {
  cairo_save(cr);
  cairo_translate(cr, x, base);
  cairo_scale(cr, s, s);
  cairo_rectangle(cr, -30, -36, 60, 36);
  LinearSource(cr, -30, 0, 30, 0, {{0, wall}, {1, wall.Darker(0.25)}});
  cairo_fill(cr);
  cairo_move_to(cr, -36, -34);
  cairo_line_to(cr, 0, -62);
  cairo_line_to(cr, 36, -34);
  cairo_close_path(cr);
  LinearSource(cr, -36, -60, 36, -34, {{0, roof.Lighter(0.2)}, {1, roof.Darker(0.3)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x3a4a6a));
  cairo_rectangle(cr, -20, -26, 10, 10);
  cairo_rectangle(cr, 10, -26, 10, 10);
  cairo_fill(cr);
  SetColor(cr, Hex(0x5a3a20));
  cairo_rectangle(cr, -5, -18, 10, 18);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintCoast(cairo_t* cr) {
  const double horizon = 380;
  Sky(cr, kW, horizon, Hex(0x3a7ac8), Hex(0xd8ecf4));
  SunGlow(cr, 220, 110, 16, Hex(0xfff8e0));
  Clouds(cr, 0, kW, 120, 130, 301, Color{1, 1, 1, 0.85});
  Clouds(cr, 200, kW, 250, 70, 302, Color{1, 1, 1, 0.7});
  Water(cr, 0, horizon, kW, kH - horizon, Hex(0x0a3a6a), Hex(0x5a9ac8), 303);
  // waves as light crests
  for (int i = 0; i < 260; ++i) {
    const double t = Hash01(i, 0, 304);
    // Squaring t crowds the crests towards the horizon: t = 0.5 gives y 483, a quarter of the way
    // down. The same t sets length, width and alpha, so nearer waves are longer, thicker and
    // brighter.
    const double y = horizon + 6 + (kH - horizon) * t * t;
    const double x = kW * Hash01(i, 1, 304);
    const double len = 8 + 60 * t;
    SetColor(cr, Color{1, 1, 1, 0.25 + 0.35 * t});
    cairo_set_line_width(cr, 1 + 2.5 * t);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 3 * t - 1, x + len * 0.7, y - 3 * t - 1, x + len, y);
    cairo_stroke(cr);
  }
  // the headland with the lighthouse on the right
  auto cliff = [](cairo_t* c) {
    cairo_move_to(c, 560, 768);
    cairo_curve_to(c, 600, 600, 640, 420, 720, 330);
    cairo_curve_to(c, 800, 290, 900, 300, 1024, 280);
    cairo_line_to(c, 1024, 768);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  cliff(cr);
  LinearSource(cr, 560, 0, 1024, 0, {{0, Hex(0x8a7a6a)}, {0.3, Hex(0xb0a088)}, {1, Hex(0x6a5a4a)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  cliff(cr);
  cairo_clip(cr);
  // The strata run straight across from x 560 to 1024 and past the bottom, and the clip cuts them
  // to the cliff. The grass cap below uses the same clip.
  for (int i = 0; i < 40; ++i) {
    const double y = 330 + i * 12;
    SetColor(cr, Color{0, 0, 0, 0.12 + 0.1 * Hash01(i, 0, 305)});
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 560, y + 10 * Hash01(i, 1, 305));
    cairo_curve_to(cr, 700, y - 6, 860, y + 8, 1024, y - 4);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 700, 350);
  cairo_curve_to(cr, 780, 300, 900, 310, 1024, 290);
  cairo_line_to(cr, 1024, 340);
  cairo_curve_to(cr, 900, 360, 780, 340, 690, 380);
  cairo_close_path(cr);
  LinearSource(cr, 0, 290, 0, 380, {{0, Hex(0x7ab04a)}, {1, Hex(0x4a7a2a)}});
  cairo_fill(cr);
  cairo_restore(cr);
  Grass(cr, 700, 1024, 330, 16, 306, Hex(0x6aa03a));
  Lighthouse(cr, 880, 305, 200);
  Cottage(cr, 770, 326, 0.9, Hex(0xf0e8d8), Hex(0x5a4a6a));
  // surf at the cliff's foot
  for (int i = 0; i < 80; ++i) {
    const double t = Hash01(i, 0, 307);
    const double y = 560 + 200 * t;
    // The x falls as y grows, so the foam follows the slanting edge of the cliff: with the shift
    // in the arc call, t = 0 gives x 640 plus jitter at y 560, and t = 1 gives 540 at y 760.
    const double x = 560 + (600 - 560) * (1 - t) + 40 * (1 - t) * Hash01(i, 1, 307) - 20;
    SetColor(cr, Color{1, 1, 1, 0.5});
    cairo_arc(cr, x + 60 * (1 - t), y, 3 + 6 * Hash01(i, 2, 307), 0, 2 * kPi);
    cairo_fill(cr);
  }
  // a far shore with a village on the left
  Ridge(cr, 420, horizon + 30, horizon, 30, 0.01, 308, Hex(0x7a9a8a), Hex(0x6a8a7a));
  // Wall colours alternate with i % 2, while i % 3 gives the second roof colour to houses 0 and 3,
  // so no two neighbours look the same.
  for (int i = 0; i < 6; ++i)
    Cottage(cr, 60 + i * 55, horizon + 10 - 8 * Hash01(i, 0, 309), 0.45, Hex(i % 2 ? 0xf0e0c8 : 0xe8d0b0),
            Hex(i % 3 ? 0xa04a3a : 0x4a5a7a));
  // a sailing boat
  auto hull = [](cairo_t* c) {
    cairo_move_to(c, 300, 520);
    cairo_line_to(c, 420, 520);
    cairo_curve_to(c, 410, 536, 390, 542, 360, 542);
    cairo_curve_to(c, 330, 542, 310, 536, 300, 520);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  hull(cr);
  LinearSource(cr, 0, 520, 0, 542, {{0, Hex(0x8a3a20)}, {1, Hex(0x3a1a0a)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x3a2a1a));
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, 360, 520);
  cairo_line_to(cr, 360, 400);
  cairo_stroke(cr);
  // The two sails start at x 364 and 356, each 4 from the mast's centre line at 360, so the mast
  // stays visible between them.
  cairo_move_to(cr, 364, 404);
  cairo_curve_to(cr, 400, 440, 410, 480, 412, 514);
  cairo_line_to(cr, 364, 514);
  cairo_close_path(cr);
  LinearSource(cr, 364, 0, 412, 0, {{0, Hex(0xf8f4ea)}, {1, Hex(0xc8c0b0)}});
  cairo_fill(cr);
  cairo_move_to(cr, 356, 414);
  cairo_curve_to(cr, 330, 450, 322, 480, 318, 512);
  cairo_line_to(cr, 356, 512);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xe8e0d0));
  cairo_fill(cr);
  // gulls
  SetColor(cr, Hex(0x2a2a30, 0.8));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 5; ++i) {
    const double gx = 440 + i * 50 + 20 * Hash01(i, 0, 310), gy = 180 + 40 * Hash01(i, 1, 310),
                 s = 8 + 4 * Hash01(i, 2, 310);
    cairo_move_to(cr, gx - s, gy);
    // Each gull is two arched curves that meet at gx, gy, with s as the length of one wing.
    cairo_curve_to(cr, gx - s * 0.5, gy - s * 0.6, gx - 1, gy - s * 0.3, gx, gy);
    cairo_curve_to(cr, gx + 1, gy - s * 0.3, gx + s * 0.5, gy - s * 0.6, gx + s, gy);
    cairo_stroke(cr);
  }
  Vignette(cr, kW, kH, 0.3);
}

// A table top with a cloth falling over the front edge, under a warm light from the left.
void StillLifeSetting(cairo_t* cr, const Color& wall, const Color& cloth, uint32_t seed) {
  RadialSource(cr, 260, 200, 20, 400, 300, 900,
               {{0, wall.Lighter(0.25)}, {0.5, wall}, {1, wall.Darker(0.7)}});
  cairo_paint(cr);
  {
    // WoodTexture needs a canvas of its own, placed at y 500, of which 268 rows show. It may go
    // out of scope while still set as the source, since a cairo context holds its own reference to
    // the source surface.
    Canvas table{int(kW), 300};
    WoodTexture(table, Hex(0x8a5a30), Hex(0x3a2010), 0.03, seed);
    cairo_set_source_surface(cr, table.surface(), 0, 500);
    cairo_rectangle(cr, 0, 500, kW, 268);
    cairo_fill(cr);
  }
  // Darkens the table at the back and again at the front, leaving the lightest strip about a third
  // of the way down.
  LinearSource(cr, 0, 500, 0, 768,
               {{0, Color{0, 0, 0, 0.5}}, {0.3, Color{0, 0, 0, 0.1}}, {1, Color{0, 0, 0, 0.5}}});
  cairo_rectangle(cr, 0, 500, kW, 268);
  cairo_fill(cr);
  // the cloth: a fan of folds over the table's front
  auto drape = [](cairo_t* c) {
    cairo_move_to(c, 120, 540);
    cairo_curve_to(c, 300, 520, 600, 530, 760, 560);
    cairo_curve_to(c, 780, 640, 800, 700, 830, 768);
    cairo_line_to(c, 60, 768);
    cairo_curve_to(c, 90, 700, 110, 620, 120, 540);
    cairo_close_path(c);
  };
  // Built by hand because the stops are calculated in a loop. It runs from 60 to 830, the width of
  // the cloth at its hem, so the folds cover the whole drape.
  cairo_pattern_t* p = cairo_pattern_create_linear(60, 0, 830, 0);
  for (int i = 0; i <= 40; ++i) {
    // k swings between 0 and 1 through about six folds across the cloth, and the inner sine shifts
    // their spacing so they look uneven. With 41 stops there are nearly seven per fold; far fewer
    // would flatten the folds.
    const double t = i / 40.0, k = 0.5 + 0.5 * std::sin(t * 6 * 2 * kPi + 1.5 * std::sin(t * 11));
    const Color s = Mix(cloth.Darker(0.3), cloth.Lighter(0.12), k);
    cairo_pattern_add_color_stop_rgb(p, t, s.r, s.g, s.b);
  }
  // The shadow has to come before the cloth is filled, so that the cloth covers the part beneath
  // it.
  DropShadow(cr, drape, 8, 8, 10, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  drape(cr);
  // The context takes its own reference here, and the destroy after the fill releases the one from
  // creation.
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  RimLight(cr, drape, -10, -10, 12, Color{0, 0, 0, 0.35});
  LinearSource(cr, 0, 530, 0, 768, {{0, Color{1, 1, 1, 0.15}}, {1, Color{0, 0, 0, 0.35}}});
  cairo_new_path(cr);
  drape(cr);
  cairo_fill(cr);
}

// Here x, y is the top left corner of the unturned box, and angle is in radians, clockwise on
// screen when positive.
void Object(cairo_t* cr, const char* name, double x, double y, double w, double h, double angle = 0) {
  cairo_save(cr);
  // Moving to the centre, turning and moving back makes the object turn about its own middle. The
  // fallen apple at 650, 540, sized 100 by 110, turns about 700, 595.
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -w / 2, -h / 2);
  PaintObject(name, cr, w, h, ObjectStyle{true, 0.0});
  cairo_restore(cr);
}

// A triangle of 21 grapes, six in the top row and one in the last; x, y is the middle of the top
// row and r the radius of a grape.
void Grapes(cairo_t* cr, double x, double y, double r) {
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i < 6 - row; ++i) {
      // Subtracting (5 - row) / 2.0 centres each row, so the rows also nest half a step apart. At
      // r = 16 the grapes stand 27.2 apart, less than their width of 32, and overlap into a bunch;
      // the first is 68 left of x.
      const double gx = x + (i - (5 - row) / 2.0) * r * 1.7 + (row % 2) * 2, gy = y + row * r * 1.45;
      SphereSource(cr, gx, gy, r, Hex(0x5a2a6a));
      cairo_arc(cr, gx, gy, r, 0, 2 * kPi);
      cairo_fill(cr);
      Highlight(cr, gx - r * 0.35, gy - r * 0.4, r * 0.3, r * 0.22, 0.7);
    }
  SetColor(cr, Hex(0x4a3a1a));
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + 4, y - r * 3, x + 12, y - r * 4, x + 20, y - r * 4);
  cairo_stroke(cr);
}

// The fruit is painted before the bowl because the front of the bowl has to hide its lower parts.
// The rim sags from y 520 to 535, and the boxes of the fruit in it reach 540 or lower.
void PaintFruit(cairo_t* cr) {
  StillLifeSetting(cr, Hex(0x3a4a3a), Hex(0xe8e0d0), 401);
  // a jug at the back
  auto jug = [](cairo_t* c) {
    cairo_move_to(c, 620, 260);
    cairo_line_to(c, 700, 250);
    cairo_curve_to(c, 700, 300, 740, 340, 740, 420);
    cairo_curve_to(c, 740, 500, 710, 540, 660, 540);
    cairo_curve_to(c, 610, 540, 580, 500, 580, 420);
    cairo_curve_to(c, 580, 340, 620, 310, 620, 260);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  cairo_arc(cr, 760, 390, 40, -kPi * 0.6, kPi * 0.5);
  SetColor(cr, Hex(0x2a5a8a));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  cairo_new_path(cr);
  jug(cr);
  CylinderSource(cr, 580, 740, Hex(0x2a5a8a));
  cairo_fill(cr);
  objects::Model(cr, jug, 3, 0.4, 0.4);
  ContactShadow(cr, 660, 542, 90, 12, 0.5);
  // the bowl and its fruit
  ContactShadow(cr, 400, 600, 220, 26, 0.55);
  Object(cr, "apple", 430, 430, 110, 120);
  Object(cr, "pear", 240, 390, 120, 150, -0.3);
  Grapes(cr, 350, 420, 16);
  Object(cr, "apple", 300, 450, 115, 125, 0.2);
  Object(cr, "pear", 470, 400, 110, 140, 0.4);
  auto bowl = [](cairo_t* c) {
    cairo_move_to(c, 200, 520);
    cairo_curve_to(c, 220, 600, 300, 610, 400, 610);
    cairo_curve_to(c, 500, 610, 580, 600, 600, 520);
    cairo_curve_to(c, 500, 540, 300, 540, 200, 520);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  bowl(cr);
  CylinderSource(cr, 200, 600, Hex(0xe8e0c8));
  cairo_fill(cr);
  objects::Model(cr, bowl, 3, 0.5, 0.35);
  MetalSource(cr, Metal::Gold, 200, 515, 600, 545);
  cairo_set_line_width(cr, 4);
  // Retraces the upper edge of the bowl's path, so the gilt line has to move with it.
  cairo_move_to(cr, 200, 520);
  cairo_curve_to(cr, 300, 540, 500, 540, 600, 520);
  cairo_stroke(cr);
  // an apple fallen beside the bowl and a knife
  Object(cr, "apple", 650, 540, 100, 110, -0.4);
  Object(cr, "leaf", 120, 580, 80, 80, 0.6);
  Vignette(cr, kW, kH, 0.6);
}

void PaintFlowers(cairo_t* cr) {
  StillLifeSetting(cr, Hex(0x6a4a3a), Hex(0x6a7ab0), 402);
  // a window's light on the wall
  cairo_save(cr);
  // Adding brightens the wall that is already there instead of covering it, so the shading shows
  // through the light. The restore below brings back normal painting for the bouquet.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2, in whole numbers, the row. Pane 3 lies at 810, 230, with a
    // gap of 10 to its neighbours for the window bars.
    cairo_rectangle(cr, 700 + (i % 2) * 110, 60 + (i / 2) * 170, 100, 160);
  }
  SetColor(cr, Color{0.25, 0.2, 0.12, 1});
  cairo_fill(cr);
  cairo_restore(cr);
  // the bouquet: stems behind, flowers fanning out of the vase
  for (int i = 0; i < 9; ++i) {
    // Fans nine stems from about 52 degrees left to 49 degrees right of upright. Sine and minus
    // cosine turn the angle into a tip above 420, 420, since y points down.
    const double a = -0.9 + i * 0.22;
    const double len = 260 + 40 * Hash01(i, 0, 403);
    const double tx = 420 + len * std::sin(a), ty = 420 - len * std::cos(a);
    SetColor(cr, Hex(0x3a6a2a));
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 420, 440);
    cairo_curve_to(cr, 420 + len * 0.3 * std::sin(a), 380, tx, ty + 60, tx, ty + 20);
    cairo_stroke(cr);
    // The flower's box is centred on the tip of its stem and turned by 0.6 of the stem's lean, so
    // outer blooms tilt outwards but less than their stems.
    Object(cr, "flower", tx - 55, ty - 30, 110, 160, a * 0.6);
  }
  // Comes after the stems, which start at 420, 440, on the middle line of the vase's box and
  // inside it, so the vase hides where they meet.
  Object(cr, "vase", 330, 360, 180, 250);
  Object(cr, "teacup", 600, 520, 180, 130);
  Object(cr, "book", 120, 530, 200, 160, -0.1);
  Object(cr, "candle", 740, 330, 110, 230);
  Vignette(cr, kW, kH, 0.55);
}

// Ties a puzzle's name to its painter. The painter expects a context already scaled to 1024 by
// 768, as PaintPuzzle sets it up.
struct PuzzleDef {
  const char* name;
  void (*paint)(cairo_t* cr);
};

// PuzzleNames and PaintPuzzle both read this table, so a new entry here is enough to list a
// picture and make it paintable. The names come out in this order.
constexpr PuzzleDef kPuzzles[] = {
    {"lake", PaintLake}, {"coast", PaintCoast}, {"fruit", PaintFruit}, {"flowers", PaintFlowers}};

// The spot-the-difference scene: the study with things about; the copy changes five of them.
const std::vector<Region> kRegions = {
    {"the apple on the desk is a pear", 740, 440, 90, 100},
    {"the candle on the sill is gone", 500, 300, 70, 110},
    {"the book on the shelf is green", 160, 190, 80, 90},
    {"the hat on the rug is a boot", 380, 600, 150, 120},
    {"the painting's frame is silver", 796, 146, 178, 138},
};

// Covers two of the five differences, by swapping the object while keeping its box. The boxes lie
// inside the matching entries of kRegions, as 745, 445, 80 by 90 does in 740, 440, 90 by 100; the
// remaining three differences are painted in RenderSpotDifference.
std::vector<Placement> SpotPlacements(bool changed) {
  return {
      {changed ? "pear" : "apple", 745, 445, 80, 90, 0, ""},
      {"pocketwatch", 880, 470, 80, 80, 0, ""},
      {"globe", 250, 310, 90, 76, 0, ""},
      {changed ? "boot" : "hat", 390, 610, 130, 100, 0, ""},
      {"umbrella", 60, 600, 120, 150, 0.3, ""},
      {"teacup", 600, 380, 60, 42, 0, ""},
      {"key", 250, 690, 80, 60, 0.4, ""},
  };
}

}  // namespace

const std::vector<std::string>& PuzzleNames() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const PuzzleDef& p : kPuzzles) n.emplace_back(p.name);
    return n;
  }();
  return names;
}

// Returns false and leaves the context untouched when the name is not in the table. A size that is
// not 4 to 3 stretches the picture, as width and height are scaled separately.
bool PaintPuzzle(const std::string& name, cairo_t* cr, double w, double h) {
  for (const PuzzleDef& p : kPuzzles)
    if (name == p.name) {
      cairo_save(cr);
      // The clip is set before scaling, in the caller's units. It matters because the painters
      // draw past their edges, as the last pines do.
      cairo_rectangle(cr, 0, 0, w, h);
      cairo_clip(cr);
      cairo_scale(cr, w / kW, h / kH);
      // A dark ground under the whole picture. PaintLake depends on it, since its reflection is
      // partly transparent.
      SetColor(cr, Hex(0x1a120c));
      cairo_paint(cr);
      p.paint(cr);
      cairo_restore(cr);
      return true;
    }
  return false;
}

// The result of PaintPuzzle is not passed on: for an unknown name the canvas comes back in the
// requested size with nothing painted on it.
Canvas RenderPuzzle(const std::string& name, int w, int h) {
  Canvas canvas(w, h);
  PaintPuzzle(name, canvas.cr(), w, h);
  return canvas;
}

// The rectangles are in 1024 by 768 coordinates whatever size was rendered, so for another size
// they need the same scaling as the picture.
const std::vector<Region>& SpotDifferenceRegions() { return kRegions; }

// Works at 1024 by 768 throughout and resizes at the very end, which lets the positions below
// match kRegions directly. Both versions take the same path, so they differ just where changed is
// tested.
Canvas RenderSpotDifference(bool changed, int w, int h) {
  ComposedScene scene = ComposeScene("study", SpotPlacements(changed), 1024, 768);
  cairo_t* cr = scene.composite.cr();
  // the candle on the sill, and the book that changes colour
  if (!changed) {
    cairo_save(cr);
    // The candle's 60 by 100 box keeps a margin of 5 inside its region at 500, 300. Painting it
    // here and skipping it in the changed version is what makes it vanish.
    cairo_translate(cr, 505, 305);
    PaintObject("candle", cr, 60, 100);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 170, 200);
  cairo_rotate(cr, 0.05);
  cairo_rectangle(cr, 0, 0, 22, 72);
  // The book is painted in both versions with the same shape and gilt, so its colour is the one
  // thing that differs.
  CylinderSource(cr, 0, 22, changed ? Hex(0x2a6a32) : Hex(0x7a1e1e));
  cairo_fill(cr);
  MetalSource(cr, Metal::Gold, 0, 0, 22, 10);
  for (double f : {6.0, 12.0, 62.0}) {
    cairo_rectangle(cr, 1, f, 20, 1.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (changed) {
    // the gilt frame turns to silver: a grey wash over the frame's ring only
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 800, 150, 170, 130);
    // The negative width makes this rectangle run the other way, so the winding count inside it is
    // 1 - 1 = 0 and the clip becomes a ring 14 wide. It spans x 814 to 956; with a positive width
    // the wash would cover the painting as well.
    cairo_rectangle(cr, 800 + 170 - 14, 150 + 14, -(170 - 28), 130 - 28);
    cairo_clip(cr);
    // This operator takes the saturation from the source and keeps the brightness of what is
    // below. Grey has none, so the gold loses its colour but keeps its light and shade.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
    SetColor(cr, Hex(0x808080));
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // At the design size the composite is handed over without resampling. The std::move is needed
  // because a member of a local object is not moved implicitly on return.
  if (w == 1024 && h == 768) return std::move(scene.composite);
  Canvas out(w, h);
  cairo_scale(out.cr(), w / kW, h / kH);
  cairo_set_source_surface(out.cr(), scene.composite.surface(), 0, 0);
  cairo_paint(out.cr());
  return out;
}

}  // namespace art
