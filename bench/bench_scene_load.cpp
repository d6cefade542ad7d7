// Loading the demo's study scene headless, against the bare decoding of its pictures
// through SDL2_image in the same run: the scene window reads the scene file and its split
// records, makes and sets up every entity, builds the hit masks and the texture pages, and
// throws it all away again; the bare run only decodes each picture the scene shows. Usage:
// bench_scene_load [--assets DIR] [--runs N]. Prints both times and their ratio (goal: at
// most 1.3).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCTextureManager.h"
#include "play/vpCEntityManager.h"
#include "play/vpCHOGGameLevel.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Every picture the study shows: its split folder and folder (the pieces, the two texture
// pages, the flame's frames) and the shared coin.
std::vector<fs::path> ScenePictures(const fs::path& assets) {
  std::vector<fs::path> pictures{assets / "common/BNS-coin.png"};
  for (const auto& entry : fs::recursive_directory_iterator(assets / "scenes/study"))
    if (entry.path().extension() == ".png") pictures.push_back(entry.path());
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

double DecodeAll(const std::vector<fs::path>& pictures) {
  const auto start = Clock::now();
  for (const fs::path& picture : pictures) {
    SDL_Surface* surface = IMG_Load(picture.string().c_str());
    if (!surface) {
      std::fprintf(stderr, "bench_scene_load: cannot decode %s\n", picture.string().c_str());
      std::exit(1);
    }
    SDL_FreeSurface(surface);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One whole load of the scene into a new scene window, then the window's end (which empties
// the scene's textures, so the next load decodes its pictures again).
double LoadScene(size_t& entities) {
  const auto start = Clock::now();
  auto* level = new vpCHOGGameLevel(nullptr);
  level->LoadScene("study", nullptr);
  entities = 0;
  if (vpCEntityManager* logic = level->GetLevelLogic())
    for (size_t i = 0; i < logic->GetLayerCount(); ++i) entities += logic->GetLayerAt(i)->GetEntityCount();
  delete level;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets = fs::path(argv[0]).parent_path() / "assets";
  int runs = 10;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets"))
      assets = argv[++i];
    else if (!std::strcmp(argv[i], "--runs"))
      runs = std::max(1, std::atoi(argv[++i]));
  }
  TFile::SetAssetRoot(assets);
  EngineLog::SetSink([](const std::string&) {});
  vpNGlobals::componentFactory = new vpCHOGComponentFactory();
  vpNGlobals::componentFactory->RegisterComponents();
  vpNGlobals::entityFactory = new vpCHOGEntityFactory();
  vpNGlobals::textureManager = new vpCTextureManager();

  const std::vector<fs::path> pictures = ScenePictures(assets);
  // One of each first, so that both start with warm file caches and a loaded font.
  DecodeAll(pictures);
  size_t entities = 0;
  LoadScene(entities);
  if (entities == 0) {
    std::fprintf(stderr, "bench_scene_load: the study made no entities (assets in %s?)\n",
                 assets.string().c_str());
    return 1;
  }
  double decode = 0.0, load = 0.0;
  for (int run = 0; run < runs; ++run) {
    decode += DecodeAll(pictures);
    load += LoadScene(entities);
  }
  decode /= runs;
  load /= runs;
  std::printf("study scene: %zu entities, %zu pictures, %d runs\n", entities, pictures.size(), runs);
  std::printf("  bare decode of its pictures  %8.2f ms\n", decode * 1000.0);
  std::printf("  whole scene load             %8.2f ms\n", load * 1000.0);
  std::printf("  ratio                        %8.2f (goal: at most 1.3)\n", load / decode);

  ClearFontCache();
  delete vpNGlobals::textureManager;
  delete vpNGlobals::entityFactory;
  delete vpNGlobals::componentFactory;
  return 0;
}
