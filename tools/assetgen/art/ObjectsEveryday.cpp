// Object painters. Tools, clothes and pastimes: the hammer, the scissors, the umbrella, the hat, the boot,
// the chess piece and the violin.
#include <cmath>

#include "art/ObjectPainters.h"

namespace art::objects {

namespace {
// Defined here because standard C++ does not guarantee M_PI in cmath. Cairo takes its angles in
// radians, so 2 * kPi is a full circle.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// Draws the hammer upright around its own origin and lets the transform place and tilt it. The
// outer save and restore keep that transform from leaking to the caller, so each early exit added
// here must restore first.
void Hammer(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 50, 54);
  // The angle is in radians, about 29 degrees. It turns about the point set by the translate
  // above; swapping the two calls would swing the hammer off its place.
  cairo_rotate(cr, 0.5);
  // The shape is a lambda because it is traced several times: for the fill, for the clip and by
  // Outline. Cairo consumes the path on fill, stroke and clip, so it must be rebuilt for each.
  auto handle = [](cairo_t* c) { RoundedRect(c, -5, -28, 10, 76, 5); };
  cairo_new_path(cr);
  handle(cr);
  CylinderSource(cr, -5, 5, Hex(0xb07840));
  cairo_fill(cr);
  // A clip can only shrink, and restore is what lifts it. This inner pair confines the clip to the
  // grain lines, so the outline and the head are drawn unclipped.
  cairo_save(cr);
  cairo_new_path(cr);
  handle(cr);
  cairo_clip(cr);
  SetColor(cr, Hex(0x5a3010, 0.35));
  cairo_set_line_width(cr, 0.5);
  for (int i = 0; i < 5; ++i) {
    // Five grain lines start 1.6 apart and end 1.5 apart, so they close up slightly towards the
    // bottom: the last runs from x = 3.4 to x = 3, inside the handle's edge at 5.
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
    // The neck spans x from -23 to -7 and so laps one unit into the face, which ends at -22, and
    // two into the eye, which starts at -9. The claw likewise starts at 8, inside the eye's edge
    // at 9. Keep these overlaps when resizing a part, or gaps will show.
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

// Draws two mirrored halves, each a blade with its loop, then the pivot on top. The second half is
// painted over the first, which makes the blades appear to cross.
void Scissors(cairo_t* cr) {
  const double px = 50, py = 50;
  for (int side = 0; side < 2; ++side) {
    // s mirrors x about the pivot. The blade goes to the s side and the loop to the opposite one:
    // with s = -1 the tip is at (28, 4) and the loop is centred at (70, 82).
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
      // The scale turns unit circles into a 14 by 11 ellipse. Cairo transforms points as they are
      // added, so the path keeps its shape after the restore, while later strokes get an even
      // width instead of a stretched one.
      cairo_save(c);
      cairo_translate(c, px - s * 20, py + 32);
      cairo_rotate(c, s * 0.5);
      cairo_scale(c, 14, 11);
      // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
      // the circle.
      cairo_new_sub_path(c);
      cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
      cairo_new_sub_path(c);
      // The inner circle runs the opposite way to the outer one. Under cairo's default winding
      // rule the two cancel to zero, which leaves the finger hole open; with cairo_arc the loop
      // would fill solid.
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
  // The pivot comes after the loop so that it covers the crossing of both halves. Its slot is 4
  // units long and stays inside the 7 unit disc.
  SphereSource(cr, px, py, 3.5, MetalColor(Metal::Silver));
  cairo_arc(cr, px, py, 3.5, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, Hex(0x30343a));
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, px - 2, py);
  cairo_line_to(cr, px + 2, py);
  cairo_stroke(cr);
}

// Paints from back to front: the shaft and handle first, so that the canopy hides the shaft's
// upper part, then the canopy with its panels and ribs, and the knob last. The path is not cleared
// at the start, so cr must arrive with an empty one.
void Umbrella(cairo_t* cr) {
  const Color cloth = Hex(0x7a1f48);
  // The x positions of the rib ends, shared by the scalloped hem, the panels and the ribs. The
  // first and last must match the canopy's corners at 6 and 94.
  const double tips[] = {6, 28, 50, 72, 94};
  auto canopy = [&](cairo_t* c) {
    cairo_move_to(c, 6, 52);
    cairo_curve_to(c, 6, 24, 28, 8, 50, 8);
    cairo_curve_to(c, 72, 8, 94, 24, 94, 52);
    // The dome ends at the right corner, so the hem is traced from right to left. For i = 4 the
    // curve leaves x = 94, rises to about y = 47.5 and comes down at x = 72. The loop stops at i =
    // 1 because it reads tips[i - 1].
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
  // Angle 0 on this circle is (50, 88), exactly where the straight part ends, so the hook joins
  // without a step. It passes through the bottom at y = 95 and ends at (36, 88).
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
    cairo_line_to(cr, tips[i], 54);
    // The panel hems lie two units below the canopy's own, and the clip trims the excess, so no
    // unshaded strip is left along the edge.
    cairo_curve_to(cr, tips[i] + 6, 48, tips[i + 1] - 6, 48, tips[i + 1], 54);
    cairo_close_path(cr);
    SetColor(cr, i % 2 == 0 ? Color{1, 1, 1, 0.08} : Color{0, 0, 0, 0.18});
    cairo_fill(cr);
  }
  SetColor(cr, cloth.Darker(0.5));
  cairo_set_line_width(cr, 0.9);
  for (double t : tips) {
    cairo_move_to(cr, 50, 8);
    // The first control point moves 45 percent of the way out to the tip, which bows the ribs
    // outwards. For t = 6 it is at x = 30.2, while for t = 50 the rib is a straight vertical line.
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

// Layers the brim, the crown, its band and the oval top. Both outlines wait until these fills are
// done, so that no later fill covers them.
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
  // The band is drawn wider and lower than the crown, from x = 20 to 80, and the clip cuts it to
  // the crown's curved sides and bottom edge.
  cairo_move_to(cr, 20, 54);
  cairo_curve_to(cr, 40, 60, 60, 60, 80, 54);
  cairo_line_to(cr, 80, 68);
  cairo_curve_to(cr, 60, 76, 40, 76, 20, 68);
  cairo_close_path(cr);
  LinearSource(cr, 26, 0, 74, 0, {{0, Hex(0x4a0c14)}, {0.3, Hex(0xa8283a)}, {1, Hex(0x3a0810)}});
  cairo_fill(cr);
  cairo_restore(cr);
  Model(cr, crown, 0.9, 0.35, 0.35);
  cairo_new_path(cr);
  // Centred on x = 50 with a half width of 24, the top meets the crown's upper corners at 26 and
  // 74. Change them together.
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

// Paints the sole and heel before the upper, which then covers their top edges: the heel starts at
// y = 84 and the upper reaches down to 86. As in Umbrella, the path must be empty on entry.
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
  // Stitches of 1.6 with gaps of 1.4. The dash pattern belongs to the saved state, so it does not
  // reach the laces below.
  const double dash[] = {1.6, 1.4};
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
    // Each cross spans 8 units and starts where the one before ended. The six rows begin at y = 12
    // to 52, and the last ends at 60.
    const double y = 12 + i * 8;
    cairo_move_to(cr, 41, y);
    cairo_line_to(cr, 48, y + 8);
    cairo_move_to(cr, 48, y);
    cairo_line_to(cr, 41, y + 8);
  }
  cairo_stroke(cr);
  // Seven rows of eyelets serve six crosses, since the last cross needs a pair at its lower end, y
  // = 12 + 6 * 8 = 60. They are drawn after the laces to cover the lace ends.
  for (int i = 0; i < 7; ++i) {
    MetalSource(cr, Metal::Brass, 40, 0, 49, 0);
    cairo_arc(cr, 41, 12 + i * 8, 1.3, 0, 2 * kPi);
    // Cairo links this circle to the previous one with a line. Both start at angle 0 on the same
    // height, so the link and the closing line coincide and add no area to the fill; a stroke
    // would show them.
    cairo_arc(cr, 48, 12 + i * 8, 1.3, 0, 2 * kPi);
    cairo_fill(cr);
  }
  Outline(cr, boot, Hex(0x1a0e08, 0.7), 0.9);
  Highlight(cr, 14, 80, 5, 2.5, 0.45);
}

// Draws a rook whose profile is symmetric about x = 28. A point at x has its twin at 56 - x, so an
// edit on one side needs the same edit on the other.
void ChessPiece(cairo_t* cr) {
  const Color ivory = Hex(0xeadcc0);
  auto rook = [](cairo_t* c) {
    cairo_move_to(c, 8, 6);
    // The battlements are three blocks 9 wide, separated by two notches 6.5 wide that go down to y
    // = 13.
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
  // These heights are corners of the rook's profile, so they have to follow when the profile
  // changes.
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
  cairo_move_to(cr, 8, 19);
  cairo_line_to(cr, 48, 19);
  // The joints are staggered as in brickwork: one at x = 28 in the upper course, then two at 18
  // and 38 in the lower one.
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

// Builds the instrument from the body upwards in paint order, with the strings last so that they
// lie over the neck and the bridge. The body is symmetric about x = 25, so a point at x is
// mirrored at 50 - x.
void Violin(cairo_t* cr) {
  const Color varnish = Hex(0xb0561a);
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
  // Shrinks the outline about the body's centre (25, 63) by moving that point to the origin,
  // scaling and moving it back. The widest point (47, 82) lands near (44.8, 80.9), about two units
  // inside the edge.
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
    // The holes are centred on x = 16 and x = 34, and s also flips the curve, so the pair is a
    // mirror image with the upper ends pointing outwards.
    const double x = 25 + s * 9;
    cairo_move_to(cr, x + s * 1.5, 58);
    cairo_curve_to(cr, x - s * 2, 62, x + s * 2, 70, x - s * 1.5, 76);
    cairo_stroke(cr);
    cairo_arc(cr, x + s * 1.5, 58, 1.1, 0, 2 * kPi);
    // The line cairo adds between the two dots is retraced when the fill closes the path, so it
    // encloses nothing.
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
    // The box reaches down to y = 18, two units past the top of the neck at 16, which hides the
    // joint.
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
  // Stopping at 1.8 * kPi leaves a gap of 36 degrees, so the line reads as a curl and not as a
  // closed ring.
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
    cairo_move_to(cr, 23.5 + i * 1, 16);
    // The strings fan out from 1 unit apart at the top to 2 at the bottom, where x runs from 22 to
    // 28. That is the width of the tailpiece's upper edge, and y = 77 puts their ends one unit
    // onto it.
    cairo_line_to(cr, 22 + i * 2, 77);
  }
  cairo_stroke(cr);
}

}  // namespace art::objects
