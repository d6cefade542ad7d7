/*
 * Owns a Cairo image surface together with the context that draws on it; the two are created,
 * moved and released as a pair. Reads of the pixels flush the surface first, so that finished
 * drawing is really in its memory.
 */
#include "art/Canvas.h"

#include <iostream>
#include <utility>

namespace art {

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::Canvas(cairo_surface_t* surface)
    : m_surface(surface),
      m_cr(cairo_create(surface)),
      m_width(cairo_image_surface_get_width(surface)),
      m_height(cairo_image_surface_get_height(surface)) {}

Canvas::~Canvas() {
  if (m_cr) cairo_destroy(m_cr);
  if (m_surface) cairo_surface_destroy(m_surface);
}

// The source is left with null pointers, which its destructor skips, so nothing is released twice.
Canvas::Canvas(Canvas&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr)),
      m_cr(std::exchange(other.m_cr, nullptr)),
      m_width(other.m_width),
      m_height(other.m_height) {}

// Swapping leaves the old surface and context with "other", whose destructor releases them.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this != &other) {
    std::swap(m_surface, other.m_surface);
    std::swap(m_cr, other.m_cr);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
  }
  return *this;
}

uint32_t Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  cairo_surface_flush(m_surface);
  const unsigned char* data = cairo_image_surface_get_data(m_surface);
  const int stride = cairo_image_surface_get_stride(m_surface);
  const uint32_t p = *reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride) + size_t(x) * 4);
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  // Cairo stores colours multiplied by alpha; this divides it out again, rounding to nearest. With
  // a = 128 and c = 64 it gives (16320 + 64) / 128 = 128. Zero alpha has already returned, so the
  // division is sound.
  auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
  return un(p >> 16 & 0xff) << 24 | un(p >> 8 & 0xff) << 16 | un(p & 0xff) << 8 | a;
}

bool Canvas::SavePng(const std::filesystem::path& file) const {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  cairo_surface_flush(m_surface);
  const cairo_status_t status = cairo_surface_write_to_png(m_surface, file.string().c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "assetgen: cannot write " << file << ": " << cairo_status_to_string(status) << "\n";
    return false;
  }
  return true;
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
  Canvas out(w, h);
  // The negative offset brings the point x, y to the new picture's corner. Parts of the rectangle
  // beyond the source stay transparent, and the result is w x h regardless.
  cairo_set_source_surface(out.cr(), m_surface, -x, -y);
  cairo_set_operator(out.cr(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(out.cr());
  // Back to Cairo's default, so that later drawing on the crop blends instead of replacing.
  cairo_set_operator(out.cr(), CAIRO_OPERATOR_OVER);
  return out;
}

}  // namespace art
