#include "art/SceneFrame.h"

#include <cmath>

#include "art/Draw.h"
#include "art/MenuKit.h"
#include "art/ObjectShapes.h"

namespace art {

namespace {

// One pilaster, x0 to x1, the full height: a walnut shaft with flutes between a brass
// capital and base; "innerOnRight" tells which side faces the room.
void Pilaster(cairo_t* cr, double x0, double x1, double h, bool innerOnRight, uint32_t seed) {
  const double w = x1 - x0;
  Canvas wood(int(std::ceil(w)) + 2, int(h) + 2);
  WoodTexture(wood, Hex(0x5a3620), Hex(0x1e100a), 0.035, seed, true);
  auto shaft = [=](cairo_t* c) { cairo_rectangle(c, x0, 0, w, h); };
  FillWithTexture(cr, shaft, wood, x0, 0);
  // light from the top left: the shaft darkens away from it
  LinearSource(
      cr, x0, 0, x1, 0,
      {{0, Color{1, 0.9, 0.75, innerOnRight ? 0.05 : 0.1}}, {1, Color{0, 0, 0, innerOnRight ? 0.35 : 0.2}}});
  cairo_rectangle(cr, x0, 0, w, h);
  cairo_fill(cr);
  // flutes down the shaft between the capital and the base
  const double top = 120, bottom = h - 150;
  const int flutes = 5;
  for (int i = 0; i < flutes; ++i) {
    const double fx = x0 + w * (0.2 + 0.6 * i / (flutes - 1));
    auto flute = [=](cairo_t* c) { RoundedRect(c, fx - 6, top + 40, 12, bottom - top - 80, 6); };
    cairo_new_path(cr);
    flute(cr);
    SetColor(cr, Color{0, 0, 0, 0.28});
    cairo_fill(cr);
    RimLight(cr, flute, 2.5, 3, 2.5, Color{0, 0, 0, 0.45});
    RimLight(cr, flute, -2, -2, 2, Color{1, 0.85, 0.6, 0.12});
  }
  // brass capital and base: two mouldings each
  for (double y : {top, bottom}) {
    for (int k = 0; k < 2; ++k) {
      const double my = y + (y == top ? k * 18 : -k * 18), mh = k == 0 ? 16 : 9;
      auto moulding = [=](cairo_t* c) { cairo_rectangle(c, x0, my - mh / 2, w, mh); };
      DropShadow(cr, moulding, 0, 3, 3, Color{0, 0, 0, 0.5});
      cairo_new_path(cr);
      moulding(cr);
      MetalSource(cr, Metal::Brass, 0, my - mh / 2, 0, my + mh / 2);
      cairo_fill(cr);
    }
  }
  // the brass edge along the side that meets the room
  const double ex = innerOnRight ? x1 - 5 : x0;
  MetalSource(cr, Metal::Brass, ex, 0, ex + 5, 0);
  cairo_rectangle(cr, ex, 0, 5, h);
  cairo_fill(cr);
}

}  // namespace

Canvas FrameRoomWide(const Canvas& room) {
  const int h = room.Height(), offset = WideOffset(room.Width());
  Canvas wide(kWideSceneWidth, h);
  cairo_t* cr = wide.cr();
  cairo_set_source_surface(cr, room.surface(), offset, 0);
  cairo_paint(cr);
  // the pilasters stand in front of the room: a soft shadow falls on its edges
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? offset : offset + room.Width();
    LinearSource(cr, x, 0, x + (side == 0 ? 26 : -26), 0, {{0, Color{0, 0, 0, 0.6}}, {1, Color{0, 0, 0, 0}}});
    cairo_rectangle(cr, side == 0 ? x : x - 26, 0, 26, h);
    cairo_fill(cr);
  }
  Pilaster(cr, 0, offset, h, true, 981);
  Pilaster(cr, offset + room.Width(), kWideSceneWidth, h, false, 982);
  return wide;
}

}  // namespace art
