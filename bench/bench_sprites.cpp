// Frame time of the sprite tree against a bare SDL_RenderCopy loop of the same pictures
// at the same places, headless on the same renderer, interleaved frame by frame. Usage:
// bench_sprites [--assets DIR] [--frames N]. Prints the median frame time of both and the
// median of their frame-by-frame ratios per sprite count, and the worst ratio with its goal
// (1.02) and whether it is met.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMedian.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"
#include "engine/TTexture.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Placement {
  int picture;
  int x, y;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = std::filesystem::path(argv[0]).parent_path() / "assets";
  int frames = 300;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets"))
      assets = argv[++i];
    else if (!std::strcmp(argv[i], "--frames"))
      frames = std::max(1, std::atoi(argv[++i]));
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_sprites: SDL does not start: %s\n", SDL_GetError());
    return 1;
  }
  TFile::SetAssetRoot(assets);
  const int width = 1024, height = 768;
  if (!TRenderer::Create(nullptr, true, width, height)) return 1;
  SDL_Renderer* sdl = TRenderer::Get()->GetSDLRenderer();

  vpCTextureManager textures;
  vpNGlobals::textureManager = &textures;
  const char* const pictures[] = {"demo/anim/spinner0.png", "demo/anim/spinner1.png", "diff/miss.png",
                                  "tests/graphics/corners4.png"};
  std::vector<std::shared_ptr<TTexture>> engineTextures;
  for (const char* name : pictures) {
    auto t = std::dynamic_pointer_cast<vpCTexturePF>(textures.GetTexture(vpCResourceFileName(name), false));
    if (!t || t->GetEngineTexture()->IsPlaceholder()) {
      std::fprintf(stderr, "bench_sprites: picture %s missing under %s\n", name, assets.string().c_str());
      return 1;
    }
    engineTextures.push_back(t->GetEngineTexture());
  }

  std::printf("%8s %14s %14s %8s\n", "sprites", "tree ms", "bare ms", "ratio");
  double worst = 0.0;
  for (int count : {100, 1000, 10000}) {
    std::vector<Placement> places;
    uint32_t seed = 12345;
    for (int i = 0; i < count; ++i) {
      seed = seed * 214013u + 2531011u;
      places.push_back({i % 4, int((seed >> 8) % uint32_t(width)), int((seed >> 20) % uint32_t(height))});
    }
    // The tree: a top sprite at the screen origin and one image sprite per placement.
    auto top = MakeEmptySprite();
    top->Create();
    std::vector<std::shared_ptr<vpCSpritePF>> sprites;
    for (const Placement& p : places) {
      auto s = MakeSprite();
      s->LoadImage(pictures[p.picture], false);
      s->SetPosition(vpPoint(p.x, p.y));
      top->AddChild(s);
      sprites.push_back(s);
    }
    // The bare loop draws each picture at the same rectangle.
    std::vector<SDL_Texture*> drawables;
    for (auto& t : engineTextures) drawables.push_back(t->GetSDLTexture(sdl));
    std::vector<SDL_Rect> rects;
    for (const Placement& p : places) {
      const int w = engineTextures[p.picture]->GetWidth(), h = engineTextures[p.picture]->GetHeight();
      rects.push_back(SDL_Rect{p.x - w / 2, p.y - h / 2, w, h});
    }

    auto drawTree = [&] {
      TRenderer::Get()->BeginDraw();
      TRenderer::Get()->Begin2d();
      top->Draw();
      TRenderer::Get()->End2d();
      SDL_RenderFlush(sdl);
    };
    auto drawBare = [&] {
      SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
      SDL_RenderClear(sdl);
      for (size_t i = 0; i < places.size(); ++i)
        SDL_RenderCopy(sdl, drawables[size_t(places[i].picture)], nullptr, &rects[i]);
      SDL_RenderFlush(sdl);
    };
    auto milliseconds = [](auto from, auto to) {
      return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> tree, bare, ratios;
    for (int f = 0; f < frames; ++f) {
      // The two in turn, each first every other frame, so that both see the same machine
      // state; the ratio of a frame and the one beside it shares the machine's load.
      double t = 0, b = 0;
      if (f % 2 == 0) {
        auto t0 = Clock::now();
        drawTree();
        auto t1 = Clock::now();
        drawBare();
        t = milliseconds(t0, t1), b = milliseconds(t1, Clock::now());
      } else {
        auto t0 = Clock::now();
        drawBare();
        auto t1 = Clock::now();
        drawTree();
        b = milliseconds(t0, t1), t = milliseconds(t1, Clock::now());
      }
      tree.push_back(t);
      bare.push_back(b);
      if (b > 0) ratios.push_back(t / b);
    }
    const double mt = Median(tree), mb = Median(bare), ratio = Median(ratios);
    std::printf("%8d %14.3f %14.3f %8.3f\n", count, mt, mb, ratio);
    std::fflush(stdout);
    worst = std::max(worst, ratio);
  }
  std::printf("worst ratio %.3f (goal 1.02): %s\n", worst, worst <= 1.02 ? "met" : "not met");
  vpNGlobals::textureManager = nullptr;
  TRenderer::Destroy();
  SDL_Quit();
  return 0;
}
