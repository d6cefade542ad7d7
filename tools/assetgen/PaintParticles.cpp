// Paints the particle pictures: one page of soft white shapes whose alpha carries the
// light (the effect scripts colour them and mostly add them to what lies behind). Every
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
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "AssetPainter.h"

namespace {

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Value noise on a grid, smooth between its points; the same on every machine.
float Hash(int x, int y) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float Noise(float x, float y) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = Smooth(0.0f, 1.0f, x - float(x0)), fy = Smooth(0.0f, 1.0f, y - float(y0));
  const float a = Hash(x0, y0) + (Hash(x0 + 1, y0) - Hash(x0, y0)) * fx;
  const float b = Hash(x0, y0 + 1) + (Hash(x0 + 1, y0 + 1) - Hash(x0, y0 + 1)) * fx;
  return a + (b - a) * fy;
}

// Fills a cell from a shape given in cell coordinates from -1 to 1 (the centre at 0),
// four by four samples a pixel.
void PaintCell(Picture& page, int left, int top, int width, int height,
               const std::function<float(float, float)>& shape) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float sum = 0.0f;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const float u = (float(x) + (float(sx) + 0.5f) / 4.0f) / float(width) * 2.0f - 1.0f;
          const float v = (float(y) + (float(sy) + 0.5f) / 4.0f) / float(height) * 2.0f - 1.0f;
          sum += std::clamp(shape(u, v), 0.0f, 1.0f);
        }
      const int alpha = int(sum / 16.0f * 255.0f + 0.5f);
      page.Set(left + x, top + y, 0xffffff00u | uint32_t(alpha));
    }
}

float Glow(float u, float v) {
  const float d = std::sqrt(u * u + v * v);
  const float core = std::exp(-(d / 0.16f) * (d / 0.16f));
  const float halo = std::exp(-(d / 0.46f) * (d / 0.46f));
  return (0.62f * halo + 0.38f * core) * (1.0f - Smooth(0.75f, 1.0f, d));
}

float Ray(float along, float across, float width) {
  const float fade = std::max(0.0f, 1.0f - std::fabs(along));
  return std::exp(-(across / width) * (across / width)) * fade * fade * fade;
}

float Spark(float u, float v) {
  const float d = std::sqrt(u * u + v * v);
  // Thin rays, a little wider near the centre.
  const float w = 0.025f + 0.06f * std::max(0.0f, 1.0f - d * 2.5f);
  float a = Ray(u, v, w) + Ray(v, u, w);
  const float k = 0.70710678f;
  const float p = (u + v) * k, q = (u - v) * k;
  a += 0.35f * (Ray(p * 1.6f, q, w * 0.8f) + Ray(q * 1.6f, p, w * 0.8f));
  a += std::exp(-(d / 0.13f) * (d / 0.13f)) + 0.28f * std::exp(-(d / 0.32f) * (d / 0.32f));
  return a * (1.0f - Smooth(0.92f, 1.0f, d));
}

float Ring(float u, float v) {
  const float d = std::sqrt(u * u + v * v);
  const float band = (d - 0.72f) / 0.11f;
  return 0.95f * std::exp(-band * band) + 0.12f * std::exp(-(d / 0.5f) * (d / 0.5f));
}

float Puff(float u, float v) {
  const float n = 0.55f * Noise(u * 2.2f + 7.0f, v * 2.2f + 3.0f) +
                  0.3f * Noise(u * 4.5f + 1.0f, v * 4.5f + 9.0f) +
                  0.15f * Noise(u * 9.0f + 5.0f, v * 9.0f + 2.0f);
  const float d = std::sqrt(u * u + v * v) * (0.85f + 0.3f * n);
  return (1.0f - Smooth(0.25f, 0.95f, d)) * (0.55f + 0.45f * n);
}

float Mote(float u, float v) {
  const float d = std::sqrt(u * u + v * v);
  return std::exp(-(d / 0.38f) * (d / 0.38f)) * (1.0f - Smooth(0.8f, 1.0f, d));
}

float Star(float u, float v) {
  const float d = std::sqrt(u * u + v * v);
  const float w = 0.05f + 0.09f * std::max(0.0f, 1.0f - d * 2.0f);
  const float a = Ray(u, v, w) + Ray(v, u, w) + std::exp(-(d / 0.2f) * (d / 0.2f));
  return a * (1.0f - Smooth(0.9f, 1.0f, d));
}

float Streak(float u, float v) {
  // Long in x: the cell is twice as wide as it is high.
  const float d = std::sqrt(u * u + v * v * 4.0f);
  const float across = std::exp(-(v / 0.3f) * (v / 0.3f));
  return across * (1.0f - Smooth(0.3f, 1.0f, std::fabs(u))) * (1.0f - Smooth(0.9f, 1.2f, d));
}

const AssetPainter particles("particles", [](const std::filesystem::path& root) {
  Picture page(256, 128, 0xffffff00u);
  PaintCell(page, 0, 0, 64, 64, Glow);
  PaintCell(page, 64, 0, 64, 64, Spark);
  PaintCell(page, 128, 0, 64, 64, Ring);
  PaintCell(page, 192, 0, 64, 64, Puff);
  PaintCell(page, 0, 64, 32, 32, Mote);
  PaintCell(page, 32, 64, 32, 32, Star);
  PaintCell(page, 64, 64, 64, 32, Streak);
  return SavePng(root / "particles/particlePage.png", page);
});

}  // namespace
