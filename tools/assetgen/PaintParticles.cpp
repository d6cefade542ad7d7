// Paints the particle pictures with Cairo: one page of soft white shapes whose alpha carries
// the light (the effect scripts colour them and mostly add them to what lies behind). Every
// shape fades to nothing before the edge of its cell, so no cell ever shows a square.
//
// "particles/particlePage.png", 256 x 128, cells (x, y, width, height):
//   glow  (0, 0, 64, 64)     a round glow with a bright core
//   spark (64, 0, 64, 64)    a four-pointed twinkle with faint diagonal rays
//   ring  (128, 0, 64, 64)   a soft ring, for a burst's wave
//   puff  (192, 0, 64, 64)   a cloudy blob, for dust and smoke drawn normally
//   mote  (0, 64, 32, 32)    a small soft dot
//   star  (32, 64, 32, 32)   a small crisp star
//   streak (64, 64, 64, 32)  a long soft glow, for trails
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"

namespace {

using art::Canvas;

// A radial source of white whose alpha follows the profile from the centre (0) to the
// radius (1), sampled as gradient stops.
void ProfileSource(cairo_t* cr, double cx, double cy, double radius,
                   const std::function<double(double)>& alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  constexpr int kStops = 48;
  for (int i = 0; i <= kStops; ++i) {
    const double d = double(i) / kStops;
    cairo_pattern_add_color_stop_rgba(p, d, 1, 1, 1, std::clamp(alpha(d), 0.0, 1.0));
  }
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

double Fade(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return 1.0 - t * t * (3.0 - 2.0 * t);
}

double Gauss(double d, double width) { return std::exp(-(d / width) * (d / width)); }

// Each cell is painted into its own box, with (0, 0) at its centre and 1 at its half size.
void Cell(cairo_t* cr, int left, int top, int w, int h, const std::function<void(cairo_t*)>& paint) {
  cairo_save(cr);
  cairo_rectangle(cr, left, top, w, h);
  cairo_clip(cr);
  cairo_translate(cr, left + w / 2.0, top + h / 2.0);
  cairo_scale(cr, w / 2.0, h / 2.0);
  paint(cr);
  cairo_restore(cr);
}

void Disc(cairo_t* cr, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Glow(cairo_t* cr) {
  ProfileSource(cr, 0, 0, 1, [](double d) {
    return (0.62 * Gauss(d, 0.46) + 0.38 * Gauss(d, 0.16)) * Fade(0.75, 1.0, d);
  });
  Disc(cr, 1);
}

// A ray along the x axis from the centre out to "length", tapering, with a soft edge.
void Ray(cairo_t* cr, double angle, double length, double width, double alpha) {
  cairo_save(cr);
  cairo_rotate(cr, angle);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, length, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, alpha * 0.25);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_move_to(cr, 0, -width);
  cairo_curve_to(cr, length * 0.3, -width * 0.5, length * 0.7, -width * 0.1, length, 0);
  cairo_curve_to(cr, length * 0.7, width * 0.1, length * 0.3, width * 0.5, 0, width);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Twinkle(cairo_t* cr, double length, double width, double diagonals, double core, double halo) {
  for (int i = 0; i < 4; ++i) Ray(cr, i * M_PI / 2, length, width, 1.0);
  if (diagonals > 0)
    for (int i = 0; i < 4; ++i) Ray(cr, M_PI / 4 + i * M_PI / 2, length * 0.62, width * 0.8, diagonals);
  ProfileSource(cr, 0, 0, 1, [=](double d) { return Gauss(d, core) + halo * Gauss(d, core * 2.5); });
  Disc(cr, 1);
}

void Spark(cairo_t* cr) { Twinkle(cr, 0.92, 0.09, 0.35, 0.13, 0.28); }

void Ring(cairo_t* cr) {
  ProfileSource(cr, 0, 0, 1, [](double d) {
    return (0.95 * Gauss(d - 0.72, 0.11) + 0.12 * Gauss(d, 0.5)) * Fade(0.9, 1.0, d);
  });
  Disc(cr, 1);
}

// A cloud of soft round blobs, denser at the middle, with a ragged edge.
void Puff(cairo_t* cr) {
  ProfileSource(cr, 0, 0, 0.9, [](double d) { return 0.5 * Gauss(d, 0.6) * Fade(0.55, 1.0, d); });
  Disc(cr, 0.9);
  for (int i = 0; i < 14; ++i) {
    const double a = art::Hash01(i, 1, 211) * 2 * M_PI, r = 0.25 + 0.3 * art::Hash01(i, 2, 211);
    const double x = r * std::cos(a), y = r * std::sin(a), size = 0.22 + 0.2 * art::Hash01(i, 3, 211);
    const double strength = 0.18 + 0.2 * art::Hash01(i, 4, 211);
    ProfileSource(cr, x, y, size, [=](double d) { return strength * Gauss(d, 0.55) * Fade(0.5, 1.0, d); });
    cairo_new_path(cr);
    cairo_arc(cr, x, y, size, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void Mote(cairo_t* cr) {
  ProfileSource(cr, 0, 0, 1, [](double d) { return Gauss(d, 0.38) * Fade(0.8, 1.0, d); });
  Disc(cr, 1);
}

void Star(cairo_t* cr) { Twinkle(cr, 0.9, 0.14, 0, 0.2, 0); }

// Long in x: the cell is twice as wide as it is high, so the unit circle is an ellipse.
void Streak(cairo_t* cr) {
  cairo_scale(cr, 1, 0.45);
  ProfileSource(cr, 0, 0, 1, [](double d) { return Gauss(d, 0.7) * Fade(0.5, 1.0, d); });
  Disc(cr, 1);
}

const AssetPainter particles("particles", [](const std::filesystem::path& root) {
  Canvas page(256, 128);
  cairo_t* cr = page.cr();
  Cell(cr, 0, 0, 64, 64, Glow);
  Cell(cr, 64, 0, 64, 64, Spark);
  Cell(cr, 128, 0, 64, 64, Ring);
  Cell(cr, 192, 0, 64, 64, Puff);
  Cell(cr, 0, 64, 32, 32, Mote);
  Cell(cr, 32, 64, 32, 32, Star);
  Cell(cr, 64, 64, 64, 32, Streak);
  return page.SavePng(root / "particles/particlePage.png");
});

}  // namespace
