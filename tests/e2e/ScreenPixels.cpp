/*
 * Loads a screenshot once into a flat row-by-row array of colours, which later lookups index by
 * screen point or by scene position scaled to the picture's height.
 */
#include "tests/e2e/ScreenPixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

ScreenPixels::ScreenPixels(const std::filesystem::path& shot) {
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  EXPECT_NE(loaded, nullptr) << shot;
  if (!loaded) return;
  // In this format red is the top byte of each 32-bit value and alpha the lowest, so the shift by
  // 8 leaves 0xRRGGBB.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  EXPECT_NE(rgb, nullptr) << shot;
  if (!rgb) return;
  m_width = rgb->w;
  m_height = rgb->h;
  m_pixels.reserve(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
  for (int row = 0; row < rgb->h; ++row)
    for (int column = 0; column < rgb->w; ++column)
      m_pixels.push_back(static_cast<uint32_t*>(rgb->pixels)[row * (rgb->pitch / 4) + column] >> 8);
  SDL_FreeSurface(rgb);
}

uint32_t ScreenPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

uint32_t ScreenPixels::AtScene(int sceneX, int sceneY) const {
  // In a picture 1536 high the scale is 2, so scene (10, -5) is read 20 right of and 10 above the
  // middle.
  const double scale = m_height / 768.0;
  return At(m_width / 2 + static_cast<int>(sceneX * scale), m_height / 2 + static_cast<int>(sceneY * scale));
}
