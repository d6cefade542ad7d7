#pragma once
// Small helpers shared by the painters that draw with Cairo: colours, easing, repeatable
// scatter, an owning surface, blur, soft glows and PNG output.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <utility>

namespace cairokit {

constexpr double kTau = 6.283185307179586;

struct Rgb {
  double r, g, b;
};
Rgb Hex(uint32_t rgb);
Rgb Mix(const Rgb& a, const Rgb& b, double t);
double Clamp01(double v);
// 0 below "from", 1 above "to", a smooth S between.
double SmoothStep(double from, double to, double x);
void SetRgb(cairo_t* cr, const Rgb& c, double a = 1.0);
void AddStop(cairo_pattern_t* p, double at, const Rgb& c, double a = 1.0);
// A repeatable value in 0..1 for scattering details.
double Hash01(int i, uint32_t seed);

// An ARGB32 image surface, destroyed with its owner.
struct Surface {
  cairo_surface_t* s = nullptr;
  explicit Surface(cairo_surface_t* surface = nullptr) : s(surface) {}
  Surface(int width, int height) : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}
  ~Surface() {
    if (s) cairo_surface_destroy(s);
  }
  Surface(Surface&& o) noexcept : s(o.s) { o.s = nullptr; }
  Surface& operator=(Surface&& o) noexcept {
    std::swap(s, o.s);
    return *this;
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

// Blurs a premultiplied ARGB32 surface in place: three box passes each way, about a Gaussian.
void Blur(cairo_surface_t* surface, int radius);
// A soft round glow of the colour, strongest at the centre.
void Glow(cairo_t* cr, double x, double y, double radius, const Rgb& c, double alpha);
// Writes the surface as PNG, creating folders as needed; false (with a message) on failure.
bool SavePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace cairokit
