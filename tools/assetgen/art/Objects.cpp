/*
 * Looks an object up by name in one constant table and paints it at the size asked for. A row ties
 * the name to a design box, a shadow ellipse and a painter; PaintObject does the fitting, so
 * painters work in fixed design units. RenderObject and RenderIcon wrap that call in a new canvas.
 * The order of the rows is also the order ObjectNames reports.
 */
#include "art/Objects.h"

#include <algorithm>
#include <cmath>

#include "art/ObjectPainters.h"

namespace art {

namespace {

// One row of the catalogue. sx and sy are the shadow's centre, srx and sry its radii, in the same
// units as w and h. PaintObject calls paint without a null check, so a row must supply it.
struct ObjectDef {
  const char* name;
  double w, h;              // design box
  double sx, sy, srx, sry;  // contact shadow ellipse in the design box
  void (*paint)(cairo_t* cr);
};

// Design boxes are 100 units on their longer side; the shadow sits where the object meets
// the ground.
constexpr ObjectDef kObjects[] = {
    {"key", 100, 100, 50, 84, 40, 7, objects::Key},
    {"pocketwatch", 84, 100, 42, 92, 32, 6, objects::PocketWatch},
    {"candle", 60, 100, 30, 93, 26, 5, objects::Candle},
    {"book", 100, 80, 52, 70, 46, 8, objects::Book},
    {"teacup", 100, 70, 50, 60, 46, 8, objects::Teacup},
    {"quill", 100, 100, 44, 88, 34, 5, objects::Quill},
    {"magnifier", 100, 100, 48, 88, 42, 7, objects::Magnifier},
    {"apple", 90, 100, 45, 92, 34, 6, objects::Apple},
    {"pear", 80, 100, 40, 93, 28, 5, objects::Pear},
    {"mushroom", 90, 100, 45, 93, 28, 5, objects::Mushroom},
    {"hourglass", 64, 100, 32, 95, 28, 5, objects::Hourglass},
    {"ring", 100, 90, 50, 80, 40, 7, objects::Ring},
    {"coin", 100, 90, 50, 80, 44, 7, objects::Coin},
    {"scroll", 100, 70, 50, 62, 46, 6, objects::Scroll},
    {"lantern", 64, 100, 32, 95, 27, 5, objects::Lantern},
    {"emptylantern", 64, 100, 32, 95, 27, 5, objects::EmptyLantern},
    {"vase", 70, 100, 35, 95, 24, 5, objects::Vase},
    {"umbrella", 100, 100, 50, 94, 22, 4, objects::Umbrella},
    {"hat", 100, 84, 50, 76, 46, 7, objects::Hat},
    {"boot", 90, 100, 46, 94, 40, 5, objects::Boot},
    {"scissors", 100, 100, 50, 86, 38, 6, objects::Scissors},
    {"spoon", 100, 100, 50, 82, 40, 6, objects::Spoon},
    {"bottle", 50, 100, 25, 96, 21, 4, objects::Bottle},
    {"shell", 100, 90, 50, 84, 40, 6, objects::Shell},
    {"butterfly", 100, 84, 50, 80, 36, 4, objects::Butterfly},
    {"leaf", 100, 100, 50, 90, 38, 5, objects::Leaf},
    {"acorn", 70, 100, 35, 95, 22, 4, objects::Acorn},
    {"bell", 84, 100, 42, 94, 36, 5, objects::Bell},
    {"compass", 100, 100, 50, 90, 42, 7, objects::Compass},
    {"mapfragment", 100, 90, 50, 82, 46, 6, objects::MapFragment},
    {"padlock", 76, 100, 38, 95, 32, 5, objects::Padlock},
    {"box", 100, 84, 50, 78, 48, 6, objects::Box},
    {"hammer", 100, 100, 50, 86, 44, 6, objects::Hammer},
    {"glasses", 100, 60, 50, 54, 46, 5, objects::Glasses},
    {"flower", 70, 100, 35, 96, 20, 3, objects::Flower},
    {"feather", 60, 100, 30, 96, 24, 4, objects::Feather},
    {"card", 76, 100, 40, 94, 34, 5, objects::Card},
    {"chesspiece", 56, 100, 28, 95, 26, 5, objects::ChessPiece},
    {"violin", 50, 100, 25, 96, 22, 4, objects::Violin},
    {"teapot", 100, 84, 50, 78, 44, 7, objects::Teapot},
    {"gem", 100, 84, 50, 78, 40, 6, objects::Gem},
    {"letter", 100, 74, 50, 68, 48, 6, objects::Letter},
    {"globe", 80, 100, 40, 96, 30, 5, objects::Globe},
};

// A linear search with an exact, case-sensitive match. The pointer refers to the constant table,
// so it stays valid and nobody frees it; null means an unknown name.
const ObjectDef* Find(const std::string& name) {
  for (const ObjectDef& d : kObjects)
    if (name == d.name) return &d;
  return nullptr;
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid for later
// callers.
const std::vector<std::string>& ObjectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const ObjectDef& d : kObjects) n.emplace_back(d.name);
    return n;
  }();
  return names;
}

bool HasObject(const std::string& name) { return Find(name) != nullptr; }

// An unknown name gives 1.0, a square, so a caller can't tell it from a square design without
// HasObject.
double ObjectAspect(const std::string& name) {
  const ObjectDef* d = Find(name);
  return d ? d->w / d->h : 1.0;
}

bool PaintObject(const std::string& name, cairo_t* cr, double w, double h, const ObjectStyle& style) {
  const ObjectDef* d = Find(name);
  if (!d || w <= 0 || h <= 0) return false;
  // The margin comes off both sides, so it must stay below 0.5: there the scale becomes zero,
  // which cairo refuses as a matrix.
  const double free = 1.0 - 2.0 * style.margin;
  // The tighter direction decides. The book, 100 by 80, in a 200 by 200 box with margin 0.04 gets
  // min(1.84, 2.3) = 1.84, and is then centred at offsets 8 and 26.4.
  const double scale = std::min(w * free / d->w, h * free / d->h);
  cairo_save(cr);
  cairo_translate(cr, (w - d->w * scale) / 2, (h - d->h * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The shadow goes down first so that the object covers it.
  if (style.contactShadow) ContactShadow(cr, d->sx, d->sy, d->srx, d->sry, 0.5);
  d->paint(cr);
  cairo_restore(cr);
  return true;
}

// The result of PaintObject is dropped, so an unknown name gives an empty canvas.
Canvas RenderObject(const std::string& name, int w, int h, const ObjectStyle& style) {
  Canvas canvas(w, h);
  PaintObject(name, canvas.cr(), w, h, style);
  return canvas;
}

// At size 64 the disc has radius 30.72 and the object gets a 51.2 box set in by 6.4. An unknown
// name still yields the bare backdrop.
Canvas RenderIcon(const std::string& name, int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double s = size, c = s / 2;
  // A soft warm disc with a faint gold ring: the icon reads on any bar colour.
  RadialSource(cr, c - s * 0.12, c - s * 0.14, 0, c, c, s * 0.48,
               {{0.0, Hex(0xfff6dc, 0.95)},
                {0.7, Hex(0xe9d6a8, 0.85)},
                {0.92, Hex(0xb89456, 0.7)},
                {1.0, Hex(0x6b4b22, 0.0)}});
  cairo_arc(cr, c, c, s * 0.48, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(1.0, s / 40));
  SetColor(cr, Hex(0xc9a04a, 0.75));
  cairo_arc(cr, c, c, s * 0.44, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, s * 0.1, s * 0.1);
  PaintObject(name, cr, s * 0.8, s * 0.8, ObjectStyle{true, 0.02});
  cairo_restore(cr);
  return canvas;
}

}  // namespace art
