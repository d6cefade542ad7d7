// Object painters. Paper and writing: the book, the scroll, the letter, the map fragment, the playing card
// and the quill.
#include <cmath>

#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace art::objects {

namespace {
// Each painter draws one object straight onto the cairo context it is given, in fixed coordinates
// that run to roughly 100 units. Shapes needed more than once are lambdas that only add a path, so
// the same outline can be replayed for filling, clipping, shading and outlining. Layers go down
// back to front, so the order of the blocks decides what hides what. The painters share nothing
// but the context, and callers should not count on the source or line width surviving a call.
// Letter and Card move the origin to the middle of their object and restore it at the end.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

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
  // The page face is 12 units high along its whole length (21 to 33 at one end, 55 to 67 at the
  // other), so adding 12 * t to both ends keeps the lines parallel to its edges. Starting at 1 and
  // stopping at 8 leaves out the two edges themselves.
  for (int i = 1; i < 9; ++i) {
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
    // Follows the top edge of the spine, which drops 9 units over the 81 from x = 6 to x = 87. A
    // band at x = 16 starts from about 49.1, one at x = 72 from about 55.3. Moving the spine's
    // corners means changing this line too.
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
  // Points are scaled first, then turned, then moved. The flattening to 0.55 therefore happens
  // along the star's own axes, and the small turn lines it up with the slant of the cover. The
  // gold source is set under the same transform, so its coordinates are centred on the star.
  cairo_translate(cr, 49, 33.5);
  cairo_rotate(cr, 0.11);
  cairo_scale(cr, 1, 0.55);
  Star(cr, 0, 0, 13, 5, 8);
  MetalSource(cr, Metal::Gold, -10, -10, 10, 10);
  cairo_fill(cr);
  cairo_restore(cr);
  Outline(cr, cover, Hex(0x2a0808, 0.7), 0.8);
  // a ribbon marker hangs out of the pages
  SetColor(cr, Hex(0x1f4d8c));
  cairo_move_to(cr, 86, 48);
  cairo_curve_to(cr, 90, 56, 88, 66, 92, 76);
  cairo_line_to(cr, 95, 72);
  cairo_line_to(cr, 97, 77);
  cairo_curve_to(cr, 93, 66, 94, 56, 88, 46);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Scroll(cairo_t* cr) {
  const Color paper = Hex(0xefdcb0);
  auto sheet = [](cairo_t* c) {
    cairo_move_to(c, 14, 12);
    cairo_curve_to(c, 38, 16, 62, 8, 86, 12);
    cairo_line_to(c, 86, 58);
    cairo_curve_to(c, 62, 54, 38, 62, 14, 58);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  sheet(cr);
  LinearSource(cr, 14, 0, 86, 0,
               {{0, paper.Darker(0.25)}, {0.15, paper}, {0.85, paper}, {1, paper.Darker(0.25)}});
  cairo_fill(cr);
  // The clip keeps the shading and the writing on the sheet. It has to be undone before the
  // outline and the rolls, which reach past the sheet's edges.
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
    // The last line is fixed at 26 units so the text ends like a short closing line; the others
    // lose a hashed part of their 50. Both sine terms use i, so neighbouring lines wobble
    // differently.
    const double len = i == 6 ? 26 : 50 - 8 * Hash01(i, 0, 41);
    cairo_move_to(cr, 25, y + 1.5 * std::sin(i));
    for (double x = 25; x < 25 + len; x += 3)
      cairo_line_to(cr, x, y + 1.5 * std::sin(i) + 0.6 * std::sin(x * 1.7 + i));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Outline(cr, sheet, Hex(0x6a4a20, 0.5), 0.7);
  // the two rolls
  for (double x : {13.0, 87.0}) {
    // Each roll is 14 wide and centred on x, so they span 6 to 20 and 80 to 94 and cover the
    // sheet's ends at 14 and 86. They must be drawn after the sheet.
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
    // Draws rings at r = 1.5, 3 and 4.5. The 0.42 matches the flattening of the end ellipse (2.6 /
    // 6.2), and the shift of 0.3 * r puts the rings off centre, like wound paper.
    for (double r = 1.5; r < 6; r += 1.5) {
      cairo_new_path(cr);
      Ellipse(cr, x + 0.3 * r, 8, r, r * 0.42);
      cairo_stroke(cr);
    }
  }
  // a wax seal with two ribbon tails
  SetColor(cr, Hex(0x8a1a1a));
  // The sign mirrors one tail into the other. The tops start at y = 58, inside the seal's radius,
  // so the seal drawn afterwards hides where they cross.
  for (double s : {-1.0, 1.0}) {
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
    // The sine factors 5 and 9 are whole numbers, so the radius at i = 24 equals that at i = 0 and
    // the wavy rim closes without a step. The sub-path begins with no current point, which makes
    // the first line_to act as a move_to.
    for (int i = 0; i <= 24; ++i) {
      const double a = 2 * kPi * double(i) / 24;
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

void Letter(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 36);
  cairo_rotate(cr, -0.08);
  auto envelope = [](cairo_t* c) { cairo_rectangle(c, -44, -28, 88, 56); };
  cairo_new_path(cr);
  envelope(cr);
  LinearSource(cr, -44, -28, 44, 28, {{0, Hex(0xf8eed8)}, {1, Hex(0xdccaa4)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0x8a7450, 0.55));
  cairo_set_line_width(cr, 0.8);
  // The lower folds stop at (-6, 2) and (6, 2), just short of meeting. Those ends lie within the
  // seal, which is painted later and covers them.
  cairo_move_to(cr, -44, 28);
  cairo_line_to(cr, -6, 2);
  cairo_move_to(cr, 44, 28);
  cairo_line_to(cr, 6, 2);
  cairo_stroke(cr);
  auto flap = [](cairo_t* c) {
    cairo_move_to(c, -44, -28);
    cairo_line_to(c, 44, -28);
    cairo_line_to(c, 0, 6);
    cairo_close_path(c);
  };
  // The shadow has to come before the flap is filled, so that only the part beyond the flap's edge
  // darkens the envelope.
  DropShadow(cr, flap, 0, 1.5, 1.5, Color{0, 0, 0, 0.3});
  cairo_new_path(cr);
  flap(cr);
  LinearSource(cr, 0, -28, 0, 6, {{0, Hex(0xfbf4e4)}, {1, Hex(0xe8d8b8)}});
  cairo_fill(cr);
  Outline(cr, envelope, Hex(0x6a5a40, 0.6), 0.8);
  Outline(cr, flap, Hex(0x6a5a40, 0.5), 0.6);
  auto seal = [](cairo_t* c) {
    cairo_new_sub_path(c);
    for (int i = 0; i <= 24; ++i) {
      const double a = 2 * kPi * double(i) / 24;
      const double r = 9 + 0.9 * std::sin(a * 5) + 0.5 * std::sin(a * 7);
      cairo_line_to(c, r * std::cos(a), 4 + r * std::sin(a));
    }
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  seal(cr);
  SphereSource(cr, 0, 4, 10, Hex(0xb0202a));
  cairo_fill(cr);
  Model(cr, seal, 0.5, 0.45, 0.35);
  SetFont(cr, Font::SerifBold, 10);
  SetColor(cr, Hex(0x6a0a10, 0.8));
  TextCentered(cr, "P", 0, 7.5);
  cairo_restore(cr);
}

void MapFragment(cairo_t* cr) {
  auto sheet = [](cairo_t* c) {
    // a torn edge: jagged by hashed steps
    const double corners[][2] = {{8, 10}, {92, 6}, {95, 80}, {5, 84}};
    for (int e = 0; e < 4; ++e) {
      const double* a = corners[e];
      const double* b = corners[(e + 1) % 4];
      const int steps = 18;
      for (int i = 0; i < steps; ++i) {
        const double t = double(i) / steps;
        // The jitter depends only on the edge, the step and a salt, so each replay of the sheet
        // gives the same tear and fill, clip and outline agree. A hash of 0.5 moves nothing, and 1
        // moves a point by 2.25. Step 0 stays exactly on the corner; each edge stops at 17/18, and
        // the next edge supplies its end point.
        const double jx = (Hash01(e, i, 61) - 0.5) * 4.5, jy = (Hash01(e, i, 62) - 0.5) * 4.5;
        const double x = a[0] + (b[0] - a[0]) * t + (i == 0 ? 0 : jx);
        const double y = a[1] + (b[1] - a[1]) * t + (i == 0 ? 0 : jy);
        if (e == 0 && i == 0)
          cairo_move_to(c, x, y);
        else
          cairo_line_to(c, x, y);
      }
    }
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  sheet(cr);
  RadialSource(cr, 45, 40, 4, 50, 45, 62, {{0, Hex(0xf4e4bc)}, {0.7, Hex(0xe2c690)}, {1, Hex(0xa8783e)}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  sheet(cr);
  cairo_clip(cr);
  // sea, coast, hills and a dotted way to the cross
  LinearSource(cr, 60, 0, 100, 0,
               {{0, Hex(0x5a8aa0, 0)}, {0.4, Hex(0x5a8aa0, 0.35)}, {1, Hex(0x5a8aa0, 0.45)}});
  // The sea runs out to x = 100, past the paper, and relies on the clip to cut it at the torn
  // edge. The coast stroke below repeats the same two curves, so change both together.
  cairo_move_to(cr, 100, 0);
  cairo_line_to(cr, 70, 0);
  cairo_curve_to(cr, 62, 20, 78, 30, 68, 46);
  cairo_curve_to(cr, 60, 60, 76, 72, 70, 90);
  cairo_line_to(cr, 100, 90);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColor(cr, Hex(0x5a3a1a, 0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 70, 0);
  cairo_curve_to(cr, 62, 20, 78, 30, 68, 46);
  cairo_curve_to(cr, 60, 60, 76, 72, 70, 90);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double x = 16 + i * 9, y = 26 + (i % 2) * 4;
    cairo_move_to(cr, x - 5, y + 5);
    cairo_line_to(cr, x, y - 4);
    cairo_line_to(cr, x + 5, y + 5);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double x = 20 + i * 7, y = 64 + (i % 2) * 3;
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 3, 0, 2 * kPi);
    SetColor(cr, Hex(0x4a6a2a, 0.5));
    cairo_fill(cr);
  }
  SetColor(cr, Hex(0x9a1a12));
  cairo_set_line_width(cr, 1.4);
  const double dash[] = {2.5, 2.5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 14, 46);
  cairo_curve_to(cr, 30, 40, 36, 56, 48, 50);
  cairo_curve_to(cr, 56, 46, 56, 36, 58, 30);
  cairo_stroke(cr);
  // The dash setting would otherwise carry over and break up the cross. The way ends at (58, 30),
  // directly under the cross's centre.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 54, 22);
  cairo_line_to(cr, 62, 30);
  cairo_move_to(cr, 62, 22);
  cairo_line_to(cr, 54, 30);
  cairo_stroke(cr);
  // a stain and the burnt rim
  RadialSource(cr, 30, 74, 0, 30, 74, 14,
               {{0, Hex(0x8a5a20, 0.0)}, {0.8, Hex(0x8a5a20, 0.2)}, {1, Hex(0x8a5a20, 0)}});
  // Paint covers the whole clip, but the gradient is clear at its centre and from radius 14
  // outwards, so only a ring shows, strongest at radius 11.2.
  cairo_paint(cr);
  cairo_restore(cr);
  RimLight(cr, sheet, -4, -4, 3, Hex(0x5a3010, 0.55));
  RimLight(cr, sheet, 4, 4, 3, Hex(0x5a3010, 0.35));
  Outline(cr, sheet, Hex(0x4a2a10, 0.7), 0.8);
}

void Card(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 38, 48);
  cairo_rotate(cr, 0.12);
  auto card = [](cairo_t* c) { RoundedRect(c, -30, -42, 60, 84, 5); };
  cairo_new_path(cr);
  card(cr);
  LinearSource(cr, -30, -42, 30, 42, {{0, Hex(0xffffff)}, {1, Hex(0xe8e4da)}});
  cairo_fill(cr);
  Outline(cr, card, Hex(0x5a5a60, 0.6), 0.8);
  SetColor(cr, Hex(0xc01a2a));
  cairo_set_line_width(cr, 0.6);
  RoundedRect(cr, -26, -38, 52, 76, 3);
  cairo_stroke(cr);
  // Starts at the bottom point and goes round both lobes, with s scaling every offset. With s = 15
  // at y = 2 the point is at 15.5 and the notch at -4.75.
  auto heart = [](cairo_t* c, double x, double y, double s) {
    cairo_move_to(c, x, y + s * 0.9);
    cairo_curve_to(c, x - s * 1.2, y, x - s * 1.1, y - s * 1.0, x - s * 0.55, y - s * 0.95);
    cairo_curve_to(c, x - s * 0.15, y - s * 0.92, x, y - s * 0.6, x, y - s * 0.45);
    cairo_curve_to(c, x, y - s * 0.6, x + s * 0.15, y - s * 0.92, x + s * 0.55, y - s * 0.95);
    cairo_curve_to(c, x + s * 1.1, y - s * 1.0, x + s * 1.2, y, x, y + s * 0.9);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  heart(cr, 0, 2, 15);
  RadialSource(cr, -5, -6, 0, 0, 0, 18, {{0, Hex(0xf04050)}, {1, Hex(0xa01020)}});
  cairo_fill(cr);
  SetColor(cr, Hex(0xc01a2a));
  SetFont(cr, Font::SerifBold, 11);
  for (int corner = 0; corner < 2; ++corner) {
    cairo_save(cr);
    // The origin is the card's centre, so a half turn carries the index from (-21, -27) to (21,
    // 27) and turns it upside down.
    if (corner == 1) cairo_rotate(cr, kPi);
    TextCentered(cr, "A", -21, -27);
    cairo_new_path(cr);
    heart(cr, -21, -20, 3.2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void Quill(cairo_t* cr) {
  // the shaft: a gentle curve from the nib (bottom left) to the tip
  auto point = [](double t, double& x, double& y) {
    x = (1 - t) * (1 - t) * 14 + 2 * (1 - t) * t * 40 + t * t * 92;
    y = (1 - t) * (1 - t) * 92 + 2 * (1 - t) * t * 40 + t * t * 6;
  };
  // Takes the direction from two nearby points and turns it a quarter. The clamps make this
  // one-sided at the ends of the curve. The result points to the lower right on the canvas.
  auto normal = [&](double t, double& nx, double& ny) {
    double x0, y0, x1, y1;
    point(std::max(0.0, t - 0.01), x0, y0);
    point(std::min(1.0, t + 0.01), x1, y1);
    const double l = std::hypot(x1 - x0, y1 - y0);
    nx = -(y1 - y0) / l;
    ny = (x1 - x0) / l;
  };
  // Gives the vane's half-width: 15 at most on the side of the positive normal, 9 on the other. It
  // is zero on the bare shaft below t = 0.22. At 0.22 the sine starts from 0.08 of pi, so the vane
  // begins about 6.5 wide on the broad side, and it narrows to practically nothing at t = 1. Barbs
  // ask for t beyond 1; the min then stops the sine going negative, which pow with exponent 0.6
  // would turn into NaN.
  auto width = [](double t, bool left) {
    if (t < 0.22) return 0.0;
    const double u = (t - 0.22) / 0.78;
    return (left ? 15.0 : 9.0) * std::pow(std::sin(kPi * std::min(1.0, u * 0.92 + 0.08)), 0.6) *
           (1 - 0.25 * u);
  };
  auto vane = [&](cairo_t* c) {
    double x, y, nx, ny;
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
    // Comes back from tip to base on the other side, making one closed outline with the shaft
    // inside it.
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
  cairo_clip(cr);
  cairo_set_line_width(cr, 0.45);
  for (int i = 0; i < 110; ++i) {
    const double t = 0.22 + 0.78 * double(i) / 110;
    double x, y, nx, ny, x2, y2;
    point(t, x, y);
    normal(t, nx, ny);
    point(std::min(1.0, t + 0.07), x2, y2);
    for (int side = 0; side < 2; ++side) {
      const double s = side == 0 ? 1 : -1;
      // The extra 2 pushes each barb past the vane's edge, so the clip trims them all to a clean
      // outline.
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
    // DEST_OUT erases what is already on the surface, so this must follow the vane and precede the
    // shaft. The cut starts 6 units from the shaft and ends at 17, beyond the widest 15, so it
    // opens at the edge. OVER must be put back or the shaft would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, x + nx * 6, y + ny * 6);
    cairo_line_to(cr, x2 + nx * 17, y2 + ny * 17);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  // shaft and nib
  cairo_set_line_width(cr, 1.8);
  LinearSource(cr, 14, 92, 92, 6, {{0, Hex(0xc8b690)}, {1, Hex(0xfffaf0)}});
  cairo_move_to(cr, 14, 92);
  // The shaft repeats the end points of the curve above as plain numbers, so moving that curve
  // means editing this too.
  cairo_curve_to(cr, 31.3, 57.3, 57.3, 31.3, 92, 6);
  cairo_stroke(cr);
  // Filled last, the nib covers the lower end of the shaft at (14, 92).
  cairo_move_to(cr, 6, 99);
  cairo_line_to(cr, 12, 88);
  cairo_line_to(cr, 17, 92);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x1a1420));
  cairo_fill(cr);
}

}  // namespace art::objects
