/*
 * Paints the menu's widgets in code, each as a canvas of its own. Most are layered from back to
 * front: glow and shadow, a brass or walnut body, a dark inner well or face, then shading along
 * the edges. The button functions supply only an outer and an inner path, and Plate turns those
 * into a finished picture for the given look. MenuKitFiles pairs file names with callbacks that
 * paint on demand, so building the list draws nothing.
 */
#include "art/MenuKit.h"

#include <algorithm>
#include <cmath>

#include "art/Draw.h"
#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace art::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Color kWalnut = Hex(0x3a2214);
const Color kCream = Hex(0xf4e6c4);

// A brass ring between two rounded rectangles, bevelled.
void BrassRing(cairo_t* cr, double x, double y, double w, double h, double r, double width, double glow = 0) {
  // Two outlines wound in opposite directions cancel inside the inner one under cairo's default
  // winding rule, so a plain fill leaves the middle open.
  auto ring = [=](cairo_t* c) {
    RoundedRect(c, x, y, w, h, r);
    cairo_save(c);
    // the inner edge, wound the other way
    cairo_translate(c, x + w, y);
    // Mirroring about the right edge reverses the winding but not the place: with x = 0, w = 40
    // and width = 4 the inner box runs from 36 to 4, still centred.
    cairo_scale(c, -1, 1);
    // The inner corner shrinks with the ring's width to stay parallel to the outer one, but never
    // below a radius of 1.
    RoundedRect(c, width, width, w - 2 * width, h - 2 * width, std::max(1.0, r - width));
    cairo_restore(c);
  };
  cairo_new_path(cr);
  ring(cr);
  LinearSource(cr, x, y, x + w * 0.35, y + h,
               {{0, Hex(0xfff0b0).Lighter(glow)},
                {0.25, Hex(0xd8b050).Lighter(glow)},
                {0.55, Hex(0x8a6420).Lighter(glow * 0.6)},
                {0.8, Hex(0xc89a40).Lighter(glow)},
                {1, Hex(0x6a4a14)}});
  cairo_fill(cr);
  objects::Model(cr, ring, width * 0.18, 0.55, 0.45);
}

// Walnut with a fine grain, for plates and panels.
void WalnutFill(cairo_t* cr, const Shape& shape, double x, double y, double w, double h, uint32_t seed,
                const Color& light, const Color& dark) {
  // The two spare pixels make up for the fraction the cast drops and keep the repeating texture
  // from wrapping at the far edge. The max keeps the canvas at least one pixel each way.
  Canvas wood(std::max(1, int(w) + 2), std::max(1, int(h) + 2));
  // At 0.04 there is a ring every 25 pixels, whatever the size of the piece, so large and small
  // parts look cut from the same wood.
  WoodTexture(wood, light, dark, 0.04, seed);
  // Passing x and y starts the texture at the piece's own corner.
  FillWithTexture(cr, shape, wood, x, y);
}

// The arc is built twice because filling consumes the path. The dark outline is a fifth of the
// radius wide but at least 0.6, so small rivets keep their edge; a radius of 4.5 gives 0.9.
void Rivet(cairo_t* cr, double x, double y, double r) {
  SphereSource(cr, x, y, r, MetalColor(Metal::Brass));
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, Color{0, 0, 0, 0.35});
  cairo_set_line_width(cr, std::max(0.6, r * 0.2));
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_stroke(cr);
}

// A brass corner piece: an L with a leaf curl.
void CornerPiece(cairo_t* cr, double x, double y, double s, int sx, int sy) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The piece is designed in a unit square with its corner at the origin. sx and sy are 1 or -1
  // and flip it, so one outline serves all four corners, and the gradient flips along with it.
  cairo_scale(cr, sx * s, sy * s);
  auto piece = [](cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, 1.0, 0);
    cairo_curve_to(c, 0.9, 0.1, 0.55, 0.12, 0.42, 0.24);
    cairo_curve_to(c, 0.3, 0.32, 0.32, 0.3, 0.24, 0.42);
    cairo_curve_to(c, 0.12, 0.55, 0.1, 0.9, 0, 1.0);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  piece(cr);
  MetalSource(cr, Metal::Brass, 0, 0, 0.6, 0.6);
  cairo_fill(cr);
  objects::Model(cr, piece, 0.02, 0.6, 0.45);
  cairo_restore(cr);
  // Drawn after the restore, in plain coordinates, so the rivet keeps its light at the top left
  // even on a flipped piece. The signs move it inwards from the corner.
  Rivet(cr, x + sx * s * 0.14, y + sy * s * 0.14, s * 0.06);
}

// The plate of a button: dark walnut inside a brass rim; the look lifts or sinks it.
Canvas Plate(int w, int h, Look look, const Shape& outer, const Shape& inner, double rim) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double glow = look == Look::Over ? 0.25 : 0;
  // Glow and shadow go down first, as both also cover the area under the plate. A pressed plate
  // has no shadow and so seems to lie flat.
  if (look == Look::Over) Glow(cr, outer, 3, Hex(0xffd070, 0.8));
  if (look != Look::Down) DropShadow(cr, outer, 0, 2, 2, Color{0, 0, 0, 0.55});
  cairo_new_path(cr);
  outer(cr);
  BrassRimSource(cr, 0, 0, w * 0.3, h, glow);
  cairo_fill(cr);
  objects::Model(cr, outer, rim * 0.25, 0.5, 0.45);
  const Color light =
      look == Look::Over ? Hex(0x6a4228) : (look == Look::Down ? Hex(0x2a180c) : Hex(0x54341e));
  const Color dark =
      look == Look::Over ? Hex(0x3a2414) : (look == Look::Down ? Hex(0x140a04) : Hex(0x2a180c));
  // All looks share one seed, so the grain stays put and only the tone changes when the button is
  // hovered or pressed.
  WalnutFill(cr, inner, 0, 0, w, h, 901, light, dark);
  if (look == Look::Down) {
    // A positive offset darkens the top and left inner edges. The pressed look uses a wider,
    // darker band, so the face seems sunk deeper.
    RimLight(cr, inner, 3, 3, 3, Color{0, 0, 0, 0.7});
  } else {
    RimLight(cr, inner, 2, 2, 2, Color{0, 0, 0, 0.55});
    // The opposite offset puts a faint warm light on the bottom and right edges.
    RimLight(cr, inner, -2, -2, 2, Color{1, 0.85, 0.6, 0.18});
    // a soft sheen across the upper half
    cairo_save(cr);
    cairo_new_path(cr);
    inner(cr);
    // The clip keeps the sheen on the face; cairo_paint would otherwise tint the rim and the empty
    // margin too.
    cairo_clip(cr);
    LinearSource(cr, 0, 0, 0, h,
                 {{0, Color{1, 0.9, 0.7, look == Look::Over ? 0.22 : 0.12}}, {0.5, Color{1, 1, 1, 0}}});
    cairo_paint(cr);
    cairo_restore(cr);
  }
  return c;
}

// The inner ratio of 0.45 must equal the one used for the facets in StarPicture, or the outline
// and shadow would not fit them.
void StarShape(cairo_t* cr, double cx, double cy, double r) { Star(cr, cx, cy, r, r * 0.45, 5); }

}  // namespace

// A glow of 0 leaves the brass unchanged. A higher one lifts the bright stops in full and the dark
// band by 0.6 of it, while the last stop stays as it is, which keeps some contrast on a lit rim.
void BrassRimSource(cairo_t* cr, double x0, double y0, double x1, double y1, double glow) {
  LinearSource(cr, x0, y0, x1, y1,
               {{0, Hex(0xfff0b0).Lighter(glow)},
                {0.3, Hex(0xd8b050).Lighter(glow)},
                {0.6, Hex(0x8a6420).Lighter(glow * 0.6)},
                {0.85, Hex(0xc89a40).Lighter(glow)},
                {1, Hex(0x6a4a14)}});
}

// The gradient is vertical, and the quick change from dark at 0.5 to bright at 0.62 draws a line
// like a reflected horizon across the gold.
void GiltSource(cairo_t* cr, double y0, double y1) {
  LinearSource(cr, 0, y0, 0, y1,
               {{0, Hex(0xfff4c0)},
                {0.35, Hex(0xf0c860)},
                {0.5, Hex(0xa8741c)},
                {0.62, Hex(0xe8b850)},
                {1, Hex(0x8a5a14)}});
}

Canvas Background(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // tall walnut boards with brass-studded rails
  Canvas wood(w, h);
  // The last argument turns the grain upright to follow the boards; the rails below use the
  // default, which lies flat.
  WoodTexture(wood, Hex(0x5a3620), Hex(0x1e100a), 0.035, 911, true);
  cairo_set_source_surface(cr, wood.surface(), 0, 0);
  cairo_paint(cr);
  // Seven seams divide the width into eight boards; at a width of 800 they stand at 100, 200 and
  // so on to 700.
  for (int i = 1; i < 8; ++i) {
    const double x = w * i / 8.0;
    SetColor(cr, Color{0, 0, 0, 0.5});
    cairo_rectangle(cr, x - 1.5, 0, 3, h);
    cairo_fill(cr);
    SetColor(cr, Color{1, 0.9, 0.7, 0.08});
    // A thin light strip starts exactly where the dark seam ends, on its right, so the edge of the
    // next board seems to catch the light.
    cairo_rectangle(cr, x + 1.5, 0, 1.5, h);
    cairo_fill(cr);
  }
  // The rails are centred at 12% and 88% of the height, so they lie equally far from the top and
  // the bottom.
  for (double y : {h * 0.12, h * 0.88}) {
    auto rail = [=](cairo_t* c2) { cairo_rectangle(c2, 0, y - 14, w, 28); };
    DropShadow(cr, rail, 0, 6, 6, Color{0, 0, 0, 0.6});
    WalnutFill(cr, rail, 0, y - 14, w, 28, 912, Hex(0x6a4226), Hex(0x2a160a));
    objects::Model(cr, rail, 1.2, 0.3, 0.4);
    // The gradient reaches one pixel beyond the bar on both sides, so its extreme tones are cut
    // off.
    MetalSource(cr, Metal::Brass, 0, y - 3, 0, y + 3);
    cairo_rectangle(cr, 0, y - 2, w, 4);
    cairo_fill(cr);
    // Each rivet sits in the middle of one of 16 equal slots: at a width of 1280 the first is at
    // 40 and the rest follow every 80.
    for (int i = 0; i < 16; ++i) Rivet(cr, w * (i + 0.5) / 16.0, y, 4.5);
  }
  // warm light from above, dark corners
  RadialSource(cr, w * 0.5, h * 0.3, 0, w * 0.5, h * 0.4, w * 0.7,
               {{0, Hex(0xffd8a0, 0.25)}, {0.5, Hex(0xffd8a0, 0.06)}, {1, Hex(0x000000, 0)}});
  cairo_paint(cr);
  // Painted last so that the rails and rivets darken towards the corners together with the boards.
  Vignette(cr, w, h, 0.75);
  return c;
}

Canvas Panel(int w, int h, bool parchment) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // The frame is a twentieth of the shorter side but at least 14: 640 by 480 gives 24, and 420 by
  // 300 gives 15. The margin m leaves room for the shadow.
  const double m = 6, frame = std::max(14.0, std::min(w, h) * 0.05);
  auto outer = [=](cairo_t* c2) { RoundedRect(c2, m, m, w - 2 * m, h - 2 * m, frame * 0.7); };
  auto inner = [=](cairo_t* c2) {
    RoundedRect(c2, m + frame, m + frame, w - 2 * (m + frame), h - 2 * (m + frame), frame * 0.3);
  };
  DropShadow(cr, outer, 0, 3, 4, Color{0, 0, 0, 0.6});
  // The wood fills the whole outer shape. The inner area is painted over it next, and what stays
  // visible is the frame.
  WalnutFill(cr, outer, 0, 0, w, h, 921, Hex(0x6a4226), Hex(0x241208));
  objects::Model(cr, outer, frame * 0.25, 0.35, 0.5);
  if (parchment) {
    Canvas paper(w, h);
    // The paper is as large as the panel, so the frame hides its darkest border. On a 640 by 480
    // panel the visible part starts 30 pixels in, where the edge darkening has fallen to about a
    // third.
    PaperTexture(paper, Hex(0xf0e0b8), 922, 0.6);
    FillWithTexture(cr, inner, paper);
  } else {
    cairo_new_path(cr);
    inner(cr);
    RadialSource(cr, w * 0.4, h * 0.3, 0, w * 0.5, h * 0.5, std::max(w, h) * 0.7,
                 {{0, Hex(0x3a2416)}, {1, Hex(0x160c06)}});
    cairo_fill(cr);
  }
  RimLight(cr, inner, 4, 4, 4, Color{0, 0, 0, 0.6});
  // a thin gilt line just inside the frame
  cairo_new_path(cr);
  // The inset puts the line near the middle of the wood: with a frame of 24, which covers 6 to 30,
  // it runs at 16.8 and is about 2.9 wide.
  RoundedRect(cr, m + frame * 0.45, m + frame * 0.45, w - 2 * (m + frame * 0.45), h - 2 * (m + frame * 0.45),
              frame * 0.5);
  MetalSource(cr, Metal::Brass, 0, 0, w * 0.3, h);
  cairo_set_line_width(cr, std::max(1.5, frame * 0.12));
  cairo_stroke(cr);
  // The corner pieces are longer than the frame is wide, so their arms reach along both sides.
  // They come last and cover the corners of the gilt line.
  const double s = frame * 2.6;
  CornerPiece(cr, m + 2, m + 2, s, 1, 1);
  CornerPiece(cr, w - m - 2, m + 2, s, -1, 1);
  CornerPiece(cr, m + 2, h - m - 2, s, 1, -1);
  CornerPiece(cr, w - m - 2, h - m - 2, s, -1, -1);
  return c;
}

namespace {

// A brass bar with a gold diamond at its middle, centred on (x, y).
void TitleRule(cairo_t* cr, double x, double y, double length) {
  // The vertical gradient gives the bar its roundness. The diamond is painted second and hides the
  // bar's middle.
  MetalSource(cr, Metal::Brass, 0, y - 2, 0, y + 2);
  cairo_rectangle(cr, x - length / 2, y - 1.5, length, 3);
  cairo_fill(cr);
  cairo_new_path(cr);
  Diamond(cr, x, y, 10, 7);
  MetalSource(cr, Metal::Gold, x - 10, y - 7, x + 10, y + 7);
  cairo_fill(cr);
}

}  // namespace

// The bar sits at 26% of the height and takes 64% of the width. For a 720 by 320 box that is about
// 461 pixels long at a height of 83, which the separate rule picture of 460 matches.
Canvas MessageBox(int w, int h, bool rule) {
  // opaque all over the inside, so nothing of the screen behind shows through
  Canvas c = Panel(w, h);
  // a brass bar under the title line
  if (rule) TitleRule(c.cr(), w / 2.0, h * 0.26, w * 0.64);
  return c;
}

Canvas Rule(int length) {
  // The diamond is 14 high and centred at 8, so it spans 1 to 15 and fits the 16 rows. The four
  // extra columns leave two clear pixels at each end of the bar.
  Canvas c(length + 4, 16);
  TitleRule(c.cr(), (length + 4) / 2.0, 8, length);
  return c;
}

Canvas Button(int w, int h, Look look) {
  // The margin is where glow and shadow are drawn. The rim grows with the height but stays at
  // least 4; a height of 56 gives about 6.2.
  const double m = 4, rim = std::max(4.0, h * 0.11);
  // A pressed button moves down one pixel, and the heights below are one pixel short to make room
  // for that, so the canvas size is the same for every look.
  const double shift = look == Look::Down ? 1 : 0;
  auto outer = [=](cairo_t* c) {
    RoundedRect(c, m, m + shift, w - 2 * m, h - 2 * m - 1, (h - 2 * m) * 0.32);
  };
  auto inner = [=](cairo_t* c) {
    // The inner corner is rounder by less than the rim, which keeps the brass about even around
    // the bend: at a height of 56 the radii are about 15.4 and 11.
    RoundedRect(c, m + rim, m + rim + shift, w - 2 * (m + rim), h - 2 * (m + rim) - 1,
                (h - 2 * m) * 0.32 - rim * 0.7);
  };
  return Plate(w, h, look, outer, inner, rim);
}

Canvas RoundButton(int size, Look look) {
  // For a size of 64 the outer radius is 28, the rim 6.4 and the wooden face 21.6.
  const double c0 = size / 2.0, r = size / 2.0 - 4, rim = std::max(4.0, size * 0.1);
  const double shift = look == Look::Down ? 1 : 0;
  auto outer = [=](cairo_t* c) {
    // Starting a new sub-path stops cairo from drawing a line from an earlier point to the start
    // of the arc.
    cairo_new_sub_path(c);
    cairo_arc(c, c0, c0 + shift, r, 0, 2 * kPi);
  };
  auto inner = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, c0, c0 + shift, r - rim, 0, 2 * kPi);
  };
  return Plate(size, size, look, outer, inner, rim);
}

Canvas PlaqueButton(int w, int h, Look look) {
  const double m = 4, rim = std::max(4.0, h * 0.1), point = h * 0.6;
  const double shift = look == Look::Down ? 1 : 0;
  // One outline serves both edges: in is the distance to move inwards, 0 for the brass and rim for
  // the wood.
  auto plaque = [=](cairo_t* c, double in) {
    // The inset is smaller vertically than at the tips. At 280 by 64 the outer shape spans 4 to
    // 276 across and 4 to 59 down; the inner one spans 10.4 to 269.6 and about 8.5 to 54.5. Both
    // share the same middle line, so their points stay level.
    const double x0 = m + in, x1 = w - m - in, y0 = m + in * 0.7 + shift, y1 = h - m - in * 0.7 - 1 + shift;
    const double ym = (y0 + y1) / 2, p = point - in * 0.4;
    // flat top and bottom, ends cut to points with a slight inward curve
    cairo_move_to(c, x0 + p, y0);
    cairo_line_to(c, x1 - p, y0);
    // The lower half uses the same control points mirrored about ym, and the left end mirrors the
    // right, so a change to one curve must be made in all four.
    cairo_curve_to(c, x1 - p * 0.6, y0 + (ym - y0) * 0.5, x1 - p * 0.3, ym - (ym - y0) * 0.2, x1, ym);
    cairo_curve_to(c, x1 - p * 0.3, ym + (y1 - ym) * 0.2, x1 - p * 0.6, y1 - (y1 - ym) * 0.5, x1 - p, y1);
    cairo_line_to(c, x0 + p, y1);
    cairo_curve_to(c, x0 + p * 0.6, y1 - (y1 - ym) * 0.5, x0 + p * 0.3, ym + (y1 - ym) * 0.2, x0, ym);
    cairo_curve_to(c, x0 + p * 0.3, ym - (ym - y0) * 0.2, x0 + p * 0.6, y0 + (ym - y0) * 0.5, x0 + p, y0);
    cairo_close_path(c);
  };
  auto outer = [=](cairo_t* c) { plaque(c, 0); };
  auto inner = [=](cairo_t* c) { plaque(c, rim); };
  return Plate(w, h, look, outer, inner, rim);
}

// Builds a mask of the same size, so its coordinates match the picture's. A pixel whose low byte
// is above 128 becomes solid white, with no half-covered steps; the others are not written.
Canvas HitMask(const Canvas& picture) {
  Canvas mask(picture.Width(), picture.Height());
  cairo_surface_t* s = mask.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if ((picture.Pixel(x, y) & 0xff) > 128)
        reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride))[x] = 0xffffffffu;
  cairo_surface_mark_dirty(s);
  return mask;
}

Canvas CheckBox(bool on, bool over, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // At a size of 40 the rim is 4 and the well runs from 7 to 33. Below 30 the rim stays at 3.
  const double m = 3, rim = std::max(3.0, size * 0.1);
  auto outer = [=](cairo_t* c2) { RoundedRect(c2, m, m, size - 2 * m, size - 2 * m, size * 0.16); };
  if (over) Glow(cr, outer, 2.5, Hex(0xffd070, 0.85));
  DropShadow(cr, outer, 0, 1.5, 1.5, Color{0, 0, 0, 0.5});
  BrassRing(cr, m, m, size - 2 * m, size - 2 * m, size * 0.16, rim, over ? 0.25 : 0);
  auto well = [=](cairo_t* c2) {
    RoundedRect(c2, m + rim, m + rim, size - 2 * (m + rim), size - 2 * (m + rim), size * 0.06);
  };
  // The well is painted over the open middle of the ring, using the same inset as the ring's width
  // so that no gap shows between them.
  cairo_new_path(cr);
  well(cr);
  SetColor(cr, over ? Hex(0x3a2416) : Hex(0x24140a));
  cairo_fill(cr);
  RimLight(cr, well, 2, 2, 2, Color{0, 0, 0, 0.7});
  if (on) {
    // a gilt tick that overshoots the box a little, as if drawn with a pen
    auto tick = [=](cairo_t* c2) {
      // The tick is laid out on a grid of 40 units and scaled to the box. At size 40 its tip
      // reaches x = 36, past the well's edge at 33 and onto the rim.
      const double s = size / 40.0;
      cairo_move_to(c2, 9 * s, 20 * s);
      cairo_curve_to(c2, 13 * s, 22 * s, 15 * s, 26 * s, 17 * s, 30 * s);
      cairo_curve_to(c2, 21 * s, 20 * s, 27 * s, 11 * s, 36 * s, 4 * s);
      cairo_curve_to(c2, 28 * s, 13 * s, 22 * s, 23 * s, 18 * s, 34 * s);
      cairo_curve_to(c2, 15 * s, 30 * s, 12 * s, 24 * s, 9 * s, 20 * s);
      cairo_close_path(c2);
    };
    DropShadow(cr, tick, 1, 1.5, 1, Color{0, 0, 0, 0.6});
    cairo_new_path(cr);
    tick(cr);
    MetalSource(cr, Metal::Gold, 8, 4, size - 4.0, size - 6.0);
    cairo_fill(cr);
    objects::Model(cr, tick, 0.3, 0.6, 0.3);
  }
  return c;
}

Canvas RadioButton(bool on, bool over, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // At a size of 40 the radii are 17 for the brass and 13 for the well, and the ruby takes 62% of
  // the latter, about 8.
  const double c0 = size / 2.0, r = size / 2.0 - 3, rim = std::max(3.0, size * 0.1);
  auto outer = [=](cairo_t* c2) {
    cairo_new_sub_path(c2);
    cairo_arc(c2, c0, c0, r, 0, 2 * kPi);
  };
  if (over) Glow(cr, outer, 2.5, Hex(0xffd070, 0.85));
  DropShadow(cr, outer, 0, 1.5, 1.5, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  outer(cr);
  MetalSource(cr, Metal::Brass, 0, 0, size * 0.4, size);
  cairo_fill(cr);
  objects::Model(cr, outer, 0.5, 0.55, 0.45);
  auto well = [=](cairo_t* c2) {
    cairo_new_sub_path(c2);
    cairo_arc(c2, c0, c0, r - rim, 0, 2 * kPi);
  };
  cairo_new_path(cr);
  well(cr);
  SetColor(cr, over ? Hex(0x3a2416) : Hex(0x24140a));
  cairo_fill(cr);
  RimLight(cr, well, 2, 2, 2, Color{0, 0, 0, 0.7});
  if (on) {
    // a ruby set in the well
    const double gr = (r - rim) * 0.62;
    // The glow is painted before the ruby and spills into the dark well around it, as if the stone
    // gave light.
    Glow(
        cr,
        [=](cairo_t* c2) {
          cairo_new_sub_path(c2);
          cairo_arc(c2, c0, c0, gr, 0, 2 * kPi);
        },
        2, Hex(0xff4060, 0.6));
    SphereSource(cr, c0, c0, gr, Hex(0xc0143c));
    cairo_new_path(cr);
    cairo_arc(cr, c0, c0, gr, 0, 2 * kPi);
    cairo_fill(cr);
    // The spot lies up and to the left, in line with the bright side of the sphere, and its size
    // keeps it within the stone.
    Highlight(cr, c0 - gr * 0.35, c0 - gr * 0.35, gr * 0.35, gr * 0.25, 0.9);
  }
  return c;
}

Canvas SliderTrack(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double m = 2;
  // A corner radius of half the height turns the ends into half circles.
  BrassRing(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2, std::max(3.0, h * 0.2));
  auto groove = [=](cairo_t* c2) {
    // Must stay equal to the ring's width above, so that the groove exactly fills the opening.
    const double in = std::max(3.0, h * 0.2);
    RoundedRect(c2, m + in, m + in, w - 2 * (m + in), h - 2 * (m + in), (h - 2 * (m + in)) / 2);
  };
  cairo_new_path(cr);
  groove(cr);
  SetColor(cr, Hex(0x160a04));
  cairo_fill(cr);
  RimLight(cr, groove, 1.5, 1.5, 1.5, Color{0, 0, 0, 0.8});
  return c;
}

Canvas SliderPart(int part, int h) {
  // the caps are the ends of a short track; the middle is a slice of its centre
  const int cap = h / 2 + 2;
  const Canvas whole = SliderTrack(cap * 2 + 16, h);
  // The three crops meet without overlap: at a height of 20 the track is 40 wide and splits into 0
  // to 12, 12 to 28 and 28 to 40. Any part other than 0 or 2 gives the middle.
  if (part == 0) return whole.Crop(0, 0, cap, h);
  if (part == 2) return whole.Crop(cap + 16, 0, cap, h);
  return whole.Crop(cap, 0, 16, h);
}

Canvas SliderKnob(bool active, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  auto knob = [=](cairo_t* c2) {
    // a shield shape pointing down onto the bar
    cairo_move_to(c2, 4, 6);
    cairo_curve_to(c2, 4, 3, 6, 2, 9, 2);
    // The top corners take a fixed 9 pixels each, so the width must exceed 18 for a flat top edge
    // to remain between them.
    cairo_line_to(c2, w - 9, 2);
    cairo_curve_to(c2, w - 6, 2, w - 4, 3, w - 4, 6);
    cairo_line_to(c2, w - 4, h * 0.62);
    cairo_line_to(c2, w / 2.0, h - 3);
    cairo_line_to(c2, 4, h * 0.62);
    cairo_close_path(c2);
  };
  if (active) Glow(cr, knob, 2.5, Hex(0xffd070, 0.9));
  DropShadow(cr, knob, 0, 2, 2, Color{0, 0, 0, 0.6});
  cairo_new_path(cr);
  knob(cr);
  LinearSource(cr, 0, 0, w * 0.6, h,
               {{0, Hex(0xfff0b0).Lighter(active ? 0.2 : 0)},
                {0.35, Hex(0xd8b050).Lighter(active ? 0.2 : 0)},
                {0.7, Hex(0x8a6420)},
                {1, Hex(0x5a3e10)}});
  cairo_fill(cr);
  objects::Model(cr, knob, 0.7, 0.6, 0.45);
  SetColor(cr, Hex(0x4a3206, 0.7));
  cairo_set_line_width(cr, 1.2);
  // Three grip lines stand five pixels apart around the centre. They are gathered into one path
  // and stroked together after the loop.
  for (int i = 0; i < 3; ++i) {
    const double x = w / 2.0 + (i - 1) * 5;
    cairo_move_to(cr, x, 9);
    cairo_line_to(cr, x, h * 0.5);
  }
  cairo_stroke(cr);
  return c;
}

Canvas StarPicture(StarKind kind, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double c0 = size / 2.0, r = size * 0.46;
  // The upper point reaches a full radius from the centre but the lower ones only about 0.81 of
  // it, so the star is moved down to look centred. At a size of 100 it spans about 7 to 90.
  const double cy = c0 + size * 0.03;
  auto star = [=](cairo_t* c2) { StarShape(c2, c0, cy, r); };
  // An empty star is just a faint fill and an outline. It returns early, without shadow, glow or
  // facets.
  if (kind == StarKind::Empty) {
    cairo_new_path(cr);
    star(cr);
    SetColor(cr, Color{0, 0, 0, 0.35});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x8a7a5a, 0.9));
    cairo_set_line_width(cr, std::max(1.5, size / 24.0));
    cairo_stroke(cr);
    return c;
  }
  const Color base = kind == StarKind::Gold ? Hex(0xe8b838) : Hex(0xc8ccd4);
  // Only gold glows, and that goes under the shadow and the star.
  if (kind == StarKind::Gold) Glow(cr, star, size / 16.0, Hex(0xffd060, 0.6));
  DropShadow(cr, star, 0, size / 30.0, size / 30.0, Color{0, 0, 0, 0.55});
  // each arm has a lit and a shaded facet, so the star looks cut
  for (int i = 0; i < 10; ++i) {
    // Ten triangles of 36 degrees fan out from the centre, each between an outer point and the
    // notch beside it. Even ones start at a point, odd ones at a notch.
    const double a0 = -kPi / 2 + i * kPi / 5, a1 = -kPi / 2 + (i + 1) * kPi / 5;
    const double r0 = i % 2 == 0 ? r : r * 0.45, r1 = i % 2 == 0 ? r * 0.45 : r;
    cairo_move_to(cr, c0, cy);
    cairo_line_to(cr, c0 + r0 * std::cos(a0), cy + r0 * std::sin(a0));
    cairo_line_to(cr, c0 + r1 * std::cos(a1), cy + r1 * std::sin(a1));
    cairo_close_path(cr);
    // Measures how closely the facet's middle direction matches the top left, from -1 to 1. The
    // first facet points 72 degrees above the right, which gives 0.45 and lightens it by about
    // 0.33; the opposite side goes negative and is darkened.
    const double facing = std::cos((a0 + a1) / 2 + kPi * 0.75);  // towards the top left
    SetColor(cr, facing > 0 ? base.Lighter(0.15 + 0.4 * facing) : base.Darker(-0.45 * facing));
    cairo_fill(cr);
  }
  // Drawn after the facets, so the line covers their outer edges.
  objects::Outline(cr, star, base.Darker(0.6), std::max(0.8, size / 40.0));
  // A four-pointed star with a tiny inner radius becomes a thin cross, which serves as a glint on
  // the lit side.
  Star(cr, c0 - r * 0.3, cy - r * 0.35, r * 0.3, r * 0.04, 4);
  SetColor(cr, Color{1, 1, 1, 0.9});
  cairo_fill(cr);
  return c;
}

Canvas Title(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const std::string text = "Pelmora";
  double size = h * 0.62;
  // The font starts at 62% of the height and shrinks by 2 until the text fits 88% of the width.
  // The loop stops at 8 or below even if the text is still too wide.
  SetFont(cr, Font::SerifBoldItalic, size);
  while (TextWidth(cr, text) > w * 0.88 && size > 8) SetFont(cr, Font::SerifBoldItalic, size -= 2);
  const double baseline = h * 0.64;
  // Captures by reference and relies on the font set on cr, so it may only be used here, once the
  // size is settled.
  auto letters = [&](cairo_t* c2) { TextPathCentered(c2, text, w / 2.0, baseline); };
  DropShadow(cr, letters, 0, h * 0.03, h * 0.03, Color{0, 0, 0, 0.8});
  Glow(cr, letters, h * 0.05, Hex(0xffc850, 0.35));
  cairo_new_path(cr);
  letters(cr);
  cairo_set_line_width(cr, h * 0.035);
  SetColor(cr, Hex(0x3a2208));
  // The dark stroke comes before the gold fill, which covers its inner half. Only half the line
  // width shows, and the letters keep their full weight.
  cairo_stroke_preserve(cr);
  // The gradient follows the final font size rather than the canvas, so its dark band crosses the
  // letters at the same level even after shrinking.
  GiltSource(cr, baseline - size * 0.75, baseline + size * 0.1);
  cairo_fill(cr);
  objects::Model(cr, letters, h * 0.006, 0.5, 0.3);
  // a flourish under the name: two tapering swashes and a diamond
  const double y = h * 0.82;
  for (int s : {-1, 1}) {
    // Each swash starts 16 pixels from the centre, clear of the diamond, which reaches 12. The
    // curve out and the curve back meet in a blunt end near the middle and close in towards the
    // tip; s mirrors the second one.
    cairo_move_to(cr, w / 2.0 + s * 16, y);
    cairo_curve_to(cr, w / 2.0 + s * w * 0.15, y - h * 0.05, w / 2.0 + s * w * 0.3, y + h * 0.05,
                   w / 2.0 + s * w * 0.4, y - h * 0.02);
    cairo_curve_to(cr, w / 2.0 + s * w * 0.3, y + h * 0.07, w / 2.0 + s * w * 0.15, y - h * 0.025,
                   w / 2.0 + s * 16, y + 3);
    cairo_close_path(cr);
  }
  MetalSource(cr, Metal::Gold, 0, y - h * 0.05, 0, y + h * 0.05);
  cairo_fill(cr);
  cairo_move_to(cr, w / 2.0, y - 9);
  cairo_line_to(cr, w / 2.0 + 12, y + 1);
  cairo_line_to(cr, w / 2.0, y + 11);
  cairo_line_to(cr, w / 2.0 - 12, y + 1);
  cairo_close_path(cr);
  // The gold source from the swashes is still set and colours the diamond too.
  cairo_fill(cr);
  return c;
}

std::vector<KitFile> MenuKitFiles() {
  const std::string dir = "gui/graphics/menu/";
  // The callbacks without captures paint at the default sizes where none are given.
  std::vector<KitFile> files = {
      {dir + "background.png", [] { return Background(); }},
      {dir + "panel.png", [] { return Panel(640, 480); }},
      {dir + "panel_small.png", [] { return Panel(420, 300); }},
      {dir + "panel_parchment.png", [] { return Panel(640, 480, true); }},
      {dir + "messagebox.png", [] { return MessageBox(); }},
      // for a box whose title may be empty: the rule is a picture of its own there
      {dir + "messagebox_plain.png", [] { return MessageBox(720, 320, false); }},
      {dir + "rule.png", [] { return Rule(460); }},
      {dir + "title.png", [] { return Title(); }},
      {dir + "slider_track.png", [] { return SliderTrack(); }},
      {dir + "slider_left.png", [] { return SliderPart(0); }},
      {dir + "slider_mid.png", [] { return SliderPart(1); }},
      {dir + "slider_right.png", [] { return SliderPart(2); }},
      {dir + "slider_knob.png", [] { return SliderKnob(false); }},
      {dir + "slider_knob_active.png", [] { return SliderKnob(true); }},
      {dir + "star_empty.png", [] { return StarPicture(StarKind::Empty); }},
      {dir + "star_silver.png", [] { return StarPicture(StarKind::Silver); }},
      {dir + "star_gold.png", [] { return StarPicture(StarKind::Gold); }},
  };
  // The loop index is cast to Look, so these names must stand in the same order as the enum's
  // values.
  const char* looks[] = {"up", "over", "down"};
  for (int l = 0; l < 3; ++l) {
    // The callbacks run after the loop has ended, so they capture the look and width by value.
    const Look look = Look(l);
    for (int w : {160, 240, 320})
      files.push_back({dir + "button" + std::to_string(w) + "_" + looks[l] + ".png",
                       [=] { return Button(w, 56, look); }});
    files.push_back({dir + "round_" + std::string(looks[l]) + ".png", [=] { return RoundButton(64, look); }});
    // The mask paints its button again instead of reusing the other entry's picture. The painters
    // are repeatable, so the two files match, and each entry can run alone.
    files.push_back({dir + "round_" + std::string(looks[l]) + "_hit.png",
                     [=] { return HitMask(RoundButton(64, look)); }});
    files.push_back(
        {dir + "plaque_" + std::string(looks[l]) + ".png", [=] { return PlaqueButton(280, 64, look); }});
    files.push_back({dir + "plaque_" + std::string(looks[l]) + "_hit.png",
                     [=] { return HitMask(PlaqueButton(280, 64, look)); }});
  }
  for (int on = 0; on < 2; ++on)
    for (int over = 0; over < 2; ++over) {
      // Yields four suffixes, off, off_over, on and on_over, for both the check box and the radio
      // button.
      const std::string look = std::string(on ? "on" : "off") + (over ? "_over" : "");
      files.push_back({dir + "checkbox_" + look + ".png", [=] { return CheckBox(on, over); }});
      files.push_back({dir + "radio_" + look + ".png", [=] { return RadioButton(on, over); }});
    }
  return files;
}

}  // namespace art::menu
