// Object painters, first half: key to spoon.
#include <cmath>
#include <string>

#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace art::objects {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void Model(cairo_t* cr, const Shape& shape, double k, double light, double shade) {
  if (light > 0) RimLight(cr, shape, 2.2 * k, 2.2 * k, 1.8 * k, Color{1, 1, 1, light});
  if (shade > 0) RimLight(cr, shape, -3.5 * k, -3.5 * k, 3.2 * k, Color{0, 0, 0, shade});
}

void Outline(cairo_t* cr, const Shape& shape, const Color& c, double width) {
  cairo_new_path(cr);
  shape(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The key is built lying along the x axis around the origin, then moved to the middle of its box
// and turned about 31 degrees anticlockwise. The metal gradient is set inside the same transform,
// so it turns with the key.
void Key(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.55);
  auto key = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, -36, 0, 17, 0, 2 * kPi);
    cairo_close_path(c);
    // the bow's hole: a quatrefoil, wound the other way
    cairo_new_sub_path(c);
    // Four arcs of radius 5.2, centred 5 units from the middle of the bow, bulge outwards. They
    // reach 10.2 units, which leaves solid metal up to the bow's radius of 17.
    for (int i = 0; i < 4; ++i) {
      const double a = double(i) * kPi / 2;
      cairo_arc_negative(c, -36 + 5 * std::cos(a), 5 * std::sin(a), 5.2, a + kPi / 2, a - kPi / 2);
    }
    cairo_close_path(c);
    cairo_rectangle(c, -22, -5.5, 6, 11);
    cairo_rectangle(c, -14, -5.5, 4, 11);
    // The shaft starts at -20, one unit inside the bow's edge at -19, so no gap opens between
    // them. Shaft, collars and bit wind the same way as the bow and stay solid where they overlap.
    cairo_rectangle(c, -20, -3, 64, 6);
    cairo_move_to(c, 28, 2);
    cairo_line_to(c, 46, 2);
    cairo_line_to(c, 46, 21);
    cairo_line_to(c, 42, 21);
    cairo_line_to(c, 42, 15);
    cairo_line_to(c, 38, 15);
    cairo_line_to(c, 38, 21);
    cairo_line_to(c, 33, 21);
    cairo_line_to(c, 33, 11);
    cairo_line_to(c, 28, 11);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  key(cr);
  MetalSource(cr, Metal::Brass, -10, -18, 10, 18);
  cairo_fill(cr);
  Model(cr, key, 0.9, 0.55, 0.4);
  Outline(cr, key, Hex(0x3b2a10, 0.7), 0.9);
  Highlight(cr, -42, -9, 6, 3, 0.6);
  cairo_restore(cr);
}

// Painted from back to front: chain, bow, crown, case, bezel, dial, hands, glass. The chain comes
// first so that the case hides whatever runs behind it, and the case outline comes last so that it
// stays crisp over the neighbouring parts.
void PocketWatch(cairo_t* cr) {
  const double cx = 42, cy = 58;
  // the chain, trailing off to the right
  for (int i = 0; i < 14; ++i) {
    // The links follow a quadratic curve from (46, 8) to (80, 70), pulled towards (86, 6).
    // Dividing by 13 lets the fourteenth link land exactly on the end; halfway along, the curve is
    // at (74.5, 22.5).
    const double t = double(i) / 13.0;
    const double x = (1 - t) * (1 - t) * 46 + 2 * (1 - t) * t * 86 + t * t * 80;
    const double y = (1 - t) * (1 - t) * 8 + 2 * (1 - t) * t * 6 + t * t * 70;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The turn grows along the chain, from 0.6 to 1.8 radians. Even links are drawn as open ovals
    // and odd ones as short bars, as if seen edge on.
    cairo_rotate(cr, 0.6 + t * 1.2);
    MetalSource(cr, Metal::Gold, -3, -3, 3, 3);
    cairo_set_line_width(cr, 1.3);
    if (i % 2 == 0) {
      Ellipse(cr, 0, 0, 3.4, 2.0);
      cairo_stroke(cr);
    } else {
      cairo_move_to(cr, -3.4, 0);
      cairo_line_to(cr, 3.4, 0);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  // bow and crown
  cairo_set_line_width(cr, 3);
  MetalSource(cr, Metal::Gold, 34, 4, 50, 20);
  cairo_arc(cr, cx, 12, 7.5, 0, 2 * kPi);
  cairo_stroke(cr);
  auto crown = [](cairo_t* c) { RoundedRect(c, 36.5, 17, 11, 8, 2); };
  cairo_new_path(cr);
  // The crown spans y 17 to 25, so it bridges the bottom of the bow ring at 19.5 and the top of
  // the case at 21. Painting the case afterwards tucks its lower end away.
  crown(cr);
  MetalSource(cr, Metal::Gold, 36, 0, 48, 0);
  cairo_fill(cr);
  SetColor(cr, Hex(0x5a3d0a, 0.6));
  cairo_set_line_width(cr, 0.6);
  for (double x = 38; x < 47; x += 1.8) {
    cairo_move_to(cr, x, 18);
    cairo_line_to(cr, x, 24);
  }
  cairo_stroke(cr);
  auto caseShape = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, 37, 0, 2 * kPi);
  };
  cairo_new_path(cr);
  // One silhouette serves the fill, the modelling and the final outline, so a change of radius has
  // to be made in this shape and in the SphereSource call together.
  caseShape(cr);
  SphereSource(cr, cx, cy, 37, MetalColor(Metal::Gold));
  cairo_fill(cr);
  Model(cr, caseShape, 1.0, 0.5, 0.45);
  // bezel and dial
  cairo_set_line_width(cr, 2.5);
  // Light runs from lower right to upper left here, the reverse of the bow, which makes the bezel
  // read as a sloping lip rather than part of the domed case.
  MetalSource(cr, Metal::Gold, cx + 30, cy + 30, cx - 30, cy - 30);
  cairo_arc(cr, cx, cy, 31, 0, 2 * kPi);
  cairo_stroke(cr);
  RadialSource(cr, cx - 8, cy - 10, 0, cx, cy, 30,
               {{0, Hex(0xfffdf4)}, {0.8, Hex(0xf1e6cc)}, {1, Hex(0xcbb893)}});
  // The stroked bezel ends at radius 29.75, so the 29.5 dial stops just inside it.
  cairo_arc(cr, cx, cy, 29.5, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, Hex(0x2b2320));
  for (int i = 0; i < 60; ++i) {
    const double a = double(i) * kPi / 30;
    // A step is 6 degrees. Every fifth tick starts further in, at 23.5, and is drawn bolder;
    // separate strokes are needed because a path has a single line width.
    const double r0 = i % 5 == 0 ? 23.5 : 26, r1 = 27.5;
    cairo_set_line_width(cr, i % 5 == 0 ? 1.6 : 0.5);
    cairo_move_to(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a));
    cairo_line_to(cr, cx + r1 * std::sin(a), cy - r1 * std::cos(a));
    cairo_stroke(cr);
  }
  SetFont(cr, Font::Serif, 7.5);
  const char* numerals[] = {"XII", "III", "VI", "IX"};
  for (int i = 0; i < 4; ++i) {
    // Quarter turns clockwise from twelve, which is why the numerals are listed as XII, III, VI,
    // IX.
    const double a = double(i) * kPi / 2;
    TextCentered(cr, numerals[i], cx + 17.5 * std::sin(a), cy - 17.5 * std::cos(a) + 2.7);
  }
  // ten past ten
  auto hand = [&](double angle, double length, double width) {
    // A hand is modelled pointing straight up from the origin, with a tail 3 units behind the
    // pivot, and then turned. Positive angles go clockwise because y grows downwards.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -width, 3);
    cairo_line_to(cr, 0, -length);
    cairo_line_to(cr, width, 3);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x1d1a2e));
    cairo_fill(cr);
    cairo_restore(cr);
  };
  hand(-kPi / 3 - 0.08, 15, 1.8);
  // A third of pi is 60 degrees, the ten-minute mark. This longer, thinner hand is drawn over the
  // hour hand, and the gilt hub then covers the joint.
  hand(kPi / 3, 22, 1.2);
  SetColor(cr, Hex(0xb8860b));
  cairo_arc(cr, cx, cy, 2, 0, 2 * kPi);
  cairo_fill(cr);
  // the glass catches the light
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 29, 0, 2 * kPi);
  // The clip also empties the path, so the next arc starts afresh. Two arcs run in opposite senses
  // to enclose a crescent at the upper left, and the restore lifts the clip before the outline.
  cairo_clip(cr);
  LinearSource(cr, cx - 25, cy - 25, cx + 5, cy + 5,
               {{0, Color{1, 1, 1, 0.45}}, {0.5, Color{1, 1, 1, 0.1}}, {1, Color{1, 1, 1, 0}}});
  cairo_arc(cr, cx - 6, cy - 6, 26, kPi * 0.9, kPi * 1.6);
  cairo_arc_negative(cr, cx - 2, cy - 2, 24, kPi * 1.6, kPi * 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  Outline(cr, caseShape, Hex(0x4a3206, 0.6), 1);
}

// The parts go from the ground up: dish, socket, wax, wick, flame. A later part hides the open or
// flat end of the one before it, so the order matters as much as the coordinates.
void Candle(cairo_t* cr) {
  // glow first, so the candle stands in its own light
  RadialSource(cr, 30, 20, 0, 30, 20, 30,
               {{0, Hex(0xffe9a0, 0.55)}, {0.4, Hex(0xffc060, 0.18)}, {1, Hex(0xff9030, 0)}});
  // The gradient reaches zero alpha at radius 30, where the disc ends, so the glow has no visible
  // edge.
  cairo_arc(cr, 30, 20, 30, 0, 2 * kPi);
  cairo_fill(cr);
  // dish
  auto dish = [](cairo_t* c) { Ellipse(c, 30, 87, 27, 7.5); };
  cairo_new_path(cr);
  // The same ellipse two units lower, in a dark tone, shows as the thickness of the dish once the
  // brass top is painted over it.
  Ellipse(cr, 30, 89, 27, 7.5);
  SetColor(cr, Hex(0x6b4a16));
  cairo_fill(cr);
  cairo_new_path(cr);
  dish(cr);
  MetalSource(cr, Metal::Brass, 3, 80, 57, 95);
  cairo_fill(cr);
  Outline(cr, dish, Hex(0x3b2a10, 0.6), 0.8);
  cairo_new_path(cr);
  Ellipse(cr, 30, 86, 19, 4.5);
  SetColor(cr, Hex(0x7a5a20, 0.5));
  cairo_fill(cr);
  // socket
  cairo_new_path(cr);
  cairo_rectangle(cr, 19, 76, 22, 10);
  CylinderSource(cr, 19, 41, MetalColor(Metal::Brass));
  cairo_fill(cr);
  Ellipse(cr, 30, 76, 11, 2.5);
  SetColor(cr, Hex(0xe8cc80));
  cairo_fill(cr);
  // wax
  auto wax = [](cairo_t* c) {
    cairo_move_to(c, 21, 36);
    cairo_line_to(c, 21, 77);
    cairo_curve_to(c, 25, 79, 35, 79, 39, 77);
    cairo_line_to(c, 39, 36);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  wax(cr);
  CylinderSource(cr, 21, 39, Hex(0xf4ecd6));
  cairo_fill(cr);
  // drips
  auto drips = [](cairo_t* c) {
    // The drips share the wax's sides, x 21 to 39, and only their lower edge varies, with the
    // longest run ending near y 62. Shared sides keep the lighter layer from sticking out beyond
    // the candle.
    cairo_move_to(c, 21, 35);
    cairo_curve_to(c, 21, 44, 24, 48, 24.5, 52);
    cairo_curve_to(c, 25, 56, 28, 56, 28, 51);
    cairo_curve_to(c, 28, 46, 30, 42, 32, 43);
    cairo_curve_to(c, 34, 44, 34, 60, 35.5, 62);
    cairo_curve_to(c, 37, 64, 39, 60, 39, 52);
    cairo_line_to(c, 39, 35);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  drips(cr);
  CylinderSource(cr, 21, 39, Hex(0xfbf6e8));
  cairo_fill(cr);
  // Modelling the wax after the drips lays one light and shade over both layers, so they read as a
  // single body.
  Model(cr, wax, 0.7, 0.3, 0.25);
  Outline(cr, wax, Hex(0x8a7a5a, 0.5), 0.6);
  cairo_new_path(cr);
  // This ellipse closes the candle's top and covers the straight upper edges of wax and drips.
  Ellipse(cr, 30, 36, 9, 2.5);
  SetColor(cr, Hex(0xe6d8b4));
  cairo_fill(cr);
  // wick and flame
  SetColor(cr, Hex(0x221a12));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 30, 36);
  cairo_curve_to(cr, 30, 33, 31, 31, 30.5, 29);
  cairo_stroke(cr);
  auto flame = [](cairo_t* c) {
    cairo_move_to(c, 30, 5);
    cairo_curve_to(c, 33, 13, 37, 19, 36, 25);
    cairo_curve_to(c, 35, 30, 25, 30, 24, 25);
    cairo_curve_to(c, 23, 19, 27, 13, 30, 5);
    cairo_close_path(c);
  };
  // The halo has to come before the flame, or it would veil the flame's bright core.
  Glow(cr, flame, 4, Hex(0xffb040, 0.7));
  cairo_new_path(cr);
  flame(cr);
  // The inner centre lies at y 24 and the outer one at 21, so the white heart sits low in the
  // flame and the orange spreads upwards.
  RadialSource(cr, 30, 24, 0, 30, 21, 14,
               {{0, Hex(0xffffff)}, {0.3, Hex(0xfff2a0)}, {0.65, Hex(0xffb338)}, {1, Hex(0xe0501a, 0.85)}});
  cairo_fill(cr);
  Ellipse(cr, 30, 26, 2.6, 3.4);
  SetColor(cr, Hex(0x6078d0, 0.5));
  cairo_fill(cr);
}

// Pages and spine are painted first and the cover last, because its edges overlap both. Cover and
// spine share the corners (6, 48) and (87, 57); moving one without the other opens a gap.
void Book(cairo_t* cr) {
  const Color leather = Hex(0x8c1f23);
  // pages (right face) and spine (front face) under the cover
  auto pages = [](cairo_t* c) {
    cairo_move_to(c, 90, 21);
    cairo_line_to(c, 84, 55);
    cairo_line_to(c, 84, 67);
    cairo_line_to(c, 90, 33);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  pages(cr);
  LinearSource(cr, 0, 20, 0, 66, {{0, Hex(0xf7eed6)}, {1, Hex(0xcdbb92)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x9c8a64, 0.7));
  cairo_set_line_width(cr, 0.35);
  for (int i = 1; i < 9; ++i) {
    // Both ends of a line shift by the same 12 * t, so the eight sheets stay parallel to the edge
    // of the cover and split the thickness into nine equal layers.
    const double t = double(i) / 9.0;
    cairo_move_to(cr, 90, 21 + 12 * t);
    cairo_line_to(cr, 84, 55 + 12 * t);
  }
  cairo_stroke(cr);
  auto spine = [](cairo_t* c) {
    cairo_move_to(c, 6, 48);
    cairo_line_to(c, 87, 57);
    cairo_curve_to(c, 89, 62, 88, 67, 86, 70);
    cairo_line_to(c, 6, 61);
    cairo_curve_to(c, 4, 57, 4, 52, 6, 48);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  spine(cr);
  LinearSource(cr, 0, 48, 0, 70, {{0, leather.Lighter(0.2)}, {0.45, leather}, {1, leather.Darker(0.55)}});
  cairo_fill(cr);
  // gilt bands across the spine
  for (double x : {16.0, 22.0, 66.0, 72.0}) {
    // The upper edge of the spine drops 9 units over 81, and a band starts on that slope: at x 66
    // it gives 48 + 60 * 9 / 81, about 54.7.
    const double y = 48 + (x - 6) * 9 / 81;
    MetalSource(cr, Metal::Gold, x, y, x + 2, y + 12);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, x, y + 0.5);
    cairo_curve_to(cr, x - 1.5, y + 5, x - 1.5, y + 9, x, y + 13);
    cairo_stroke(cr);
  }
  Outline(cr, spine, Hex(0x2a0808, 0.7), 0.8);
  // the cover, seen from above
  auto cover = [](cairo_t* c) {
    cairo_move_to(c, 16, 10);
    cairo_line_to(c, 92, 19);
    cairo_line_to(c, 87, 57);
    cairo_line_to(c, 6, 48);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  cover(cr);
  LinearSource(cr, 10, 10, 80, 60, {{0, leather.Lighter(0.25)}, {0.5, leather}, {1, leather.Darker(0.35)}});
  cairo_fill(cr);
  Model(cr, cover, 0.8, 0.35, 0.3);
  // a gilt frame and a centre ornament on the cover
  MetalSource(cr, Metal::Gold, 20, 14, 80, 52);
  cairo_set_line_width(cr, 1.1);
  cairo_move_to(cr, 21, 15);
  cairo_line_to(cr, 85, 22.5);
  cairo_line_to(cr, 81, 52);
  cairo_line_to(cr, 13, 44.5);
  cairo_close_path(cr);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 49, 33.5);
  // The turn of 0.11 radians matches the cover's slope of 9 in 81, and the vertical squash lays
  // the star flat on it. Scaling comes last in the chain, so the squash acts along the star's own
  // axes.
  cairo_rotate(cr, 0.11);
  cairo_scale(cr, 1, 0.55);
  Star(cr, 0, 0, 13, 5, 8);
  MetalSource(cr, Metal::Gold, -10, -10, 10, 10);
  cairo_fill(cr);
  cairo_restore(cr);
  Outline(cr, cover, Hex(0x2a0808, 0.7), 0.8);
  // a ribbon marker hangs out of the pages
  SetColor(cr, Hex(0x1f4d8c));
  // Drawn after the outlines so that the ribbon hangs in front. The point at (95, 72) cuts the
  // notch between its two tails.
  cairo_move_to(cr, 86, 48);
  cairo_curve_to(cr, 90, 56, 88, 66, 92, 76);
  cairo_line_to(cr, 95, 72);
  cairo_line_to(cr, 97, 77);
  cairo_curve_to(cr, 93, 66, 94, 56, 88, 46);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The saucer lies lowest, then the handle, then the body, which hides the handle's inner side. The
// rim and the tea go on top because they close the open mouth.
void Teacup(cairo_t* cr) {
  const Color china = Hex(0xf7f4ee), blue = Hex(0x2d4f9a);
  // saucer
  auto saucer = [](cairo_t* c) { Ellipse(c, 50, 56, 47, 12); };
  cairo_new_path(cr);
  Ellipse(cr, 50, 58, 47, 12);
  SetColor(cr, Hex(0xb8b4ac));
  cairo_fill(cr);
  cairo_new_path(cr);
  saucer(cr);
  RadialSource(cr, 40, 50, 0, 50, 56, 47, {{0, china}, {0.7, Hex(0xe9e5dc)}, {1, Hex(0xc6c1b6)}});
  cairo_fill(cr);
  SetColor(cr, blue);
  cairo_set_line_width(cr, 1.4);
  Ellipse(cr, 50, 56, 42, 9.8);
  cairo_stroke(cr);
  Outline(cr, saucer, Hex(0x6f6a60, 0.5), 0.7);
  // handle, behind the body's right edge
  MetalSource(cr, Metal::Gold, 78, 24, 94, 48);
  cairo_set_line_width(cr, 0.0);
  auto handle = [](cairo_t* c) {
    cairo_new_sub_path(c);
    // The circle is drawn under a scale and the matrix is restored before anyone strokes it. The
    // path keeps its oval form, while the outline pen keeps an even width.
    cairo_save(c);
    cairo_translate(c, 83, 36);
    cairo_scale(c, 10, 9.5);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_arc_negative(c, 0, 0, 0.6, 2 * kPi, 0);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  handle(cr);
  CylinderSource(cr, 73, 94, china.Darker(0.05));
  cairo_fill(cr);
  Outline(cr, handle, Hex(0x6f6a60, 0.5), 0.7);
  auto body = [](cairo_t* c) {
    cairo_move_to(c, 19, 20);
    cairo_curve_to(c, 19, 40, 30, 54, 50, 54);
    cairo_curve_to(c, 70, 54, 81, 40, 81, 20);
    // The mouth edge sags to y 26 in the middle. The rim ellipse painted later reaches down to
    // 27.5, so this edge never shows.
    cairo_curve_to(c, 81, 28, 19, 28, 19, 20);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  body(cr);
  CylinderSource(cr, 19, 81, china);
  cairo_fill(cr);
  // a blue band of little flowers
  SetColor(cr, blue);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, 21, 29);
  cairo_curve_to(cr, 35, 37, 65, 37, 79, 29);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    // The half step centres the flowers in seven equal slots. The middle one has t = 0.5 and sits
    // at (50, 44), while the outer ones ride higher, following the curve of the band.
    const double t = (double(i) + 0.5) / 7.0;
    const double x = 24 + 52 * t, y = 39 + 7 * std::sin(t * kPi) - 2;
    Star(cr, x, y, 2.8, 1.1, 5);
    cairo_fill(cr);
  }
  Model(cr, body, 0.8, 0.5, 0.3);
  Outline(cr, body, Hex(0x6f6a60, 0.5), 0.7);
  // rim, inside and the tea
  cairo_new_path(cr);
  Ellipse(cr, 50, 20, 31, 7.5);
  SetColor(cr, Hex(0xded9cc));
  cairo_fill(cr);
  // The tea is smaller than the mouth and 1.5 units lower, which leaves a strip of the inner wall
  // showing, widest at the back.
  Ellipse(cr, 50, 21.5, 27, 5.5);
  RadialSource(cr, 44, 20, 0, 50, 22, 27, {{0, Hex(0xb0682a)}, {1, Hex(0x5e3210)}});
  cairo_fill(cr);
  Highlight(cr, 42, 20.5, 9, 1.6, 0.5);
  MetalSource(cr, Metal::Gold, 20, 14, 80, 26);
  cairo_set_line_width(cr, 1.2);
  Ellipse(cr, 50, 20, 31, 7.5);
  cairo_stroke(cr);
}

// One curve drives everything: point gives a place on the shaft, normal the direction across it
// and width how far the vane reaches there. Outline, barbs and splits are built from these three,
// so they stay in step when the curve is changed.
void Quill(cairo_t* cr) {
  // the shaft: a gentle curve from the nib (bottom left) to the tip
  auto point = [](double t, double& x, double& y) {
    // A quadratic curve from (14, 92) to (92, 6), pulled towards (40, 40). At t = 0.5 it passes
    // (46.5, 44.5).
    x = (1 - t) * (1 - t) * 14 + 2 * (1 - t) * t * 40 + t * t * 92;
    y = (1 - t) * (1 - t) * 92 + 2 * (1 - t) * t * 40 + t * t * 6;
  };
  auto normal = [&](double t, double& nx, double& ny) {
    double x0, y0, x1, y1;
    // The slope comes from two points 0.01 either side of t. At the ends the clamp makes it
    // one-sided, and the points still differ, so the length divided by is not zero.
    point(std::max(0.0, t - 0.01), x0, y0);
    point(std::min(1.0, t + 0.01), x1, y1);
    const double l = std::hypot(x1 - x0, y1 - y0);
    // With the shaft rising to the right, this vector points to the lower right of the picture.
    // That is the side on which width is asked with left set to true.
    nx = -(y1 - y0) / l;
    ny = (x1 - x0) / l;
  };
  auto width = [](double t, bool left) {
    // Below 0.22 the shaft is bare.
    if (t < 0.22) return 0.0;
    // From there u runs from 0 to 1. The vane starts about 6.5 units wide on its broad side and
    // closes to a point at the tip, where the sine reaches zero.
    const double u = (t - 0.22) / 0.78;
    // The min matters for the barbs, which ask for widths beyond t = 1: without it the sine would
    // go negative, and a fractional power of a negative number is not a number.
    return (left ? 15.0 : 9.0) * std::pow(std::sin(kPi * std::min(1.0, u * 0.92 + 0.08)), 0.6) *
           (1 - 0.25 * u);
  };
  auto vane = [&](cairo_t* c) {
    double x, y, nx, ny;
    // The outline goes up the broad side and comes back down the narrow one, 61 samples each way,
    // to make one closed shape.
    for (int i = 0; i <= 60; ++i) {
      const double t = 0.22 + 0.78 * double(i) / 60;
      point(t, x, y);
      normal(t, nx, ny);
      const double w = width(t, true);
      if (i == 0)
        cairo_move_to(c, x + nx * w, y + ny * w);
      else
        cairo_line_to(c, x + nx * w, y + ny * w);
    }
    for (int i = 60; i >= 0; --i) {
      const double t = 0.22 + 0.78 * double(i) / 60;
      point(t, x, y);
      normal(t, nx, ny);
      const double w = width(t, false);
      cairo_line_to(c, x - nx * w, y - ny * w);
    }
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  vane(cr);
  LinearSource(cr, 30, 80, 90, 10, {{0, Hex(0xd8d2c4)}, {0.5, Hex(0xf6f2ea)}, {1, Hex(0xfdfbf6)}});
  cairo_fill(cr);
  // barbs, leaning towards the tip, with a few splits
  cairo_save(cr);
  cairo_new_path(cr);
  vane(cr);
  // The barbs are drawn longer than the vane is wide, so this clip is what gives them a clean
  // edge.
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.45);
  for (int i = 0; i < 110; ++i) {
    const double t = 0.22 + 0.78 * double(i) / 110;
    double x, y, nx, ny, x2, y2;
    point(t, x, y);
    normal(t, nx, ny);
    // A barb ends at the shaft position 0.07 further on, which makes it lean towards the tip.
    // Clamping keeps the last ones from running past the end of the curve.
    point(std::min(1.0, t + 0.07), x2, y2);
    for (int side = 0; side < 2; ++side) {
      const double s = side == 0 ? 1 : -1;
      const double w = width(t + 0.07, side == 0) + 2;
      SetColor(cr, Hex(0x8c8578, 0.35 + 0.3 * Hash01(i, side, 5)));
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + s * nx * w * 0.5, y + s * ny * w * 0.5, x2 + s * nx * w * 0.8,
                     y2 + s * ny * w * 0.8, x2 + s * nx * w, y2 + s * ny * w);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  Model(cr, vane, 0.6, 0.3, 0.25);
  // splits in the vane show the light behind
  for (double t : {0.48, 0.71}) {
    double x, y, nx, ny, x2, y2;
    point(t, x, y);
    normal(t, nx, ny);
    point(t + 0.06, x2, y2);
    // This operator takes away what has been painted instead of adding to it. It must go back to
    // OVER before the shaft is drawn, or the shaft would be cut out as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_line_width(cr, 1.1);
    // The cut runs from 6 to 17 units off the shaft. The broad side is at most 15 wide, so the
    // split opens at the edge and leaves the shaft whole.
    cairo_move_to(cr, x + nx * 6, y + ny * 6);
    cairo_line_to(cr, x2 + nx * 17, y2 + ny * 17);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  // shaft and nib
  cairo_set_line_width(cr, 1.8);
  LinearSource(cr, 14, 92, 92, 6, {{0, Hex(0xc8b690)}, {1, Hex(0xfffaf0)}});
  // The shaft is stroked after the splits, so they cannot nick it. Its ends repeat those of the
  // vane's curve, (14, 92) and (92, 6).
  cairo_move_to(cr, 14, 92);
  cairo_curve_to(cr, 31.3, 57.3, 57.3, 31.3, 92, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 6, 99);
  cairo_line_to(cr, 12, 88);
  cairo_line_to(cr, 17, 92);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x1a1420));
  cairo_fill(cr);
}

// Handle and ferrule come first, then the glass, then the rim, which covers the seams of both. The
// ferrule starts about 30 units from the lens centre, under a rim that spans 26.5 to 32.
void Magnifier(cairo_t* cr) {
  const double cx = 40, cy = 40;
  // handle
  auto handle = [](cairo_t* c) {
    cairo_save(c);
    // The handle is laid out along the x axis and turned 45 degrees about (62, 62). Saving and
    // restoring inside the shape keeps this turn away from the gradient and the outline pen.
    cairo_translate(c, 62, 62);
    cairo_rotate(c, kPi / 4);
    RoundedRect(c, 6, -5.5, 40, 11, 5.5);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  handle(cr);
  // The axis runs from (70, 60) to (64, 66), at right angles to the handle, so the shading goes
  // across the wood and makes it look round.
  LinearSource(cr, 70, 60, 64, 66, {{0, Hex(0x8a4e26)}, {0.35, Hex(0xb2713a)}, {1, Hex(0x3e2010)}});
  cairo_fill(cr);
  Model(cr, handle, 0.8, 0.4, 0.35);
  Outline(cr, handle, Hex(0x2a1408, 0.6), 0.8);
  auto ferrule = [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 62, 62);
    cairo_rotate(c, kPi / 4);
    RoundedRect(c, -1, -6.5, 10, 13, 2);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  ferrule(cr);
  MetalSource(cr, Metal::Brass, 58, 66, 66, 58);
  cairo_fill(cr);
  Outline(cr, ferrule, Hex(0x3b2a10, 0.6), 0.7);
  // glass: faintly blue, bright at the top left
  RadialSource(cr, cx - 10, cy - 10, 0, cx, cy, 27,
               {{0, Color{1, 1, 1, 0.5}}, {0.5, Hex(0xcfe6f5, 0.28)}, {1, Hex(0x8fb6d0, 0.4)}});
  // Half a unit wider than the rim's opening, so no gap shows between glass and metal.
  cairo_arc(cr, cx, cy, 27, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Color{1, 1, 1, 0.65});
  // Angles from 1.05 to 1.45 pi lie at the upper left, since pi is left and 1.5 pi is up. The
  // shorter arc that follows continues the same glint.
  cairo_arc(cr, cx, cy, 20, kPi * 1.05, kPi * 1.45);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, cx, cy, 20, kPi * 1.52, kPi * 1.6);
  cairo_stroke(cr);
  // rim
  auto rim = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, 32, 0, 2 * kPi);
    cairo_close_path(c);
    cairo_new_sub_path(c);
    // Running this circle backwards cancels the winding of the outer one, which keeps the glass
    // visible through the rim.
    cairo_arc_negative(c, cx, cy, 26.5, 2 * kPi, 0);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  rim(cr);
  MetalSource(cr, Metal::Brass, cx - 30, cy - 30, cx + 30, cy + 30);
  cairo_fill(cr);
  Model(cr, rim, 0.7, 0.5, 0.4);
  Outline(cr, rim, Hex(0x3b2a10, 0.6), 0.8);
}

// The skin is built up in layers over one silhouette: ball shading, blush and streaks under a
// clip, modelling, outline and gloss. Dimple, stem and leaf follow because they lie in front of
// it.
void Apple(cairo_t* cr) {
  auto apple = [](cairo_t* c) {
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
  RadialSource(cr, 60, 30, 0, 60, 30, 30, {{0, Hex(0xe0c040, 0.45)}, {1, Hex(0xe0c040, 0)}});
  // Paint fills the whole clip. The gradient has faded to zero alpha at radius 30, so only the
  // patch around (60, 30) is tinted.
  cairo_paint(cr);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 14; ++i) {
    // Streaks bow away from the core at x 45 in proportion to their distance from it. The first,
    // at 12, has its control points 6.6 units further left, which makes the skin look round.
    const double x = 12 + i * 5.4;
    SetColor(cr, Hex(0xf0d070, 0.12 + 0.12 * Hash01(i, 0, 21)));
    cairo_move_to(cr, x, 30);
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
  // The stem starts at y 26, inside the dimple's dark patch, so its foot seems to sink into the
  // fruit.
  cairo_move_to(cr, 45, 26);
  cairo_curve_to(cr, 45, 18, 47, 10, 51, 5);
  cairo_stroke(cr);
  auto leaf = [](cairo_t* c) {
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

// The outline is symmetrical about x 40, so a change to a point on one side needs its mirror on
// the other.
void Pear(cairo_t* cr) {
  auto pear = [](cairo_t* c) {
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
  // The blush is centred near the right edge, and the clip cuts off the part that would spill past
  // the skin.
  RadialSource(cr, 66, 74, 0, 66, 74, 26, {{0, Hex(0xc8502a, 0.4)}, {1, Hex(0xc8502a, 0)}});
  cairo_paint(cr);
  for (int i = 0; i < 70; ++i) {
    // The second argument of Hash01 differs for x, y and radius, so the three are drawn from
    // separate inputs. Freckles are scattered over a rectangle, and those outside the pear are
    // lost to the clip.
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

// Painted from the back forward: stem, underside, cap. The stem's flat top at y 52 disappears
// behind the other two.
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
    // The angles run from 9 to 171 degrees, the lower half of the ellipse, since the cap hides the
    // upper half. Lines go from a small inner ellipse to the outer one and so fan out like gills.
    const double a = kPi * (0.05 + 0.9 * double(i) / 29);
    cairo_move_to(cr, 45 + 10 * std::cos(a), 54 + 2 * std::sin(a));
    cairo_line_to(cr, 45 + 36 * std::cos(a), 53 + 6.5 * std::sin(a));
  }
  cairo_stroke(cr);
  auto cap = [](cairo_t* c) {
    cairo_move_to(c, 5, 52);
    cairo_curve_to(c, 3, 22, 26, 6, 45, 6);
    cairo_curve_to(c, 64, 6, 87, 22, 85, 52);
    // The lower edge of the cap arches up to y 47.5 in the middle, while the underside reaches
    // down to 60; the difference is the strip of gills that stays visible.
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
  // A row holds the centre x, the centre y and the radius of a spot.
  const double spots[][3] = {{45, 15, 5}, {26, 24, 4.5}, {64, 24, 5},   {14, 40, 3.5}, {77, 40, 3.5},
                             {40, 33, 4}, {56, 38, 3.2}, {32, 43, 2.6}, {62, 10, 2.4}, {28, 11, 2.2}};
  for (const auto& s : spots) {
    // Spots narrow with distance from the middle line: at x 45 the factor is 1, at x 14 it is 1 -
    // 31/60, about 0.48. It stays positive as long as a spot is less than 60 units from the
    // centre.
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

// Sand goes in first, the glass is tinted over it, and posts and plates close the frame in front.
// The drawing is symmetrical about x 32.
void Hourglass(cairo_t* cr) {
  const Color wood = Hex(0x7a4320);
  auto bulbs = [](cairo_t* c) {
    // The two bulbs are one closed outline, pinched to a neck 4 units wide at y 50.
    cairo_move_to(c, 14, 14);
    cairo_curve_to(c, 12, 36, 30, 42, 30, 50);
    cairo_curve_to(c, 30, 58, 12, 64, 14, 86);
    cairo_line_to(c, 50, 86);
    cairo_curve_to(c, 52, 64, 34, 58, 34, 50);
    cairo_curve_to(c, 34, 42, 52, 36, 50, 14);
    cairo_close_path(c);
  };
  // sand: what is left above and the heap below
  cairo_save(cr);
  cairo_new_path(cr);
  bulbs(cr);
  // Both sand shapes are drawn from x 10 to 54, wider than the glass, and the clip fits them to
  // its walls. Only their top surfaces need exact curves.
  cairo_clip(cr);
  LinearSource(cr, 0, 30, 0, 86, {{0, Hex(0xf0cc7a)}, {1, Hex(0xc8963e)}});
  cairo_move_to(cr, 10, 34);
  cairo_curve_to(cr, 24, 36, 40, 36, 54, 34);
  cairo_line_to(cr, 54, 52);
  cairo_line_to(cr, 10, 52);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 10, 86);
  cairo_line_to(cr, 10, 80);
  cairo_curve_to(cr, 20, 76, 28, 66, 32, 64);
  cairo_curve_to(cr, 36, 66, 44, 76, 54, 80);
  cairo_line_to(cr, 54, 86);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  // The falling stream starts inside the upper sand and ends at y 66, just below the peak of the
  // heap at 64, so it joins both.
  cairo_move_to(cr, 32, 48);
  cairo_line_to(cr, 32, 66);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  bulbs(cr);
  LinearSource(cr, 12, 0, 52, 0,
               {{0, Hex(0xcfe8f0, 0.35)}, {0.3, Hex(0xffffff, 0.2)}, {1, Hex(0x8fb0c0, 0.35)}});
  cairo_fill(cr);
  Outline(cr, bulbs, Hex(0xffffff, 0.55), 1);
  SetColor(cr, Color{1, 1, 1, 0.6});
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, 18, 20);
  cairo_curve_to(cr, 18, 32, 24, 38, 27, 42);
  cairo_stroke(cr);
  cairo_move_to(cr, 18, 80);
  cairo_curve_to(cr, 18, 72, 22, 66, 25, 62);
  cairo_stroke(cr);
  // turned posts
  for (double x : {7.0, 57.0}) {
    auto post = [x](cairo_t* c) {
      // Posts run from y 12 to 88. The plates, painted later, cover y 4 to 14 and 86 to 96, which
      // hides two units at either end of a post.
      cairo_rectangle(c, x - 2.5, 12, 5, 76);
      for (double y : {30.0, 50.0, 70.0}) Ellipse(c, x, y, 4, 3);
    };
    cairo_new_path(cr);
    post(cr);
    CylinderSource(cr, x - 4, x + 4, wood);
    cairo_fill(cr);
  }
  // end plates
  for (double y : {4.0, 86.0}) {
    auto plate = [y](cairo_t* c) { RoundedRect(c, 2, y, 60, 10, 3); };
    cairo_new_path(cr);
    plate(cr);
    LinearSource(cr, 0, y, 0, y + 10, {{0, wood.Lighter(0.35)}, {0.5, wood}, {1, wood.Darker(0.5)}});
    cairo_fill(cr);
    Outline(cr, plate, Hex(0x2a1408, 0.6), 0.8);
  }
}

// Band first, then the setting over its far side, then the stone facet by facet. The stone's lower
// tip reaches y 36, inside the setting's span of 30 to 40, so it looks held.
void Ring(cairo_t* cr) {
  auto band = [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 50, 60);
    cairo_new_sub_path(c);
    cairo_save(c);
    cairo_scale(c, 38, 25);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
    cairo_close_path(c);
    cairo_new_sub_path(c);
    cairo_save(c);
    // The opening is moved down 1.5 units, which makes the band 9.5 units deep at the back and 6.5
    // at the front. It winds against the outer oval to leave the middle empty.
    cairo_translate(c, 0, 1.5);
    cairo_scale(c, 30, 17);
    cairo_arc_negative(c, 0, 0, 1, 2 * kPi, 0);
    cairo_restore(c);
    cairo_close_path(c);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  band(cr);
  MetalSource(cr, Metal::Gold, 30, 36, 70, 86);
  cairo_fill(cr);
  // the inside of the band at the back is in shade
  cairo_save(cr);
  cairo_new_path(cr);
  band(cr);
  cairo_clip(cr);
  // The shade fades to nothing at both ends, y 34 and 52, and is darkest near y 45. It therefore
  // leaves no hard line across the band.
  LinearSource(cr, 0, 34, 0, 52,
               {{0, Hex(0x5a3a08, 0.0)}, {0.6, Hex(0x5a3a08, 0.45)}, {1, Hex(0x5a3a08, 0)}});
  cairo_paint(cr);
  cairo_restore(cr);
  Model(cr, band, 0.8, 0.55, 0.4);
  Outline(cr, band, Hex(0x4a3206, 0.6), 0.8);
  // setting and stone
  cairo_new_path(cr);
  cairo_move_to(cr, 38, 40);
  cairo_line_to(cr, 62, 40);
  cairo_line_to(cr, 56, 30);
  cairo_line_to(cr, 44, 30);
  cairo_close_path(cr);
  MetalSource(cr, Metal::Gold, 40, 30, 60, 40);
  cairo_fill(cr);
  const double gx = 50, gy = 20;
  const Color ruby = Hex(0xc0143c);
  // A row is one upper edge of the stone, given as two points relative to (gx, gy). Joined to the
  // middle of the girdle, the edges make three triangles.
  const double facets[][4] = {{-14, 4, -6, -6}, {-6, -6, 6, -6}, {6, -6, 14, 4}};
  SetColor(cr, ruby.Darker(0.3));
  cairo_move_to(cr, gx - 14, gy + 4);
  cairo_line_to(cr, gx, gy + 16);
  cairo_line_to(cr, gx + 14, gy + 4);
  cairo_close_path(cr);
  cairo_fill(cr);
  // A narrower, darker triangle over the first leaves a lighter facet on either side of it.
  SetColor(cr, ruby.Darker(0.5));
  cairo_move_to(cr, gx - 5, gy + 4);
  cairo_line_to(cr, gx, gy + 16);
  cairo_line_to(cr, gx + 5, gy + 4);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Tones fall from left to right, in keeping with a light from the upper left.
    SetColor(cr, i == 0 ? ruby.Lighter(0.45) : (i == 1 ? ruby.Lighter(0.2) : ruby));
    cairo_move_to(cr, gx + facets[i][0], gy + facets[i][1]);
    cairo_line_to(cr, gx + facets[i][2], gy + facets[i][3]);
    cairo_line_to(cr, gx, gy + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  SetColor(cr, ruby.Lighter(0.05));
  cairo_move_to(cr, gx - 14, gy + 4);
  cairo_line_to(cr, gx + 14, gy + 4);
  cairo_line_to(cr, gx, gy + 4);
  cairo_stroke(cr);
  SetColor(cr, Hex(0x5a0818, 0.7));
  cairo_set_line_width(cr, 0.7);
  cairo_move_to(cr, gx - 14, gy + 4);
  cairo_line_to(cr, gx - 6, gy - 6);
  cairo_line_to(cr, gx + 6, gy - 6);
  cairo_line_to(cr, gx + 14, gy + 4);
  cairo_line_to(cr, gx, gy + 16);
  cairo_close_path(cr);
  cairo_stroke(cr);
  Star(cr, gx - 4, gy - 3, 5, 0.8, 4);
  SetColor(cr, Color{1, 1, 1, 0.9});
  cairo_fill(cr);
}

// A tilted disc: the visible edge is painted first, then the face over it, then the relief. The
// ratio of 44 to 34 sets the tilt, and the ovals on the face keep close to it.
void Coin(cairo_t* cr) {
  const double cx = 50, cy = 40;
  auto edge = [=](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, 44, 34);
    // With y pointing down, 0 to pi is the lower half of the oval. The second arc returns along
    // the same half 9 units lower, so the two enclose just the visible thickness.
    cairo_arc(c, 0, 0, 1, 0, kPi);
    cairo_restore(c);
    cairo_save(c);
    cairo_translate(c, cx, cy + 9);
    cairo_scale(c, 44, 34);
    cairo_arc_negative(c, 0, 0, 1, kPi, 0);
    cairo_restore(c);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  edge(cr);
  LinearSource(cr, 6, 0, 94, 0,
               {{0, Hex(0x7a5210)}, {0.3, Hex(0xd8a840)}, {0.6, Hex(0x9a6a18)}, {1, Hex(0x5a3a08)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  edge(cr);
  cairo_clip(cr);
  SetColor(cr, Hex(0x4a3006, 0.5));
  cairo_set_line_width(cr, 0.6);
  for (int i = 1; i < 40; ++i) {
    const double a = kPi * double(i) / 40;
    // Equal angle steps give lines that crowd together towards the sides, as grooves on a round
    // edge do.
    const double x = cx + 44 * std::cos(a);
    cairo_move_to(cr, x, cy + 34 * std::sin(a));
    cairo_line_to(cr, x, cy + 9 + 34 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  auto face = [=](cairo_t* c) { Ellipse(c, cx, cy, 44, 34); };
  cairo_new_path(cr);
  face(cr);
  RadialSource(cr, cx - 18, cy - 16, 0, cx, cy, 48,
               {{0, Hex(0xfff0b0)}, {0.35, Hex(0xe8b84a)}, {0.8, Hex(0xb88420)}, {1, Hex(0x8a5e12)}});
  cairo_fill(cr);
  // raised rim, a ring of beads and a star in relief
  auto rim = [=](cairo_t* c) {
    Ellipse(c, cx, cy, 44, 34);
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, 38, 29);
    cairo_new_sub_path(c);
    // The reversed inner oval turns the face into a ring. That ring is handed to Model alone, so
    // the rim gets light and shade without covering the face's gradient.
    cairo_arc_negative(c, 0, 0, 1, 2 * kPi, 0);
    cairo_restore(c);
  };
  Model(cr, rim, 0.8, 0.5, 0.35);
  SetColor(cr, Hex(0x8a5e12, 0.7));
  for (int i = 0; i < 36; ++i) {
    const double a = 2 * kPi * double(i) / 36;
    cairo_new_path(cr);
    Ellipse(cr, cx + 34 * std::cos(a), cy + 26 * std::sin(a), 1, 0.8);
    cairo_fill(cr);
  }
  auto star = [=](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    // The factor 34/44 flattens the star just as the face is flattened, so it lies in the plane of
    // the coin.
    cairo_scale(c, 1, 34.0 / 44.0);
    Star(c, 0, 0, 22, 9, 5);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  star(cr);
  RadialSource(cr, cx - 8, cy - 8, 0, cx, cy, 24, {{0, Hex(0xfff4c0)}, {1, Hex(0xc89a32)}});
  cairo_fill(cr);
  Model(cr, star, 0.6, 0.7, 0.5);
  Outline(cr, face, Hex(0x4a3006, 0.55), 0.8);
  Highlight(cr, cx - 18, cy - 14, 12, 6, 0.45);
}

// The sheet comes first, with its ends at x 14 and 86. The rolls then cover 6 to 20 and 80 to 94,
// so those ends never show, and the seal lies over everything.
void Scroll(cairo_t* cr) {
  const Color paper = Hex(0xefdcb0);
  auto sheet = [](cairo_t* c) {
    cairo_move_to(c, 14, 12);
    cairo_curve_to(c, 38, 16, 62, 8, 86, 12);
    cairo_line_to(c, 86, 58);
    // The lower edge is the upper one moved down 46 units, so the paper keeps its height along the
    // wave.
    cairo_curve_to(c, 62, 54, 38, 62, 14, 58);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  sheet(cr);
  LinearSource(cr, 14, 0, 86, 0,
               {{0, paper.Darker(0.25)}, {0.15, paper}, {0.85, paper}, {1, paper.Darker(0.25)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  sheet(cr);
  cairo_clip(cr);
  RadialSource(cr, 50, 35, 5, 50, 35, 45, {{0, Hex(0xffffff, 0)}, {1, Hex(0x8a5a20, 0.3)}});
  cairo_paint(cr);
  SetColor(cr, Hex(0x5a3a1a, 0.55));
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 7; ++i) {
    const double y = 20 + i * 5.2;
    // The seventh line is cut to 26 units, like the last line of a paragraph; the others vary in
    // length below or around 50.
    const double len = i == 6 ? 26 : 50 - 8 * Hash01(i, 0, 41);
    cairo_move_to(cr, 25, y + 1.5 * std::sin(i));
    // Steps of three units with a small sine offset give a wavering line that suggests writing
    // without forming letters.
    for (double x = 25; x < 25 + len; x += 3)
      cairo_line_to(cr, x, y + 1.5 * std::sin(i) + 0.6 * std::sin(x * 1.7 + i));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Outline(cr, sheet, Hex(0x6a4a20, 0.5), 0.7);
  // the two rolls
  for (double x : {13.0, 87.0}) {
    auto roll = [x](cairo_t* c) { RoundedRect(c, x - 7, 5, 14, 60, 6); };
    cairo_new_path(cr);
    roll(cr);
    CylinderSource(cr, x - 7, x + 7, paper.Darker(0.05));
    cairo_fill(cr);
    Outline(cr, roll, Hex(0x6a4a20, 0.6), 0.8);
    cairo_new_path(cr);
    Ellipse(cr, x, 8, 6.2, 2.6);
    SetColor(cr, paper.Darker(0.15));
    cairo_fill(cr);
    SetColor(cr, Hex(0x7a5a30, 0.7));
    cairo_set_line_width(cr, 0.6);
    // Three ovals with radii 1.5, 3 and 4.5, shifted right in proportion to the radius, look like
    // the turns of a rolled sheet.
    for (double r = 1.5; r < 6; r += 1.5) {
      cairo_new_path(cr);
      Ellipse(cr, x + 0.3 * r, 8, r, r * 0.42);
      cairo_stroke(cr);
    }
  }
  // a wax seal with two ribbon tails
  SetColor(cr, Hex(0x8a1a1a));
  for (double s : {-1.0, 1.0}) {
    // s mirrors the tail about x 50; the point at y 68 between two at 70 makes the notch.
    cairo_move_to(cr, 50 + s * 2, 58);
    cairo_line_to(cr, 50 + s * 9, 70);
    cairo_line_to(cr, 50 + s * 5, 68);
    cairo_line_to(cr, 50 + s * 3, 70);
    cairo_line_to(cr, 50 - s * 2, 58);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  auto seal = [](cairo_t* c) {
    cairo_new_sub_path(c);
    for (int i = 0; i <= 24; ++i) {
      const double a = 2 * kPi * double(i) / 24;
      // Two sine waves make the edge uneven, like pressed wax. Both complete whole turns in a full
      // circle, so the last point meets the first and no step shows.
      const double r = 8 + 0.9 * std::sin(a * 5) + 0.5 * std::sin(a * 9);
      cairo_line_to(c, 50 + r * std::cos(a), 57 + r * std::sin(a));
    }
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  seal(cr);
  SphereSource(cr, 50, 57, 9, Hex(0xb0202a));
  cairo_fill(cr);
  cairo_new_path(cr);
  Star(cr, 50, 57, 4.5, 2, 6);
  SetColor(cr, Hex(0x6a0a10, 0.7));
  cairo_fill(cr);
  Model(cr, seal, 0.5, 0.4, 0.3);
}

// Built from the inside out: glow, glass, candle and flame, then the iron in front. Bars, roof and
// base come after the glass and overlap its edges, so its plain rectangle needs no finish of its
// own.
void Lantern(cairo_t* cr) {
  const Color iron = Hex(0x3a3c40);
  // inner light
  RadialSource(cr, 32, 52, 0, 32, 52, 34, {{0, Hex(0xffe8a0, 0.55)}, {1, Hex(0xffb040, 0)}});
  cairo_arc(cr, 32, 52, 34, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2.4);
  MetalSource(cr, Metal::Iron, 24, 0, 40, 12);
  // From pi to twice pi is the upper half of the circle, so the handle is an open arch.
  cairo_arc(cr, 32, 7, 5.5, kPi, 2 * kPi);
  cairo_stroke(cr);
  // glass and flame
  cairo_new_path(cr);
  cairo_rectangle(cr, 15, 26, 34, 54);
  RadialSource(cr, 32, 56, 2, 32, 52, 30,
               {{0, Hex(0xfff4c8, 0.95)}, {0.5, Hex(0xf8c060, 0.7)}, {1, Hex(0x8a5a20, 0.6)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 27, 60, 10, 18);
  CylinderSource(cr, 27, 37, Hex(0xf4ecd6));
  cairo_fill(cr);
  auto flame = [](cairo_t* c) {
    cairo_move_to(c, 32, 40);
    cairo_curve_to(c, 35, 47, 37, 52, 36, 56);
    cairo_curve_to(c, 35, 60, 29, 60, 28, 56);
    cairo_curve_to(c, 27, 52, 29, 47, 32, 40);
    cairo_close_path(c);
  };
  // The halo is laid over the glass and candle but under the flame, which keeps the flame's shape
  // clear.
  Glow(cr, flame, 3, Hex(0xffc050, 0.9));
  cairo_new_path(cr);
  flame(cr);
  RadialSource(cr, 32, 55, 0, 32, 53, 9, {{0, Hex(0xffffff)}, {0.5, Hex(0xfff0a0)}, {1, Hex(0xff9a30)}});
  cairo_fill(cr);
  SetColor(cr, Color{1, 1, 1, 0.35});
  cairo_rectangle(cr, 18, 29, 3, 48);
  cairo_fill(cr);
  // frame
  auto frame = [](cairo_t* c) {
    // The four bars are rectangles of the same direction, so their crossings fill solid. The
    // middle upright passes in front of the flame.
    cairo_rectangle(c, 13, 24, 4, 58);
    cairo_rectangle(c, 47, 24, 4, 58);
    cairo_rectangle(c, 30.5, 24, 3, 58);
    cairo_rectangle(c, 13, 50, 38, 2.5);
  };
  cairo_new_path(cr);
  frame(cr);
  SetColor(cr, iron);
  cairo_fill(cr);
  Model(cr, frame, 0.4, 0.4, 0.2);
  auto roof = [](cairo_t* c) {
    cairo_move_to(c, 9, 26);
    cairo_line_to(c, 55, 26);
    cairo_line_to(c, 44, 14);
    cairo_line_to(c, 20, 14);
    cairo_close_path(c);
    RoundedRect(c, 24, 10, 16, 5, 2);
  };
  cairo_new_path(cr);
  roof(cr);
  MetalSource(cr, Metal::Iron, 10, 10, 54, 26);
  cairo_fill(cr);
  Model(cr, roof, 0.6, 0.45, 0.3);
  auto base = [](cairo_t* c) { RoundedRect(c, 9, 80, 46, 13, 3); };
  cairo_new_path(cr);
  base(cr);
  CylinderSource(cr, 9, 55, iron);
  cairo_fill(cr);
  Model(cr, base, 0.6, 0.4, 0.3);
  Outline(cr, base, Hex(0x101014, 0.7), 0.8);
  Outline(cr, roof, Hex(0x101014, 0.7), 0.8);
}

// The silhouette is symmetrical about x 35. It is used once as a fill and once as a clip, so the
// bands and leaves can be drawn roughly to the box and still end at the glaze.
void Vase(cairo_t* cr) {
  const Color glaze = Hex(0x2a5aa6);
  auto vase = [](cairo_t* c) {
    cairo_move_to(c, 23, 4);
    cairo_line_to(c, 47, 4);
    cairo_curve_to(c, 47, 8, 43, 9, 43, 12);
    cairo_curve_to(c, 43, 22, 44, 26, 52, 32);
    cairo_curve_to(c, 66, 42, 68, 62, 60, 76);
    cairo_curve_to(c, 55, 84, 46, 86, 46, 90);
    cairo_line_to(c, 49, 96);
    cairo_line_to(c, 21, 96);
    cairo_line_to(c, 24, 90);
    cairo_curve_to(c, 24, 86, 15, 84, 10, 76);
    cairo_curve_to(c, 2, 62, 4, 42, 18, 32);
    cairo_curve_to(c, 26, 26, 27, 22, 27, 12);
    cairo_curve_to(c, 27, 9, 23, 8, 23, 4);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  vase(cr);
  CylinderSource(cr, 4, 66, glaze);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  vase(cr);
  cairo_clip(cr);
  // gilt bands follow the belly's curve; a row of white leaves between them
  MetalSource(cr, Metal::Gold, 10, 30, 60, 40);
  cairo_set_line_width(cr, 2);
  for (double y : {38.0, 74.0}) {
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 20, y + 5, 50, y + 5, 70, y);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 9; ++i) {
    const double t = (double(i) + 0.5) / 9.0;
    // The leaves are spread by angle around the front of a round body, and sine turns the angle
    // into a sideways place. The middle one stands at (35, 60), the outermost about 29 units to
    // either side.
    const double a = (t - 0.5) * kPi;
    const double x = 35 + 29 * std::sin(a), y = 57 + 3 * std::cos(a);
    // The cosine narrows leaves near the edge, down to about 0.17 at 80 degrees. The half step in
    // t keeps the angle short of 90, where a zero scale would put the context into an error state.
    const double squash = std::cos(a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, squash, 1);
    cairo_move_to(cr, 0, -9);
    cairo_curve_to(cr, 5, -4, 5, 4, 0, 9);
    cairo_curve_to(cr, -5, 4, -5, -4, 0, -9);
    SetColor(cr, Hex(0xf2f0e8, 0.9));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  Model(cr, vase, 1, 0.45, 0.4);
  Outline(cr, vase, Hex(0x0c1a30, 0.6), 0.9);
  Highlight(cr, 18, 52, 3, 12, 0.5);
  cairo_new_path(cr);
  // The dark oval comes last, so that it reads as the opening and not as part of the shaded body.
  Ellipse(cr, 35, 5, 11.5, 2.5);
  SetColor(cr, Hex(0x0c1a30));
  cairo_fill(cr);
}

// Shaft and handle are painted before the cloth, which hides the upper part of the shaft. The tips
// array places hem, panels and ribs alike, so they stay lined up.
void Umbrella(cairo_t* cr) {
  const Color cloth = Hex(0x7a1f48);
  const double tips[] = {6, 28, 50, 72, 94};
  auto canopy = [&](cairo_t* c) {
    cairo_move_to(c, 6, 52);
    cairo_curve_to(c, 6, 24, 28, 8, 50, 8);
    cairo_curve_to(c, 72, 8, 94, 24, 94, 52);
    // The hem is walked from right to left in four scallops, each rising to y 47.5 between two
    // tips. The loop must end at the first tip, where the outline began.
    for (int i = 4; i > 0; --i) cairo_curve_to(c, tips[i] - 6, 46, tips[i - 1] + 6, 46, tips[i - 1], 52);
    cairo_close_path(c);
  };
  // shaft and hooked handle
  SetColor(cr, Hex(0x2a2a2e));
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 50, 2);
  cairo_line_to(cr, 50, 80);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4.5);
  LinearSource(cr, 36, 80, 54, 98, {{0, Hex(0xa8683a)}, {1, Hex(0x4a2410)}});
  cairo_move_to(cr, 50, 78);
  cairo_line_to(cr, 50, 88);
  // The arc begins at (50, 88), where the straight part ends, so they join without a kink; it then
  // curls under to (36, 88).
  cairo_arc(cr, 43, 88, 7, 0, kPi);
  cairo_stroke(cr);
  cairo_new_path(cr);
  canopy(cr);
  RadialSource(cr, 40, 18, 0, 50, 40, 55, {{0, cloth.Lighter(0.35)}, {0.6, cloth}, {1, cloth.Darker(0.45)}});
  cairo_fill(cr);
  // panels alternate light and shade between the ribs
  cairo_save(cr);
  cairo_new_path(cr);
  canopy(cr);
  cairo_clip(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 50, 8);
    // Panels reach to y 54, two units past the tips of the cloth, and the clip trims them to the
    // hem.
    cairo_line_to(cr, tips[i], 54);
    cairo_curve_to(cr, tips[i] + 6, 48, tips[i + 1] - 6, 48, tips[i + 1], 54);
    cairo_close_path(cr);
    SetColor(cr, i % 2 == 0 ? Color{1, 1, 1, 0.08} : Color{0, 0, 0, 0.18});
    cairo_fill(cr);
  }
  SetColor(cr, cloth.Darker(0.5));
  cairo_set_line_width(cr, 0.9);
  for (double t : tips) {
    cairo_move_to(cr, 50, 8);
    // Ribs start together at the top and bend more the further out their tip lies; the one at x 50
    // stays straight.
    cairo_curve_to(cr, 50 + (t - 50) * 0.45, 12, t, 30, t, 52);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Model(cr, canopy, 0.8, 0.3, 0.3);
  Outline(cr, canopy, Hex(0x2a0818, 0.6), 0.9);
  SetColor(cr, Hex(0xd8c080));
  cairo_arc(cr, 50, 5, 2.2, 0, 2 * kPi);
  cairo_fill(cr);
}

// The brim is painted first so that the crown stands on it. Brim and crown are outlined only after
// the band and the top are in place, so the later fills don't cover the lines.
void Hat(cairo_t* cr) {
  const Color felt = Hex(0x24222a);
  auto brim = [](cairo_t* c) {
    cairo_move_to(c, 4, 66);
    cairo_curve_to(c, 10, 58, 30, 58, 50, 58);
    cairo_curve_to(c, 70, 58, 90, 58, 96, 66);
    cairo_curve_to(c, 94, 78, 70, 82, 50, 82);
    cairo_curve_to(c, 30, 82, 6, 78, 4, 66);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  brim(cr);
  RadialSource(cr, 40, 64, 0, 50, 70, 50, {{0, felt.Lighter(0.25)}, {0.7, felt}, {1, felt.Darker(0.4)}});
  cairo_fill(cr);
  Model(cr, brim, 0.8, 0.3, 0.3);
  auto crown = [](cairo_t* c) {
    cairo_move_to(c, 26, 8);
    cairo_curve_to(c, 40, 4, 60, 4, 74, 8);
    cairo_curve_to(c, 72, 30, 71, 50, 72, 68);
    cairo_curve_to(c, 60, 74, 40, 74, 28, 68);
    cairo_curve_to(c, 29, 50, 28, 30, 26, 8);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  crown(cr);
  CylinderSource(cr, 26, 74, felt.Lighter(0.08));
  cairo_fill(cr);
  // a silk band with a bow
  cairo_save(cr);
  cairo_new_path(cr);
  crown(cr);
  cairo_clip(cr);
  // The band is drawn from x 20 to 80, wider than the crown, and the clip cuts it to the crown's
  // sides. Its curved edges follow the roundness of the hat.
  cairo_move_to(cr, 20, 54);
  cairo_curve_to(cr, 40, 60, 60, 60, 80, 54);
  cairo_line_to(cr, 80, 68);
  cairo_curve_to(cr, 60, 76, 40, 76, 20, 68);
  cairo_close_path(cr);
  LinearSource(cr, 26, 0, 74, 0, {{0, Hex(0x4a0c14)}, {0.3, Hex(0xa8283a)}, {1, Hex(0x3a0810)}});
  cairo_fill(cr);
  cairo_restore(cr);
  // Modelling after the band puts the crown's light and shade on the silk too.
  Model(cr, crown, 0.9, 0.35, 0.35);
  cairo_new_path(cr);
  Ellipse(cr, 50, 8, 24, 4.5);
  RadialSource(cr, 44, 7, 0, 50, 8, 24, {{0, felt.Lighter(0.3)}, {1, felt.Darker(0.2)}});
  cairo_fill(cr);
  Outline(cr, crown, Hex(0x000000, 0.6), 0.9);
  Outline(cr, brim, Hex(0x000000, 0.6), 0.9);
  SetColor(cr, Hex(0x6a1420));
  cairo_new_path(cr);
  Ellipse(cr, 33, 65, 4, 5);
  cairo_fill(cr);
}

// Sole and heel go underneath, so the leather covers their upper edges. Stitching is clipped to
// the boot; laces and eyelets lie on top of it.
void Boot(cairo_t* cr) {
  const Color leather = Hex(0x6e3a1c);
  auto boot = [](cairo_t* c) {
    cairo_move_to(c, 40, 6);
    cairo_line_to(c, 72, 6);
    cairo_curve_to(c, 73, 30, 72, 50, 74, 66);
    cairo_curve_to(c, 76, 74, 80, 78, 80, 86);
    cairo_line_to(c, 62, 86);
    cairo_curve_to(c, 56, 82, 48, 82, 40, 86);
    cairo_curve_to(c, 30, 90, 14, 92, 8, 90);
    cairo_curve_to(c, 2, 88, 2, 80, 8, 76);
    cairo_curve_to(c, 18, 70, 30, 66, 36, 58);
    cairo_curve_to(c, 40, 50, 40, 30, 40, 6);
    cairo_close_path(c);
  };
  // sole and heel
  SetColor(cr, Hex(0x1e140e));
  cairo_move_to(cr, 6, 88);
  cairo_curve_to(cr, 14, 94, 30, 92, 42, 86);
  cairo_curve_to(cr, 48, 84, 56, 84, 62, 86);
  cairo_line_to(cr, 62, 92);
  cairo_curve_to(cr, 56, 90, 48, 90, 42, 92);
  cairo_curve_to(cr, 30, 97, 10, 97, 6, 88);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 62, 84);
  cairo_line_to(cr, 81, 84);
  cairo_line_to(cr, 79, 97);
  cairo_line_to(cr, 64, 97);
  cairo_close_path(cr);
  LinearSource(cr, 62, 0, 81, 0, {{0, Hex(0x2a1a10)}, {0.4, Hex(0x4a2e1a)}, {1, Hex(0x1a100a)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  boot(cr);
  LinearSource(cr, 10, 10, 80, 90, {{0, leather.Lighter(0.25)}, {0.5, leather}, {1, leather.Darker(0.45)}});
  cairo_fill(cr);
  Model(cr, boot, 1, 0.45, 0.4);
  // stitching, the toe cap and the lacing
  cairo_save(cr);
  cairo_new_path(cr);
  boot(cr);
  cairo_clip(cr);
  SetColor(cr, Hex(0xe0c090, 0.6));
  cairo_set_line_width(cr, 0.7);
  const double dash[] = {1.6, 1.4};
  // Dashes of 1.6 with gaps of 1.4 make the stitches. The dash is part of the saved state, so it
  // must not outlast this block, or the laces would be broken up as well.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 22, 70);
  cairo_curve_to(cr, 26, 76, 26, 84, 22, 90);
  cairo_stroke(cr);
  cairo_move_to(cr, 70, 8);
  cairo_curve_to(cr, 70, 30, 70, 50, 72, 66);
  cairo_curve_to(cr, 74, 74, 77, 78, 78, 84);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  SetColor(cr, Hex(0x1a0e08));
  cairo_set_line_width(cr, 1.1);
  for (int i = 0; i < 6; ++i) {
    // Six crosses, 8 units high, run from y 12 to 60. Their corners fall on the seven rows of
    // eyelets drawn next, which cover the ends.
    const double y = 12 + i * 8;
    cairo_move_to(cr, 41, y);
    cairo_line_to(cr, 48, y + 8);
    cairo_move_to(cr, 48, y);
    cairo_line_to(cr, 41, y + 8);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    MetalSource(cr, Metal::Brass, 40, 0, 49, 0);
    cairo_arc(cr, 41, 12 + i * 8, 1.3, 0, 2 * kPi);
    // The second arc is joined to the first by a line, but both begin at the same height, so the
    // line encloses no area and the fill shows two separate discs.
    cairo_arc(cr, 48, 12 + i * 8, 1.3, 0, 2 * kPi);
    cairo_fill(cr);
  }
  Outline(cr, boot, Hex(0x1a0e08, 0.7), 0.9);
  Highlight(cr, 14, 80, 5, 2.5, 0.45);
}

// One half is described once and mirrored through s about x 50. The blade goes to the side of s
// and its loop to the other, so the halves cross at the pivot; the second pass lies over the
// first.
void Scissors(cairo_t* cr) {
  const double px = 50, py = 50;
  for (int side = 0; side < 2; ++side) {
    const double s = side == 0 ? -1 : 1;
    auto blade = [=](cairo_t* c) {
      cairo_move_to(c, px - s * 5, py + 6);
      cairo_curve_to(c, px + s * 2, py - 14, px + s * 10, py - 32, px + s * 22, py - 46);
      cairo_curve_to(c, px + s * 18, py - 30, px + s * 10, py - 10, px + s * 6, py + 4);
      cairo_close_path(c);
    };
    cairo_new_path(cr);
    blade(cr);
    MetalSource(cr, Metal::Silver, px - 10, py - 40, px + 10, py);
    cairo_fill(cr);
    Model(cr, blade, 0.5, 0.6, 0.3);
    Outline(cr, blade, Hex(0x30343a, 0.7), 0.7);
    auto loop = [=](cairo_t* c) {
      cairo_move_to(c, px + s * 2, py + 2);
      cairo_curve_to(c, px - s * 2, py + 12, px - s * 6, py + 16, px - s * 10, py + 20);
      cairo_line_to(c, px - s * 14, py + 24);
      cairo_line_to(c, px - s * 6, py + 18);
      cairo_close_path(c);
      cairo_save(c);
      cairo_translate(c, px - s * 20, py + 32);
      // The turn takes its sign from s, like the offsets, so the two grips lean symmetrically. The
      // scale is undone before the outline is stroked, which keeps the line even.
      cairo_rotate(c, s * 0.5);
      cairo_scale(c, 14, 11);
      cairo_new_sub_path(c);
      cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
      cairo_new_sub_path(c);
      cairo_arc_negative(c, 0, 0, 0.62, 2 * kPi, 0);
      cairo_restore(c);
    };
    cairo_new_path(cr);
    loop(cr);
    MetalSource(cr, Metal::Gold, px - 30, py + 20, px + 10, py + 44);
    cairo_fill(cr);
    Model(cr, loop, 0.5, 0.5, 0.35);
    Outline(cr, loop, Hex(0x4a3206, 0.7), 0.7);
  }
  // The screw is painted after both halves so that it covers the place where they cross.
  SphereSource(cr, px, py, 3.5, MetalColor(Metal::Silver));
  cairo_arc(cr, px, py, 3.5, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, Hex(0x30343a));
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, px - 2, py);
  cairo_line_to(cr, px + 2, py);
  cairo_stroke(cr);
}

// The spoon is drawn upright around the origin and turned 45 degrees anticlockwise, so the bowl
// points to the upper left. Its gradients turn with it.
void Spoon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -kPi / 4);
  auto spoon = [](cairo_t* c) {
    Ellipse(c, 0, -28, 14, 20);
    cairo_move_to(c, -4, -10);
    cairo_curve_to(c, -2, 6, -3, 24, -6, 40);
    cairo_curve_to(c, -7, 50, 7, 50, 6, 40);
    cairo_curve_to(c, 3, 24, 2, 6, 4, -10);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  spoon(cr);
  MetalSource(cr, Metal::Silver, -14, -20, 14, 10);
  cairo_fill(cr);
  // the bowl's hollow reflects the room upside down: dark above, bright below
  cairo_new_path(cr);
  // The hollow is 3 units narrower and 3.5 shorter than the bowl on each side; the strip left over
  // is the rim.
  Ellipse(cr, 0, -28, 11, 16.5);
  LinearSource(cr, 0, -44, 0, -12,
               {{0, Hex(0x5a6068)}, {0.4, Hex(0x9aa2ac)}, {0.75, Hex(0xf4f6f8)}, {1, Hex(0xb0b6be)}});
  cairo_fill(cr);
  Highlight(cr, -4, -20, 4, 7, 0.8);
  // Light and shade follow the hollow and its gloss, so they lie over both.
  Model(cr, spoon, 0.6, 0.6, 0.35);
  Outline(cr, spoon, Hex(0x30343a, 0.6), 0.8);
  SetColor(cr, Hex(0x30343a, 0.35));
  cairo_new_path(cr);
  Ellipse(cr, 0, 40, 2.5, 4);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art::objects
