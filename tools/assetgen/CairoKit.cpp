/*
 * Gives the Cairo painters their colour arithmetic, repeatable noise, blur, glow and PNG output.
 * Colours are kept as doubles from 0 to 1 and become Cairo sources or gradient stops. Blur and
 * SavePng flush the surface first, since pending drawing would otherwise be missed.
 */
#include "CairoKit.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace cairokit {

Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

double SmoothStep(double from, double to, double x) {
  // from and to must differ. From 0 to 10, x = 2.5 gives t = 0.25 and a result of about 0.156;
  // with from above to the curve falls instead.
  const double t = Clamp01((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}

void SetRgb(cairo_t* cr, const Rgb& c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void AddStop(cairo_pattern_t* p, double at, const Rgb& c, double a) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, a);
}

double Hash01(int i, uint32_t seed) {
  uint32_t h = uint32_t(i) * 0x9e3779b1u ^ seed * 0x85ebca6bu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  // Keeps 24 bits and divides by 2^24, so the value can be 0 but never reaches 1.
  return (h & 0xffffff) / double(0x1000000);
}

void Blur(cairo_surface_t* surface, int radius) {
  if (radius < 1) return;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  std::vector<int> line(size_t(std::max(w, h)) * 4), out(line.size());
  // Blurs one row or column; step is the distance in bytes between its neighbouring pixels.
  auto pass = [&](int count, int step, uint8_t* start) {
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < 4; ++c) line[size_t(i) * 4 + c] = start[size_t(i) * step + c];
    for (int round = 0; round < 3; ++round) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        // Pixels past an end repeat the end pixel. With radius 1 the values 90, 0, 0 start with
        // the sum 90 + 90 + 0 = 180 and become 60, 30, 0.
        for (int i = -radius; i <= radius; ++i) sum += line[size_t(std::clamp(i, 0, count - 1)) * 4 + c];
        for (int i = 0; i < count; ++i) {
          out[size_t(i) * 4 + c] = sum / (2 * radius + 1);
          // Sliding the window adds one value and drops one, so the cost per pixel does not grow
          // with the radius.
          sum += line[size_t(std::min(i + radius + 1, count - 1)) * 4 + c];
          sum -= line[size_t(std::max(i - radius, 0)) * 4 + c];
        }
      }
      // The next round reads what this one wrote, and after the last swap the result is in line.
      std::swap(line, out);
    }
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < 4; ++c) start[size_t(i) * step + c] = uint8_t(line[size_t(i) * 4 + c]);
  };
  for (int y = 0; y < h; ++y) pass(w, 4, data + size_t(y) * stride);
  for (int x = 0; x < w; ++x) pass(h, stride, data + size_t(x) * 4);
  cairo_surface_mark_dirty(surface);
}

void Glow(cairo_t* cr, double x, double y, double radius, const Rgb& c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  AddStop(g, 0, c, alpha);
  AddStop(g, 0.35, c, alpha * 0.45);
  AddStop(g, 1, c, 0);
  cairo_set_source(cr, g);
  // The arc joins whatever path is already open, so callers start with an empty one.
  cairo_arc(cr, x, y, radius, 0, kTau);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

bool SavePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png(surface, file.string().c_str()) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "assetgen: cannot write " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace cairokit
