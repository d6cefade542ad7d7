// Paints the portraits of the demo conversation's two characters: Odile, the curator, and
// Professor Bram, each a bust in a gilt oval frame, lit from the top left like the rest.
#include "PaintCharacters.h"

#include <cmath>

#include "AssetPainter.h"
#include "art/Draw.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;
using art::Color;
using art::Hex;

constexpr double kPi = 3.14159265358979323846;
// The canvas size in pixels. Fixed coordinates further down depend on it: the shoulders run from x
// = 0 to 200 and end at y = 240.
constexpr double kW = 200, kH = 240;
// Centre and radii of the frame's outer oval. 100 - 92 and 120 - 112 both leave 8 pixels to the
// canvas edge, room for the frame's shadow.
constexpr double kCx = 100, kCy = 120, kRx = 92, kRy = 112;

// Fills with the source the caller has set beforehand. The path is cleared first so that leftovers
// of earlier drawing are not filled along with the shape.
void FillShape(cairo_t* cr, const art::Shape& shape) {
  cairo_new_path(cr);
  shape(cr);
  cairo_fill(cr);
}

// Sets its own colour, replacing the current source, so a gradient needed for a later fill has to
// be set again after this call. The width and the round caps also stay set.
void StrokeShape(cairo_t* cr, const art::Shape& shape, const Color& c, double width) {
  cairo_new_path(cr);
  shape(cr);
  art::SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Three tones of one complexion, from the lit side to the shadow. Head, Eyes, Nose and the necks
// use them, so lids and neck match the face.
struct Skin {
  Color light, mid, shade;
};

// A head: the face oval lit from the top left, ears, a soft blush on the cheeks.
void Head(cairo_t* cr, double cx, double cy, double rx, double ry, const Skin& skin) {
  // An ear's centre lies 2 pixels inside rx. The face is painted afterwards and hides the inner
  // part, so the ears have to come first.
  auto ear = [&](double side) {
    return [=](cairo_t* c) { art::Ellipse(c, cx + side * (rx - 2), cy + 4, 9, 14); };
  };
  for (double side : {-1.0, 1.0}) {
    art::LinearSource(cr, cx + side * rx, cy - 10, cx + side * (rx + 8), cy + 14,
                      {{0, skin.mid}, {1, skin.shade}});
    FillShape(cr, ear(side));
  }
  auto face = [=](cairo_t* c) {
    cairo_move_to(c, cx, cy - ry);
    // The control points pull the outline out without being reached: the face is widest at about
    // 0.86 * rx, some 34 pixels for rx = 40, and the chin ends near 0.97 * ry.
    cairo_curve_to(c, cx + rx * 1.05, cy - ry, cx + rx * 1.02, cy + ry * 0.35, cx + rx * 0.55, cy + ry * 0.8);
    cairo_curve_to(c, cx + rx * 0.3, cy + ry * 1.02, cx - rx * 0.3, cy + ry * 1.02, cx - rx * 0.55,
                   cy + ry * 0.8);
    cairo_curve_to(c, cx - rx * 1.02, cy + ry * 0.35, cx - rx * 1.05, cy - ry, cx, cy - ry);
    cairo_close_path(c);
  };
  art::RadialSource(cr, cx - rx * 0.35, cy - ry * 0.4, 2, cx - rx * 0.1, cy - ry * 0.1, rx * 1.35,
                    {{0, skin.light}, {0.55, skin.mid}, {1, skin.shade}});
  FillShape(cr, face);
  art::RimLight(cr, face, -4, -3, 5, Color{0.35, 0.15, 0.08, 0.35});
  for (double side : {-1.0, 1.0}) {
    // Scaling turns a unit circle and its gradient into an oval blush of 15 x 10 pixels that fades
    // to nothing at its rim. The restore keeps the scale from reaching later drawing.
    cairo_save(cr);
    cairo_translate(cr, cx + side * rx * 0.52, cy + ry * 0.28);
    cairo_scale(cr, 15, 10);
    art::RadialSource(cr, 0, 0, 0, 0, 0, 1,
                      {{0, Color{0.9, 0.35, 0.35, 0.28}}, {1, Color{0.9, 0.35, 0.35, 0}}});
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Two eyes with lids and a glint, brows above them; closed ones show their lids and lashes.
void Eyes(cairo_t* cr, double cx, double cy, double gap, const Color& iris, const Color& brow,
          double browLift, const Skin& skin, bool closed) {
  // side is -1 for the left eye and 1 for the right. Multiplying offsets by it mirrors the brows
  // and moves the irises slightly outwards.
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * gap;
    auto white = [=](cairo_t* c) { art::Ellipse(c, ex, cy, 9, 5.2); };
    if (closed) {
      art::LinearSource(cr, ex, cy - 5.5, ex, cy + 5.5, {{0, skin.mid}, {1, skin.shade}});
      // The lid is a little larger than the 9 x 5.2 white of the open eye, so the closed eye
      // covers the same place.
      FillShape(cr, [=](cairo_t* c) { art::Ellipse(c, ex, cy, 9.8, 6.0); });
      StrokeShape(
          cr,
          [=](cairo_t* c) {
            // The lash line sags to about 2.5 pixels below the eye's centre: (2 * -0.5 + 6 * 3.5)
            // / 8. On the open eye the matching line arches to 4.75 above it.
            cairo_move_to(c, ex - 9.5, cy - 0.5);
            cairo_curve_to(c, ex - 5, cy + 3.5, ex + 5, cy + 3.5, ex + 9.5, cy - 0.5);
          },
          Hex(0x3a2218, 0.9), 1.6);
      StrokeShape(
          cr,
          [=](cairo_t* c) {
            // The same brow as on the open eye further down. Change both together, or the brows
            // jump when the portrait blinks.
            cairo_move_to(c, ex - side * 10, cy - 11 - browLift * 0.4);
            cairo_curve_to(c, ex - side * 4, cy - 15 - browLift, ex + side * 4, cy - 15 - browLift,
                           ex + side * 11, cy - 10);
          },
          brow, 2.7);
      // A closed eye is finished here; white, iris and glint belong to the open one.
      continue;
    }
    art::SetColor(cr, Hex(0xf7f1ea));
    FillShape(cr, white);
    // Iris, pupil and lid shadow are clipped to the white. The iris reaches 5.4 pixels below the
    // centre and the white only 5.2, so without the clip it would spill onto the cheek.
    cairo_save(cr);
    cairo_new_path(cr);
    white(cr);
    cairo_clip(cr);
    art::RadialSource(cr, ex - 1, cy - 1, 0.5, ex, cy, 5.5, {{0, iris.Lighter(0.3)}, {1, iris.Darker(0.3)}});
    cairo_arc(cr, ex + side * 0.6, cy + 0.4, 5, 0, 2 * kPi);
    cairo_fill(cr);
    art::SetColor(cr, Hex(0x140c08));
    cairo_arc(cr, ex + side * 0.6, cy + 0.4, 2.3, 0, 2 * kPi);
    cairo_fill(cr);
    art::SetColor(cr, Color{1, 1, 1, 0.9});
    // The glint has no side factor: it sits at the upper left in both eyes because the light comes
    // from there.
    cairo_arc(cr, ex - 1.4, cy - 1.4, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
    // the upper lid's shadow on the eye
    art::LinearSource(cr, ex, cy - 6, ex, cy - 1,
                      {{0, Color{0.3, 0.15, 0.1, 0.45}}, {1, Color{0.3, 0.15, 0.1, 0}}});
    cairo_rectangle(cr, ex - 10, cy - 6, 20, 6);
    cairo_fill(cr);
    // The clip ends before the lid line, which runs half a pixel past the white at both ends and
    // would be cut.
    cairo_restore(cr);
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, ex - 9.5, cy + 0.5);
          cairo_curve_to(c, ex - 5, cy - 6.5, ex + 5, cy - 6.5, ex + 9.5, cy + 0.5);
        },
        Hex(0x3a2218, 0.9), 1.6);
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          // browLift moves the middle of the brow fully, its inner end by 0.4 and its outer end
          // not at all. With a lift of 2 the control points rise to cy - 17 and the inner end to
          // cy - 11.8.
          cairo_move_to(c, ex - side * 10, cy - 11 - browLift * 0.4);
          cairo_curve_to(c, ex - side * 4, cy - 15 - browLift, ex + side * 4, cy - 15 - browLift,
                         ex + side * 11, cy - 10);
        },
        brow, 2.7);
  }
}

void Nose(cairo_t* cr, double cx, double cy, const Skin& skin) {
  StrokeShape(
      cr,
      [=](cairo_t* c) {
        // One line runs down the left of the bridge and round under the tip; the right side is
        // left to the highlight.
        cairo_move_to(c, cx - 2, cy - 16);
        cairo_curve_to(c, cx - 3, cy - 6, cx - 7, cy + 2, cx - 4, cy + 4);
        cairo_curve_to(c, cx - 1, cy + 6, cx + 3, cy + 6, cx + 6, cy + 3);
      },
      skin.shade.Darker(0.25).WithAlpha(0.75), 1.8);
  art::Highlight(cr, cx - 1, cy - 6, 3, 7, 0.35);
}

void Glasses(cairo_t* cr, double cx, double cy, double gap, double r, bool halfMoon) {
  const Color wire = Hex(0xb08a3a);
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * gap;
    art::SetColor(cr, Color{0.85, 0.92, 1.0, 0.18});
    if (halfMoon) {
      cairo_new_path(cr);
      // Cairo's y axis points down, so the arc from 0 to pi is the lower half of the circle.
      // Closing the path draws the straight upper edge.
      cairo_arc(cr, ex, cy - 2, r, 0, kPi);
      cairo_close_path(cr);
    } else {
      cairo_new_path(cr);
      cairo_arc(cr, ex, cy, r, 0, 2 * kPi);
    }
    // Keeps the path after filling the glass, so the wire is stroked along the same outline.
    cairo_fill_preserve(cr);
    art::SetColor(cr, wire);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // For half-moons the highlight goes to cy + 2, as there is no glass above cy - 2.
    art::Highlight(cr, ex - r * 0.4, cy - (halfMoon ? -2 : r * 0.4), r * 0.3, r * 0.18, 0.55);
    // the temple towards the ear
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, ex + side * r, cy - 1);
          cairo_line_to(c, ex + side * (r + 14), cy - 5);
        },
        wire, 2.0);
  }
  StrokeShape(
      cr,
      [=](cairo_t* c) {
        // The bridge joins the inner edges of the lenses, so r has to stay below gap. With 15 and
        // 10.5 it spans 9 pixels.
        cairo_move_to(c, cx - gap + r, cy - 2);
        cairo_curve_to(c, cx - 3, cy - 7, cx + 3, cy - 7, cx + gap - r, cy - 2);
      },
      wire, 2.0);
}

// The frame's opening, the background light behind the sitter and the gilt oval around it.
void FramedBackground(cairo_t* cr, const Color& back) {
  // The opening's radii are 8 less than the frame's and the ring's hole is 9 less, so the
  // background runs one pixel under the gold and no gap shows.
  auto opening = [](cairo_t* c) { art::Ellipse(c, kCx, kCy, kRx - 8, kRy - 8); };
  art::RadialSource(cr, kCx - 30, kCy - 50, 5, kCx, kCy, kRy,
                    {{0, back.Lighter(0.35)}, {0.6, back}, {1, back.Darker(0.45)}});
  FillShape(cr, opening);
}

void GiltFrame(cairo_t* cr) {
  auto ring = [](cairo_t* c) {
    // With the even-odd rule the inner oval becomes a hole. The rule is set while the path is
    // built and outlives it, hence the save and restore around the ring's drawing.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    art::Ellipse(c, kCx, kCy, kRx, kRy);
    art::Ellipse(c, kCx, kCy, kRx - 9, kRy - 9);
  };
  cairo_save(cr);
  art::DropShadow(cr, ring, 2, 3, 3, Color{0, 0, 0, 0.5});
  art::MetalSource(cr, art::Metal::Gold, kCx - kRx, kCy - kRy, kCx + kRx * 0.6, kCy + kRy);
  FillShape(cr, ring);
  art::RimLight(cr, ring, 1.5, 1.5, 1.5, Color{1, 1, 0.85, 0.7});
  art::RimLight(cr, ring, -2, -2, 2, Color{0.25, 0.12, 0, 0.6});
  cairo_restore(cr);
  // A bead moulding along the inner edge.
  for (int i = 0; i < 40; ++i) {
    // The beads are 9 degrees apart in the oval's parameter. At 10.5 inside the outer radii with a
    // radius of 1.8 they just touch the ring's inner edge.
    const double a = 2 * kPi * i / 40;
    const double x = kCx + (kRx - 10.5) * std::cos(a), y = kCy + (kRy - 10.5) * std::sin(a);
    art::SphereSource(cr, x, y, 1.8, Hex(0xc89a3a));
    cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// Paints from back to front: bun, dress, neck, collar, head, hair, features, glasses, and last the
// frame. Things that overlap rely on this order. With eyesClosed only the call to Eyes draws
// differently, so the two pictures match elsewhere.
void PaintOdile(cairo_t* cr, bool eyesClosed) {
  FramedBackground(cr, Hex(0x4f6b66));
  cairo_save(cr);
  // The sitter is clipped to the frame's opening, which trims the shoulders where they run to the
  // canvas edges.
  art::Ellipse(cr, kCx, kCy, kRx - 8, kRy - 8);
  cairo_clip(cr);
  const Skin skin{Hex(0xfbe1cc), Hex(0xeebf9f), Hex(0xc98f70)};
  // Hair and features are placed relative to hx and hy, but the clothes, neck and bun use fixed
  // heights. Changing hy alone would shift the head against them.
  const double hx = kCx, hy = 104;

  // The bun, behind the head.
  art::RadialSource(cr, hx - 10, 40, 2, hx, 48, 30, {{0, Hex(0xb0724a)}, {1, Hex(0x6a3a22)}});
  FillShape(cr, [=](cairo_t* c) { art::Ellipse(c, hx + 4, 46, 28, 21); });
  StrokeShape(
      cr, [=](cairo_t* c) { cairo_arc(c, hx + 4, 46, 15, 3.6, 5.9); }, Hex(0xd8a880, 0.55), 1.4);

  // Shoulders in a dark green dress, a white lace collar and a cameo.
  auto shoulders = [](cairo_t* c) {
    cairo_move_to(c, 0, 240);
    cairo_curve_to(c, 4, 196, 40, 178, 74, 170);
    cairo_line_to(c, 126, 170);
    cairo_curve_to(c, 160, 178, 196, 196, 200, 240);
    cairo_close_path(c);
  };
  art::LinearSource(cr, 20, 170, 190, 240, {{0, Hex(0x2f6a50)}, {0.5, Hex(0x1f4a38)}, {1, Hex(0x10281e)}});
  FillShape(cr, shoulders);
  art::RimLight(cr, shoulders, 3, 3, 3, Color{0.8, 1, 0.9, 0.25});
  art::LinearSource(cr, hx, 140, hx, 180, {{0, skin.mid}, {1, skin.shade}});
  // The neck runs from y = 140 to 176. The head, painted later, hides its top, and the collar its
  // lower end.
  FillShape(cr, [=](cairo_t* c) { cairo_rectangle(c, hx - 17, 140, 34, 36); });
  auto collar = [=](cairo_t* c) {
    cairo_move_to(c, hx - 28, 166);
    cairo_curve_to(c, hx - 22, 150, hx + 22, 150, hx + 28, 166);
    cairo_line_to(c, hx + 34, 186);
    cairo_curve_to(c, hx + 14, 178, hx - 14, 178, hx - 34, 186);
    cairo_close_path(c);
  };
  art::LinearSource(cr, hx, 150, hx, 186, {{0, Hex(0xffffff)}, {1, Hex(0xd8d4cc)}});
  FillShape(cr, collar);
  for (int i = 0; i < 9; ++i) {
    // Nine dots from hx - 30 to hx + 30. Their height goes from 181 in the middle to 177.4 at the
    // outermost.
    const double x = hx - 30 + i * 7.5;
    art::SetColor(cr, Hex(0xbab4aa, 0.8));
    cairo_arc(cr, x, 181 - std::abs(x - hx) * 0.12, 1.6, 0, 2 * kPi);
    cairo_fill(cr);
  }
  art::SetColor(cr, Hex(0xc86a54));
  FillShape(cr, [=](cairo_t* c) { art::Ellipse(c, hx, 196, 9, 11); });
  art::MetalSource(cr, art::Metal::Gold, hx - 9, 185, hx + 9, 207);
  StrokeShape(
      cr, [=](cairo_t* c) { art::Ellipse(c, hx, 196, 9, 11); }, Hex(0xc89a3a), 2.0);
  art::SetColor(cr, Hex(0xf8ecdc));
  FillShape(cr, [=](cairo_t* c) {
    art::Ellipse(c, hx + 1, 192, 3.2, 3.8);
    art::Ellipse(c, hx, 200, 4.5, 4);
  });

  // Comes after the neck and before the hair, which has to cover the upper edge of the face.
  Head(cr, hx, hy, 40, 50, skin);

  // Hair: swept up from the forehead with a parting, greying at the temples.
  auto hair = [=](cairo_t* c) {
    cairo_move_to(c, hx - 43, hy + 6);
    cairo_curve_to(c, hx - 50, hy - 40, hx - 20, hy - 62, hx + 6, hy - 58);
    cairo_curve_to(c, hx + 36, hy - 56, hx + 52, hy - 34, hx + 43, hy + 6);
    // From here the outline returns along the hairline. At hy - 36 it lies 14 pixels below the top
    // of the face, so no skin shows above the hair.
    cairo_curve_to(c, hx + 38, hy - 18, hx + 26, hy - 34, hx + 2, hy - 36);
    cairo_curve_to(c, hx - 18, hy - 34, hx - 38, hy - 20, hx - 43, hy + 6);
    cairo_close_path(c);
  };
  art::LinearSource(cr, hx - 40, hy - 60, hx + 40, hy,
                    {{0, Hex(0xb87a52)}, {0.5, Hex(0x8a4e30)}, {1, Hex(0x5e321e)}});
  FillShape(cr, hair);
  art::RimLight(cr, hair, 2, 2, 2.5, Color{1, 0.85, 0.7, 0.45});
  for (int i = 0; i < 7; ++i) {
    // t runs from 0 to 1 and fans the strands out from the parting; their ends drop from hy - 4 to
    // hy + 4. The left ones are pale and the right ones dark, following the light.
    const double t = i / 6.0;
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, hx + 2, hy - 36);
          cairo_curve_to(c, hx - 10 - 30 * t, hy - 44, hx - 36 - 8 * t, hy - 30 + 20 * t, hx - 40,
                         hy - 4 + 8 * t);
        },
        Hex(0xd9b79a, 0.18), 1.0);
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, hx + 4, hy - 36);
          cairo_curve_to(c, hx + 14 + 28 * t, hy - 44, hx + 38 + 6 * t, hy - 30 + 20 * t, hx + 41,
                         hy - 4 + 8 * t);
        },
        Hex(0x40200f, 0.35), 1.0);
  }
  // grey streaks at the temples
  for (double side : {-1.0, 1.0})
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, hx + side * 24, hy - 40);
          cairo_curve_to(c, hx + side * 38, hy - 30, hx + side * 42, hy - 12, hx + side * 41, hy);
        },
        Hex(0xd8d0c8, 0.6), 2.2);

  Eyes(cr, hx, hy + 2, 15, Hex(0x4e7a5a), Hex(0x6a3a24), 1.0, skin, eyesClosed);
  Nose(cr, hx, hy + 22, skin);
  // A kind smile with a little colour on the lips.
  auto lips = [=](cairo_t* c) {
    cairo_move_to(c, hx - 13, hy + 33);
    cairo_curve_to(c, hx - 5, hy + 30, hx + 5, hy + 30, hx + 13, hy + 33);
    cairo_curve_to(c, hx + 7, hy + 41, hx - 7, hy + 41, hx - 13, hy + 33);
    cairo_close_path(c);
  };
  art::LinearSource(cr, hx, hy + 30, hx, hy + 41, {{0, Hex(0xc0605a)}, {1, Hex(0x9a3f3e)}});
  FillShape(cr, lips);
  // The line between the lips comes after their fill and runs a pixel past each corner.
  StrokeShape(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, hx - 14, hy + 32.5);
        cairo_curve_to(c, hx - 5, hy + 36, hx + 5, hy + 36, hx + 14, hy + 32.5);
      },
      Hex(0x5e2420, 0.8), 1.3);
  art::Highlight(cr, hx + 3, hy + 37, 4, 1.4, 0.35);
  // The straight edges of the half-moons lie at hy + 4, just below the eyes' centre at hy + 2, so
  // she looks over them. The gap of 15 has to match the one given to Eyes.
  Glasses(cr, hx, hy + 6, 15, 10.5, true);
  // Pearl earrings.
  for (double side : {-1.0, 1.0}) {
    // The ears end at hy + 18 and the pearls begin at hy + 18.6, so they hang right below the
    // lobes.
    art::SphereSource(cr, hx + side * 40, hy + 22, 3.4, Hex(0xf4efe6));
    cairo_arc(cr, hx + side * 40, hy + 22, 3.4, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // Ends the clip; the frame lies outside the opening and would otherwise be cut away. Painted
  // last, it covers the sitter's trimmed edge.
  cairo_restore(cr);
  GiltFrame(cr);
}

// Built like PaintOdile, with the same clip and the frame last. Here the beard is painted before
// the mouth and the moustache, which lie on top of it.
void PaintBram(cairo_t* cr, bool eyesClosed) {
  FramedBackground(cr, Hex(0x7a5a36));
  cairo_save(cr);
  art::Ellipse(cr, kCx, kCy, kRx - 8, kRy - 8);
  cairo_clip(cr);
  const Skin skin{Hex(0xf6d4bc), Hex(0xdfa888), Hex(0xb27558)};
  const double hx = kCx, hy = 100;

  // A tweed jacket over a white shirt, a red bow tie.
  auto jacket = [](cairo_t* c) {
    cairo_move_to(c, 0, 240);
    cairo_curve_to(c, 2, 192, 34, 172, 70, 166);
    cairo_line_to(c, 130, 166);
    cairo_curve_to(c, 166, 172, 198, 192, 200, 240);
    cairo_close_path(c);
  };
  art::LinearSource(cr, 20, 166, 190, 240, {{0, Hex(0x8a6a44)}, {0.55, Hex(0x6a4e30)}, {1, Hex(0x3e2c1a)}});
  FillShape(cr, jacket);
  // the tweed: fine crossing threads
  cairo_save(cr);
  // Clips the threads to the jacket, inside a save of its own so that the oval clip returns
  // afterwards.
  cairo_new_path(cr);
  jacket(cr);
  cairo_clip(cr);
  for (int i = -40; i < 60; ++i) {
    // Starts run from -200 to 295, 5 pixels apart. A thread moves 74 pixels sideways over the 74
    // from y = 166 to 240, so it leans at 45 degrees, and the wide range covers the jacket in both
    // directions.
    const double x = i * 5.0;
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, 166);
          cairo_line_to(c, x + 74, 240);
        },
        Color{0.95, 0.85, 0.65, 0.09}, 1.0);
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, 240);
          cairo_line_to(c, x + 74, 166);
        },
        Color{0.15, 0.08, 0.02, 0.1}, 1.0);
  }
  cairo_restore(cr);
  art::RimLight(cr, jacket, 3, 3, 3, Color{1, 0.9, 0.7, 0.25});
  auto shirt = [=](cairo_t* c) {
    cairo_move_to(c, hx - 26, 166);
    cairo_line_to(c, hx + 26, 166);
    cairo_line_to(c, hx + 8, 240);
    cairo_line_to(c, hx - 8, 240);
    cairo_close_path(c);
  };
  art::LinearSource(cr, hx, 166, hx, 240, {{0, Hex(0xffffff)}, {1, Hex(0xd4d0c8)}});
  FillShape(cr, shirt);
  for (double side : {-1.0, 1.0}) {
    auto lapel = [=](cairo_t* c) {
      // The lapels start at the shirt's upper corners, 26 pixels from the middle, and cover its
      // slanting edges, so they are painted after it.
      cairo_move_to(c, hx + side * 26, 166);
      cairo_line_to(c, hx + side * 12, 240);
      cairo_line_to(c, hx + side * 2, 240);
      cairo_line_to(c, hx + side * 2, 226);
      cairo_line_to(c, hx + side * 22, 190);
      cairo_line_to(c, hx + side * 38, 170);
      cairo_close_path(c);
    };
    art::LinearSource(cr, hx, 166, hx + side * 40, 240, {{0, Hex(0x7a5c3a)}, {1, Hex(0x4a3420)}});
    FillShape(cr, lapel);
    StrokeShape(cr, lapel, Hex(0x2e2012, 0.6), 1.0);
  }
  art::LinearSource(cr, hx, 132, hx, 172, {{0, skin.mid}, {1, skin.shade}});
  FillShape(cr, [=](cairo_t* c) { cairo_rectangle(c, hx - 18, 132, 36, 38); });
  auto bow = [=](cairo_t* c) {
    cairo_move_to(c, hx, 176);
    cairo_curve_to(c, hx - 8, 166, hx - 22, 164, hx - 24, 170);
    cairo_line_to(c, hx - 24, 184);
    cairo_curve_to(c, hx - 22, 190, hx - 8, 188, hx, 178);
    cairo_curve_to(c, hx + 8, 188, hx + 22, 190, hx + 24, 184);
    cairo_line_to(c, hx + 24, 170);
    cairo_curve_to(c, hx + 22, 164, hx + 8, 166, hx, 176);
    cairo_close_path(c);
  };
  art::LinearSource(cr, hx - 24, 164, hx + 24, 190, {{0, Hex(0xd6443a)}, {1, Hex(0x8a1e1a)}});
  FillShape(cr, bow);
  art::RimLight(cr, bow, 1.5, 1.5, 1.5, Color{1, 0.8, 0.8, 0.4});
  art::SetColor(cr, Hex(0x8a1e1a));
  // The knot covers the narrow middle of the bow, where its outline pinches to y = 176 and 178.
  FillShape(cr, [=](cairo_t* c) { art::RoundedRect(c, hx - 5, 171, 10, 11, 2.5); });

  Head(cr, hx, hy, 41, 51, skin);
  // A bald crown with a shine, white tufts above the ears.
  art::Highlight(cr, hx - 14, hy - 36, 14, 8, 0.45);
  for (double side : {-1.0, 1.0}) {
    auto tuft = [=](cairo_t* c) {
      // The tufts are painted over the head and follow its sides from hy - 26 down to hy + 10,
      // covering the upper part of the ears.
      cairo_move_to(c, hx + side * 30, hy - 26);
      cairo_curve_to(c, hx + side * 50, hy - 24, hx + side * 52, hy - 2, hx + side * 44, hy + 10);
      cairo_curve_to(c, hx + side * 40, hy, hx + side * 38, hy - 12, hx + side * 30, hy - 26);
      cairo_close_path(c);
    };
    art::LinearSource(cr, hx + side * 30, hy - 26, hx + side * 50, hy + 10,
                      {{0, Hex(0xffffff)}, {1, Hex(0xc8c4bc)}});
    FillShape(cr, tuft);
  }
  // The beard from ear to ear under a full moustache.
  auto beard = [=](cairo_t* c) {
    cairo_move_to(c, hx - 40, hy + 6);
    // The outer edge goes down to hy + 78 = 178 and the inner edge comes back through hy + 40,
    // leaving the face free. The beard is painted after the bow tie and hangs over its knot, which
    // spans 171 to 181.
    cairo_curve_to(c, hx - 40, hy + 56, hx - 20, hy + 76, hx, hy + 78);
    cairo_curve_to(c, hx + 20, hy + 76, hx + 40, hy + 56, hx + 40, hy + 6);
    cairo_curve_to(c, hx + 32, hy + 30, hx + 20, hy + 40, hx, hy + 40);
    cairo_curve_to(c, hx - 20, hy + 40, hx - 32, hy + 30, hx - 40, hy + 6);
    cairo_close_path(c);
  };
  art::LinearSource(cr, hx - 30, hy + 10, hx + 30, hy + 80,
                    {{0, Hex(0xffffff)}, {0.6, Hex(0xe2ddd4)}, {1, Hex(0xa8a298)}});
  FillShape(cr, beard);
  art::RimLight(cr, beard, -2, -3, 3, Color{0.3, 0.25, 0.2, 0.35});
  for (int i = 0; i < 12; ++i) {
    const double x = hx - 30 + i * 5.5;
    StrokeShape(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, hy + 44);
          // The strands draw together downwards: one that starts at hx - 30 ends at hx - 18.
          cairo_curve_to(c, x + 1, hy + 56, (x + hx) / 2, hy + 66, (x * 0.6 + hx * 0.4), hy + 74);
        },
        Color{0.55, 0.5, 0.45, 0.16}, 0.9);
  }
  Eyes(cr, hx, hy + 2, 15, Hex(0x4a6c9a), Hex(0xe8e4dc), 2.0, skin, eyesClosed);
  Nose(cr, hx, hy + 22, skin);
  // mouth under the moustache
  art::SetColor(cr, Hex(0x7a3a32));
  // The mouth sits on the beard's inner edge at hy + 40. It stays visible because the moustache
  // ends at hy + 35 in the middle.
  FillShape(cr, [=](cairo_t* c) { art::Ellipse(c, hx, hy + 41, 6, 1.8); });
  for (double side : {-1.0, 1.0}) {
    auto moustache = [=](cairo_t* c) {
      // Both halves share the edge at x = hx from hy + 30 to hy + 35, so they meet without a gap.
      cairo_move_to(c, hx, hy + 30);
      cairo_curve_to(c, hx + side * 10, hy + 26, hx + side * 24, hy + 30, hx + side * 27, hy + 40);
      cairo_curve_to(c, hx + side * 18, hy + 36, hx + side * 8, hy + 37, hx, hy + 35);
      cairo_close_path(c);
    };
    art::LinearSource(cr, hx, hy + 26, hx + side * 26, hy + 40, {{0, Hex(0xf4f2ee)}, {1, Hex(0xbdb7ac)}});
    FillShape(cr, moustache);
  }
  // Full lenses, centred one pixel below the eyes and with the same gap of 15 as in the call to
  // Eyes.
  Glasses(cr, hx, hy + 3, 15, 11, false);
  cairo_restore(cr);
  GiltFrame(cr);
}

}  // namespace

// Draws at the canvas origin in 200 x 240 units, so a caller that wants another size or place
// transforms cr first. Character 1 is Odile and any other number gives Bram.
void PaintCharacterPortrait(cairo_t* cr, int character, bool eyesClosed) {
  if (character == 1)
    PaintOdile(cr, eyesClosed);
  else
    PaintBram(cr, eyesClosed);
}

namespace {

bool PaintPortraits(const fs::path& root) {
  bool ok = true;
  for (int character : {1, 2}) {
    // The stem is relative to the asset root. It names the files and also appears in the XML as
    // the image path, so the two stay in step.
    const std::string stem = "gui/graphics/characters/character" + std::to_string(character);
    for (bool blink : {false, true}) {
      art::Canvas canvas{static_cast<int>(kW), static_cast<int>(kH)};
      PaintCharacterPortrait(canvas.cr(), character, blink);
      // The save stands before && ok, so the remaining files are still written after a failure
      // while the final result stays false.
      ok = canvas.SavePng(root / (stem + (blink ? "blink.png" : ".png"))) && ok;
    }
    // The speaker blinks now and then (each at a pace of their own) while the panel shows them.
    const int length = character == 1 ? 4200 : 5300;
    // The blink picture takes the last 160 of the animation's length: it starts at 4040 of 4200
    // for the first character and at 5140 of 5300 for the second.
    ok = SaveText(root / (stem + ".xml"), "<animations>\n  <animation name=\"main\" length=\"" +
                                              std::to_string(length) + "\">\n    <keyframe image=\"" + stem +
                                              ".png\" time=\"0\" loop=\"1\"/>\n"
                                              "    <keyframe image=\"" +
                                              stem + "blink.png\" time=\"" + std::to_string(length - 160) +
                                              "\"/>\n  </animation>\n</animations>\n") &&
         ok;
  }
  return ok;
}

// Registers PaintPortraits during static initialisation; the generator finds it through
// AssetPainter::Registry.
AssetPainter portraits("conversation portraits", PaintPortraits);

}  // namespace
