// Object painters. Tableware and lights: the teacup, the teapot, the spoon, the bottle, the vase, the candle
// and the lantern.
#include <cmath>

#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace art::objects {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Paints from back to front, so each part hides what should lie behind it: saucer, handle, body,
// then rim and tea. The numbers belong to a fixed space about 100 wide, with the saucer running
// from x 3 to 97, and nothing here scales them, so the context must already map that space to the
// wanted size.
void Teacup(cairo_t* cr) {
  const Color china = Hex(0xf7f4ee), blue = Hex(0x2d4f9a);
  // saucer
  auto saucer = [](cairo_t* c) { Ellipse(c, 50, 56, 47, 12); };
  // The same ellipse as the saucer but two units lower. Once the saucer covers it, a thin sliver
  // stays visible along the front and reads as the thickness of the china.
  cairo_new_path(cr);
  Ellipse(cr, 50, 58, 47, 12);
  SetColor(cr, Hex(0xb8b4ac));
  cairo_fill(cr);
  cairo_new_path(cr);
  saucer(cr);
  // The inner circle sits at 40, 50 while the outer one is centred on the saucer at 50, 56, which
  // pushes the brightest spot up and to the left.
  RadialSource(cr, 40, 50, 0, 50, 56, 47, {{0, china}, {0.7, Hex(0xe9e5dc)}, {1, Hex(0xc6c1b6)}});
  cairo_fill(cr);
  SetColor(cr, blue);
  cairo_set_line_width(cr, 1.4);
  // cairo_fill has emptied the path, so the ring starts clean without another cairo_new_path. It
  // lies 5 units inside the saucer's edge at the sides.
  Ellipse(cr, 50, 56, 42, 9.8);
  cairo_stroke(cr);
  Outline(cr, saucer, Hex(0x6f6a60, 0.5), 0.7);
  // handle, behind the body's right edge
  MetalSource(cr, Metal::Gold, 78, 24, 94, 48);
  cairo_set_line_width(cr, 0.0);
  auto handle = [](cairo_t* c) {
    // Without a fresh sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(c);
    cairo_save(c);
    cairo_translate(c, 83, 36);
    cairo_scale(c, 10, 9.5);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    // The inner circle runs the other way, so under cairo's default winding rule it cuts a hole: a
    // point in the ring counts 1, a point in the middle counts 1 - 1 = 0. Drawn in the same
    // direction, the handle would fill as a solid disc.
    cairo_arc_negative(c, 0, 0, 0.6, 2 * kPi, 0);
    // Restoring brings back the unscaled matrix but keeps the path, since a cairo path is not part
    // of the saved state. Later strokes therefore are not stretched by the 10 by 9.5 scale.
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
    // The top edge sags to y 26 in the middle. The rim ellipse painted later reaches down to 27.5
    // and covers it.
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
    // The half step centres the seven flowers in equal slots. The first has t = 0.07 and lands
    // near 27.7, 38.6; the middle one has t = 0.5 and lands at 50, 44, so the row sags like the
    // band above it.
    const double t = (double(i) + 0.5) / 7.0;
    const double x = 24 + 52 * t, y = 39 + 7 * std::sin(t * kPi) - 2;
    Star(cr, x, y, 2.8, 1.1, 5);
    cairo_fill(cr);
  }
  // Called once the band and flowers are on, so that what it lays over the body also covers the
  // decoration.
  Model(cr, body, 0.8, 0.5, 0.3);
  Outline(cr, body, Hex(0x6f6a60, 0.5), 0.7);
  // rim, inside and the tea
  cairo_new_path(cr);
  Ellipse(cr, 50, 20, 31, 7.5);
  SetColor(cr, Hex(0xded9cc));
  cairo_fill(cr);
  // The tea is smaller than the rim ellipse and 1.5 units lower. That leaves 3.5 units of china
  // showing at the back and half a unit at the front, as when looking down into a cup.
  Ellipse(cr, 50, 21.5, 27, 5.5);
  RadialSource(cr, 44, 20, 0, 50, 22, 27, {{0, Hex(0xb0682a)}, {1, Hex(0x5e3210)}});
  cairo_fill(cr);
  Highlight(cr, 42, 20.5, 9, 1.6, 0.5);
  MetalSource(cr, Metal::Gold, 20, 14, 80, 26);
  cairo_set_line_width(cr, 1.2);
  // Repeats the rim ellipse exactly and comes last, so the gilt line covers the edge between china
  // and body. Move both ellipses together.
  Ellipse(cr, 50, 20, 31, 7.5);
  cairo_stroke(cr);
}

// Handle and spout go down first because the body has to cover their roots; the lid then covers
// the body's straight top edge at y 28.
void Teapot(cairo_t* cr) {
  const Color china = Hex(0xf6f3ec), blue = Hex(0x2d4f9a);
  // handle and spout sit behind and beside the body
  auto handle = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_save(c);
    cairo_translate(c, 16, 48);
    cairo_scale(c, 13, 15);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    // Cuts the hole by running backwards, as in the teacup's handle. The ring spans x 3 to 29, and
    // the body, bulging left to about 16, hides its right half.
    cairo_arc_negative(c, 0, 0, 0.62, 2 * kPi, 0);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  handle(cr);
  CylinderSource(cr, 3, 29, china);
  cairo_fill(cr);
  Outline(cr, handle, Hex(0x6f6a60, 0.5), 0.7);
  auto spout = [](cairo_t* c) {
    // The root of the spout starts at x 74 to 76, well inside the body, whose side bulges to about
    // 84. The join is therefore hidden when the body is filled.
    cairo_move_to(c, 74, 62);
    cairo_curve_to(c, 86, 58, 86, 40, 97, 26);
    cairo_line_to(c, 99, 30);
    cairo_curve_to(c, 94, 40, 92, 60, 76, 74);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  spout(cr);
  LinearSource(cr, 74, 30, 99, 60, {{0, china}, {1, Hex(0xb8b2a6)}});
  cairo_fill(cr);
  Outline(cr, spout, Hex(0x6f6a60, 0.5), 0.7);
  auto body = [](cairo_t* c) {
    cairo_move_to(c, 30, 28);
    cairo_curve_to(c, 10, 36, 12, 70, 30, 78);
    cairo_line_to(c, 70, 78);
    cairo_curve_to(c, 88, 70, 90, 36, 70, 28);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  body(cr);
  SphereSource(cr, 48, 52, 42, china);
  cairo_fill(cr);
  // The bands below run from x 10 to 90, wider than the pot, and rely on this clip to end at its
  // outline. The matching restore must come before the lid, which rises above the body.
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  // a blue band with leaves and three flowers
  SetColor(cr, blue);
  cairo_set_line_width(cr, 1.6);
  for (double y : {38.0, 68.0}) {
    cairo_move_to(cr, 10, y);
    // With both control points 5 lower than the ends, the curve sags by three quarters of that:
    // the band at 38 reaches 41.75 in the middle.
    cairo_curve_to(cr, 30, y + 5, 70, y + 5, 90, y);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) {
    const double x = 30 + i * 20, y = 54;
    for (int p = 0; p < 5; ++p) {
      // Five petals stand 72 degrees apart on a circle of radius 4. Neighbouring centres are about
      // 4.7 apart, less than the petal width of 6, so the petals overlap into a closed flower.
      const double a = p * 2 * kPi / 5;
      cairo_new_path(cr);
      Ellipse(cr, x + 4 * std::cos(a), y + 4 * std::sin(a), 3, 3);
      SetColor(cr, blue.Lighter(0.15));
      cairo_fill(cr);
    }
    SetColor(cr, blue.Darker(0.3));
    cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  Model(cr, body, 1, 0.5, 0.35);
  Outline(cr, body, Hex(0x6f6a60, 0.55), 0.8);
  // lid and knob
  auto lid = [](cairo_t* c) {
    cairo_move_to(c, 30, 29);
    cairo_curve_to(c, 32, 16, 68, 16, 70, 29);
    cairo_curve_to(c, 60, 32, 40, 32, 30, 29);
    cairo_close_path(c);
    // The knob reaches down to y 19.5 and the crest of the dome is at 19.25, so the two just
    // touch. Moving one alone opens a gap.
    Ellipse(c, 50, 15, 5, 4.5);
  };
  cairo_new_path(cr);
  lid(cr);
  SphereSource(cr, 48, 22, 20, china);
  cairo_fill(cr);
  MetalSource(cr, Metal::Gold, 30, 20, 70, 30);
  cairo_set_line_width(cr, 1.1);
  // Retraces the lower edge of the lid from left to right, so the control points here must follow
  // those in the lid's path.
  cairo_move_to(cr, 30, 29);
  cairo_curve_to(cr, 40, 32, 60, 32, 70, 29);
  cairo_stroke(cr);
  Outline(cr, lid, Hex(0x6f6a60, 0.55), 0.7);
  Highlight(cr, 36, 44, 5, 8, 0.7);
}

void Spoon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  // The spoon is drawn upright around the origin and tilted here. A negative angle turns it
  // anticlockwise on screen, which takes the bowl's centre from 0, -28 to about 30, 30 and puts
  // the handle at the lower right.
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
  Ellipse(cr, 0, -28, 11, 16.5);
  // The gradient is given in the turned coordinates, so it runs along the spoon and not straight
  // down the picture. Its ends, -44 and -12, nearly match the hollow's top and bottom.
  LinearSource(cr, 0, -44, 0, -12,
               {{0, Hex(0x5a6068)}, {0.4, Hex(0x9aa2ac)}, {0.75, Hex(0xf4f6f8)}, {1, Hex(0xb0b6be)}});
  cairo_fill(cr);
  Highlight(cr, -4, -20, 4, 7, 0.8);
  Model(cr, spoon, 0.6, 0.6, 0.35);
  Outline(cr, spoon, Hex(0x30343a, 0.6), 0.8);
  SetColor(cr, Hex(0x30343a, 0.35));
  cairo_new_path(cr);
  Ellipse(cr, 0, 40, 2.5, 4);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The outline is symmetric about x 25, so a point at x on one side has its partner at 50 - x: the
// shoulder's 44 pairs with 6. Change both sides together.
void Bottle(cairo_t* cr) {
  const Color glass = Hex(0x2e6a3a);
  auto bottle = [](cairo_t* c) {
    cairo_move_to(c, 18, 14);
    cairo_line_to(c, 32, 14);
    cairo_line_to(c, 32, 28);
    cairo_curve_to(c, 32, 36, 44, 36, 44, 46);
    cairo_line_to(c, 44, 90);
    cairo_curve_to(c, 44, 96, 40, 97, 36, 97);
    cairo_line_to(c, 14, 97);
    cairo_curve_to(c, 10, 97, 6, 96, 6, 90);
    cairo_line_to(c, 6, 46);
    cairo_curve_to(c, 6, 36, 18, 36, 18, 28);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  bottle(cr);
  // Each stop is partly transparent, so what lies behind the bottle shows through. The light
  // stripe at 0.32 falls near x 18, left of the middle.
  LinearSource(cr, 6, 0, 44, 0,
               {{0, glass.Darker(0.5).WithAlpha(0.95)},
                {0.2, glass.WithAlpha(0.85)},
                {0.32, glass.Lighter(0.5).WithAlpha(0.85)},
                {0.5, glass.WithAlpha(0.8)},
                {1, glass.Darker(0.6).WithAlpha(0.95)}});
  cairo_fill(cr);
  // wine inside, up to the shoulder
  cairo_save(cr);
  // The rectangle of wine is wider and deeper than the bottle, and the clip trims it to the glass.
  // The clip has to be undone before the cork, which stands at y 2 to 14, above the bottle's
  // outline.
  cairo_new_path(cr);
  bottle(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 44, 50, 60);
  SetColor(cr, Hex(0x3a0a14, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  // label
  auto label = [](cairo_t* c) {
    cairo_move_to(c, 8, 56);
    // The top and bottom edges both sag by 2.25 units, which makes the flat label seem to wrap
    // around the glass. The red lines follow with a slightly smaller sag.
    cairo_curve_to(c, 18, 59, 32, 59, 42, 56);
    cairo_line_to(c, 42, 80);
    cairo_curve_to(c, 32, 83, 18, 83, 8, 80);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  label(cr);
  LinearSource(cr, 8, 0, 42, 0, {{0, Hex(0xb8a47a)}, {0.35, Hex(0xf6ecd2)}, {1, Hex(0xa08a60)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x8a1a1a));
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 10, 61);
  cairo_curve_to(cr, 18, 63.5, 32, 63.5, 40, 61);
  // A new cairo_move_to starts a second sub-path, so one stroke draws both lines.
  cairo_move_to(cr, 10, 76);
  cairo_curve_to(cr, 18, 78.5, 32, 78.5, 40, 76);
  cairo_stroke(cr);
  SetFont(cr, Font::SerifBold, 8);
  SetColor(cr, Hex(0x3a2410));
  TextCentered(cr, "1887", 25, 72);
  Outline(cr, label, Hex(0x5a4020, 0.5), 0.5);
  Model(cr, bottle, 0.6, 0.4, 0.3);
  Outline(cr, bottle, Hex(0x0a1a0e, 0.7), 0.9);
  SetColor(cr, Color{1, 1, 1, 0.5});
  // This reflection is painted after the label and crosses it, as a gleam on the outer surface
  // would.
  cairo_rectangle(cr, 11, 44, 2.5, 44);
  cairo_fill(cr);
  // lip and cork
  cairo_new_path(cr);
  RoundedRect(cr, 16, 12, 18, 5, 2);
  CylinderSource(cr, 16, 34, glass);
  cairo_fill(cr);
  auto cork = [](cairo_t* c) { RoundedRect(c, 19, 2, 12, 12, 2); };
  cairo_new_path(cr);
  // The cork ends at y 14 and the lip begins at 12, so painting the cork second puts its lower two
  // units in front of the lip.
  cork(cr);
  CylinderSource(cr, 19, 31, Hex(0xc09058));
  cairo_fill(cr);
  SetColor(cr, Hex(0x6a4a28, 0.6));
  for (int i = 0; i < 10; ++i) {
    // The second argument to Hash01 separates the two coordinates of one speck: 0 for x, 1 for y.
    // With the same value in both, the specks would line up on a diagonal.
    cairo_arc(cr, 20 + 10 * Hash01(i, 0, 51), 3 + 10 * Hash01(i, 1, 51), 0.5, 0, 2 * kPi);
    cairo_fill(cr);
  }
  Outline(cr, cork, Hex(0x4a2a10, 0.6), 0.6);
}

void Vase(cairo_t* cr) {
  const Color glaze = Hex(0x2a5aa6);
  auto vase = [](cairo_t* c) {
    // Goes down the right side and returns up the left, mirrored about x 35: each x on the right
    // has its partner at 70 - x, as 52 has 18. An edit to one side needs the same edit on the
    // other.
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
    // Spreads the leaves by equal angles around the belly, from -80 to 80 degrees in steps of 20.
    // Taking the sine for x crowds them towards the sides: the first stands near x 6.4, the middle
    // one at 35.
    const double a = (t - 0.5) * kPi;
    const double x = 35 + 29 * std::sin(a), y = 57 + 3 * std::cos(a);
    // Narrows a leaf as it turns away: full width in the middle, about 0.17 at the ends. The half
    // step in t keeps the angle short of 90 degrees, where the scale would be zero and cairo would
    // put the context into an error state.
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
  // The dark mouth comes last and spans x 23.5 to 46.5, just inside the lip's 23 to 47, so a thin
  // edge of glaze remains around it.
  Ellipse(cr, 35, 5, 11.5, 2.5);
  SetColor(cr, Hex(0x0c1a30));
  cairo_fill(cr);
}

void Candle(cairo_t* cr) {
  // glow first, so the candle stands in its own light
  RadialSource(cr, 30, 20, 0, 30, 20, 30,
               {{0, Hex(0xffe9a0, 0.55)}, {0.4, Hex(0xffc060, 0.18)}, {1, Hex(0xff9030, 0)}});
  // The disc has the same radius, 30, at which the gradient reaches zero alpha, so the glow ends
  // without a visible edge.
  cairo_arc(cr, 30, 20, 30, 0, 2 * kPi);
  cairo_fill(cr);
  // dish
  auto dish = [](cairo_t* c) { Ellipse(c, 30, 87, 27, 7.5); };
  cairo_new_path(cr);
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
    // The foot of the wax curves down to y 78.5, the same depth as the front of the socket's rim
    // ellipse, so the candle seems to stand in the socket.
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
    // Two runs of wax in one shape, the left ending near y 55 and the right near 62. The sides
    // keep to the candle's own 21 and 39.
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
  // Uses the same x range as the wax below, so light and shade line up across both layers.
  CylinderSource(cr, 21, 39, Hex(0xfbf6e8));
  cairo_fill(cr);
  Model(cr, wax, 0.7, 0.3, 0.25);
  Outline(cr, wax, Hex(0x8a7a5a, 0.5), 0.6);
  cairo_new_path(cr);
  Ellipse(cr, 30, 36, 9, 2.5);
  SetColor(cr, Hex(0xe6d8b4));
  cairo_fill(cr);
  // wick and flame
  SetColor(cr, Hex(0x221a12));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 30, 36);
  // The wick ends at y 29 and the flame's base reaches 28.75, so they meet. Shifting either shape
  // alone would part them.
  cairo_curve_to(cr, 30, 33, 31, 31, 30.5, 29);
  cairo_stroke(cr);
  auto flame = [](cairo_t* c) {
    cairo_move_to(c, 30, 5);
    cairo_curve_to(c, 33, 13, 37, 19, 36, 25);
    cairo_curve_to(c, 35, 30, 25, 30, 24, 25);
    cairo_curve_to(c, 23, 19, 27, 13, 30, 5);
    cairo_close_path(c);
  };
  // The halo goes down before the flame is filled, which keeps the flame's own edge crisp on top
  // of it.
  Glow(cr, flame, 4, Hex(0xffb040, 0.7));
  cairo_new_path(cr);
  flame(cr);
  // The bright centre is at y 24 and the outer circle's at 21, so the hottest part sits low in the
  // flame and the colours stretch towards the tip.
  RadialSource(cr, 30, 24, 0, 30, 21, 14,
               {{0, Hex(0xffffff)}, {0.3, Hex(0xfff2a0)}, {0.65, Hex(0xffb338)}, {1, Hex(0xe0501a, 0.85)}});
  cairo_fill(cr);
  Ellipse(cr, 30, 26, 2.6, 3.4);
  SetColor(cr, Hex(0x6078d0, 0.5));
  cairo_fill(cr);
}

namespace {

// The lantern's iron frame, roof, base and ring over whatever its glass shows.
void LanternFrame(cairo_t* cr) {
  const Color iron = Hex(0x3a3c40);
  auto frame = [](cairo_t* c) {
    // The upright bars run from y 24 to 82, two units under the roof and two under the base, which
    // are painted later and hide the ends. The outer bars also cover two units of the glass on
    // each side.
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

void LanternRing(cairo_t* cr) {
  cairo_set_line_width(cr, 2.4);
  MetalSource(cr, Metal::Iron, 24, 0, 40, 12);
  cairo_new_path(cr);
  // With y pointing down, angles from pi to 2 pi pass over the top, which gives the upper half of
  // a circle from x 26.5 to 37.5.
  cairo_arc(cr, 32, 7, 5.5, kPi, 2 * kPi);
  cairo_stroke(cr);
}

}  // namespace

// The halo, ring, glass, candle and flame are laid down in that order and the frame last, so the
// iron bars cross in front of the light.
void Lantern(cairo_t* cr) {
  // inner light
  RadialSource(cr, 32, 52, 0, 32, 52, 34, {{0, Hex(0xffe8a0, 0.55)}, {1, Hex(0xffb040, 0)}});
  cairo_arc(cr, 32, 52, 34, 0, 2 * kPi);
  cairo_fill(cr);
  LanternRing(cr);
  // glass and flame
  cairo_new_path(cr);
  // EmptyLantern uses this same rectangle, and LanternFrame's bars are placed around it. Keep the
  // three in step, or the glass will show outside the iron.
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
  Glow(cr, flame, 3, Hex(0xffc050, 0.9));
  cairo_new_path(cr);
  flame(cr);
  RadialSource(cr, 32, 55, 0, 32, 53, 9, {{0, Hex(0xffffff)}, {0.5, Hex(0xfff0a0)}, {1, Hex(0xff9a30)}});
  cairo_fill(cr);
  SetColor(cr, Color{1, 1, 1, 0.35});
  cairo_rectangle(cr, 18, 29, 3, 48);
  cairo_fill(cr);
  LanternFrame(cr);
}

// Shares the ring, the glass rectangle and the frame with Lantern, so either can take the other's
// place without the outline shifting.
void EmptyLantern(cairo_t* cr) {
  LanternRing(cr);
  // dark, cool glass with nothing behind it but the empty candle cup
  cairo_new_path(cr);
  cairo_rectangle(cr, 15, 26, 34, 54);
  LinearSource(cr, 15, 26, 49, 80,
               {{0, Hex(0x4a5868, 0.55)}, {0.5, Hex(0x2a323c, 0.7)}, {1, Hex(0x1a1e24, 0.8)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  Ellipse(cr, 32, 77, 8, 2.5);
  SetColor(cr, Hex(0x4a4c50));
  cairo_fill(cr);
  cairo_new_path(cr);
  // Painted over the ellipse before it, this leaves the ellipse showing one unit at each side and
  // 1.5 below, which rounds off the flat cup.
  cairo_rectangle(cr, 25, 74, 14, 4);
  CylinderSource(cr, 25, 39, Hex(0x5a5c62));
  cairo_fill(cr);
  // the glass only shows the room's light
  SetColor(cr, Color{1, 1, 1, 0.28});
  cairo_rectangle(cr, 18, 29, 3, 48);
  cairo_fill(cr);
  SetColor(cr, Color{1, 1, 1, 0.12});
  cairo_rectangle(cr, 37, 32, 2, 40);
  cairo_fill(cr);
  LanternFrame(cr);
}

}  // namespace art::objects
