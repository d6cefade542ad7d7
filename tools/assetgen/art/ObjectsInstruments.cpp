// Object painters. Instruments and timepieces: the pocket watch, the hourglass, the compass, the magnifier,
// the glasses and the globe.
#include <cmath>

#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace art::objects {

namespace {
// Paints instruments and timepieces on a cairo context in fixed coordinates with y growing
// downwards, so another size or place has to come from the transformation the caller has set. The
// functions do not call one another and share only kPi. Inside a function the order of calls is
// the order of layers, since later paint covers earlier paint. Outlines needed more than once are
// lambdas that append a path, because cairo_fill, cairo_stroke and cairo_clip empty the current
// one. Source, line width and clip stay set until replaced, so clips and turned frames sit between
// cairo_save and cairo_restore.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Works from back to front: chain, bow, case, dial, hands, sheen, outline. The radii have to stay
// nested: case 37, bezel 31, longer hand 22, numerals 17.5.
void PocketWatch(cairo_t* cr) {
  const double cx = 42, cy = 58;
  // the chain, trailing off to the right
  for (int i = 0; i < 14; ++i) {
    const double t = double(i) / 13.0;
    // The links follow a quadratic Bezier curve with control points (46, 8), (86, 6) and (80, 70).
    // Dividing by 13 rather than 14 makes t reach exactly 1 at the last link, which therefore sits
    // at (80, 70).
    const double x = (1 - t) * (1 - t) * 46 + 2 * (1 - t) * t * 86 + t * t * 80;
    const double y = (1 - t) * (1 - t) * 8 + 2 * (1 - t) * t * 6 + t * t * 70;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, 0.6 + t * 1.2);
    // The gradient is set after the translate and rotate, so its coordinates are the link's own
    // and the shine turns with the link.
    MetalSource(cr, Metal::Gold, -3, -3, 3, 3);
    cairo_set_line_width(cr, 1.3);
    // Links alternate between face-on, an open ellipse, and edge-on, a bar of the same half length
    // 3.4. That gives seven of each.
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
  PendantBow(cr, cx, 12, 7.5, 17, 11, Metal::Gold);
  auto caseShape = [=](cairo_t* c) {
    // Without a new sub-path cairo_arc would draw a line from a leftover current point to the
    // start of the circle.
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, 37, 0, 2 * kPi);
  };
  MetalCase(cr, cx, cy, 37, Metal::Gold);
  Bezel(cr, cx, cy, 31, Metal::Gold);
  DialFace(cr, cx, cy, Dial{});
  SetFont(cr, Font::Serif, 7.5);
  const char* numerals[] = {"XII", "III", "VI", "IX"};
  for (int i = 0; i < 4; ++i) {
    const double a = double(i) * kPi / 2;
    // Sine for x and minus cosine for y start at the top and go clockwise: i = 0 puts XII at (42,
    // 43.2) and i = 1 puts III at (59.5, 60.7). The 2.7 moves the text down from the circle point.
    TextCentered(cr, numerals[i], cx + 17.5 * std::sin(a), cy - 17.5 * std::cos(a) + 2.7);
  }
  // ten past ten
  auto hand = [&](double angle, double length, double width) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The hand is modelled pointing straight up from the pivot with a tail 3 long behind it. With
    // y downwards a positive angle turns it clockwise.
    cairo_move_to(cr, -width, 3);
    cairo_line_to(cr, 0, -length);
    cairo_line_to(cr, width, 3);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x1d1a2e));
    cairo_fill(cr);
    cairo_restore(cr);
  };
  hand(-kPi / 3 - 0.08, 15, 1.8);
  // A turn of pi/3 is 60 degrees, which is ten minutes on a dial.
  hand(kPi / 3, 22, 1.2);
  SetColor(cr, Hex(0xb8860b));
  // The pin comes after both hands so that it hides where they cross.
  cairo_arc(cr, cx, cy, 2, 0, 2 * kPi);
  cairo_fill(cr);
  GlassSheen(cr, cx, cy, 29);
  Outline(cr, caseShape, Hex(0x4a3206, 0.6), 1);
}

// The glass is translucent, so the sand has to be painted first to look as if it were inside. The
// posts and then the end plates follow, and the plates hide the ends of both posts and glass.
void Hourglass(cairo_t* cr) {
  const Color wood = Hex(0x7a4320);
  auto bulbs = [](cairo_t* c) {
    // One closed outline for both bulbs, pinched to x 30..34 at y = 50. The shape is symmetric
    // about x = 32, as are the posts at 7 and 57.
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
  // With the clip in place the sand can be drawn as rough shapes from x = 10 to 54, wider than the
  // glass, and still follow its curved walls.
  cairo_clip(cr);
  // A fill uses up the path but not the source, so this one gradient colours the upper sand, the
  // heap and the falling stream.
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
  // The stream runs from 48 to 66, overlapping the sand in the neck and the heap's peak at y = 64,
  // so no gap shows.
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
      // The post spans y 12 to 88, while the plates cover 4..14 and 86..96, so both cut ends
      // disappear under them.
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

// The rose, the letter, the needle and the pin lie on the dial in that order. The sheen comes
// after them because the glass is above everything on the dial.
void Compass(cairo_t* cr) {
  const double cx = 50, cy = 54;
  PendantBow(cr, cx, 9, 6, 12, 10, Metal::Brass);
  auto body = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, 40, 0, 2 * kPi);
  };
  MetalCase(cr, cx, cy, 40, Metal::Brass, 0.5, 0.4);
  Bezel(cr, cx, cy, 33.5, Metal::Brass);
  Dial dial;
  // These radii leave room for the rest: the long rose points stop at 22, short of majorInner at
  // 26, and the needle tip just reaches 26.
  dial.r = 32;
  dial.ticks = 32;
  dial.major = 4;
  dial.majorInner = 26;
  dial.minorInner = 28.5;
  dial.tickOuter = 31;
  dial.majorWidth = 1.2;
  dial.paper = Hex(0xfdf6e2);
  dial.mid = Hex(0xecdcb4);
  dial.edge = Hex(0xb89a68);
  dial.ink = Hex(0x3a2a1a);
  dial.midAt = 0.85;
  DialFace(cr, cx, cy, dial);
  // the rose: eight points, each half light and half dark
  for (int i = 0; i < 8; ++i) {
    const double a = double(i) * kPi / 4;
    // Even steps are the four main directions with long, wide points. Odd steps are the shorter
    // diagonals between them, which overlap their earlier neighbours near the centre.
    const double len = i % 2 == 0 ? 22 : 13, w = i % 2 == 0 ? 4.5 : 3.5;
    for (int half = 0; half < 2; ++half) {
      const double s = half == 0 ? 1 : -1;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + len * std::sin(a), cy - len * std::cos(a));
      // The third corner is a shoulder beside the point's axis. For the north point (a = 0, len
      // 22, w 4.5) the first half has it 4.05 to the right and 3.3 up, at (54.05, 50.7). The
      // second half mirrors it to the left.
      cairo_line_to(cr, cx + w * std::sin(a + s * kPi / 2) * 0.9 + 0.3 * len * std::sin(a) * 0.5,
                    cy - w * std::cos(a + s * kPi / 2) * 0.9 - 0.3 * len * std::cos(a) * 0.5);
      cairo_close_path(cr);
      SetColor(cr, half == 0 ? Hex(0x2a2a3a) : Hex(0xb89a68));
      cairo_fill(cr);
    }
  }
  SetFont(cr, Font::SerifBold, 8);
  SetColor(cr, Hex(0x8a1a1a));
  TextCentered(cr, "N", cx, cy - 23.5 + 1);
  // the needle, a little off north
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // About 20 degrees clockwise. Both halves of the needle are drawn in this frame and share the
  // base from -3 to 3, so they stay in one line.
  cairo_rotate(cr, 0.35);
  cairo_move_to(cr, -3, 0);
  cairo_line_to(cr, 0, -26);
  cairo_line_to(cr, 3, 0);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xc0201a));
  cairo_fill(cr);
  cairo_move_to(cr, -3, 0);
  cairo_line_to(cr, 0, 26);
  cairo_line_to(cr, 3, 0);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xe8e8ee));
  cairo_fill(cr);
  cairo_restore(cr);
  SphereSource(cr, cx, cy, 2.5, MetalColor(Metal::Brass));
  cairo_arc(cr, cx, cy, 2.5, 0, 2 * kPi);
  cairo_fill(cr);
  GlassSheen(cr, cx, cy, 32);
  Outline(cr, body, Hex(0x3b2a10, 0.6), 0.9);
}

// The parts overlap on purpose: the ferrule covers the start of the handle, and the rim, painted
// last, covers the ferrule's inner end and the edge of the glass.
void Magnifier(cairo_t* cr) {
  const double cx = 40, cy = 40;
  // handle
  auto handle = [](cairo_t* c) {
    cairo_save(c);
    // The origin lies on the 45 degree diagonal about 31 from the lens centre, just inside the
    // outer rim radius of 32. Cairo transforms points as they are added, so the path stays turned
    // after the restore while the gradients below use canvas coordinates.
    cairo_translate(c, 62, 62);
    cairo_rotate(c, kPi / 4);
    RoundedRect(c, 6, -5.5, 40, 11, 5.5);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  handle(cr);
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
  // Radius 27 runs half a unit under the rim, whose inner radius is 26.5, and so leaves no bare
  // ring between them.
  cairo_arc(cr, cx, cy, 27, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Color{1, 1, 1, 0.65});
  // With y downwards these angles, 189 to 261 degrees, lie at the upper left. The short arc after
  // the next stroke makes the reflection look broken.
  cairo_arc(cr, cx, cy, 20, kPi * 1.05, kPi * 1.45);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, cx, cy, 20, kPi * 1.52, kPi * 1.6);
  cairo_stroke(cr);
  // rim
  MetalRim(cr, cx, cy, 32, 26.5, Metal::Brass, 0.7, Hex(0x3b2a10, 0.6), 0.8);
}

void Glasses(cairo_t* cr) {
  // arms fold back behind the lenses
  SetColor(cr, Hex(0x8a6420));
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, 8, 26);
  // The move that follows starts a second sub-path, so one stroke paints both arms without joining
  // them.
  cairo_curve_to(cr, 14, 18, 22, 12, 30, 10);
  cairo_move_to(cr, 92, 26);
  cairo_curve_to(cr, 86, 18, 78, 12, 70, 10);
  cairo_stroke(cr);
  // The lenses mirror each other about x = 50. Their rims of radius 19 end at 46 and 54, and the
  // bridge from 45 to 55 overlaps both by one unit.
  for (double cx : {27.0, 73.0}) {
    RadialSource(cr, cx - 6, 28, 0, cx, 32, 18, {{0, Hex(0xffffff, 0.3)}, {1, Hex(0x9ac0d8, 0.32)}});
    cairo_arc(cr, cx, 32, 17, 0, 2 * kPi);
    cairo_fill(cr);
    SetColor(cr, Color{1, 1, 1, 0.7});
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx, 32, 12, kPi * 1.1, kPi * 1.4);
    cairo_stroke(cr);
    MetalRim(cr, cx, 32, 19, 16.5, Metal::Gold, 0, Hex(0x4a3206, 0.6), 0.5);
  }
  MetalSource(cr, Metal::Gold, 44, 20, 56, 30);
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 45, 28);
  cairo_curve_to(cr, 47, 22, 53, 22, 55, 28);
  cairo_stroke(cr);
}

// The map is painted flat inside a round clip, and the shading laid over it afterwards makes it
// look like a ball.
void Globe(cairo_t* cr) {
  const double cx = 40, cy = 42, r = 30;
  // stand
  auto stand = [](cairo_t* c) {
    Ellipse(c, 40, 92, 26, 6);
    cairo_rectangle(c, 37, 74, 6, 18);
  };
  cairo_new_path(cr);
  stand(cr);
  CylinderSource(cr, 14, 66, Hex(0x5a2e14));
  cairo_fill(cr);
  Model(cr, stand, 0.5, 0.4, 0.3);
  // the sea and three continents, shaded as a ball
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // The clip trims whatever runs past the ball. The grid line at y = 20, for example, is drawn to
  // x = 30, but the ball is only about 22.4 wide on each side there.
  cairo_clip(cr);
  SphereSource(cr, cx, cy, r, Hex(0x3a7ab0));
  cairo_paint(cr);
  cairo_translate(cr, cx, cy);
  // Tilts the map about 20 degrees anticlockwise. The meridian ring below uses the same angle, so
  // change both together.
  cairo_rotate(cr, -0.35);
  SetColor(cr, Hex(0xd8c088));
  cairo_move_to(cr, -22, -22);
  cairo_curve_to(cr, -10, -30, 4, -26, 2, -16);
  cairo_curve_to(cr, 0, -8, -8, -4, -6, 6);
  cairo_curve_to(cr, -4, 16, -14, 20, -18, 10);
  cairo_curve_to(cr, -22, 0, -30, -12, -22, -22);
  cairo_fill(cr);
  SetColor(cr, Hex(0x9ab868));
  cairo_move_to(cr, 8, -6);
  cairo_curve_to(cr, 18, -12, 28, -4, 26, 6);
  cairo_curve_to(cr, 24, 16, 18, 26, 10, 22);
  cairo_curve_to(cr, 4, 18, 2, 2, 8, -6);
  cairo_fill(cr);
  SetColor(cr, Hex(0xc8a870));
  cairo_move_to(cr, 10, -26);
  cairo_curve_to(cr, 16, -30, 26, -24, 22, -18);
  cairo_curve_to(cr, 18, -14, 8, -20, 10, -26);
  cairo_fill(cr);
  SetColor(cr, Hex(0xffffff, 0.25));
  cairo_set_line_width(cr, 0.5);
  for (double y = -20; y <= 20; y += 10) {
    cairo_move_to(cr, -30, y);
    cairo_line_to(cr, 30, y);
  }
  cairo_stroke(cr);
  // Drops the tilt as well as the clip, so the light that follows comes from the upper left of the
  // picture and not of the tilted map.
  cairo_restore(cr);
  // light and shade over the painted map
  RadialSource(cr, cx - 12, cy - 12, 0, cx, cy, r,
               {{0, Color{1, 1, 1, 0.35}},
                {0.5, Color{1, 1, 1, 0}},
                {0.85, Color{0, 0, 0, 0.25}},
                {1, Color{0, 0, 0, 0.5}}});
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  // the brass meridian half-ring
  MetalSource(cr, Metal::Brass, cx - 34, cy - 34, cx + 34, cy + 34);
  cairo_set_line_width(cr, 3.2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.35);
  // The ring has radius 34 and width 3.2, which leaves a gap of 2.4 around the ball. The arc
  // covers 198 degrees, a little more than half a turn.
  cairo_arc(cr, 0, 0, r + 4, -kPi * 0.55, kPi * 0.55);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, cx + 2, cy + r + 2);
  cairo_line_to(cr, cx, 76);
  cairo_stroke(cr);
}

}  // namespace art::objects
