#pragma once
// A run's screenshot as pixels (0xRRGGBB), read where a test looks: at a screen point or at
// a scene position (origin at the scene centre, 768 units high, as the clicks give them).
#include <cstdint>
#include <filesystem>
#include <vector>

class ScreenPixels {
 public:
  // Reads the picture; adds a test failure and holds no pixels when it cannot be read.
  explicit ScreenPixels(const std::filesystem::path& shot);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // The pixel at a screen point; 0 outside the picture.
  uint32_t At(int x, int y) const;
  // The pixel at a scene position.
  uint32_t AtScene(int sceneX, int sceneY) const;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<uint32_t> m_pixels;  // a row after another
};
