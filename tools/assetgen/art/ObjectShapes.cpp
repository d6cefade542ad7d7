/*
 * Builds the repeated parts of an object picture by the same steps: put a path on the context, set
 * a metal, sphere or plain gradient source, then fill or stroke it. Silhouettes travel as
 * callables that append a path, because one shape is needed again for the fill, the modelling and
 * the outline. Only GlassSheen saves and restores the context here, so callers set their own
 * source and line width before drawing on.
 */
#include "art/ObjectShapes.h"

#include <cmath>

namespace art::objects {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void Model(cairo_t* cr, const Shape& shape, double k, double light, double shade) {
  if (light > 0) RimLight(cr, shape, 2.2 * k, 2.2 * k, 1.8 * k, Color{1, 1, 1, light});
  if (shade > 0) RimLight(cr, shape, -3.5 * k, -3.5 * k, 3.2 * k, Color{0, 0, 0, shade});
}

// The stroke is centred on the path, so half the width falls outside the shape. The path is
// cleared first, or leftovers would be stroked too.
void Outline(cairo_t* cr, const Shape& shape, const Color& c, double width) {
  cairo_new_path(cr);
  shape(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The circles run in opposite directions, so their windings cancel inside the inner one and a fill
// leaves a hole. It appends to the current path and clears nothing.
void RingPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, inner, 2 * kPi, 0);
  cairo_close_path(cr);
}

void MetalRim(cairo_t* cr, double cx, double cy, double outer, double inner, Metal metal, double model,
              const Color& outline, double outlineWidth) {
  auto rim = [=](cairo_t* c) { RingPath(c, cx, cy, outer, inner); };
  cairo_new_path(cr);
  rim(cr);
  MetalSource(cr, metal, cx - outer * 0.94, cy - outer * 0.94, cx + outer * 0.94, cy + outer * 0.94);
  cairo_fill(cr);
  if (model > 0) Model(cr, rim, model, 0.5, 0.4);
  Outline(cr, rim, outline, outlineWidth);
}

void MetalCase(cairo_t* cr, double cx, double cy, double r, Metal metal, double light, double shade) {
  auto body = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * kPi);
  };
  cairo_new_path(cr);
  body(cr);
  SphereSource(cr, cx, cy, r, MetalColor(metal));
  cairo_fill(cr);
  Model(cr, body, 1.0, light, shade);
}

// The axis runs from lower right to upper left, against that of MetalRim.
void Bezel(cairo_t* cr, double cx, double cy, double r, Metal metal, double width) {
  cairo_set_line_width(cr, width);
  MetalSource(cr, metal, cx + r * 0.97, cy + r * 0.97, cx - r * 0.97, cy - r * 0.97);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
}

// Sine for x and minus cosine for y start the ticks at twelve and go clockwise: with 60 ticks,
// number 15 points right. d.major must not be zero when there are ticks.
void DialFace(cairo_t* cr, double cx, double cy, const Dial& d) {
  RadialSource(cr, cx - d.r * 0.27, cy - d.r * 0.33, 0, cx, cy, d.r,
               {{0, d.paper}, {d.midAt, d.mid}, {1, d.edge}});
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, d.r, 0, 2 * kPi);
  cairo_fill(cr);
  SetColor(cr, d.ink);
  for (int i = 0; i < d.ticks; ++i) {
    const double a = double(i) * 2 * kPi / d.ticks;
    const bool major = i % d.major == 0;
    const double r0 = major ? d.majorInner : d.minorInner;
    cairo_set_line_width(cr, major ? d.majorWidth : d.minorWidth);
    cairo_move_to(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a));
    cairo_line_to(cr, cx + d.tickOuter * std::sin(a), cy - d.tickOuter * std::cos(a));
    cairo_stroke(cr);
  }
}

// Two offset arcs, the second run backwards, enclose a crescent; the clip keeps it on the glass.
void GlassSheen(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_clip(cr);
  LinearSource(cr, cx - r * 0.86, cy - r * 0.86, cx + r * 0.17, cy + r * 0.17,
               {{0, Color{1, 1, 1, 0.45}}, {0.5, Color{1, 1, 1, 0.1}}, {1, Color{1, 1, 1, 0}}});
  cairo_arc(cr, cx - r * 0.2, cy - r * 0.2, r * 0.9, kPi * 0.9, kPi * 1.6);
  cairo_arc_negative(cr, cx - r * 0.07, cy - r * 0.07, r * 0.83, kPi * 1.6, kPi * 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PendantBow(cairo_t* cr, double cx, double ringY, double ringR, double crownTop, double crownW,
                Metal metal) {
  cairo_set_line_width(cr, ringR * 0.4);
  MetalSource(cr, metal, cx - ringR - 1, ringY - ringR - 1, cx + ringR + 1, ringY + ringR + 1);
  cairo_new_path(cr);
  cairo_arc(cr, cx, ringY, ringR, 0, 2 * kPi);
  cairo_stroke(cr);
  const double h = crownW * 0.72;
  auto crown = [=](cairo_t* c) { RoundedRect(c, cx - crownW / 2, crownTop, crownW, h, 2); };
  cairo_new_path(cr);
  crown(cr);
  MetalSource(cr, metal, cx - crownW / 2 - 0.5, 0, cx + crownW / 2 + 0.5, 0);
  cairo_fill(cr);
  SetColor(cr, MetalColor(metal).Darker(0.65).WithAlpha(0.6));
  cairo_set_line_width(cr, 0.6);
  // Ridges stay inside the crown: a width of 10 gives five, from 3.5 left to 3.7 right of centre.
  for (double x = cx - crownW / 2 + 1.5; x < cx + crownW / 2 - 0.5; x += 1.8) {
    cairo_move_to(cr, x, crownTop + 1);
    cairo_line_to(cr, x, crownTop + h - 1);
  }
  cairo_stroke(cr);
}

}  // namespace art::objects
