// Object painters. Metalwork and treasure: the key, the padlock, the bell, the coin, the ring, the gem and
// the chest.
#include <cmath>

#include "art/ObjectPainters.h"

namespace art::objects {

namespace {
// Paints metalwork and treasure on a cairo context, with solid forms built up from flat layers.
// The usual path for a part is to define its outline as a lambda, replay it for a gradient fill,
// and hand it to Model for relief and to Outline for the edge, so those steps stay on the same
// contour. Detail that could run over an edge is drawn inside a clip made from the same lambda.
// The functions are independent of one another and share only kPi. Holes depend on cairo's default
// winding rule, so the direction in which a contour is traced matters.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// The key is modelled lying along the x axis around (0, 0) and turned about 31 degrees
// anticlockwise as a whole. Fill, Model, Outline and Highlight all have to run before the final
// restore, or they would land on an unturned key.
void Key(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.55);
  auto key = [](cairo_t* c) {
    // thick enough all over that a small key still takes a click on its shaft
    cairo_new_sub_path(c);
    cairo_arc(c, -34, 0, 18, 0, 2 * kPi);
    cairo_close_path(c);
    // the bow's hole: a quatrefoil, wound the other way
    cairo_new_sub_path(c);
    for (int i = 0; i < 4; ++i) {
      const double a = double(i) * kPi / 2;
      // Each lobe is the outward half of a circle of radius 4 set 3.8 from the bow's centre. The
      // backward arc counts -1 against the bow's +1, and the sum of 0 leaves a hole. It reaches
      // 7.8 from the centre, so about 10 units of metal remain around it.
      cairo_arc_negative(c, -34 + 3.8 * std::cos(a), 3.8 * std::sin(a), 4, a + kPi / 2, a - kPi / 2);
    }
    cairo_close_path(c);
    // Collars, shaft and bit run the same way round as the bow, so overlaps add up and stay
    // filled. None may reach the hole, whose right end is at x = -26.2, or it would be filled in
    // there.
    cairo_rectangle(c, -20, -8, 7, 16);
    cairo_rectangle(c, -11, -8, 5, 16);
    cairo_rectangle(c, -18, -5, 64, 10);
    // The bit starts at y = 3, inside the shaft that ends at 5, so no seam shows. Its lower edge
    // leaves two teeth, x 31..37 and 41..46, with a notch between them.
    cairo_move_to(c, 26, 3);
    cairo_line_to(c, 46, 3);
    cairo_line_to(c, 46, 24);
    cairo_line_to(c, 41, 24);
    cairo_line_to(c, 41, 17);
    cairo_line_to(c, 37, 17);
    cairo_line_to(c, 37, 24);
    cairo_line_to(c, 31, 24);
    cairo_line_to(c, 31, 13);
    cairo_line_to(c, 26, 13);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  key(cr);
  MetalSource(cr, Metal::Brass, -10, -18, 10, 18);
  cairo_fill(cr);
  Model(cr, key, 0.9, 0.55, 0.4);
  Outline(cr, key, Hex(0x3b2a10, 0.7), 0.9);
  Highlight(cr, -40, -10, 6, 3, 0.6);
  cairo_restore(cr);
}

// The shackle goes first with its legs running down to y = 50. The body starts at 44 and hides the
// last six units, so the legs seem to go into it.
void Padlock(cairo_t* cr) {
  auto shackle = [](cairo_t* c) {
    cairo_new_sub_path(c);
    // From pi to 2 pi the arc passes over the top, because y grows downwards. The inner arc of
    // radius 14 goes back the other way, which makes one closed band 8 thick.
    cairo_arc(c, 38, 34, 22, kPi, 2 * kPi);
    cairo_line_to(c, 60, 50);
    cairo_line_to(c, 52, 50);
    cairo_line_to(c, 52, 34);
    cairo_arc_negative(c, 38, 34, 14, 2 * kPi, kPi);
    cairo_line_to(c, 24, 50);
    cairo_line_to(c, 16, 50);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  shackle(cr);
  MetalSource(cr, Metal::Silver, 16, 12, 60, 40);
  cairo_fill(cr);
  Model(cr, shackle, 0.6, 0.55, 0.35);
  Outline(cr, shackle, Hex(0x30343a, 0.7), 0.8);
  auto body = [](cairo_t* c) { RoundedRect(c, 6, 44, 64, 52, 8); };
  cairo_new_path(cr);
  body(cr);
  LinearSource(cr, 6, 44, 70, 96,
               {{0, Hex(0xf0d078)}, {0.3, Hex(0xc89a3a)}, {0.7, Hex(0x8a6420)}, {1, Hex(0x5a3e10)}});
  cairo_fill(cr);
  Model(cr, body, 1, 0.55, 0.45);
  Outline(cr, body, Hex(0x3b2a10, 0.7), 0.9);
  auto keyhole = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 38, 64, 6, 0, 2 * kPi);
    // The slot starts at y = 66, inside the circle that ends at 70, and runs the same way round,
    // so the two fill as one keyhole.
    cairo_move_to(c, 34.5, 66);
    cairo_line_to(c, 41.5, 66);
    cairo_line_to(c, 43, 82);
    cairo_line_to(c, 33, 82);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  keyhole(cr);
  SetColor(cr, Hex(0x1a1208));
  cairo_fill(cr);
  RimLight(cr, keyhole, -1.5, -1.5, 1, Hex(0xfff0b0, 0.6));
  // The rivets sit 8 units in from both nearby edges of the body, which spans x 6..70 and y
  // 44..96.
  for (double x : {14.0, 62.0})
    for (double y : {52.0, 88.0}) {
      SphereSource(cr, x, y, 2.2, MetalColor(Metal::Brass));
      cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
      cairo_fill(cr);
    }
}

// The clapper lies under the bell, whose lip hangs to y = 90 in the middle, so only the part from
// 90 to 96 shows. The handle comes last and covers the middle of the crown.
void Bell(cairo_t* cr) {
  // clapper, then the bell over it
  SphereSource(cr, 42, 91, 5, Hex(0x8a6a2a));
  cairo_arc(cr, 42, 91, 5, 0, 2 * kPi);
  cairo_fill(cr);
  auto bell = [](cairo_t* c) {
    cairo_move_to(c, 29, 34);
    cairo_curve_to(c, 24, 36, 22, 46, 20, 60);
    cairo_curve_to(c, 18, 74, 10, 80, 4, 84);
    cairo_curve_to(c, 10, 92, 74, 92, 80, 84);
    cairo_curve_to(c, 74, 80, 66, 74, 64, 60);
    cairo_curve_to(c, 62, 46, 60, 36, 55, 34);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  bell(cr);
  CylinderSource(cr, 6, 78, MetalColor(Metal::Brass).Lighter(0.1));
  cairo_fill(cr);
  Model(cr, bell, 1, 0.55, 0.4);
  cairo_save(cr);
  cairo_new_path(cr);
  bell(cr);
  // The bright band is stroked from x = 2 to 82, beyond the lip at 4 and 80, and the clip cuts its
  // ends to the bell's flare.
  cairo_clip(cr);
  MetalSource(cr, Metal::Brass, 0, 76, 0, 90);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 2, 82);
  cairo_curve_to(cr, 20, 90, 64, 90, 82, 82);
  cairo_stroke(cr);
  SetColor(cr, Hex(0x4a3206, 0.5));
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 17, 70);
  cairo_curve_to(cr, 30, 74, 54, 74, 67, 70);
  cairo_stroke(cr);
  cairo_restore(cr);
  Outline(cr, bell, Hex(0x3b2a10, 0.6), 0.9);
  // turned wooden handle
  auto handle = [](cairo_t* c) {
    RoundedRect(c, 36, 14, 12, 22, 3);
    Ellipse(c, 42, 10, 8, 8);
    Ellipse(c, 42, 34, 9, 3);
  };
  cairo_new_path(cr);
  handle(cr);
  // The gradient spans 33 to 51, the width of the handle's widest part, the collar of half width 9
  // around x = 42.
  CylinderSource(cr, 33, 51, Hex(0x5a2e14));
  cairo_fill(cr);
  Model(cr, handle, 0.6, 0.45, 0.3);
  Outline(cr, handle, Hex(0x1a0a04, 0.6), 0.8);
}

// The coin is seen at a slant: an ellipse 44 by 34 for the face, with its thickness showing below
// as a band 9 high. The band is painted first and the face over it.
void Coin(cairo_t* cr) {
  const double cx = 50, cy = 40;
  auto edge = [=](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, 44, 34);
    // Goes along the lower half of the face from right to left, then back along the same curve
    // moved down by 9. A unit circle under cairo_scale gives the ellipse. The caller must start
    // with an empty path, or a line would lead in to this arc.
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
    // Equal steps of angle crowd the grooves towards the sides as on a real round edge: next to
    // the middle they are about 3.5 apart, next to the ends only about 0.4.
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
    // The inner ellipse is traced backwards to cut the middle out, so that Model raises a ring and
    // not the whole face.
    cairo_arc_negative(c, 0, 0, 1, 2 * kPi, 0);
    cairo_restore(c);
  };
  Model(cr, rim, 0.8, 0.5, 0.35);
  SetColor(cr, Hex(0x8a5e12, 0.7));
  for (int i = 0; i < 36; ++i) {
    const double a = 2 * kPi * double(i) / 36;
    cairo_new_path(cr);
    // Thirty-six beads stand 10 degrees apart on an ellipse of 34 by 26, just inside the rim's
    // inner edge of 38 by 29.
    Ellipse(cr, cx + 34 * std::cos(a), cy + 26 * std::sin(a), 1, 0.8);
    cairo_fill(cr);
  }
  auto star = [=](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    // Squashes the star by the face's own proportion, so a height of 22 becomes 17 and the star
    // seems to lie flat on the coin.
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

// The band is painted first, then the setting over its top, then the stone over the setting. The
// stone is built from plain triangles around (gx, gy).
void Ring(cairo_t* cr) {
  auto band = [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 50, 60);
    cairo_new_sub_path(c);
    // a heavy band, so that a small ring still takes a click on it
    cairo_save(c);
    cairo_scale(c, 40, 27);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(c);
    cairo_close_path(c);
    cairo_new_sub_path(c);
    cairo_save(c);
    // Moving the hole down by 2.5 makes the band uneven: 17.5 thick at the top, where the outer
    // edge is at 33 and the hole starts at 50.5, but 12.5 at the bottom. The backward arc is what
    // makes it a hole.
    cairo_translate(c, 0, 2.5);
    cairo_scale(c, 25, 12);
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
  // The shade is strongest at y = 44.8, six tenths of the way from 34 to 52, and has faded out at
  // both ends. The paint can therefore cover the whole clip without leaving a hard edge.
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
  // Each row holds the two outer corners of a crown facet relative to the stone's centre. The
  // third corner is shared, the middle of the girdle at gy + 4.
  const double facets[][4] = {{-14, 4, -6, -6}, {-6, -6, 6, -6}, {6, -6, 14, 4}};
  SetColor(cr, ruby.Darker(0.3));
  cairo_move_to(cr, gx - 14, gy + 4);
  cairo_line_to(cr, gx, gy + 16);
  cairo_line_to(cr, gx + 14, gy + 4);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColor(cr, ruby.Darker(0.5));
  cairo_move_to(cr, gx - 5, gy + 4);
  cairo_line_to(cr, gx, gy + 16);
  cairo_line_to(cr, gx + 5, gy + 4);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // From left to right the facets go from lightest to plain ruby, which puts the light on the
    // left.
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
  // Star only adds a path, so the colour can still be set after it and before the fill.
  Star(cr, gx - 4, gy - 3, 5, 0.8, 4);
  SetColor(cr, Color{1, 1, 1, 0.9});
  cairo_fill(cr);
}

// Everything hangs on three heights: table edge 18, girdle 38 and point 80. The facets are filled
// first, then the table, then the thin light lines, so the lines stay visible over the joints.
void Gem(cairo_t* cr) {
  const Color stone = Hex(0x1a8a5a);
  const double table[] = {28, 72};
  const double crownY = 18, girdleY = 38, culetY = 80;
  // pavilion facets from the girdle down to the point
  const double gx[] = {4, 20, 36, 50, 64, 80, 96};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, gx[i], girdleY);
    cairo_line_to(cr, gx[i + 1], girdleY);
    cairo_line_to(cr, 50, culetY);
    cairo_close_path(cr);
    // The sine gives neighbouring facets uneven strengths between 0.15 and 0.7. For i = 0 it is
    // about 0.41, or 0.25 after the factor 0.6. The left three facets are lightened by it and the
    // right three darkened.
    const double light = 0.15 + 0.55 * std::abs(std::sin(i * 1.7 + 0.5));
    SetColor(cr, i < 3 ? stone.Lighter(light * 0.6) : stone.Darker(light * 0.6));
    cairo_fill(cr);
  }
  // crown: table and the facets around it
  const double cx[] = {4, 16, 28, 50, 72, 84, 96};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, cx[i], girdleY);
    cairo_line_to(cr, cx[i + 1], girdleY);
    // Clamping the upper corners to the table, 28..72, sets the kind of facet. For i = 0 the
    // corners 4 and 16 both become 28, which gives a triangle. For i = 2 the corners 28 and 50
    // stay as they are, which gives a four-sided facet.
    cairo_line_to(cr, std::clamp(cx[i + 1], table[0], table[1]), crownY);
    cairo_line_to(cr, std::clamp(cx[i], table[0], table[1]), crownY);
    cairo_close_path(cr);
    SetColor(cr, i % 2 == 0 ? stone.Lighter(0.35 - i * 0.04) : stone.Darker(0.1 + i * 0.05));
    cairo_fill(cr);
  }
  cairo_move_to(cr, table[0], crownY);
  cairo_line_to(cr, table[1], crownY);
  cairo_line_to(cr, 62, crownY + 6);
  cairo_line_to(cr, 38, crownY + 6);
  cairo_close_path(cr);
  LinearSource(cr, 28, 18, 72, 24, {{0, stone.Lighter(0.7)}, {1, stone.Lighter(0.3)}});
  cairo_fill(cr);
  auto outline = [&](cairo_t* c) {
    cairo_move_to(c, table[0], crownY);
    cairo_line_to(c, table[1], crownY);
    cairo_line_to(c, 96, girdleY);
    cairo_line_to(c, 50, culetY);
    cairo_line_to(c, 4, girdleY);
    cairo_close_path(c);
  };
  SetColor(cr, Color{1, 1, 1, 0.45});
  cairo_set_line_width(cr, 0.6);
  // The seven facet edges and the girdle gather in one path. A single stroke keeps the translucent
  // white from building up where they meet at the point.
  for (double x : gx) {
    cairo_move_to(cr, x, girdleY);
    cairo_line_to(cr, 50, culetY);
  }
  cairo_move_to(cr, 4, girdleY);
  cairo_line_to(cr, 96, girdleY);
  cairo_stroke(cr);
  Outline(cr, outline, stone.Darker(0.6), 1);
  Star(cr, 36, 20, 9, 1.2, 4);
  SetColor(cr, Color{1, 1, 1, 0.95});
  cairo_fill(cr);
  Star(cr, 70, 50, 5, 0.8, 4, 0.4);
  cairo_fill(cr);
}

// Three faces share their corners: front and top meet along y = 34, and all three at (80, 34).
// Moving a corner in one lambda means moving it in the others.
void Box(cairo_t* cr) {
  const Color wood = Hex(0x7a3e1c);
  auto front = [](cairo_t* c) { cairo_rectangle(c, 6, 34, 74, 44); };
  auto side = [](cairo_t* c) {
    cairo_move_to(c, 80, 34);
    cairo_line_to(c, 95, 22);
    cairo_line_to(c, 95, 64);
    cairo_line_to(c, 80, 78);
    cairo_close_path(c);
  };
  auto top = [](cairo_t* c) {
    cairo_move_to(c, 6, 34);
    cairo_line_to(c, 80, 34);
    cairo_line_to(c, 95, 22);
    cairo_line_to(c, 21, 22);
    cairo_close_path(c);
  };
  auto grain = [&](const Shape& face, double x0, double y0, double x1, double y1, bool vertical) {
    cairo_save(cr);
    cairo_new_path(cr);
    face(cr);
    // The clip lets the lines be laid out over a plain rectangle and still end at the slanted
    // edges of the top. The enclosing save and restore keep clip and line width from reaching
    // later steps.
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i < 14; ++i) {
      SetColor(cr, Hex(0x2a1408, 0.15 + 0.2 * Hash01(i, 0, 71)));
      const double t = double(i) / 13;
      if (vertical) {
        cairo_move_to(cr, x0 + (x1 - x0) * t, y0);
        cairo_line_to(cr, x0 + (x1 - x0) * t + 2 * std::sin(i), y1);
      } else {
        // Fourteen lines from y0 to y1 inclusive. On the front, 36 to 76, they lie about 3.1
        // apart, and the sine and cosine terms bend each one differently.
        const double y = y0 + (y1 - y0) * t;
        cairo_move_to(cr, x0, y);
        cairo_curve_to(cr, x0 + 20, y + 2 * std::sin(i * 1.3), x1 - 20, y - 2 * std::cos(i), x1,
                       y + std::sin(i));
      }
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  };
  cairo_new_path(cr);
  top(cr);
  LinearSource(cr, 20, 22, 80, 34, {{0, wood.Lighter(0.3)}, {1, wood.Lighter(0.1)}});
  cairo_fill(cr);
  grain(top, 6, 22, 95, 34, false);
  cairo_new_path(cr);
  side(cr);
  LinearSource(cr, 80, 0, 95, 0, {{0, wood.Darker(0.35)}, {1, wood.Darker(0.55)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  front(cr);
  LinearSource(cr, 0, 34, 0, 78, {{0, wood}, {1, wood.Darker(0.3)}});
  cairo_fill(cr);
  grain(front, 6, 36, 80, 76, false);
  // the lid's seam
  SetColor(cr, Hex(0x2a1408, 0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 6, 44);
  cairo_line_to(cr, 80, 44);
  // The seam turns the corner with the same offset, 15 right and 12 up, as the edge of the top, so
  // it stays 10 below the lid's edge on both faces.
  cairo_line_to(cr, 95, 32);
  cairo_stroke(cr);
  // brass corners and the lock plate
  MetalSource(cr, Metal::Brass, 0, 30, 20, 50);
  // The plates are 10 units square and flush with the corners of the front, which spans x 6..80
  // and y 34..78.
  for (double x : {6.0, 70.0})
    for (double y : {34.0, 68.0}) {
      cairo_rectangle(cr, x, y, 10, 10);
      cairo_fill(cr);
    }
  // Carries the upper right corner plate round onto the side face, starting from the same edge
  // between y = 34 and 44.
  cairo_move_to(cr, 80, 34);
  cairo_line_to(cr, 86, 29);
  cairo_line_to(cr, 86, 39);
  cairo_line_to(cr, 80, 44);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Centred at x = 43, the middle of the front. It has to follow the seam, since it covers the
  // stretch of it at y = 44.
  auto plate = [](cairo_t* c) { RoundedRect(c, 36, 40, 14, 16, 2); };
  cairo_new_path(cr);
  plate(cr);
  MetalSource(cr, Metal::Brass, 36, 40, 50, 56);
  cairo_fill(cr);
  Model(cr, plate, 0.4, 0.5, 0.3);
  SetColor(cr, Hex(0x1a1208));
  cairo_arc(cr, 43, 47, 2, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_rectangle(cr, 42, 47, 2, 5);
  cairo_fill(cr);
  // The outlines come after grain and brass so that those cannot break the dark edges.
  Outline(cr, front, Hex(0x1a0a04, 0.6), 0.8);
  Outline(cr, side, Hex(0x1a0a04, 0.6), 0.8);
  Outline(cr, top, Hex(0x1a0a04, 0.6), 0.8);
  RimLight(cr, top, 1.5, 1.5, 1, Color{1, 1, 1, 0.3});
}

}  // namespace art::objects
