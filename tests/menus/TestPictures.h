#pragma once
// Pictures written for a test's own asset tree: their size tells which file a window shows.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

// An opaque w x h PNG, folders made as needed.
inline void WriteTestPicture(const std::filesystem::path& file, int w, int h) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}
