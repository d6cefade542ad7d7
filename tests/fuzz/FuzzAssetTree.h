#pragma once
// A throw-away asset tree and user folder for fuzz targets whose readers load files
// named by their input, so that nothing outside them is ever read.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/EngineLog.h"
#include "engine/TFile.h"

namespace FuzzAssetTree {

// Makes the tree once per process, with a 64 x 48 picture "page.bmp" whose left half is
// opaque; gives its folder. Messages are dropped.
inline const std::filesystem::path& Get() {
  static const std::filesystem::path root = [] {
    EngineLog::SetSink([](const std::string&) {});
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pelmora-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "assets");
    std::filesystem::create_directories(dir / "user");
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(page, nullptr, 0);
    SDL_Rect left{0, 0, 32, 48};
    SDL_FillRect(page, &left, 0xff336699u);
    SDL_SaveBMP(page, (dir / "assets" / "page.bmp").c_str());
    SDL_FreeSurface(page);
    TFile::SetAssetRoot(dir / "assets");
    TFile::SetUserRoot(dir / "user");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(
          std::filesystem::temp_directory_path() / ("pelmora-fuzz-" + std::to_string(getpid())), ec);
    });
    return dir;
  }();
  return root;
}

}  // namespace FuzzAssetTree
