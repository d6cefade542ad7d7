/*
 * Holds the list of asset painters, a simple pixel picture and the two ways of writing files.
 * Painters enter the list from constructors of static objects, before main runs. The drawing
 * methods go through Set, which does the clipping, and the finished pixels are copied into an SDL
 * surface to be saved as PNG.
 */
#include "AssetPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iostream>

AssetPainter::AssetPainter(const char* name, Paint paint) { Registry().emplace_back(name, std::move(paint)); }

std::vector<std::pair<std::string, AssetPainter::Paint>>& AssetPainter::Registry() {
  // A local static is built on first use, so painters in other source files can register whatever
  // order their statics are constructed in.
  static std::vector<std::pair<std::string, Paint>> registry;
  return registry;
}

Picture::Picture(int w, int h, uint32_t fill) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

void Picture::Set(int x, int y, uint32_t rgba) {
  if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = rgba;
}

uint32_t Picture::Get(int x, int y) const {
  // Outside the picture the result is 0, the same as a fully transparent black pixel.
  if (x >= 0 && y >= 0 && x < width && y < height) return pixels[size_t(y) * width + x];
  return 0;
}

void Picture::FillRect(int x, int y, int w, int h, uint32_t rgba) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, rgba);
}

void Picture::FillCircle(int cx, int cy, int r, uint32_t rgba) {
  for (int j = cy - r; j <= cy + r; ++j)
    for (int i = cx - r; i <= cx + r; ++i)
      if ((i - cx) * (i - cx) + (j - cy) * (j - cy) <= r * r) Set(i, j, rgba);
}

bool SavePng(const std::filesystem::path& file, const Picture& picture) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) {
    std::cerr << "assetgen: cannot make a surface for " << file << ": " << SDL_GetError() << "\n";
    return false;
  }
  // Rows are copied one at a time because the surface's pitch may be larger than width * 4. The
  // format keeps red in the highest byte, as Picture does, so no channels need swapping.
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < picture.width; ++x) row[x] = picture.pixels[size_t(y) * picture.width + x];
  }
  bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!ok) std::cerr << "assetgen: cannot write " << file << ": " << IMG_GetError() << "\n";
  SDL_FreeSurface(surface);
  return ok;
}

bool SaveText(const std::filesystem::path& file, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) std::cerr << "assetgen: cannot write " << file << "\n";
  return bool(out);
}
