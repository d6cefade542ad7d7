// Object painters, second half: bottle to globe.
#include <cmath>

#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace art::objects {

namespace {
// Draws small pictures of objects with cairo, one function per object, in plain numeric units with
// y growing downwards. Most painters build an outline in a lambda and replay it for the fill, the
// clip, the shading and the edge line, because filling, stroking or clipping empties cairo's
// current path. Later paint covers earlier paint, so the order of calls is the stacking order from
// back to front. The cairo context is the state they share: every clip and transform is undone by
// a matching restore, while the last colour and line width stay behind. Several painters start
// drawing at once without clearing the path, so they expect to be handed an empty one.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Glass, wine, label, cork: each layer goes over the one before. Outline, label and cork are
// centred on x 25 (neck 18 to 32, sides 6 to 44), so moving one part means moving the others by
// the same amount.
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
  // Both ends of the gradient have y 0, so the colour changes across the width and not down the
  // bottle. The brightest stop, 0.32, falls at 6 + 0.32 * 38, about x 18. The alphas stay below 1,
  // which lets the background show through the glass.
  LinearSource(cr, 6, 0, 44, 0,
               {{0, glass.Darker(0.5).WithAlpha(0.95)},
                {0.2, glass.WithAlpha(0.85)},
                {0.32, glass.Lighter(0.5).WithAlpha(0.85)},
                {0.5, glass.WithAlpha(0.8)},
                {1, glass.Darker(0.6).WithAlpha(0.95)}});
  cairo_fill(cr);
  // wine inside, up to the shoulder
  cairo_save(cr);
  cairo_new_path(cr);
  bottle(cr);
  cairo_clip(cr);
  // The rectangle covers y 44 to 104 and is wider than the glass on purpose: the clip cuts it to
  // the bottle's sides and its base at y 97. Without the restore below, the label and cork would
  // be clipped as well, since a cairo clip can shrink but not grow again.
  cairo_rectangle(cr, 0, 44, 50, 60);
  SetColor(cr, Hex(0x3a0a14, 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  // label
  auto label = [](cairo_t* c) {
    cairo_move_to(c, 8, 56);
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
  // Both rules are gathered in one path and stroked together; the second move_to starts a new
  // piece, so no line joins them.
  cairo_move_to(cr, 10, 61);
  cairo_curve_to(cr, 18, 63.5, 32, 63.5, 40, 61);
  cairo_move_to(cr, 10, 76);
  cairo_curve_to(cr, 18, 78.5, 32, 78.5, 40, 76);
  cairo_stroke(cr);
  SetFont(cr, Font::SerifBold, 8);
  SetColor(cr, Hex(0x3a2410));
  TextCentered(cr, "1887", 25, 72);
  Outline(cr, label, Hex(0x5a4020, 0.5), 0.5);
  // Comes after the label, so what it paints lies over the paper as well as the glass.
  Model(cr, bottle, 0.6, 0.4, 0.3);
  Outline(cr, bottle, Hex(0x0a1a0e, 0.7), 0.9);
  SetColor(cr, Color{1, 1, 1, 0.5});
  cairo_rectangle(cr, 11, 44, 2.5, 44);
  cairo_fill(cr);
  // lip and cork
  cairo_new_path(cr);
  // The lip spans x 16 to 34, two units wider than the neck on each side, and y 12 to 17, so it
  // hides the bottle's open top edge at y 14. The cork, drawn next down to y 14, overlaps the lip
  // in turn.
  RoundedRect(cr, 16, 12, 18, 5, 2);
  CylinderSource(cr, 16, 34, glass);
  cairo_fill(cr);
  auto cork = [](cairo_t* c) { RoundedRect(c, 19, 2, 12, 12, 2); };
  cairo_new_path(cr);
  cork(cr);
  CylinderSource(cr, 19, 31, Hex(0xc09058));
  cairo_fill(cr);
  SetColor(cr, Hex(0x6a4a28, 0.6));
  for (int i = 0; i < 10; ++i) {
    // Specks get their places from hashes of the index, so the picture is the same on each run as
    // long as Hash01 is repeatable. With hashes from 0 to 1 the centres stay in x 20 to 30 and y 3
    // to 13, one unit inside the cork. Filling inside the loop also keeps one arc from being
    // joined to the next.
    cairo_arc(cr, 20 + 10 * Hash01(i, 0, 51), 3 + 10 * Hash01(i, 1, 51), 0.5, 0, 2 * kPi);
    cairo_fill(cr);
  }
  Outline(cr, cork, Hex(0x4a2a10, 0.6), 0.6);
}

// A fan of 11 ribs around the hinge point (50, 80). The angles run from 1.12 pi to 1.88 pi, which
// is the upper side because y grows downwards, and they are symmetric about straight up, 1.5 pi.
// Heights are squashed by 0.95 throughout; outline, ribs and bands must use the same factor or
// they drift apart.
void Shell(cairo_t* cr) {
  const double hx = 50, hy = 80;
  const int ribs = 11;
  const double a0 = kPi * 1.12, a1 = kPi * 1.88, r = 70;
  auto shell = [=](cairo_t* c) {
    cairo_move_to(c, hx, hy);
    for (int i = 0; i < ribs; ++i) {
      const double ta = a0 + (a1 - a0) * double(i) / ribs, tb = a0 + (a1 - a0) * double(i + 1) / ribs;
      const double tm = (ta + tb) / 2;
      // For the first rib this draws the straight left edge from the hinge. For later ribs the pen
      // is already at this point, so the line has no length. Each rib then rises from radius 70 in
      // the valley to 74 at its middle and falls back to 70.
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
    // The ears are a second closed piece that overlaps the fan near the hinge. Both pieces run
    // clockwise, so under cairo's default winding rule the overlap stays filled; reversing one of
    // them would cut a hole there.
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
    // Rib edges go out to radius 78, past the outline's 74, and the clip trims them to the
    // scalloped rim. The light wedge runs from the valley to the rib's middle, so half of each rib
    // is brightened and the other half keeps the base colour.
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
  for (double rr = 18; rr < r; rr += 9) {
    cairo_new_path(cr);
    // The squash is in force just while the arc is added to the path. Restoring before the stroke
    // keeps the 0.6 wide pen even, and the path survives because cairo's restore does not touch
    // it. The loop draws six bands, at radii 18, 27, 36, 45, 54 and 63.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, 1, 0.95);
    cairo_arc(cr, 0, 0, rr, a0, a1);
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  Model(cr, shell, 0.8, 0.4, 0.3);
  Outline(cr, shell, Hex(0x6a2a10, 0.6), 0.8);
}

// The wings are described once, for the left side, and painted twice, the second time mirrored.
// The body comes last and covers the place where the two sides meet.
void Butterfly(cairo_t* cr) {
  const Color orange = Hex(0xe8791e);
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
      // Together the two calls map x to 100 - x, so a wing tip at 4 lands at 96 and the inner edge
      // at 48 lands at 52. The translate must come first; after the flip it would move the wing
      // the other way.
      cairo_translate(cr, 100, 0);
      cairo_scale(cr, -1, 1);
    }
    // The lower wing is painted first so that the upper one overlaps it. The loop holds pointers,
    // which lets the vein code below tell the wings apart by address.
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
      // Half of the 7 unit stroke falls outside the wing and is clipped away, leaving a border 3.5
      // units wide inside the edge. The wing path has to be replayed first because both the clip
      // and the vein stroke emptied it.
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    SetColor(cr, Hex(0xffffff, 0.9));
    // Dot places are in left wing units and are mirrored along with the wing. They are drawn after
    // both wings, so the upper wing cannot cover dots on the lower one.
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
  // No new piece is started between these arcs, so cairo adds a line from one tip to the other. It
  // encloses no area and leaves no mark when filled, but it would show if this were changed to a
  // stroke.
  cairo_arc(cr, 62, 4, 1.4, 0, 2 * kPi);
  cairo_fill(cr);
}

void Leaf(cairo_t* cr) {
  const double cx = 50, cy = 58;
  // Gives the leaf's edge distance for an angle, used by both the outline and the veins so that
  // they agree. The cosine peaks every 72 degrees starting from straight up. There lobe is 1,
  // lower is 1 and the tooth term is 0, so the radius is 46 and the tip sits at y 12. Below the
  // centre, lower shrinks the lobes: at 54 degrees it is about 0.56, giving a radius of about
  // 26.5.
  auto radius = [](double a) {
    // five pointed lobes, the lower two shorter, with small teeth
    const double lobe = std::pow(std::abs(std::cos(2.5 * (a + kPi / 2))), 0.7);
    const double lower = std::sin(a) > 0 ? 1.0 - 0.55 * std::sin(a) : 1.0;
    return (16 + 30 * lobe) * lower + 1.6 * std::sin(a * 34);
  };
  auto leaf = [&](cairo_t* c) {
    // One point per degree from straight up, going once round; the last point falls on the first
    // before the path is closed. The 34 teeth get about ten points each, so far fewer steps would
    // blur them.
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
  // The stalk is painted before the leaf, which then hides its upper end at the centre.
  SetColor(cr, Hex(0x6a3010));
  cairo_set_line_width(cr, 2.2);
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
    // These five angles are the peaks of radius, so each main vein ends at the tip of a lobe. If
    // the lobe formula is turned, this start angle must turn with it.
    const double a = -kPi / 2 + double(i) * 2 * kPi / 5;
    const double r = radius(a);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, cx, cy + 6);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    // Side veins leave at 0.3, 0.48, 0.66 and 0.84 of the lobe's length, in pairs turned 0.6
    // radians to either side of the main vein. The main vein has to be stroked before this,
    // because cairo uses the line width in force at the stroke for the whole path.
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

// The nut has a flat top at y 44, and the cap painted over it later reaches down to between y 48
// and 51, so the flat edge does not show. The stalk goes last, starting just inside the cap's top.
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
      // Odd rows move by 2.5, half the spacing of 5, so the scales are staggered like bricks. The
      // rows run from y 22 to 47 and overshoot the cap at the sides, where the clip trims them.
      const double x = 2 + i * 5 + (row % 2) * 2.5, y = 22 + row * 5;
      SetColor(cr, Hex(0x2a1808, 0.5));
      cairo_set_line_width(cr, 0.7);
      cairo_new_path(cr);
      // Angles between 0 and pi lie on the lower side of a circle here, so the dark arc is the
      // scale's lower edge. The lighter arc further down uses angles between pi and 2 pi and marks
      // the upper edge.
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
  cairo_move_to(cr, 35, 20);
  cairo_curve_to(cr, 35, 12, 37, 8, 40, 4);
  cairo_stroke(cr);
}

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
  cairo_clip(cr);
  MetalSource(cr, Metal::Brass, 0, 76, 0, 90);
  cairo_set_line_width(cr, 3);
  // The bright band starts and ends outside the bell, at x 2 and 82 against a rim from 4 to 80, so
  // the clip cuts it off exactly at the edge.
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
  CylinderSource(cr, 33, 51, Hex(0x5a2e14));
  cairo_fill(cr);
  Model(cr, handle, 0.6, 0.45, 0.3);
  Outline(cr, handle, Hex(0x1a0a04, 0.6), 0.8);
}

// Stacks hanging ring, stud, case, bezel, dial, markings, needle and glass. The case top is at y
// 14, so it covers the lower part of the stud and the ring appears to hang from it.
void Compass(cairo_t* cr) {
  const double cx = 50, cy = 54;
  cairo_set_line_width(cr, 3);
  MetalSource(cr, Metal::Brass, 42, 2, 58, 16);
  cairo_arc(cr, cx, 9, 6, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundedRect(cr, 45, 12, 10, 6, 2);
  CylinderSource(cr, 45, 55, MetalColor(Metal::Brass));
  cairo_fill(cr);
  auto body = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, 40, 0, 2 * kPi);
  };
  cairo_new_path(cr);
  body(cr);
  SphereSource(cr, cx, cy, 40, MetalColor(Metal::Brass));
  cairo_fill(cr);
  Model(cr, body, 1, 0.5, 0.4);
  cairo_set_line_width(cr, 2.5);
  // The gradient's ends run from lower right to upper left, the reverse of the hanging ring, so
  // this ring is shaded the opposite way.
  MetalSource(cr, Metal::Brass, cx + 32, cy + 32, cx - 32, cy - 32);
  cairo_arc(cr, cx, cy, 33.5, 0, 2 * kPi);
  cairo_stroke(cr);
  RadialSource(cr, cx - 8, cy - 8, 0, cx, cy, 32,
               {{0, Hex(0xfdf6e2)}, {0.85, Hex(0xecdcb4)}, {1, Hex(0xb89a68)}});
  cairo_arc(cr, cx, cy, 32, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, Hex(0x3a2a1a));
  for (int i = 0; i < 32; ++i) {
    // Angle 0 points up and grows clockwise, hence sine for x and minus cosine for y; i = 8 gives
    // pi / 2, which is due right. Every fourth of the 32 marks is longer and thicker, which makes
    // eight main marks 45 degrees apart. Width differs between marks, so each is stroked by
    // itself.
    const double a = double(i) * kPi / 16;
    const double r0 = i % 4 == 0 ? 26 : 28.5;
    cairo_set_line_width(cr, i % 4 == 0 ? 1.2 : 0.5);
    cairo_move_to(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a));
    cairo_line_to(cr, cx + 31 * std::sin(a), cy - 31 * std::cos(a));
    cairo_stroke(cr);
  }
  // the rose: eight points, each half light and half dark
  for (int i = 0; i < 8; ++i) {
    const double a = double(i) * kPi / 4;
    const double len = i % 2 == 0 ? 22 : 13, w = i % 2 == 0 ? 4.5 : 3.5;
    for (int half = 0; half < 2; ++half) {
      const double s = half == 0 ? 1 : -1;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + len * std::sin(a), cy - len * std::cos(a));
      // The third corner is the waist of the point: 0.9 * w to one side and 0.15 * len outwards.
      // For the top point that is 4.05 sideways and 3.3 up, so (54.05, 50.7) for the dark half and
      // (45.95, 50.7) for the light one.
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
  // Turns the needle about the dial's centre by 0.35 radians, about 20 degrees clockwise. Both
  // halves are drawn upright around the origin, and the small brass pin painted after the restore
  // covers most of the seam where they meet.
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
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 32, 0, 2 * kPi);
  cairo_clip(cr);
  // A white glare that has faded to nothing at 0.6 of the gradient, around (44, 48). cairo_paint
  // fills whatever the clip allows, so the clip to the dial is what keeps the glare off the case.
  LinearSource(cr, cx - 30, cy - 30, cx + 10, cy + 10, {{0, Color{1, 1, 1, 0.4}}, {0.6, Color{1, 1, 1, 0}}});
  cairo_paint(cr);
  cairo_restore(cr);
  Outline(cr, body, Hex(0x3b2a10, 0.6), 0.9);
}

void MapFragment(cairo_t* cr) {
  // Walks the four edges in 18 steps each and nudges the points sideways. The same path is rebuilt
  // for the fill, the clip, the rims and the outline, so the nudges must depend on nothing but e
  // and i; real random numbers would give a different tear each time.
  auto sheet = [](cairo_t* c) {
    // a torn edge: jagged by hashed steps
    const double corners[][2] = {{8, 10}, {92, 6}, {95, 80}, {5, 84}};
    for (int e = 0; e < 4; ++e) {
      const double* a = corners[e];
      const double* b = corners[(e + 1) % 4];
      const int steps = 18;
      for (int i = 0; i < steps; ++i) {
        const double t = double(i) / steps;
        const double jx = (Hash01(e, i, 61) - 0.5) * 4.5, jy = (Hash01(e, i, 62) - 0.5) * 4.5;
        // Corners (i of 0) are not nudged, and the loop stops one step short of the edge's end,
        // because the next edge adds that corner as its own first point. The modulo above brings
        // the fourth edge back to the first corner. With hashes from 0 to 1 a nudge is at most
        // 2.25 units.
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
  cairo_move_to(cr, 100, 0);
  cairo_line_to(cr, 70, 0);
  cairo_curve_to(cr, 62, 20, 78, 30, 68, 46);
  cairo_curve_to(cr, 60, 60, 76, 72, 70, 90);
  cairo_line_to(cr, 100, 90);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetColor(cr, Hex(0x5a3a1a, 0.8));
  cairo_set_line_width(cr, 1.2);
  // Repeats the two curves that bound the sea, so the ink line follows the edge of the water. A
  // change to the coast must be made in both places.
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
  // A dash pattern stays set until it is changed. It is cleared here so that the cross is drawn
  // with solid strokes.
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
  cairo_paint(cr);
  cairo_restore(cr);
  RimLight(cr, sheet, -4, -4, 3, Hex(0x5a3010, 0.55));
  RimLight(cr, sheet, 4, 4, 3, Hex(0x5a3010, 0.35));
  Outline(cr, sheet, Hex(0x4a2a10, 0.7), 0.8);
}

void Padlock(cairo_t* cr) {
  // One closed band, 8 units thick: over the top at radius 22, down the right leg, back over the
  // top at radius 14 in the other direction, then down the left leg. The legs end at y 50, below
  // the body's top at y 44, and the body painted later hides their ends.
  auto shackle = [](cairo_t* c) {
    cairo_new_sub_path(c);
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
  // A circle and a flared slot that overlap. Both run clockwise, so the default winding rule fills
  // the overlap and does not leave a gap between them.
  auto keyhole = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 38, 64, 6, 0, 2 * kPi);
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
  for (double x : {14.0, 62.0})
    for (double y : {52.0, 88.0}) {
      SphereSource(cr, x, y, 2.2, MetalColor(Metal::Brass));
      cairo_arc(cr, x, y, 2.2, 0, 2 * kPi);
      cairo_fill(cr);
    }
}

// The three visible faces share their corner points: (80, 34), (95, 22) and (6, 34) each appear in
// more than one face. Move a corner in every face that has it, and in the seam and brass pieces
// below. The top is tinted lightest and the side darkest, as if lit from above.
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
  // Draws 14 lines spread evenly over the given box and clips them to the face, so the box may be
  // larger than the face. Dividing by 13 puts the first line at y0 and the last at y1; for the
  // front, from 36 to 76, that is about 3.1 units apart.
  auto grain = [&](const Shape& face, double x0, double y0, double x1, double y1, bool vertical) {
    cairo_save(cr);
    cairo_new_path(cr);
    face(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i < 14; ++i) {
      // The strength differs from line to line, so each line is stroked by itself within the loop.
      SetColor(cr, Hex(0x2a1408, 0.15 + 0.2 * Hash01(i, 0, 71)));
      const double t = double(i) / 13;
      if (vertical) {
        cairo_move_to(cr, x0 + (x1 - x0) * t, y0);
        cairo_line_to(cr, x0 + (x1 - x0) * t + 2 * std::sin(i), y1);
      } else {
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
  // The seam lies 10 units below the top edge at each end, 44 against 34 and 32 against 22, so it
  // keeps the slant of the side face as it turns the corner.
  cairo_move_to(cr, 6, 44);
  cairo_line_to(cr, 80, 44);
  cairo_line_to(cr, 95, 32);
  cairo_stroke(cr);
  // brass corners and the lock plate
  MetalSource(cr, Metal::Brass, 0, 30, 20, 50);
  for (double x : {6.0, 70.0})
    for (double y : {34.0, 68.0}) {
      cairo_rectangle(cr, x, y, 10, 10);
      cairo_fill(cr);
    }
  // The brass goes round onto the side face: over 6 units it rises 5, close to the slope of that
  // face's top edge, 12 over 15.
  cairo_move_to(cr, 80, 34);
  cairo_line_to(cr, 86, 29);
  cairo_line_to(cr, 86, 39);
  cairo_line_to(cr, 80, 44);
  cairo_close_path(cr);
  cairo_fill(cr);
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
  Outline(cr, front, Hex(0x1a0a04, 0.6), 0.8);
  Outline(cr, side, Hex(0x1a0a04, 0.6), 0.8);
  Outline(cr, top, Hex(0x1a0a04, 0.6), 0.8);
  RimLight(cr, top, 1.5, 1.5, 1, Color{1, 1, 1, 0.3});
}

// Works in the hammer's own upright frame, with the origin on the handle, and turns the whole by
// 0.5 radians, about 29 degrees clockwise. The grain has a save of its own, so that ending its
// clip does not also end the turn.
void Hammer(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 54);
  cairo_rotate(cr, 0.5);
  auto handle = [](cairo_t* c) { RoundedRect(c, -5, -28, 10, 76, 5); };
  cairo_new_path(cr);
  handle(cr);
  CylinderSource(cr, -5, 5, Hex(0xb07840));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  handle(cr);
  cairo_clip(cr);
  SetColor(cr, Hex(0x5a3010, 0.35));
  cairo_set_line_width(cr, 0.5);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, -3 + i * 1.6, -28);
    cairo_curve_to(cr, -2 + i * 1.6, 0, -4 + i * 1.6, 20, -3 + i * 1.5, 48);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  Outline(cr, handle, Hex(0x3a1e08, 0.6), 0.8);
  auto head = [](cairo_t* c) {
    // a round striking face on the left, a neck, the eye over the handle, and a claw that
    // curls down towards the handle on the right
    RoundedRect(c, -32, -50, 10, 26, 2.5);
    cairo_rectangle(c, -23, -44, 16, 14);
    RoundedRect(c, -9, -50, 18, 26, 3);
    cairo_move_to(c, 8, -49);
    cairo_curve_to(c, 20, -48, 32, -42, 38, -24);
    cairo_curve_to(c, 30, -32, 20, -35, 8, -34);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  head(cr);
  MetalSource(cr, Metal::Iron, 0, -50, 0, -24);
  cairo_fill(cr);
  Model(cr, head, 0.7, 0.55, 0.4);
  Outline(cr, head, Hex(0x101014, 0.7), 0.8);
  SetColor(cr, Hex(0x101014, 0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 12, -42);
  cairo_curve_to(cr, 22, -41, 30, -36, 35, -27);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The arms are painted first and the lens colours are mostly transparent, so anything behind a
// lens still shows faintly. The rims and then the bridge go over both.
void Glasses(cairo_t* cr) {
  // arms fold back behind the lenses
  SetColor(cr, Hex(0x8a6420));
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, 8, 26);
  cairo_curve_to(cr, 14, 18, 22, 12, 30, 10);
  cairo_move_to(cr, 92, 26);
  cairo_curve_to(cr, 86, 18, 78, 12, 70, 10);
  cairo_stroke(cr);
  for (double cx : {27.0, 73.0}) {
    RadialSource(cr, cx - 6, 28, 0, cx, 32, 18, {{0, Hex(0xffffff, 0.3)}, {1, Hex(0x9ac0d8, 0.32)}});
    cairo_arc(cr, cx, 32, 17, 0, 2 * kPi);
    cairo_fill(cr);
    SetColor(cr, Color{1, 1, 1, 0.7});
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, cx, 32, 12, kPi * 1.1, kPi * 1.4);
    cairo_stroke(cr);
    // The outer circle and the inner one run in opposite directions, so the winding rule leaves
    // the middle open and just a ring from 16.5 to 19 is filled. Starting a new piece before each
    // arc avoids a line between the circles. The lens radius of 17 reaches slightly under the
    // ring, which hides its edge.
    auto rim = [cx](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_arc(c, cx, 32, 19, 0, 2 * kPi);
      cairo_new_sub_path(c);
      cairo_arc_negative(c, cx, 32, 16.5, 2 * kPi, 0);
    };
    cairo_new_path(cr);
    rim(cr);
    MetalSource(cr, Metal::Gold, cx - 18, 14, cx + 18, 50);
    cairo_fill(cr);
    Outline(cr, rim, Hex(0x4a3206, 0.6), 0.5);
  }
  MetalSource(cr, Metal::Gold, 44, 20, 56, 30);
  cairo_set_line_width(cr, 2.4);
  // The left rim ends at x 46 and the right one begins at 54, so a bridge from 45 to 55 has both
  // its ends resting on metal.
  cairo_move_to(cr, 45, 28);
  cairo_curve_to(cr, 47, 22, 53, 22, 55, 28);
  cairo_stroke(cr);
}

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
    // The factor s, -1 or 1, mirrors every sideways offset, so one shape serves for both leaves;
    // the left leaf joins the stem at y 66 and the right one at 78.
    auto leaf = [=](cairo_t* c) {
      cairo_move_to(c, cx, y);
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
      // Petals stand 360 / 14, about 25.7 degrees, apart. The second ring is turned by half of
      // that, so its petals lie over the gaps of the first.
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
      // The gradient is set inside the turned frame, so it runs from the root to the tip of each
      // petal whichever way that petal points. The roots start 3 units from the centre and are
      // later covered by the heart of radius 8.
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
    // Turning 2.4 radians, about 137.5 degrees, per dot avoids visible spokes, and the square root
    // keeps the spacing even from centre to edge. The last dot lies at about 6.4 units, so with
    // its own radius of 0.6 it stays inside the heart.
    const double a = i * 2.4, r = 6.5 * std::sqrt(double(i) / 24);
    cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), 0.6, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void Feather(cairo_t* cr) {
  const double cx = 30;
  // loose fronds on both sides of the shaft, longer towards the eye
  cairo_set_line_width(cr, 0.55);
  for (int i = 0; i < 90; ++i) {
    const double t = double(i) / 90;
    const double y = 96 - t * 88;
    const double sx = cx + 2 * std::sin(t * 2);
    // Fronds are 6 units long at both ends and longest near the middle, where t is about 0.48 and
    // y about 54. The min stops the sine at pi; without it the last few steps would turn the sine
    // negative and make the fronds shorter than 6.
    const double len = 6 + 20 * std::sin(kPi * std::min(1.0, t * 1.05)) * (0.8 + 0.3 * Hash01(i, 0, 81));
    for (int s : {-1, 1}) {
      SetColor(cr, Mix(Hex(0x6a8a2a), Hex(0xb0a040), Hash01(i, s, 82)).WithAlpha(0.75));
      cairo_move_to(cr, sx, y);
      cairo_curve_to(cr, sx + s * len * 0.4, y - 4, sx + s * len * 0.8, y - 6, sx + s * len,
                     y - 10 + 6 * Hash01(i, s, 83));
      cairo_stroke(cr);
    }
  }
  // the eye
  const double ey = 26;
  // Listed from largest to smallest, since each ring is painted over the one before; in another
  // order the large ones would hide the small ones.
  const struct {
    double rx, ry;
    uint32_t color;
  } rings[] = {{17, 21, 0x7a8a2a}, {13, 16.5, 0xc89a30}, {10, 13, 0x2a8a7a}, {7, 9, 0x1a4a9a}};
  for (const auto& r : rings) {
    cairo_new_path(cr);
    // Smaller rings are moved down by 0.3 of the difference in height: the largest is centred at y
    // 26 and the smallest at 26 + 12 * 0.3, or 29.6. That leaves wider bands above than below.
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
  // The shaft is drawn last so that it covers the roots of the fronds and runs up into the lower
  // part of the eye, ending at y 36.
  cairo_move_to(cr, cx + 0.5, 99);
  cairo_curve_to(cr, cx + 2, 70, cx + 1, 50, cx, 36);
  cairo_stroke(cr);
}

// The origin is the centre of the card, which makes the frame and the second corner simple to
// place. The turn of 0.12 radians, about 7 degrees, applies to everything up to the last restore.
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
  // Draws a heart around (x, y) with every offset multiplied by s, so one shape serves for the
  // large heart and the small corner ones. For s 15 at (0, 2) the tip is at y 15.5 and the notch
  // at -4.75.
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
    // A half turn about the card's centre carries (-21, -27) to (21, 27) and sets it upside down,
    // as on a real playing card. The save and restore around each pass keep the turn from reaching
    // anything drawn later.
    if (corner == 1) cairo_rotate(cr, kPi);
    TextCentered(cr, "A", -21, -27);
    cairo_new_path(cr);
    heart(cr, -21, -20, 3.2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void ChessPiece(cairo_t* cr) {
  const Color ivory = Hex(0xeadcc0);
  // The outline goes clockwise from the upper left and mirrors itself about x 28. For any point
  // moved on one side, its partner at 56 - x has to move too.
  auto rook = [](cairo_t* c) {
    cairo_move_to(c, 8, 6);
    cairo_line_to(c, 17, 6);
    cairo_line_to(c, 17, 13);
    cairo_line_to(c, 23.5, 13);
    cairo_line_to(c, 23.5, 6);
    cairo_line_to(c, 32.5, 6);
    cairo_line_to(c, 32.5, 13);
    cairo_line_to(c, 39, 13);
    cairo_line_to(c, 39, 6);
    cairo_line_to(c, 48, 6);
    cairo_line_to(c, 48, 26);
    cairo_line_to(c, 42, 32);
    cairo_curve_to(c, 40, 50, 41, 64, 44, 74);
    cairo_line_to(c, 49, 78);
    cairo_line_to(c, 49, 84);
    cairo_line_to(c, 53, 88);
    cairo_line_to(c, 53, 96);
    cairo_line_to(c, 3, 96);
    cairo_line_to(c, 3, 88);
    cairo_line_to(c, 7, 84);
    cairo_line_to(c, 7, 78);
    cairo_line_to(c, 12, 74);
    cairo_curve_to(c, 15, 64, 16, 50, 14, 32);
    cairo_line_to(c, 8, 26);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  rook(cr);
  CylinderSource(cr, 3, 53, ivory);
  cairo_fill(cr);
  Model(cr, rook, 1, 0.5, 0.4);
  SetColor(cr, Hex(0x6a5a40, 0.5));
  cairo_set_line_width(cr, 0.8);
  for (double y : {26.0, 78.0, 84.0, 88.0}) {
    cairo_move_to(cr, 4, y);
    cairo_line_to(cr, 52, y);
  }
  cairo_stroke(cr);
  // mortar lines of the little tower
  cairo_save(cr);
  cairo_new_path(cr);
  rook(cr);
  cairo_clip(cr);
  SetColor(cr, Hex(0x6a5a40, 0.25));
  cairo_set_line_width(cr, 0.6);
  // One level line at y 19 makes two courses. The joint at x 28 is in the upper course and those
  // at 18 and 38 are in the lower, so they are staggered as in masonry. The clip holds the lines
  // within the tower.
  cairo_move_to(cr, 8, 19);
  cairo_line_to(cr, 48, 19);
  cairo_move_to(cr, 28, 13);
  cairo_line_to(cr, 28, 19);
  cairo_move_to(cr, 18, 19);
  cairo_line_to(cr, 18, 26);
  cairo_move_to(cr, 38, 19);
  cairo_line_to(cr, 38, 26);
  cairo_stroke(cr);
  cairo_restore(cr);
  Outline(cr, rook, Hex(0x4a3a20, 0.6), 0.9);
}

void Violin(cairo_t* cr) {
  const Color varnish = Hex(0xb0561a);
  // Mirrored about x 25, like the f-holes, neck, pegs and strings that follow, which are all
  // placed around that line.
  auto body = [](cairo_t* c) {
    cairo_move_to(c, 25, 30);
    cairo_curve_to(c, 38, 30, 44, 36, 42, 46);
    cairo_curve_to(c, 40, 52, 36, 54, 37, 60);
    cairo_curve_to(c, 38, 64, 48, 68, 47, 82);
    cairo_curve_to(c, 46, 94, 34, 96, 25, 96);
    cairo_curve_to(c, 16, 96, 4, 94, 3, 82);
    cairo_curve_to(c, 2, 68, 12, 64, 13, 60);
    cairo_curve_to(c, 14, 54, 10, 52, 8, 46);
    cairo_curve_to(c, 6, 36, 12, 30, 25, 30);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  body(cr);
  RadialSource(cr, 20, 66, 2, 25, 64, 40,
               {{0, varnish.Lighter(0.45)}, {0.5, varnish}, {1, varnish.Darker(0.55)}});
  cairo_fill(cr);
  Model(cr, body, 0.8, 0.45, 0.4);
  Outline(cr, body, Hex(0x2a1004, 0.7), 1);
  // purfling just inside the edge
  cairo_save(cr);
  // Shrinks the body about its own centre, (25, 63): the widest point moves from x 47 to 44.8 and
  // the bottom from y 96 to about 94. Scaling without the two translates would pull the line
  // towards the origin. The stroke is made while the scale is in force, so the pen becomes
  // slightly thinner as well.
  cairo_translate(cr, 25, 63);
  cairo_scale(cr, 0.9, 0.94);
  cairo_translate(cr, -25, -63);
  cairo_new_path(cr);
  body(cr);
  SetColor(cr, Hex(0x2a1004, 0.6));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
  // f-holes
  SetColor(cr, Hex(0x1a0802));
  cairo_set_line_width(cr, 1.3);
  for (int s : {-1, 1}) {
    // s mirrors each hole about x 25, with centres at 16 and 34. The curve is stroked before the
    // end dots are added, so that the filled dots start from an empty path.
    const double x = 25 + s * 9;
    cairo_move_to(cr, x + s * 1.5, 58);
    cairo_curve_to(cr, x - s * 2, 62, x + s * 2, 70, x - s * 1.5, 76);
    cairo_stroke(cr);
    cairo_arc(cr, x + s * 1.5, 58, 1.1, 0, 2 * kPi);
    cairo_arc(cr, x - s * 1.5, 76, 1.1, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // tailpiece, bridge, fingerboard, neck and scroll
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 76);
  cairo_line_to(cr, 28, 76);
  cairo_line_to(cr, 30, 90);
  cairo_line_to(cr, 20, 90);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x141010));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 72);
  cairo_line_to(cr, 32, 72);
  cairo_line_to(cr, 31, 69);
  cairo_line_to(cr, 19, 69);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xe8c890));
  cairo_fill(cr);
  auto neck = [](cairo_t* c) {
    cairo_move_to(c, 22, 16);
    cairo_line_to(c, 28, 16);
    cairo_line_to(c, 29.5, 62);
    cairo_line_to(c, 20.5, 62);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  neck(cr);
  CylinderSource(cr, 20, 30, Hex(0x1e1a18));
  cairo_fill(cr);
  auto scroll = [](cairo_t* c) {
    RoundedRect(c, 21.5, 6, 7, 12, 2);
    cairo_new_sub_path(c);
    cairo_arc(c, 25, 5, 4.5, 0, 2 * kPi);
  };
  cairo_new_path(cr);
  scroll(cr);
  SphereSource(cr, 25, 6, 7, varnish);
  cairo_fill(cr);
  SetColor(cr, Hex(0x2a1004, 0.8));
  cairo_set_line_width(cr, 0.8);
  cairo_arc(cr, 25, 5, 2.2, 0, 1.8 * kPi);
  cairo_stroke(cr);
  SetColor(cr, Hex(0x141010));
  for (double y : {10.0, 14.0}) {
    cairo_rectangle(cr, 17, y, 4, 1.6);
    cairo_rectangle(cr, 29, y, 4, 1.6);
  }
  cairo_fill(cr);
  SetColor(cr, Hex(0xe8e4dc, 0.85));
  cairo_set_line_width(cr, 0.35);
  for (int i = 0; i < 4; ++i) {
    // The four strings stand 1 unit apart at the top and 2 apart at the bottom, where 22 to 28
    // matches the upper edge of the tailpiece. They are drawn last because they pass over the neck
    // and the bridge.
    cairo_move_to(cr, 23.5 + i * 1, 16);
    cairo_line_to(cr, 22 + i * 2, 77);
  }
  cairo_stroke(cr);
}

void Teapot(cairo_t* cr) {
  const Color china = Hex(0xf6f3ec), blue = Hex(0x2d4f9a);
  // handle and spout sit behind and beside the body
  auto handle = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_save(c);
    cairo_translate(c, 16, 48);
    // Stretches a unit circle into an oval of 13 by 15, with a second one at 0.62 of that size
    // drawn backwards to leave the hole. The scale is undone before the path is used, so the
    // outline's pen is not stretched. The arcs are joined by a short line on the right, from x 24
    // to 29, which the body covers.
    cairo_scale(c, 13, 15);
    cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
    cairo_arc_negative(c, 0, 0, 0.62, 2 * kPi, 0);
    cairo_restore(c);
  };
  cairo_new_path(cr);
  handle(cr);
  CylinderSource(cr, 3, 29, china);
  cairo_fill(cr);
  Outline(cr, handle, Hex(0x6f6a60, 0.5), 0.7);
  // The root of the spout, around x 74 to 76, lies inside the body's outline, so painting the body
  // afterwards hides the joint.
  auto spout = [](cairo_t* c) {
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
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  // a blue band with leaves and three flowers
  SetColor(cr, blue);
  cairo_set_line_width(cr, 1.6);
  for (double y : {38.0, 68.0}) {
    cairo_move_to(cr, 10, y);
    // Both ends lie beyond the body and are clipped. The middle of each band sags by 3.75 units,
    // three quarters of the control points' 5, which makes it seem to go round a curved surface.
    cairo_curve_to(cr, 30, y + 5, 70, y + 5, 90, y);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) {
    const double x = 30 + i * 20, y = 54;
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * kPi / 5;
      cairo_new_path(cr);
      // Five petals of radius 3 sit 72 degrees apart at 4 units from the middle, so neighbours
      // overlap. The dark centre goes on last and covers the spot where they meet.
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
    Ellipse(c, 50, 15, 5, 4.5);
  };
  cairo_new_path(cr);
  lid(cr);
  SphereSource(cr, 48, 22, 20, china);
  cairo_fill(cr);
  MetalSource(cr, Metal::Gold, 30, 20, 70, 30);
  cairo_set_line_width(cr, 1.1);
  // Follows the lid's lower edge backwards with the same control points, so the gold line sits
  // exactly on the rim; change the two together.
  cairo_move_to(cr, 30, 29);
  cairo_curve_to(cr, 40, 32, 60, 32, 70, 29);
  cairo_stroke(cr);
  Outline(cr, lid, Hex(0x6f6a60, 0.55), 0.7);
  Highlight(cr, 36, 44, 5, 8, 0.7);
}

// Lower facets first, then the upper ones, the flat top, the edge lines and the sparkles. Both
// rows of facets stand on the line at y 38 and span x 4 to 96, as does the outline.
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
    const double light = 0.15 + 0.55 * std::abs(std::sin(i * 1.7 + 0.5));
    SetColor(cr, i < 3 ? stone.Lighter(light * 0.6) : stone.Darker(light * 0.6));
    cairo_fill(cr);
  }
  // crown: table and the facets around it
  const double cx[] = {4, 16, 28, 50, 72, 84, 96};
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, cx[i], girdleY);
    cairo_line_to(cr, cx[i + 1], girdleY);
    // Clamping the upper corners to x 28 to 72 gives the crown its slanted ends. Facet 0 runs from
    // 4 to 16 below, and both its upper corners clamp to 28, so it becomes a triangle; facet 2,
    // from 28 to 50, keeps four distinct corners.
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
  // These lines and the one along y 38 go into a single stroke. Several meet at the lower point,
  // and stroked one by one their half transparent white would build up there.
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

// Draws around the centre of the envelope, tilted by 0.08 radians, about 4.6 degrees
// anticlockwise. The fold lines stop near the lower edge of the flap, which is painted after them.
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
  // The shadow has to come before the flap is filled, so that the flap covers it and just the part
  // that sticks out below remains on the envelope.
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
      // After cairo_new_sub_path there is no current point, so the first line_to acts as a
      // move_to. The wobble uses whole numbers of waves, 5 and 7, so the last point meets the
      // first without a step. The radius stays between 7.6 and 10.4.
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

// The map is flat paint in a tilted frame, cut to a circle; the round look comes from the shading
// laid over it. The ball's lowest point is y 72, and a short rod at the end links the ring to the
// stand's column, which starts at 74.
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
  cairo_clip(cr);
  SphereSource(cr, cx, cy, r, Hex(0x3a7ab0));
  cairo_paint(cr);
  cairo_translate(cr, cx, cy);
  // Tilts the land and the level lines by 0.35 radians, about 20 degrees anticlockwise. The brass
  // ring below uses the same angle, so change both to keep the ball and its mount in line.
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
  // The arc spans 0.55 pi each way from the right, about 198 degrees in all. With a radius of 34
  // and a width of 3.2 its inner edge is at 32.4, leaving a gap of 2.4 units to the ball.
  cairo_arc(cr, 0, 0, r + 4, -kPi * 0.55, kPi * 0.55);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, cx + 2, cy + r + 2);
  cairo_line_to(cr, cx, 76);
  cairo_stroke(cr);
}

}  // namespace art::objects
