// Object painters. Things of nature: the apple, the pear, the mushroom, the acorn, the leaf, the flower, the
// feather, the shell and the butterfly.
#include <cmath>

#include "art/ObjectPainters.h"

namespace art::objects {

namespace {
// Paints plants and animal forms on a cairo context. Smooth bodies are closed Bezier outlines,
// while the leaf and the shell are computed from angles and radii and the feather is built from
// many single strokes. Surface texture is drawn generously and cut to shape by a clip, and
// modelling, outline and highlight usually follow once the clip has been dropped. Irregular detail
// comes from Hash01, called with the loop index and fixed numbers. The functions share no state
// apart from kPi and whatever they leave set on the context.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Surface colour goes on before Model so that the shading darkens the streaks too. The dimple
// comes after it, and the stem after the dimple, so the stem seems to grow out of the hollow.
void Apple(cairo_t* cr) {
  auto apple = [](cairo_t* c) {
    // The outline is a mirror image about x = 45: each x on the right has a partner, and the two
    // add up to 90, such as 87 and 3. An edit on one side needs its partner changed as well.
    cairo_move_to(c, 45, 24);
    cairo_curve_to(c, 56, 14, 86, 12, 87, 44);
    cairo_curve_to(c, 88, 72, 72, 96, 58, 94);
    cairo_curve_to(c, 52, 93, 49, 90, 45, 91);
    cairo_curve_to(c, 41, 90, 38, 93, 32, 94);
    cairo_curve_to(c, 18, 96, 2, 72, 3, 44);
    cairo_curve_to(c, 4, 12, 34, 14, 45, 24);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  apple(cr);
  SphereSource(cr, 42, 56, 48, Hex(0xc3242a));
  cairo_fill(cr);
  // yellow-green streaks near the top and a soft blush
  cairo_save(cr);
  cairo_new_path(cr);
  apple(cr);
  cairo_clip(cr);
  // Both stops have the same colour and only the opacity falls to 0, so the patch fades out
  // without an edge.
  RadialSource(cr, 60, 30, 0, 60, 30, 30, {{0, Hex(0xe0c040, 0.45)}, {1, Hex(0xe0c040, 0)}});
  cairo_paint(cr);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 14; ++i) {
    const double x = 12 + i * 5.4;
    SetColor(cr, Hex(0xf0d070, 0.12 + 0.12 * Hash01(i, 0, 21)));
    cairo_move_to(cr, x, 30);
    // The streaks bow away from the middle like lines of longitude. At x = 12 the control points
    // move out to 5.4, while close to x = 45 the line is nearly straight.
    cairo_curve_to(cr, x + (x - 45) * 0.2, 50, x + (x - 45) * 0.2, 70, x, 88);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Model(cr, apple, 1, 0.35, 0.35);
  Outline(cr, apple, Hex(0x4a0808, 0.6), 1);
  Highlight(cr, 28, 38, 8, 10, 0.7);
  // the dimple, stem and leaf
  RadialSource(cr, 45, 25, 0, 45, 25, 7, {{0, Hex(0x5a1808, 0.6)}, {1, Hex(0x5a1808, 0)}});
  cairo_arc(cr, 45, 25, 7, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, Hex(0x4a2a10));
  cairo_set_line_width(cr, 2.6);
  cairo_move_to(cr, 45, 26);
  cairo_curve_to(cr, 45, 18, 47, 10, 51, 5);
  cairo_stroke(cr);
  auto leaf = [](cairo_t* c) {
    // The leaf starts at (48, 13), close beside the stem's curve, so the two look joined.
    cairo_move_to(c, 48, 13);
    cairo_curve_to(c, 56, 2, 70, 2, 78, 8);
    cairo_curve_to(c, 70, 16, 56, 18, 48, 13);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  leaf(cr);
  LinearSource(cr, 50, 4, 70, 16, {{0, Hex(0x8cc44a)}, {1, Hex(0x2f6b1e)}});
  cairo_fill(cr);
  Outline(cr, leaf, Hex(0x1e3a10, 0.6), 0.7);
  SetColor(cr, Hex(0xcde8a0, 0.7));
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, 49, 13);
  cairo_curve_to(cr, 58, 9, 68, 8, 77, 8);
  cairo_stroke(cr);
}

// Body first, then blush and speckles inside a clip, then shading, and the stem last, starting
// just inside the top edge.
void Pear(cairo_t* cr) {
  auto pear = [](cairo_t* c) {
    // Symmetric about x = 40, with partners adding up to 80. The control points next to (40, 16)
    // and (40, 97) are level with them, which keeps top and bottom round instead of pointed.
    cairo_move_to(c, 40, 16);
    cairo_curve_to(c, 50, 16, 53, 30, 56, 42);
    cairo_curve_to(c, 60, 54, 78, 60, 77, 78);
    cairo_curve_to(c, 76, 94, 58, 97, 40, 97);
    cairo_curve_to(c, 22, 97, 4, 94, 3, 78);
    cairo_curve_to(c, 2, 60, 20, 54, 24, 42);
    cairo_curve_to(c, 27, 30, 30, 16, 40, 16);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  pear(cr);
  SphereSource(cr, 36, 70, 44, Hex(0xb9c23c));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  pear(cr);
  cairo_clip(cr);
  RadialSource(cr, 66, 74, 0, 66, 74, 26, {{0, Hex(0xc8502a, 0.4)}, {1, Hex(0xc8502a, 0)}});
  cairo_paint(cr);
  for (int i = 0; i < 70; ++i) {
    // Different second arguments to Hash01 keep x, y and dot size from following one another.
    // Where it gives 0.5 for both, the dot lands at (41, 58). The area is wider than the neck, and
    // the clip drops what falls beside it.
    const double x = 6 + 70 * Hash01(i, 1, 31), y = 20 + 76 * Hash01(i, 2, 31);
    SetColor(cr, Hex(0x6a5a20, 0.35));
    cairo_arc(cr, x, y, 0.45 + 0.4 * Hash01(i, 3, 31), 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  Model(cr, pear, 1, 0.35, 0.35);
  Outline(cr, pear, Hex(0x3a3a08, 0.6), 1);
  Highlight(cr, 24, 64, 7, 10, 0.55);
  SetColor(cr, Hex(0x4a2a10));
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 40, 18);
  cairo_curve_to(cr, 40, 10, 43, 5, 48, 2);
  cairo_stroke(cr);
}

// The layers run from below upwards: stem, skirt, cap. The skirt covers the stem's cut top at y =
// 52 and the cap in turn covers the upper part of the skirt.
void Mushroom(cairo_t* cr) {
  auto stem = [](cairo_t* c) {
    cairo_move_to(c, 34, 52);
    cairo_curve_to(c, 33, 70, 28, 84, 28, 92);
    cairo_curve_to(c, 36, 97, 56, 97, 63, 92);
    cairo_curve_to(c, 62, 84, 57, 70, 56, 52);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  stem(cr);
  CylinderSource(cr, 28, 63, Hex(0xf2ead6));
  cairo_fill(cr);
  Model(cr, stem, 0.7, 0.3, 0.3);
  Outline(cr, stem, Hex(0x6a5a40, 0.5), 0.8);
  // the skirt under the cap
  cairo_new_path(cr);
  Ellipse(cr, 45, 53, 37, 7);
  LinearSource(cr, 0, 46, 0, 60, {{0, Hex(0xa88e68)}, {1, Hex(0xe8dcc0)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x7a6446, 0.5));
  cairo_set_line_width(cr, 0.5);
  for (int i = 0; i < 30; ++i) {
    // The angles run from 9 to 171 degrees, which with y downwards is the lower, visible half of
    // the ellipse. The lines fan out from a small inner ellipse to just inside the skirt's edge.
    const double a = kPi * (0.05 + 0.9 * double(i) / 29);
    cairo_move_to(cr, 45 + 10 * std::cos(a), 54 + 2 * std::sin(a));
    cairo_line_to(cr, 45 + 36 * std::cos(a), 53 + 6.5 * std::sin(a));
  }
  cairo_stroke(cr);
  auto cap = [](cairo_t* c) {
    cairo_move_to(c, 5, 52);
    cairo_curve_to(c, 3, 22, 26, 6, 45, 6);
    cairo_curve_to(c, 64, 6, 87, 22, 85, 52);
    // The control points at y = 46 arch the lower edge upwards to 47.5 in the middle, so the gills
    // can be seen below it.
    cairo_curve_to(c, 70, 46, 20, 46, 5, 52);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  cap(cr);
  SphereSource(cr, 42, 34, 46, Hex(0xc8221c));
  cairo_fill(cr);
  // white spots, squashed where the dome turns away
  cairo_save(cr);
  cairo_new_path(cr);
  cap(cr);
  cairo_clip(cr);
  const double spots[][3] = {{45, 15, 5}, {26, 24, 4.5}, {64, 24, 5},   {14, 40, 3.5}, {77, 40, 3.5},
                             {40, 33, 4}, {56, 38, 3.2}, {32, 43, 2.6}, {62, 10, 2.4}, {28, 11, 2.2}};
  for (const auto& s : spots) {
    // Narrows a spot by its distance from the middle line: 1 at x = 45, but about 0.48 at x = 14,
    // where a size of 3.5 becomes 1.7 wide and 2.6 high. The cap reaches only 40 from the middle,
    // so the factor stays positive.
    const double squash = 1.0 - std::abs(s[0] - 45) / 60.0;
    cairo_new_path(cr);
    Ellipse(cr, s[0], s[1], s[2] * squash, s[2] * 0.75);
    RadialSource(cr, s[0] - 1, s[1] - 1, 0, s[0], s[1], s[2], {{0, Hex(0xffffff)}, {1, Hex(0xe8dcd0)}});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  Model(cr, cap, 1, 0.4, 0.4);
  Outline(cr, cap, Hex(0x4a0808, 0.6), 0.9);
  Highlight(cr, 30, 18, 10, 6, 0.4);
}

// The nut is finished before the cap is begun, because the cap's lower edge hangs over the nut's
// straight top at y = 44.
void Acorn(cairo_t* cr) {
  auto nut = [](cairo_t* c) {
    cairo_move_to(c, 10, 44);
    cairo_curve_to(c, 8, 70, 24, 88, 35, 96);
    cairo_curve_to(c, 46, 88, 62, 70, 60, 44);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  nut(cr);
  SphereSource(cr, 32, 58, 36, Hex(0xb07a30));
  cairo_fill(cr);
  Model(cr, nut, 1, 0.4, 0.4);
  Outline(cr, nut, Hex(0x3a2008, 0.6), 0.9);
  Highlight(cr, 24, 58, 4, 12, 0.6);
  SetColor(cr, Hex(0x4a2a10));
  cairo_new_path(cr);
  cairo_arc(cr, 35, 95, 1.5, 0, 2 * kPi);
  cairo_fill(cr);
  auto cap = [](cairo_t* c) {
    cairo_move_to(c, 4, 48);
    cairo_curve_to(c, 2, 28, 18, 18, 35, 18);
    cairo_curve_to(c, 52, 18, 68, 28, 66, 48);
    cairo_curve_to(c, 50, 52, 20, 52, 4, 48);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  cap(cr);
  RadialSource(cr, 26, 26, 0, 35, 34, 36, {{0, Hex(0xa08458)}, {0.7, Hex(0x6a4e2a)}, {1, Hex(0x3a2812)}});
  cairo_fill(cr);
  // the cap's scales
  cairo_save(cr);
  cairo_new_path(cr);
  cap(cr);
  cairo_clip(cr);
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i < 14; ++i) {
      // Odd rows move half a step to the right, so the scales overlap like roof tiles: row 0
      // starts at x = 2 and row 1 at 4.5. The grid is wider than the cap and the clip trims it.
      const double x = 2 + i * 5 + (row % 2) * 2.5, y = 22 + row * 5;
      SetColor(cr, Hex(0x2a1808, 0.5));
      cairo_set_line_width(cr, 0.7);
      cairo_new_path(cr);
      // The dark arc is the lower edge of a scale. The lighter one below, smaller and a unit
      // higher, runs over the top, and together they make the scale look raised.
      cairo_arc(cr, x, y, 3, 0.1 * kPi, 0.9 * kPi);
      cairo_stroke(cr);
      SetColor(cr, Hex(0xd0b080, 0.35));
      cairo_new_path(cr);
      cairo_arc(cr, x, y - 1, 2.4, 1.15 * kPi, 1.85 * kPi);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
  Model(cr, cap, 0.8, 0.3, 0.35);
  Outline(cr, cap, Hex(0x2a1808, 0.7), 0.9);
  SetColor(cr, Hex(0x4a3018));
  cairo_set_line_width(cr, 3);
  // Starts two units inside the cap, whose top is at y = 18, so no gap shows at the joint.
  cairo_move_to(cr, 35, 20);
  cairo_curve_to(cr, 35, 12, 37, 8, 40, 4);
  cairo_stroke(cr);
}

// The outline is polar: radius gives the distance from (cx, cy) for an angle, and the veins ask
// the same function, so they end at the tips of the lobes even when its numbers change.
void Leaf(cairo_t* cr) {
  const double cx = 50, cy = 58;
  auto radius = [](double a) {
    // five pointed lobes, the lower two shorter, with small teeth
    const double lobe = std::pow(std::abs(std::cos(2.5 * (a + kPi / 2))), 0.7);
    const double lower = std::sin(a) > 0 ? 1.0 - 0.55 * std::sin(a) : 1.0;
    // At the top the lobe term is 1 and the teeth are 0, so the radius is 46. Between lobes it
    // falls to about 16. The factor 34 must stay a whole number, or the teeth would not meet where
    // the outline closes.
    return (16 + 30 * lobe) * lower + 1.6 * std::sin(a * 34);
  };
  auto leaf = [&](cairo_t* c) {
    // Steps of one degree give about ten points to a tooth. The last step returns to the starting
    // angle and closes the ring.
    for (int i = 0; i <= 360; ++i) {
      const double a = -kPi / 2 + 2 * kPi * double(i) / 360;
      const double r = radius(a);
      if (i == 0)
        cairo_move_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
      else
        cairo_line_to(c, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(c);
  };
  SetColor(cr, Hex(0x6a3010));
  cairo_set_line_width(cr, 2.2);
  // The stalk starts at the leaf's centre and is painted before the blade, which hides its upper
  // part.
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx + 1, cy + 20, cx - 2, cy + 30, cx - 6, cy + 38);
  cairo_stroke(cr);
  cairo_new_path(cr);
  leaf(cr);
  RadialSource(cr, cx - 10, cy - 14, 0, cx, cy, 48,
               {{0, Hex(0xf6c03a)}, {0.45, Hex(0xe8701e)}, {0.85, Hex(0xc0301a)}, {1, Hex(0x8a1c10)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  leaf(cr);
  cairo_clip(cr);
  SetColor(cr, Hex(0xfbe09a, 0.75));
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + double(i) * 2 * kPi / 5;
    const double r = radius(a);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, cx, cy + 6);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    // The main vein is stroked before the width changes, because cairo applies the line width in
    // force at the stroke, not when the path was built.
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    // Gives four pairs of side veins, at 0.3, 0.48, 0.66 and 0.84 of the lobe's length. They are 9
    // long and lean about 34 degrees to either side, towards the tip.
    for (double t = 0.3; t < 0.9; t += 0.18) {
      const double bx = cx + r * t * std::cos(a), by = cy + r * t * std::sin(a);
      for (double s : {-0.6, 0.6}) {
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + 9 * std::cos(a + s), by + 9 * std::sin(a + s));
      }
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Model(cr, leaf, 0.6, 0.35, 0.3);
  Outline(cr, leaf, Hex(0x5a1808, 0.6), 0.8);
}

// Stem and leaves first, then the petals over the top of the stem, then the heart over the inner
// ends of the petals.
void Flower(cairo_t* cr) {
  const double cx = 35, cy = 30;
  // stem and leaves
  SetColor(cr, Hex(0x3a7a2a));
  cairo_set_line_width(cr, 2.6);
  cairo_move_to(cr, cx, cy + 8);
  cairo_curve_to(cr, cx + 4, cy + 30, cx - 4, cy + 50, cx, 98);
  cairo_stroke(cr);
  for (int s : {-1, 1}) {
    const double y = s < 0 ? 66.0 : 78.0;
    auto leaf = [=](cairo_t* c) {
      cairo_move_to(c, cx, y);
      // Multiplying the offsets by s mirrors the leaf, so one outline serves both sides. They
      // start at different heights, 66 on the left and 78 on the right.
      cairo_curve_to(c, cx + s * 10, y - 14, cx + s * 22, y - 14, cx + s * 28, y - 20);
      cairo_curve_to(c, cx + s * 22, y - 4, cx + s * 12, y + 2, cx, y);
      cairo_close_path(c);
    };
    cairo_new_path(cr);
    leaf(cr);
    LinearSource(cr, cx, y, cx + s * 28, y - 20, {{0, Hex(0x2f6b1e)}, {1, Hex(0x8cc44a)}});
    cairo_fill(cr);
    Outline(cr, leaf, Hex(0x1e3a10, 0.5), 0.6);
  }
  // petals round a golden heart
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i < 14; ++i) {
      // Petals stand about 25.7 degrees apart. The second ring is turned by half of that and
      // painted later, so it lies over the gaps of the first.
      const double a = double(i) * 2 * kPi / 14 + ring * kPi / 14;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, a);
      auto petal = [](cairo_t* c) {
        cairo_move_to(c, 0, -3);
        cairo_curve_to(c, 5, -8, 6, -22, 0, -27);
        cairo_curve_to(c, -6, -22, -5, -8, 0, -3);
        cairo_close_path(c);
      };
      cairo_new_path(cr);
      petal(cr);
      // Set in the petal's turned frame, so the shade runs from base to tip in whichever direction
      // the petal points. The lower ring has the darker base.
      LinearSource(cr, 0, 0, 0, -27,
                   {{0, Hex(ring == 0 ? 0xd8d0e0 : 0xe8e2ee)}, {0.5, Hex(0xffffff)}, {1, Hex(0xf4f0f8)}});
      cairo_fill(cr);
      Outline(cr, petal, Hex(0x8a8498, 0.5), 0.5);
      cairo_restore(cr);
    }
  auto heart = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, 8, 0, 2 * kPi);
  };
  cairo_new_path(cr);
  heart(cr);
  SphereSource(cr, cx, cy, 8, Hex(0xe8a81a));
  cairo_fill(cr);
  SetColor(cr, Hex(0x8a5a08, 0.6));
  for (int i = 0; i < 24; ++i) {
    // Turning 2.4 radians, about 137.5 degrees, for each seed avoids visible spokes, and the
    // square root spreads them evenly over the area. Seed 6 lies 3.25 from the centre and the last
    // about 6.4, inside the heart's radius of 8.
    const double a = i * 2.4, r = 6.5 * std::sqrt(double(i) / 24);
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 0.6, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// The fronds lie at the back, the eye is built over them from its largest oval to its smallest,
// and the shaft is drawn last.
void Feather(cairo_t* cr) {
  const double cx = 30;
  // loose fronds on both sides of the shaft, longer towards the eye
  cairo_set_line_width(cr, 0.55);
  for (int i = 0; i < 90; ++i) {
    const double t = double(i) / 90;
    const double y = 96 - t * 88;
    const double sx = cx + 2 * std::sin(t * 2);
    // The length swells from 6 near the foot and shrinks again at the top. std::min holds the
    // angle at pi, because for the last few fronds 1.05 * t exceeds 1 and the sine would turn
    // negative.
    const double len = 6 + 20 * std::sin(kPi * std::min(1.0, t * 1.05)) * (0.8 + 0.3 * Hash01(i, 0, 81));
    for (int s : {-1, 1}) {
      // s is part of the hash arguments, so left and right fronds get different shades. As the
      // colour changes for every frond, each needs its own stroke.
      SetColor(cr, Mix(Hex(0x6a8a2a), Hex(0xb0a040), Hash01(i, s, 82)).WithAlpha(0.75));
      cairo_move_to(cr, sx, y);
      cairo_curve_to(cr, sx + s * len * 0.4, y - 4, sx + s * len * 0.8, y - 6, sx + s * len,
                     y - 10 + 6 * Hash01(i, s, 83));
      cairo_stroke(cr);
    }
  }
  // the eye
  const double ey = 26;
  const struct {
    double rx, ry;
    uint32_t color;
  } rings[] = {{17, 21, 0x7a8a2a}, {13, 16.5, 0xc89a30}, {10, 13, 0x2a8a7a}, {7, 9, 0x1a4a9a}};
  for (const auto& r : rings) {
    cairo_new_path(cr);
    // Smaller ovals sit lower: the outer one is centred at y = 26 and the innermost at 29.6. The
    // coloured bands are therefore wider above than below.
    Ellipse(cr, cx, ey + (21 - r.ry) * 0.3, r.rx, r.ry);
    RadialSource(cr, cx - 3, ey - 4, 0, cx, ey, r.ry, {{0, Hex(r.color).Lighter(0.3)}, {1, Hex(r.color)}});
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, cx, ey + 8);
  cairo_curve_to(cr, cx - 9, ey, cx - 5, ey - 8, cx, ey - 4);
  cairo_curve_to(cr, cx + 5, ey - 8, cx + 9, ey, cx, ey + 8);
  SetColor(cr, Hex(0x0a1a4a));
  cairo_fill(cr);
  Highlight(cr, cx - 4, ey - 6, 4, 3, 0.5);
  SetColor(cr, Hex(0xe8e0c0));
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, cx + 0.5, 99);
  // The shaft ends at y = 36, inside the innermost oval, which reaches to 38.6, and just short of
  // the dark spot above it.
  cairo_curve_to(cr, cx + 2, 70, cx + 1, 50, cx, 36);
  cairo_stroke(cr);
}

// A fan opens upwards from the hinge at (hx, hy). The outline and the ribs compute their angles
// with the same formula, which keeps the grooves on the notches of the edge.
void Shell(cairo_t* cr) {
  const double hx = 50, hy = 80;
  const int ribs = 11;
  const double a0 = kPi * 1.12, a1 = kPi * 1.88, r = 70;
  auto shell = [=](cairo_t* c) {
    cairo_move_to(c, hx, hy);
    for (int i = 0; i < ribs; ++i) {
      const double ta = a0 + (a1 - a0) * double(i) / ribs, tb = a0 + (a1 - a0) * double(i + 1) / ribs;
      const double tm = (ta + tb) / 2;
      // A rib is about 12.4 degrees wide. Its edge starts at radius 70, swells to 74 in the middle
      // and comes back to 70. The factor 0.95 flattens the fan a little. For i = 0 this line is
      // the straight left side, later it joins points that already coincide.
      cairo_line_to(c, hx + r * std::cos(ta), hy + r * std::sin(ta) * 0.95);
      cairo_curve_to(c, hx + (r + 5) * std::cos(ta + 0.02), hy + (r + 5) * std::sin(ta + 0.02) * 0.95,
                     hx + (r + 5) * std::cos(tm), hy + (r + 5) * std::sin(tm) * 0.95,
                     hx + (r + 4) * std::cos(tm), hy + (r + 4) * std::sin(tm) * 0.95);
      cairo_curve_to(c, hx + (r + 5) * std::cos(tm), hy + (r + 5) * std::sin(tm) * 0.95,
                     hx + (r + 5) * std::cos(tb - 0.02), hy + (r + 5) * std::sin(tb - 0.02) * 0.95,
                     hx + r * std::cos(tb), hy + r * std::sin(tb) * 0.95);
    }
    cairo_close_path(c);
    // the ears beside the hinge
    cairo_move_to(c, hx - 16, hy + 6);
    cairo_line_to(c, hx - 20, hy - 6);
    cairo_line_to(c, hx, hy - 8);
    cairo_line_to(c, hx + 20, hy - 6);
    cairo_line_to(c, hx + 16, hy + 6);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  shell(cr);
  RadialSource(cr, hx, hy, 0, hx, hy, r + 4, {{0, Hex(0xe0865a)}, {0.5, Hex(0xf3b48a)}, {1, Hex(0xfbe2c8)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  shell(cr);
  cairo_clip(cr);
  // ribs: each bulges, so shade one flank and light the other
  for (int i = 0; i < ribs; ++i) {
    const double ta = a0 + (a1 - a0) * double(i) / ribs, tb = a0 + (a1 - a0) * double(i + 1) / ribs;
    const double tm = (ta + tb) / 2;
    cairo_move_to(cr, hx, hy);
    // Goes out to radius 78, past the highest bulge at 74, and leaves it to the clip to end the
    // light exactly at the scalloped edge.
    cairo_line_to(cr, hx + (r + 8) * std::cos(ta), hy + (r + 8) * std::sin(ta) * 0.95);
    cairo_line_to(cr, hx + (r + 8) * std::cos(tm), hy + (r + 8) * std::sin(tm) * 0.95);
    cairo_close_path(cr);
    SetColor(cr, Color{1, 1, 1, 0.22});
    cairo_fill(cr);
    SetColor(cr, Hex(0x8a3a20, 0.55));
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + (r + 8) * std::cos(ta), hy + (r + 8) * std::sin(ta) * 0.95);
    cairo_stroke(cr);
  }
  SetColor(cr, Hex(0xa04a28, 0.3));
  cairo_set_line_width(cr, 0.6);
  // Six growth lines, from radius 18 to 63. The next would be 72, beyond the radius of the
  // notches.
  for (double rr = 18; rr < r; rr += 9) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, 1, 0.95);
    cairo_arc(cr, 0, 0, rr, a0, a1);
    // Restored before the stroke: the path keeps its flattened shape, but the pen is round again,
    // so the line has an even width.
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Model(cr, shell, 0.8, 0.4, 0.3);
  Outline(cr, shell, Hex(0x6a2a10, 0.6), 0.8);
}

// Only the left wings are described. The loop paints them, then paints them again mirrored, and
// the body goes on last to cover the strip between the wing roots at x = 48 and 52.
void Butterfly(cairo_t* cr) {
  const Color orange = Hex(0xe8791e);
  // Declared as Shape rather than auto because two lambdas have different types, and the loop
  // below needs pointers of one type to both.
  const Shape upper = [](cairo_t* c) {
    cairo_move_to(c, 48, 30);
    cairo_curve_to(c, 36, 12, 14, 2, 4, 8);
    cairo_curve_to(c, 0, 16, 6, 34, 16, 44);
    cairo_curve_to(c, 26, 48, 40, 44, 48, 38);
    cairo_close_path(c);
  };
  const Shape lower = [](cairo_t* c) {
    cairo_move_to(c, 48, 40);
    cairo_curve_to(c, 34, 44, 18, 50, 16, 62);
    cairo_curve_to(c, 14, 74, 28, 80, 38, 72);
    cairo_curve_to(c, 44, 66, 48, 56, 48, 44);
    cairo_close_path(c);
  };
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) {
      // Together with the negative scale this maps x to 100 - x, so 48 becomes 52. Gradients,
      // borders and dots are mirrored along with the wings.
      cairo_translate(cr, 100, 0);
      cairo_scale(cr, -1, 1);
    }
    // The lower wing comes first so that the upper one overlaps it.
    for (const Shape* wing : {&lower, &upper}) {
      cairo_new_path(cr);
      (*wing)(cr);
      RadialSource(cr, 44, 40, 2, 44, 40, 48,
                   {{0, orange.Lighter(0.3)}, {0.6, orange}, {1, orange.Darker(0.3)}});
      cairo_fill(cr);
      // black veins and a black border with white dots
      cairo_save(cr);
      cairo_new_path(cr);
      (*wing)(cr);
      cairo_clip(cr);
      SetColor(cr, Hex(0x1a1008));
      cairo_set_line_width(cr, 1.1);
      for (int i = 0; i < 6; ++i) {
        const double a = kPi * (0.9 + 0.14 * i) + (wing == &lower ? 0.5 : -0.1);
        cairo_move_to(cr, 48, 38);
        cairo_curve_to(cr, 40 + 10 * std::cos(a), 38 + 10 * std::sin(a), 40 + 30 * std::cos(a),
                       38 + 30 * std::sin(a), 48 + 60 * std::cos(a), 38 + 60 * std::sin(a));
      }
      cairo_stroke(cr);
      cairo_new_path(cr);
      (*wing)(cr);
      // The stroke is centred on the wing's edge and the clip removes its outer half, which leaves
      // a border 3.5 wide inside. The wing has to be traced again for it, since the vein stroke
      // used up the path.
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    SetColor(cr, Hex(0xffffff, 0.9));
    // Points placed by hand near the dark border of the left wings. They are painted after both
    // wings, so the upper one cannot cover a dot on the lower.
    const double dots[][2] = {{6, 10},  {10, 7},  {4, 17},  {7, 26},  {11, 35},
                              {16, 42}, {19, 61}, {21, 70}, {29, 76}, {15, 8}};
    for (const auto& d : dots) {
      cairo_arc(cr, d[0] + 0.8, d[1] + 0.6, 1.1, 0, 2 * kPi);
      cairo_fill(cr);
    }
    Model(cr, upper, 0.5, 0.3, 0.2);
    cairo_restore(cr);
  }
  // body and antennae
  auto body = [](cairo_t* c) {
    Ellipse(c, 50, 24, 3.5, 3.5);
    Ellipse(c, 50, 44, 3, 18);
  };
  cairo_new_path(cr);
  body(cr);
  CylinderSource(cr, 46, 54, Hex(0x2a2018));
  cairo_fill(cr);
  SetColor(cr, Hex(0x1a1008));
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, 49, 21);
  cairo_curve_to(cr, 46, 12, 42, 6, 38, 4);
  cairo_move_to(cr, 51, 21);
  cairo_curve_to(cr, 54, 12, 58, 6, 62, 4);
  cairo_stroke(cr);
  cairo_arc(cr, 38, 4, 1.4, 0, 2 * kPi);
  // The two circles are joined by a line along y = 4 that runs out and back. It encloses no area,
  // so a fill does not show it, but a stroke would.
  cairo_arc(cr, 62, 4, 1.4, 0, 2 * kPi);
  cairo_fill(cr);
}

}  // namespace art::objects
