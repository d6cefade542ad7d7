#pragma once
// The demo asset generator: each painter writes some files into the built asset tree.
// Painters register themselves with a static AssetPainter object in their own source file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct AssetPainter {
  using Paint = std::function<bool(const std::filesystem::path& assetRoot)>;
  AssetPainter(const char* name, Paint paint);
  static std::vector<std::pair<std::string, Paint>>& Registry();
};

// An RGBA picture, 8 bits a channel, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBBAA
  Picture(int w, int h, uint32_t fill = 0);
  void Set(int x, int y, uint32_t rgba);
  uint32_t Get(int x, int y) const;
  void FillRect(int x, int y, int w, int h, uint32_t rgba);
  void FillCircle(int cx, int cy, int r, uint32_t rgba);
};

// Writes the picture as PNG, creating folders as needed; false (with a message) on failure.
bool SavePng(const std::filesystem::path& file, const Picture& picture);
// Writes a text file, creating folders as needed.
bool SaveText(const std::filesystem::path& file, const std::string& text);
