#pragma once
// A picture that Cairo paints into: an ARGB32 image surface and its context, transparent at
// first. Painters draw through cr(); SavePng writes it with straight alpha.
#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace art {

class Canvas {
 public:
  Canvas(int width, int height);
  // Takes over a surface that the caller made (for instance one read from a PNG).
  explicit Canvas(cairo_surface_t* surface);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return m_cr; }
  cairo_surface_t* surface() const { return m_surface; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // Straight-alpha 0xRRGGBBAA of one pixel (0 outside).
  uint32_t Pixel(int x, int y) const;
  // Creates the folders as needed; false (with a message) on failure.
  bool SavePng(const std::filesystem::path& file) const;
  // A copy of the rectangle (clipped to the picture) as a picture of its own.
  Canvas Crop(int x, int y, int w, int h) const;

 private:
  cairo_surface_t* m_surface = nullptr;
  cairo_t* m_cr = nullptr;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace art
