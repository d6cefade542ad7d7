// Loading a hidden-object scene headless and drawing its first frame (which puts its
// pictures on the renderer), against the bare decoding and first drawing of the same
// pictures through SDL2_image and SDL in the same run, interleaved: the scene window reads
// the scene file and its split records, makes and sets up every entity, builds the hit
// masks and the texture pages; the bare side decodes each picture the game decoded for that
// first frame, makes a texture of it and draws it once. Between runs the textures are let go, so every run
// decodes afresh. Runs the demo's study and a study eight times its size (each thing of the
// room eight times, each copy a picture file of its own). Usage: bench_scene_load
// [--assets DIR] [--runs N]. Prints the medians and their ratio per scene (goal: at most 1.3
// at both sizes) and whether the goal is met.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchMedian.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"
#include "engine/TTextureCache.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCEntityManager.h"
#include "play/vpCHOGGameLevel.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Every picture a scene shows: its folder's (the split pictures, the texture pages, the
// flame's frames) and the shared coin.
std::vector<fs::path> ScenePictures(const fs::path& assets, const std::string& scene) {
  std::vector<fs::path> pictures{assets / "common/BNS-coin.png"};
  for (const auto& entry : fs::recursive_directory_iterator(assets / "scenes" / scene))
    if (entry.path().extension() == ".png") pictures.push_back(entry.path());
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// The bare limit: each picture decoded, made a texture and drawn once.
double DecodeAndDraw(SDL_Renderer* sdl, const std::vector<fs::path>& pictures) {
  std::vector<SDL_Texture*> textures;
  const auto start = Clock::now();
  SDL_RenderClear(sdl);
  for (const fs::path& picture : pictures) {
    SDL_Surface* surface = IMG_Load(picture.string().c_str());
    if (!surface) {
      std::fprintf(stderr, "bench_scene_load: cannot decode %s\n", picture.string().c_str());
      std::exit(1);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, surface);
    const SDL_Rect at{0, 0, surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_RenderCopy(sdl, texture, nullptr, &at);
    textures.push_back(texture);
  }
  SDL_RenderFlush(sdl);
  const double seconds = Seconds(start);
  for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
  return seconds;
}

// The game: the scene loaded into a new scene window and its first frame drawn; then the
// window's end, which empties the scene's textures, and the texture cache let go of them.
double LoadAndDraw(const std::string& scene, size_t& entities) {
  TRenderer* renderer = TRenderer::Get();
  const auto start = Clock::now();
  auto* level = new vpCHOGGameLevel(nullptr);
  level->LoadScene(scene.c_str(), nullptr);
  renderer->BeginDraw();
  renderer->Begin2d();
  level->GetSprite()->Draw();
  renderer->End2d();
  SDL_RenderFlush(renderer->GetSDLRenderer());
  const double seconds = Seconds(start);
  entities = 0;
  if (vpCEntityManager* logic = level->GetLevelLogic())
    for (size_t i = 0; i < logic->GetLayerCount(); ++i) entities += logic->GetLayerAt(i)->GetEntityCount();
  delete level;
  TTextureCache::Get().ReleaseUnused();
  return seconds;
}

// The name of a split record's copy. A shared picture of "common/" keeps its name and takes
// a copy mark of its own ("CMN-BNS-coin-m1.png" -> "CMN-BNS-coin-m13.png"), so that every
// copy still shows it; any other picture takes a prefix.
std::string CopyName(const std::string& picture, int copy) {
  if (copy == 0) return picture;
  if (picture.find("CMN-") == std::string::npos) return "x" + std::to_string(copy) + picture;
  const size_t dot = picture.rfind('.');
  const size_t mark = picture.rfind("-m");
  const bool marked = mark != std::string::npos && mark + 2 < picture.size() &&
                      std::isdigit(static_cast<unsigned char>(picture[mark + 2]));
  return picture.substr(0, dot) + (marked ? "" : "-m") + std::to_string(copy) + picture.substr(dot);
}

// An asset tree of links to the real one, with the study eight times: "study8" holds the
// study's background and each of its other split records eight times over, every copy
// under a name of its own (a link to the same picture), and the study's texture pages with
// every copy listed.
fs::path EightfoldTree(const fs::path& assets) {
  const fs::path root = fs::temp_directory_path() / ("pelmora-bench-scene-load-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "scenes");
  for (const auto& entry : fs::directory_iterator(assets))
    if (entry.path().filename() != "scenes")
      fs::create_symlink(fs::absolute(entry.path()), root / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(assets / "scenes"))
    fs::create_symlink(fs::absolute(entry.path()), root / "scenes" / entry.path().filename());
  const fs::path from = assets / "scenes/study", to = root / "scenes/study8";
  fs::create_directories(to / "split");
  for (const auto& entry : fs::directory_iterator(from)) {
    if (entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    if (name == "study.txt")
      fs::copy_file(entry.path(), to / "study8.txt");
    else
      fs::create_symlink(fs::absolute(entry.path()), to / name);
  }
  std::ifstream records(from / "split/coords.txt");
  std::ostringstream coords;
  for (std::string line; std::getline(records, line);) {
    const std::string picture = line.substr(0, line.find(','));
    if (picture.empty()) continue;
    const bool once = picture == "Background.png";
    for (int copy = 0; copy < (once ? 1 : 8); ++copy) {
      const std::string name = CopyName(picture, copy);
      coords << name << line.substr(picture.size()) << "\n";
      if (fs::exists(from / "split" / picture))
        fs::create_symlink(fs::absolute(from / "split" / picture), to / "split" / name);
    }
  }
  std::ofstream(to / "split/coords.txt") << coords.str();
  // The pages' pictures are shared; their lists name study8's pictures, each copy of a thing
  // on a page at its original's cell, so that every copy is cut from the page as in the study.
  const std::string fromPrefix = "scenes/study/split/", toPrefix = "scenes/study8/split/";
  for (const auto& entry : fs::directory_iterator(from / "split")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("texturePage", 0) != 0) continue;
    if (entry.path().extension() != ".txt") {
      fs::create_symlink(fs::absolute(entry.path()), to / "split" / name);
      continue;
    }
    std::ifstream list(entry.path());
    std::ostringstream rewritten;
    bool first = true;
    for (std::string line; std::getline(list, line); first = false) {
      if (line.rfind(fromPrefix, 0) != 0) {
        rewritten << line << "\n";
        continue;
      }
      const std::string rest = line.substr(fromPrefix.size());
      for (int copy = 0; copy < (first ? 1 : 8); ++copy)
        rewritten << toPrefix << (copy == 0 ? "" : "x" + std::to_string(copy)) << rest << "\n";
    }
    std::ofstream(to / "split" / name) << rewritten.str();
  }
  return root;
}

struct Result {
  size_t entities = 0, pictures = 0;
  uint64_t decodes = 0;  // by the game, a run
  double bare = 0, game = 0;
};

Result Measure(SDL_Renderer* sdl, const fs::path& assets, const std::string& scene, int runs) {
  TFile::SetAssetRoot(assets);
  Result result;
  result.pictures = ScenePictures(assets, scene).size();
  // One of each first, so that both start with warm file caches and a loaded font. The
  // game decodes only what the first frame shows (a later act's things wait), so the bare
  // side decodes just the pictures the game decoded: the same work.
  const std::map<std::string, unsigned> before = TTextureCache::Get().GetDecodesByFile();
  LoadAndDraw(scene, result.entities);
  std::vector<fs::path> pictures;
  for (const auto& [file, count] : TTextureCache::Get().GetDecodesByFile()) {
    auto was = before.find(file);
    if (was == before.end() || was->second < count) pictures.push_back(file);
  }
  DecodeAndDraw(sdl, pictures);
  if (result.entities == 0) {
    std::fprintf(stderr, "bench_scene_load: the scene %s made no entities (assets in %s?)\n", scene.c_str(),
                 assets.string().c_str());
    std::exit(1);
  }
  std::vector<double> bare, game;
  const uint64_t decodesBefore = TTextureCache::Get().GetDecodeCount();
  for (int run = 0; run < runs; ++run) {
    bare.push_back(DecodeAndDraw(sdl, pictures));
    game.push_back(LoadAndDraw(scene, result.entities));
  }
  result.decodes = (TTextureCache::Get().GetDecodeCount() - decodesBefore) / uint64_t(runs);
  result.bare = Median(bare);
  result.game = Median(game);
  return result;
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
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_scene_load: SDL does not start: %s\n", SDL_GetError());
    return 1;
  }
  if (!TRenderer::Create(nullptr, true, 1366, 768)) return 1;
  SDL_Renderer* sdl = TRenderer::Get()->GetSDLRenderer();
  EngineLog::SetSink([](const std::string&) {});
  vpNGlobals::componentFactory = new vpCHOGComponentFactory();
  vpNGlobals::componentFactory->RegisterComponents();
  vpNGlobals::entityFactory = new vpCHOGEntityFactory();
  vpNGlobals::textureManager = new vpCTextureManager();

  const fs::path eightfold = EightfoldTree(assets);
  double worst = 0.0;
  std::printf("%-8s %9s %9s %8s %10s %10s %7s  (medians of %d runs: the load and its first frame)\n", "scene",
              "entities", "pictures", "decoded", "bare ms", "game ms", "ratio", runs);
  for (const auto& [tree, scene] :
       {std::pair{assets, std::string("study")}, {eightfold, std::string("study8")}}) {
    const Result r = Measure(sdl, tree, scene, runs);
    const double ratio = r.bare > 0 ? r.game / r.bare : 0.0;
    worst = std::max(worst, ratio);
    std::printf("%-8s %9zu %9zu %8llu %10.2f %10.2f %7.2f\n", scene.c_str(), r.entities, r.pictures,
                static_cast<unsigned long long>(r.decodes), r.bare * 1000.0, r.game * 1000.0, ratio);
    std::fflush(stdout);
  }
  std::printf("worst ratio %.2f (goal 1.30): %s\n", worst, worst <= 1.30 ? "met" : "not met");

  fs::remove_all(eightfold);
  ClearFontCache();
  delete vpNGlobals::textureManager;
  delete vpNGlobals::entityFactory;
  delete vpNGlobals::componentFactory;
  vpNGlobals::textureManager = nullptr;
  TRenderer::Destroy();
  SDL_Quit();
  return 0;
}
