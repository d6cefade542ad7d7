/*
 * Draws mouse cursors as vector shapes on a 48 x 48 grid and renders them at any size. The table
 * kCursors ties each kind's name to its hot spot and its painter, and the public functions all
 * work from it, so names, hot spots and pictures stay in step. RenderCursor scales the context
 * before it calls the painter, which lets painters use grid units throughout. Shapes are mostly
 * callables that lay down a path, so that one outline can be replayed for shadow, fill, shading
 * and edge.
 */
#include "art/Cursors.h"

#include <cmath>

#include "art/Draw.h"
#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace art::cursors {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Color kEdge = Hex(0x1a1008);

// Fills a shape in gilt with a dark edge and a soft shadow, so it reads on any scene.
void Gilt(cairo_t* cr, const Shape& shape, const Color& base = Hex(0xe0b040)) {
  DropShadow(cr, shape, 1.5, 2, 1.2, Color{0, 0, 0, 0.55});
  // Drops whatever path is current, so that the fill covers this shape alone.
  cairo_new_path(cr);
  shape(cr);
  LinearSource(cr, 0, 0, 30, 48,
               {{0, base.Lighter(0.6)}, {0.4, base}, {0.75, base.Darker(0.35)}, {1, base.Darker(0.1)}});
  cairo_fill(cr);
  objects::Model(cr, shape, 0.35, 0.6, 0.35);
  objects::Outline(cr, shape, kEdge, 1.6);
}

// The tip at 4, 3 is also the hot spot in kCursors; move them together.
void Arrow(cairo_t* cr) {
  Gilt(cr, [](cairo_t* c) {
    cairo_move_to(c, 4, 3);
    cairo_line_to(c, 4, 34);
    cairo_line_to(c, 12, 27);
    cairo_line_to(c, 18, 40);
    cairo_line_to(c, 24, 37);
    cairo_line_to(c, 18, 25);
    cairo_line_to(c, 29, 24);
    cairo_close_path(c);
  });
}

// Draws the open hand or the fist as one combined path, so the shadow, fill and edge treat palm,
// fingers and thumb as a single shape.
void Glove(cairo_t* cr, bool closed) {
  const Color glove = Hex(0xf6f2ea);
  auto hand = [closed](cairo_t* c) {
    if (closed) {
      RoundedRect(c, 10, 18, 28, 22, 9);
      for (int i = 0; i < 4; ++i) {
        // Without a new sub-path, Cairo would join each knuckle to the previous point with a
        // straight line.
        cairo_new_sub_path(c);
        cairo_arc(c, 14 + i * 6.6, 19, 4.2, 0, 2 * kPi);
      }
      Ellipse(c, 10, 28, 5, 7);
    } else {
      RoundedRect(c, 12, 22, 24, 20, 8);
      // These are the top edges of the four fingers. Each finger's height is 26 minus its tip, so
      // they all end at y = 26, inside the palm that starts at 22.
      const double tips[] = {6, 3, 4, 9};
      for (int i = 0; i < 4; ++i) RoundedRect(c, 12.5 + i * 6, tips[i], 5.5, 26 - tips[i], 2.75);
      cairo_save(c);
      cairo_translate(c, 12, 30);
      // A negative angle turns anticlockwise on screen, so the thumb points up and to the left at
      // about 46 degrees.
      cairo_rotate(c, -0.8);
      RoundedRect(c, -3, -14, 6, 16, 3);
      cairo_restore(c);
    }
  };
  DropShadow(cr, hand, 1.5, 2, 1.2, Color{0, 0, 0, 0.55});
  cairo_new_path(cr);
  hand(cr);
  LinearSource(cr, 0, 0, 30, 48, {{0, glove}, {1, Hex(0xc8c0b0)}});
  cairo_fill(cr);
  objects::Model(cr, hand, 0.35, 0.4, 0.3);
  objects::Outline(cr, hand, kEdge, 1.5);
  // the cuff
  auto cuff = [](cairo_t* c) { RoundedRect(c, 13, 40, 22, 6, 2); };
  // Painted last to cover the lower end of the open hand, which reaches y = 42 while the cuff
  // starts at 40.
  cairo_new_path(cr);
  cuff(cr);
  MetalSource(cr, Metal::Gold, 13, 40, 35, 46);
  cairo_fill(cr);
  objects::Outline(cr, cuff, kEdge, 1.2);
}

void Magnifier(cairo_t* cr) {
  cairo_save(cr);
  auto handle = [](cairo_t* c) {
    // The saved state does not include the path, so the rotated rectangle survives the restore and
    // can be filled afterwards.
    cairo_save(c);
    cairo_translate(c, 29, 29);
    cairo_rotate(c, kPi / 4);
    RoundedRect(c, 1, -3.5, 20, 7, 3.5);
    cairo_restore(c);
  };
  DropShadow(cr, handle, 1.5, 2, 1.2, Color{0, 0, 0, 0.55});
  cairo_new_path(cr);
  handle(cr);
  LinearSource(cr, 30, 30, 46, 46, {{0, Hex(0x8a4e26)}, {1, Hex(0x3e2010)}});
  cairo_fill(cr);
  objects::Outline(cr, handle, kEdge, 1.4);
  RadialSource(cr, 15, 15, 0, 19, 19, 12, {{0, Color{1, 1, 1, 0.55}}, {1, Hex(0x9ac0d8, 0.35)}});
  cairo_arc(cr, 19, 19, 12, 0, 2 * kPi);
  cairo_fill(cr);
  // The inner circle runs the opposite way, so the default winding rule leaves a hole and the
  // glass stays visible. The hole's radius of 11.5 is a little less than the glass's 12, which
  // hides the edge of the glass under the rim.
  auto rim = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 19, 19, 15, 0, 2 * kPi);
    cairo_new_sub_path(c);
    cairo_arc_negative(c, 19, 19, 11.5, 2 * kPi, 0);
  };
  Gilt(cr, rim);
  SetColor(cr, Color{1, 1, 1, 0.8});
  cairo_set_line_width(cr, 1.8);
  // From 198 to 261 degrees with y pointing down: a glint on the upper left of the glass.
  cairo_arc(cr, 19, 19, 8, kPi * 1.1, kPi * 1.45);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Builds on the plain arrow, so its hot spot in kCursors is the same 4, 3. The badge spans 23 to
// 45 in both directions and stays inside the grid.
void Info(cairo_t* cr) {
  Arrow(cr);
  auto badge = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 34, 34, 11, 0, 2 * kPi);
  };
  DropShadow(cr, badge, 1, 1.5, 1, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  badge(cr);
  SphereSource(cr, 34, 34, 11, Hex(0x2a5aa8));
  cairo_fill(cr);
  objects::Outline(cr, badge, Hex(0xe0b040), 1.6);
  SetColor(cr, Hex(0xffffff));
  SetFont(cr, Font::SerifBold, 15);
  TextCentered(cr, "i", 34, 39.5);
}

void Crazy(cairo_t* cr) {
  // a dizzy spiral ringed by little stars
  auto spiral = [](cairo_t* c) {
    // The angle grows to 5 pi, which is two and a half turns, while the radius goes from 2 to 17.
    // The 121 points are close enough for straight segments to look curved.
    for (int i = 0; i <= 120; ++i) {
      const double t = i / 120.0, a = t * 5 * kPi, r = 2 + 15 * t;
      const double x = 24 + r * std::cos(a), y = 24 + r * std::sin(a);
      if (i == 0)
        cairo_move_to(c, x, y);
      else
        cairo_line_to(c, x, y);
    }
  };
  cairo_save(cr);
  cairo_new_path(cr);
  spiral(cr);
  // The same path is stroked twice: 5.5 wide in the dark colour, then 3 wide in the gradient,
  // which leaves a dark edge of 1.25 on either side. The first stroke has to preserve the path for
  // the second.
  cairo_set_line_width(cr, 5.5);
  SetColor(cr, kEdge);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3);
  LinearSource(cr, 6, 6, 42, 42, {{0, Hex(0xe070e0)}, {1, Hex(0x6a3ad0)}});
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) {
    // Starts at the top and steps by 120 degrees.
    const double a = -kPi / 2 + i * 2 * kPi / 3;
    const double x = 24 + 19 * std::cos(a), y = 24 + 19 * std::sin(a);
    Gilt(cr, [=](cairo_t* c) { Star(c, x, y, 5.5, 2.3, 5); });
  }
}

void Skill(cairo_t* cr) {
  // a wand whose star tip is the hot spot
  auto wand = [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 12, 12);
    cairo_rotate(c, kPi / 4);
    RoundedRect(c, 4, -2.5, 36, 5, 2.5);
    cairo_restore(c);
  };
  DropShadow(cr, wand, 1.5, 2, 1.2, Color{0, 0, 0, 0.55});
  cairo_new_path(cr);
  wand(cr);
  LinearSource(cr, 12, 12, 40, 40, {{0, Hex(0x3a2a4a)}, {1, Hex(0x1a1020)}});
  cairo_fill(cr);
  objects::Outline(cr, wand, kEdge, 1.2);
  Glow(
      cr, [](cairo_t* c) { Star(c, 11, 11, 10, 4, 5); }, 2.5, Hex(0xfff0a0, 0.9));
  // Painted after the wand and the glow so that it lies over both. Its centre, 11, 11, is the hot
  // spot in kCursors.
  Gilt(cr, [](cairo_t* c) { Star(c, 11, 11, 10, 4, 5); });
  SetColor(cr, Hex(0xfff8d0));
  for (const auto& s : {std::pair{26.0, 6.0}, {6.0, 28.0}, {22.0, 20.0}}) {
    Star(cr, s.first, s.second, 3, 0.7, 4);
    cairo_fill(cr);
  }
}

// A bold travel arrow pointing by angle (0 = north, clockwise), centred on the picture.
void Travel(cairo_t* cr, double angle) {
  cairo_save(cr);
  // Moving the origin to the centre first makes the rotation turn the arrow in place. Its farthest
  // point, the tip, is 21 from there, so the outline stays inside the 24-unit half-width at any
  // angle.
  cairo_translate(cr, 24, 24);
  cairo_rotate(cr, angle);
  auto arrow = [](cairo_t* c) {
    cairo_move_to(c, 0, -21);
    cairo_line_to(c, 15, -4);
    cairo_line_to(c, 6, -4);
    cairo_line_to(c, 6, 18);
    cairo_line_to(c, -6, 18);
    cairo_line_to(c, -6, -4);
    cairo_line_to(c, -15, -4);
    cairo_close_path(c);
  };
  Gilt(cr, arrow);
  cairo_restore(cr);
}

void Into(cairo_t* cr) {
  // four corner arrows closing in on the middle: a closer look
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 24, 24);
    // Starting at 45 degrees and going on by quarter turns puts the arrows on the diagonals, with
    // their tips 6 units from the centre and their tails at 22.
    cairo_rotate(cr, kPi / 4 + i * kPi / 2);
    Gilt(cr, [](cairo_t* c) {
      cairo_move_to(c, 0, -6);
      cairo_line_to(c, 8, -15);
      cairo_line_to(c, 3.5, -15);
      cairo_line_to(c, 3.5, -22);
      cairo_line_to(c, -3.5, -22);
      cairo_line_to(c, -3.5, -15);
      cairo_line_to(c, -8, -15);
      cairo_close_path(c);
    });
    cairo_restore(cr);
  }
  Gilt(cr, [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 24, 24, 3, 0, 2 * kPi);
  });
}

// The painter is a plain function pointer, so lambdas in the table must not capture; they exist to
// fix the extra argument of Glove or Travel.
struct CursorDef {
  const char* kind;
  int hx, hy;  // hot spot at 48 x 48
  void (*paint)(cairo_t* cr);
};

// The order here is the order that CursorKinds and RegPoints give out, so moving an entry changes
// both.
const CursorDef kCursors[] = {
    {"default", 4, 3, Arrow},
    {"investigate", 19, 19, Magnifier},
    {"collect", 15, 4, [](cairo_t* cr) { Glove(cr, false); }},
    {"info", 4, 3, Info},
    {"hold", 24, 24, [](cairo_t* cr) { Glove(cr, true); }},
    {"crazy", 24, 24, Crazy},
    {"skill", 11, 11, Skill},
    {"north", 24, 24, [](cairo_t* cr) { Travel(cr, 0); }},
    {"northEast", 24, 24, [](cairo_t* cr) { Travel(cr, kPi / 4); }},
    {"east", 24, 24, [](cairo_t* cr) { Travel(cr, kPi / 2); }},
    {"southEast", 24, 24, [](cairo_t* cr) { Travel(cr, 3 * kPi / 4); }},
    {"south", 24, 24, [](cairo_t* cr) { Travel(cr, kPi); }},
    {"southWest", 24, 24, [](cairo_t* cr) { Travel(cr, 5 * kPi / 4); }},
    {"west", 24, 24, [](cairo_t* cr) { Travel(cr, 3 * kPi / 2); }},
    {"northWest", 24, 24, [](cairo_t* cr) { Travel(cr, 7 * kPi / 4); }},
    {"into", 24, 24, Into},
};

// Matches the exact spelling, including case, and returns null for an unknown kind, which both
// callers check.
const CursorDef* Find(const std::string& kind) {
  for (const CursorDef& d : kCursors)
    if (kind == d.kind) return &d;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& CursorKinds() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> k;
    for (const CursorDef& d : kCursors) k.emplace_back(d.kind);
    return k;
  }();
  return kinds;
}

HotSpot CursorHotSpot(const std::string& kind, int size) {
  const CursorDef* d = Find(kind);
  if (!d) return {};
  // Scales from the 48 grid and rounds to the nearest pixel: "default" at size 32 gives 4 * 32 /
  // 48 = 2.67, so 3, and 3 * 32 / 48 = 2.
  return {int(std::lround(d->hx * size / 48.0)), int(std::lround(d->hy * size / 48.0))};
}

Canvas RenderCursor(const std::string& kind, int size) {
  Canvas c(size, size);
  const CursorDef* d = Find(kind);
  // An unknown kind yields a fully transparent picture of the requested size.
  if (!d) return c;
  cairo_t* cr = c.cr();
  cairo_scale(cr, size / 48.0, size / 48.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  d->paint(cr);
  return c;
}

std::string RegPoints(int size) {
  std::string text;
  for (const CursorDef& d : kCursors) {
    // Uses the same rounding as CursorHotSpot, so the text agrees with a picture rendered at this
    // size.
    const HotSpot h = CursorHotSpot(d.kind, size);
    text += std::string(d.kind) + "RegX=" + std::to_string(h.x) + "\n";
    text += std::string(d.kind) + "RegY=" + std::to_string(h.y) + "\n";
  }
  return text;
}

}  // namespace art::cursors
