/*
 * Paints parts of a background straight onto a cairo context: sky, hills, plants, water, books, a
 * floor, light and cloth. The functions don't call one another and share no state but the context,
 * so the order of the caller's calls decides what covers what. Hash01 is fed with an item's index,
 * a channel number and the seed; a property that should vary by itself needs its own channel.
 * Several shapes are lambdas that rebuild their path, since cairo_fill and cairo_clip clear it.
 */
#include "art/Scenery.h"

#include <algorithm>
#include <cmath>

namespace art::scenery {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void Sky(cairo_t* cr, double w, double horizon, const Color& top, const Color& low) {
  // At 0.7 of the way down the colour is 0.6 of the way to low. The rectangle runs 2 units past
  // the horizon, which leaves no gap above land that starts there.
  LinearSource(cr, 0, 0, 0, horizon, {{0, top}, {0.7, Mix(top, low, 0.6)}, {1, low}});
  cairo_rectangle(cr, 0, 0, w, horizon + 2);
  cairo_fill(cr);
}

void SunGlow(cairo_t* cr, double x, double y, double r, const Color& c) {
  // r sets the scale, not the edge: the glow reaches 6r. With r = 20 the stops lie at 14.4, 36 and
  // 120 units, and the last has alpha 0, so the arc's rim doesn't show.
  RadialSource(
      cr, x, y, 0, x, y, r * 6,
      {{0, Color{1, 1, 0.95, 1}}, {0.12, c.WithAlpha(0.9)}, {0.3, c.WithAlpha(0.3)}, {1, c.WithAlpha(0)}});
  cairo_arc(cr, x, y, r * 6, 0, 2 * kPi);
  cairo_fill(cr);
}

void Clouds(cairo_t* cr, double x0, double x1, double y, double size, uint32_t seed, const Color& c) {
  const int count = int((x1 - x0) / size) + 1;
  for (int i = 0; i < count; ++i) {
    const double cx = x0 + (x1 - x0) * Hash01(i, 0, seed);
    const double cy = y + size * 0.6 * (Hash01(i, 1, seed) - 0.5);
    const double s = size * (0.5 + 0.7 * Hash01(i, 2, seed));
    auto puff = [=](cairo_t* c2) {
      for (int k = 0; k < 6; ++k) {
        // The six puffs sit from -0.875s to 0.875s about the centre, and the sine lifts the middle
        // ones into a dome. Channels k + 3, k + 9 and k + 15 cover 3-8, 9-14 and 15-20 without
        // overlap; more puffs would need wider spacing.
        const double px = cx + s * (double(k) - 2.5) * 0.35;
        const double py = cy - s * 0.18 * std::sin(double(k) / 5 * kPi) * (1 + Hash01(i, k + 3, seed));
        Ellipse(c2, px, py, s * (0.25 + 0.12 * Hash01(i, k + 9, seed)),
                s * (0.16 + 0.1 * Hash01(i, k + 15, seed)));
      }
    };
    DropShadow(cr, puff, 0, s * 0.06, s * 0.08, c.Darker(0.25).WithAlpha(c.a * 0.5));
    DropShadow(cr, puff, 0, 0, s * 0.05, c);
  }
}

void Ridge(cairo_t* cr, double w, double bottom, double baseY, double amplitude, double roughness,
           uint32_t seed, const Color& top, const Color& low, bool snow) {
  // Smaller y is higher. With baseY 400 and amplitude 100, an Fbm of 0.5 gives 400 - 100 * 0.5 =
  // 350. The same x gives the same height, so the fill, the snow and the light follow one line.
  auto ridgeY = [=](double x) { return baseY - amplitude * (Fbm(x * roughness, 0.5, 5, seed) * 1.6 - 0.3); };
  auto ridge = [=](cairo_t* c) {
    cairo_move_to(c, -4, bottom);
    for (double x = -4; x <= w + 4; x += 3) cairo_line_to(c, x, ridgeY(x));
    cairo_line_to(c, w + 4, bottom);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  ridge(cr);
  LinearSource(cr, 0, baseY - amplitude, 0, bottom, {{0, top}, {1, low}});
  cairo_fill(cr);
  if (snow) {
    cairo_save(cr);
    cairo_new_path(cr);
    ridge(cr);
    cairo_clip(cr);
    SetColor(cr, Color{1, 1, 1, 0.85});
    cairo_move_to(cr, -4, baseY);
    for (double x = -4; x <= w + 4; x += 3) {
      const double y = ridgeY(x);
      // Snow reaches down from the ridge by half the height above baseY - 0.55 * amplitude. With
      // 400 and 100 that line is 345, so a peak at 325 gets 10 units plus noise; lower ground gets
      // the noise term alone. The clip cuts off what lies above the ridge.
      const double depth = std::max(0.0, (baseY - amplitude * 0.55) - y) * 0.5 + 4 * Noise(x * 0.05, 1, seed);
      cairo_line_to(cr, x, y + depth);
    }
    cairo_line_to(cr, w + 4, -10);
    cairo_line_to(cr, -4, -10);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // faint light on the slopes facing the upper left
  cairo_save(cr);
  cairo_new_path(cr);
  ridge(cr);
  cairo_clip(cr);
  for (double x = 0; x < w; x += 6) {
    const double y0 = ridgeY(x), y1 = ridgeY(x + 6);
    if (y1 > y0) {
      SetColor(cr, Color{1, 1, 1, std::min(0.12, (y1 - y0) * 0.02)});
      cairo_rectangle(cr, x, y0, 6, amplitude);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void Tree(cairo_t* cr, double x, double baseY, double height, const Color& leaves, uint32_t seed) {
  const double trunkW = height * 0.07;
  LinearSource(cr, x - trunkW, 0, x + trunkW, 0,
               {{0, Hex(0x5a3e28)}, {0.4, Hex(0x7a5a3a)}, {1, Hex(0x2a1a10)}});
  cairo_move_to(cr, x - trunkW, baseY);
  cairo_curve_to(cr, x - trunkW * 0.6, baseY - height * 0.3, x - trunkW * 0.5, baseY - height * 0.5, x - 1,
                 baseY - height * 0.6);
  cairo_line_to(cr, x + 1, baseY - height * 0.6);
  cairo_curve_to(cr, x + trunkW * 0.5, baseY - height * 0.5, x + trunkW * 0.6, baseY - height * 0.3,
                 x + trunkW, baseY);
  cairo_close_path(cr);
  cairo_fill(cr);
  const double cx = x, cy = baseY - height * 0.62, r = height * 0.38;
  // clumps of leaves: dark at the back and bottom right, lit at the top left
  for (int layer = 0; layer < 3; ++layer) {
    const Color c = layer == 0 ? leaves.Darker(0.45) : (layer == 1 ? leaves : leaves.Lighter(0.25));
    for (int i = 0; i < 9; ++i) {
      const double a = 2 * kPi * Hash01(i, layer, seed);
      // The square root spreads the clumps evenly over the disc; a plain random distance would
      // crowd them in the middle. Each layer then sits 0.12r further up and left: 0, 4.6 and 9.1
      // units for a height of 100.
      const double d = r * 0.6 * std::sqrt(Hash01(i, layer + 5, seed));
      const double px = cx + d * std::cos(a) - layer * r * 0.12,
                   py = cy + d * std::sin(a) * 0.8 - layer * r * 0.12;
      const double pr = r * (0.45 - 0.1 * layer) * (0.7 + 0.5 * Hash01(i, layer + 9, seed));
      RadialSource(cr, px - pr * 0.3, py - pr * 0.4, 0, px, py, pr,
                   {{0, c.Lighter(0.15)}, {1, c.Darker(0.15)}});
      cairo_arc(cr, px, py, pr, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
}

void Pine(cairo_t* cr, double x, double baseY, double height, const Color& leaves) {
  SetColor(cr, Hex(0x3a2818));
  cairo_rectangle(cr, x - height * 0.025, baseY - height * 0.15, height * 0.05, height * 0.15);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    const double t = double(i) / 4;
    // Tiers go from the bottom up, each over the one below. For a height of 100 the lowest runs
    // from 12 to 57 above baseY with a half width of 26, the top one from 27 to 70.5 with 11.
    const double y0 = baseY - height * (0.12 + 0.2 * t), y1 = baseY - height * (0.45 + 0.18 * t + 0.12);
    const double half = height * (0.26 - 0.05 * i);
    LinearSource(cr, x - half, 0, x + half, 0,
                 {{0, leaves.Lighter(0.1)}, {0.5, leaves}, {1, leaves.Darker(0.45)}});
    cairo_move_to(cr, x - half, y0);
    cairo_curve_to(cr, x - half * 0.4, y0 - 4, x + half * 0.4, y0 - 4, x + half, y0);
    cairo_line_to(cr, x, std::min(y1, y0 - height * 0.25));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void Water(cairo_t* cr, double x, double y, double w, double h, const Color& deep, const Color& light,
           uint32_t seed) {
  LinearSource(cr, 0, y, 0, y + h, {{0, light}, {1, deep}});
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // One glint per 900 square units, so 300x90 gets 30. Squaring t crowds them towards the top, the
  // far edge: t = 0.5 lands a quarter of the way down, with alpha 0.15 and line width 1.3. The
  // clip trims those that run past the right side.
  for (int i = 0; i < int(w * h / 900); ++i) {
    const double t = Hash01(i, 0, seed);
    const double py = y + h * t * t;
    const double px = x + w * Hash01(i, 1, seed);
    const double len = 6 + 30 * t * Hash01(i, 2, seed);
    SetColor(cr, Color{1, 1, 1, 0.08 + 0.14 * (1 - t)});
    cairo_set_line_width(cr, 0.6 + 1.4 * t);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + len, py);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void LeafyPlant(cairo_t* cr, double x, double y, double size, uint32_t seed, const Color& leaf) {
  const int leaves = 11;
  for (int i = 0; i < leaves; ++i) {
    const double a = -kPi / 2 + (Hash01(i, 0, seed) - 0.5) * 2.4;
    const double len = size * (0.55 + 0.45 * Hash01(i, 1, seed));
    const double tipX = x + len * std::cos(a), tipY = y + len * std::sin(a) * 0.9;
    const double bend = (Hash01(i, 2, seed) - 0.5) * size * 0.3;
    const double wdt = size * 0.16;
    // The normal to the leaf's direction. Both edges share root and tip and are pushed apart by
    // wdt at their control points, of which a cubic curve reaches three quarters: at size 100, wdt
    // is 16 and the leaf about 24 wide.
    const double nx = -std::sin(a), ny = std::cos(a);
    const Color c = Mix(leaf.Darker(0.35), leaf.Lighter(0.2), Hash01(i, 3, seed));
    auto shape = [=](cairo_t* c2) {
      cairo_move_to(c2, x, y);
      cairo_curve_to(c2, x + (tipX - x) * 0.3 + nx * wdt, y + (tipY - y) * 0.3 + ny * wdt + bend * 0.3,
                     x + (tipX - x) * 0.8 + nx * wdt, y + (tipY - y) * 0.8 + ny * wdt + bend, tipX,
                     tipY + bend);
      cairo_curve_to(c2, x + (tipX - x) * 0.8 - nx * wdt, y + (tipY - y) * 0.8 - ny * wdt + bend,
                     x + (tipX - x) * 0.3 - nx * wdt, y + (tipY - y) * 0.3 - ny * wdt + bend * 0.3, x, y);
      cairo_close_path(c2);
    };
    cairo_new_path(cr);
    shape(cr);
    LinearSource(cr, x + nx * wdt, y + ny * wdt, x - nx * wdt, y - ny * wdt,
                 {{0, c.Lighter(0.2)}, {1, c.Darker(0.3)}});
    cairo_fill(cr);
    SetColor(cr, c.Lighter(0.4).WithAlpha(0.6));
    cairo_set_line_width(cr, std::max(0.6, size * 0.012));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + (tipX - x) * 0.3, y + (tipY - y) * 0.3 + bend * 0.3, x + (tipX - x) * 0.8,
                   y + (tipY - y) * 0.8 + bend, tipX, tipY + bend);
    cairo_stroke(cr);
  }
}

void Grass(cairo_t* cr, double x0, double x1, double y, double height, uint32_t seed, const Color& c) {
  // One blade per 2.5 units, so 40 over a width of 100; an x1 at or below x0 gives none.
  const int blades = int((x1 - x0) / 2.5);
  for (int i = 0; i < blades; ++i) {
    const double x = x0 + (x1 - x0) * Hash01(i, 0, seed);
    const double hgt = height * (0.4 + 0.6 * Hash01(i, 1, seed));
    const double lean = (Hash01(i, 2, seed) - 0.5) * height * 0.6;
    SetColor(cr, Mix(c.Darker(0.3), c.Lighter(0.25), Hash01(i, 3, seed)));
    cairo_move_to(cr, x - 1.2, y);
    cairo_curve_to(cr, x, y - hgt * 0.5, x + lean * 0.5, y - hgt * 0.8, x + lean, y - hgt);
    cairo_curve_to(cr, x + lean * 0.5 + 1, y - hgt * 0.8, x + 1.5, y - hgt * 0.5, x + 1.2, y);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void Books(cairo_t* cr, double x0, double x1, double shelfY, double maxHeight, uint32_t seed) {
  static const uint32_t palette[] = {0x7a1e1e, 0x1e3a5a, 0x2a5a32, 0x5a3a1a, 0x6a4a1a, 0x3a2a4a,
                                     0x8a6a2a, 0x1a2a2a, 0x9a3a1a, 0x4a5a6a, 0x6a1a3a, 0x2a4a4a};
  double x = x0;
  int i = 0;
  // Stops with 6 units or less to spare, so the last book, cut to the space left, is wider than 6
  // and the title block's bw - 4 stays positive.
  while (x < x1 - 6) {
    const double bw = std::min(x1 - x, 9.0 + 14 * Hash01(i, 0, seed));
    const double bh = maxHeight * (0.72 + 0.28 * Hash01(i, 1, seed));
    const Color c = Hex(palette[int(Hash01(i, 2, seed) * 12) % 12]);
    // A leaning book turns about its bottom right corner, and its top moves right by sin(0.28),
    // about 0.276 of its height. The 0.3 kept free here and added to x below covers that: 55 of 60
    // units for a height of 200.
    const bool lean = Hash01(i, 3, seed) > 0.93 && x + bw + bh * 0.3 < x1;
    cairo_save(cr);
    if (lean) {
      cairo_translate(cr, x + bw, shelfY);
      cairo_rotate(cr, 0.28);
      cairo_translate(cr, -(x + bw), -shelfY);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, x, shelfY - bh, bw, bh);
    CylinderSource(cr, x, x + bw, c);
    cairo_fill(cr);
    // gilt bands and a title block
    MetalSource(cr, Metal::Gold, x, shelfY - bh, x + bw, shelfY - bh + 10);
    for (double f : {0.1, 0.16, 0.86}) {
      cairo_rectangle(cr, x + 1, shelfY - bh + bh * f, bw - 2, 1.4);
      cairo_fill(cr);
    }
    if (Hash01(i, 4, seed) > 0.4) {
      SetColor(cr, c.Darker(0.45));
      cairo_rectangle(cr, x + 2, shelfY - bh + bh * 0.3, bw - 4, bh * 0.18);
      cairo_fill(cr);
    }
    SetColor(cr, Color{0, 0, 0, 0.45});
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, x + 0.4, shelfY - bh + 0.4, bw - 0.8, bh - 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    x += bw + (lean ? bh * 0.3 : 0.6) + (Hash01(i, 5, seed) > 0.9 ? 8 : 0);
    ++i;
  }
  // the shelf above casts a shadow on the book tops
  LinearSource(cr, 0, shelfY - maxHeight - 4, 0, shelfY - maxHeight * 0.6,
               {{0, Color{0, 0, 0, 0.55}}, {1, Color{0, 0, 0, 0}}});
  cairo_rectangle(cr, x0, shelfY - maxHeight - 4, x1 - x0, maxHeight * 0.45);
  cairo_fill(cr);
}

void PlankFloor(cairo_t* cr, double w, double h, double top, double vpX, double vpY, const Color& light,
                const Color& dark, uint32_t seed) {
  LinearSource(cr, 0, top, 0, h, {{0, dark}, {1, Mix(dark, light, 0.7)}});
  cairo_rectangle(cr, 0, top, w, h - top);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, top, w, h - top);
  cairo_clip(cr);
  // boards: lines from the vanishing point, each board a slightly different tone
  const int boards = 26;
  // At y = h this gives bx, at vpY it gives vpX. For 1024x768 the boards are 86.6 wide at the
  // bottom and, with vpY = 300, half that at y = 534. bx runs from -0.6w to 1.6w so that the
  // converging boards reach further out at the top. vpY has to lie above top: equal to h it
  // divides by zero, and within the floor the boards would cross.
  auto xAt = [=](int i, double y) {
    const double bx = -w * 0.6 + (w * 2.2) * double(i) / boards;
    return vpX + (bx - vpX) * (y - vpY) / (h - vpY);
  };
  for (int i = 0; i < boards; ++i) {
    const double k = Hash01(i, 0, seed);
    SetColor(cr, (k > 0.5 ? Color{1, 1, 1, 0.05 * k} : Color{0, 0, 0, 0.12 * (1 - k)}));
    cairo_move_to(cr, xAt(i, top), top);
    cairo_line_to(cr, xAt(i + 1, top), top);
    cairo_line_to(cr, xAt(i + 1, h), h);
    cairo_line_to(cr, xAt(i, h), h);
    cairo_close_path(cr);
    cairo_fill(cr);
    // grain streaks along the board
    for (int g = 0; g < 4; ++g) {
      const double f = (g + 0.5) / 4;
      SetColor(cr, Color{0, 0, 0, 0.06});
      cairo_set_line_width(cr, 0.8);
      cairo_move_to(cr, xAt(i, top) + (xAt(i + 1, top) - xAt(i, top)) * f, top);
      cairo_line_to(cr, xAt(i, h) + (xAt(i + 1, h) - xAt(i, h)) * f, h);
      cairo_stroke(cr);
    }
    // Only the left seam is drawn, since the right one is the next board's left; drawn here it
    // would be tinted by that board's tone.
    SetColor(cr, Color{0, 0, 0, 0.5});
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, xAt(i, top), top);
    cairo_line_to(cr, xAt(i, h), h);
    cairo_stroke(cr);
    // board ends, staggered; rows get further apart towards the viewer
    for (int row = 0; row < 7; ++row) {
      // The power pulls the rows towards top: 0.5 becomes 0.29. The hash moves each end within its
      // own seventh, so a board's ends keep their order.
      const double t0 = std::pow((row + Hash01(i, row + 1, seed)) / 7.0, 1.8);
      const double y = top + (h - top) * t0;
      SetColor(cr, Color{0, 0, 0, 0.4});
      cairo_set_line_width(cr, 1 + t0);
      cairo_move_to(cr, xAt(i, y), y);
      cairo_line_to(cr, xAt(i + 1, y), y);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void LightBeam(cairo_t* cr, const double q[8], double alpha) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  // The corners go round the shape: q[0..3] is the bright edge and q[4..7] the far one, where the
  // light fades to nothing. The gradient joins the middles of the two.
  LinearSource(cr, (q[0] + q[2]) / 2, (q[1] + q[3]) / 2, (q[4] + q[6]) / 2, (q[5] + q[7]) / 2,
               {{0, Color{1, 0.93, 0.75, alpha}}, {1, Color{1, 0.9, 0.7, 0}}});
  auto beam = [q](cairo_t* c) {
    cairo_move_to(c, q[0], q[1]);
    cairo_line_to(c, q[2], q[3]);
    cairo_line_to(c, q[4], q[5]);
    cairo_line_to(c, q[6], q[7]);
    cairo_close_path(c);
  };
  // soft edges: the beam is blurred before it is added
  cairo_push_group(cr);
  cairo_new_path(cr);
  beam(cr);
  cairo_fill(cr);
  cairo_pattern_t* group = cairo_pop_group(cr);
  cairo_surface_t* surface = nullptr;
  // The surface is borrowed from the group pattern, so only the pattern is destroyed. On a surface
  // that is not an image the beam is still added, with sharp edges.
  if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS &&
      cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE)
    BlurSurface(surface, 10);
  cairo_set_source(cr, group);
  cairo_paint(cr);
  cairo_pattern_destroy(group);
  cairo_restore(cr);
}

void Curtain(cairo_t* cr, double x0, double x1, double y0, double y1, const Color& c, bool tiedLeft) {
  const double w = x1 - x0;
  // gathered at the tie a third of the way down, flaring below
  const double tieY = y0 + (y1 - y0) * 0.55;
  // The tie lies 0.35 of the width in from the outer edge. A curtain 200 wide from y 100 to 500
  // narrows to 70 at y 320 and widens to 170 at the bottom.
  const double tieX = tiedLeft ? x0 + w * 0.35 : x1 - w * 0.35;
  auto shape = [=](cairo_t* c2) {
    if (tiedLeft) {
      cairo_move_to(c2, x0, y0);
      cairo_line_to(c2, x1, y0);
      cairo_curve_to(c2, x1 - w * 0.2, y0 + (tieY - y0) * 0.6, tieX + 8, tieY - 30, tieX, tieY);
      cairo_curve_to(c2, tieX + 10, tieY + 40, x0 + w * 0.9, y1 - 40, x0 + w * 0.85, y1);
      cairo_line_to(c2, x0, y1);
    } else {
      cairo_move_to(c2, x1, y0);
      cairo_line_to(c2, x0, y0);
      cairo_curve_to(c2, x0 + w * 0.2, y0 + (tieY - y0) * 0.6, tieX - 8, tieY - 30, tieX, tieY);
      cairo_curve_to(c2, tieX - 10, tieY + 40, x1 - w * 0.9, y1 - 40, x1 - w * 0.85, y1);
      cairo_line_to(c2, x1, y1);
    }
    cairo_close_path(c2);
  };
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  // One sine wave per fold, sampled at quarter waves: k runs 0.5, 1, 0.5, 0. A width of 200 gives
  // 7 folds and 29 stops; narrow curtains keep 3. The rgb stops leave out c.a, so the cloth is
  // opaque.
  const int folds = std::max(3, int(w / 26));
  for (int i = 0; i <= folds * 4; ++i) {
    const double t = double(i) / (folds * 4);
    const double k = 0.5 + 0.5 * std::sin(t * folds * 2 * kPi);
    const Color s = Mix(c.Darker(0.55), c.Lighter(0.18), k);
    cairo_pattern_add_color_stop_rgb(p, t, s.r, s.g, s.b);
  }
  cairo_new_path(cr);
  shape(cr);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  RimLight(cr, shape, -6, -6, 8, Color{0, 0, 0, 0.4});
  // the tie-back cord
  MetalSource(cr, Metal::Gold, tieX - 12, tieY - 6, tieX + 12, tieY + 6);
  cairo_set_line_width(cr, 5);
  // Both control points lie 6 below the tie, so the cord sags into the gathered cloth and ends 8
  // units past it.
  cairo_move_to(cr, tiedLeft ? x0 : x1, tieY - 6);
  cairo_curve_to(cr, tieX, tieY + 6, tieX, tieY + 6, tieX + (tiedLeft ? 8 : -8), tieY);
  cairo_stroke(cr);
  SphereSource(cr, tieX, tieY + 14, 6, MetalColor(Metal::Gold));
  cairo_arc(cr, tieX, tieY + 14, 6, 0, 2 * kPi);
  cairo_fill(cr);
}

}  // namespace art::scenery
