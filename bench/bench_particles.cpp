// Frame cost of N live particles (the particle system's update of one 16 ms frame and its
// batch drawing) against drawing N plain sprites of the same picture, size and blending in
// one prepared SDL_RenderGeometry batch, headless on the same renderer in the same run.
// Usage: bench_particles [--assets DIR] [--frames N]. Prints the median frame time of both
// and their ratio per particle count (the goal is at most 1.5). The particles are 16 pixels
// wide, or smaller where so many would cover more than an effect may draw a frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchMedian.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TLuaParticleSystem.h"
#include "engine/TRenderer.h"
#include "engine/TTexture.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The side of a particle, in pixels: 16, or less where N of them would cover more than the
// particle area an effect may draw a frame.
float Side(int count) {
  return std::min(16.0f, float(std::sqrt(0.9 * TLuaParticleSystem::kMaxAreaDrawn / count)));
}

// N particles that live through the whole run, spread over the screen, drifting a little.
std::string Script(int count) {
  return "Emitter{ texture = 'particles/particlePage.png', cell = {0, 64, 32, 32}, burst = " +
         std::to_string(count) + ", duration = 0, max = " + std::to_string(count) +
         ", life = 3600, at = {512, 384}, spread = {500, 370}, speed = {5, 20}, "
         "colour = {{1, 0.9, 0.6}, {1, 0.5, 0.2}}, alpha = {0.8, 0.4}, scale = " +
         std::to_string(Side(count) / 32.0f) + " }";
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = std::filesystem::path(argv[0]).parent_path() / "assets";
  int frames = 60;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets"))
      assets = argv[++i];
    else if (!std::strcmp(argv[i], "--frames"))
      frames = std::max(1, std::atoi(argv[++i]));
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    EngineLog::Writef("bench_particles: SDL does not start: %s", SDL_GetError());
    return 1;
  }
  TFile::SetAssetRoot(assets);
  if (!TRenderer::Create(nullptr, true, 1024, 768)) return 1;
  TRenderer* renderer = TRenderer::Get();
  SDL_Renderer* sdl = renderer->GetSDLRenderer();
  std::shared_ptr<TTexture> page = TTexture::Load("particles/particlePage.png");
  if (page->IsPlaceholder()) {
    EngineLog::Writef("bench_particles: the particle page is missing under %s", assets.string().c_str());
    return 1;
  }
  SDL_Texture* texture = page->GetSDLTexture(sdl);

  std::printf("%10s %14s %14s %8s\n", "particles", "particles ms", "batch ms", "ratio");
  for (int count : {1000, TLuaParticleSystem::kMaxParticles / 2, TLuaParticleSystem::kMaxParticles}) {
    TLuaParticleSystem fx;
    if (!fx.LoadSource("bench.lua", Script(count))) return 1;
    fx.Update(16);
    if (fx.GetParticleCount() != size_t(count)) {
      EngineLog::Writef("bench_particles: %zu particles live, not %d", fx.GetParticleCount(), count);
      return 1;
    }

    // The same number of quads of that cell at random places, prepared once.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    uint32_t seed = 12345;
    const float u0 = 0.0f, v0 = 64.0f / 128.0f, u1 = 32.0f / 256.0f, v1 = 96.0f / 128.0f;
    for (int i = 0; i < count; ++i) {
      seed = seed * 214013u + 2531011u;
      const float x = float((seed >> 8) % 1000) + 12.0f;
      seed = seed * 214013u + 2531011u;
      const float y = float((seed >> 8) % 740) + 14.0f;
      const SDL_Color c{255, 200, 120, 180};
      const float h = Side(count) / 2.0f;
      const int base = int(vertices.size());
      vertices.push_back({{x - h, y - h}, c, {u0, v0}});
      vertices.push_back({{x + h, y - h}, c, {u1, v0}});
      vertices.push_back({{x + h, y + h}, c, {u1, v1}});
      vertices.push_back({{x - h, y + h}, c, {u0, v1}});
      for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }

    std::vector<double> particleMs, batchMs;
    for (int f = 0; f < frames; ++f) {
      renderer->BeginDraw();
      Clock::time_point a = Clock::now();
      fx.Update(16);
      fx.Draw(TVec3());
      SDL_RenderFlush(sdl);
      Clock::time_point b = Clock::now();
      particleMs.push_back(Ms(a, b));

      renderer->BeginDraw();
      a = Clock::now();
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
      SDL_RenderGeometry(sdl, texture, vertices.data(), int(vertices.size()), indices.data(),
                         int(indices.size()));
      SDL_RenderFlush(sdl);
      b = Clock::now();
      batchMs.push_back(Ms(a, b));
    }
    const double p = Median(particleMs), s = Median(batchMs);
    std::printf("%10d %14.3f %14.3f %8.2f\n", count, p, s, s > 0.0 ? p / s : 0.0);
    std::fflush(stdout);
  }
  page.reset();
  TRenderer::Destroy();
  SDL_Quit();
  return 0;
}
