// What the demo's particle effects draw a frame, and what the most an effect tree may draw
// costs, headless at 1366 x 768 on this machine's renderer. Usage: bench_effects
// [--assets DIR] [--seconds N]. Each demo effect plays N seconds (default 8) as the game
// shows it (its script and scale, children included) in 16 ms frames; the bench prints the
// most particle area its tree drew in one frame, against the area a tree may draw
// (TLuaParticleSystem::kMaxAreaDrawn), and its median and worst frame. Then runaway trees
// (an effect that spawns itself, every effect asking for the most particles, all of them
// large, middling or tiny) play as long: the worst of their median frames against the goal
// of a few ms (kGoalMs), and what a million pixels of particles cost here. Frame times are
// the thread's CPU time (update, drawing and the renderer's flush), so that a machine
// busy with other work measures the same.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/TFxSprite.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TLuaParticleSystem.h"
#include "engine/TRenderer.h"

namespace {

namespace fs = std::filesystem;

// A runaway tree's frame may cost at most this much.
constexpr double kGoalMs = 4.0;
constexpr int kWidth = 1366, kHeight = 768;

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1.0e3 + double(t.tv_nsec) / 1.0e6;
}

struct Frames {
  std::vector<double> ms;
  double mostArea = 0.0;
  bool cut = false;  // some particles were left out of a frame
  double Median() const {
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  }
  double Worst() const { return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()); }
};

void Walk(TFxSprite& fx, const std::function<void(TFxSprite&)>& visit) {
  visit(fx);
  for (const std::shared_ptr<TSprite>& child : fx.GetChildren())
    if (auto* effect = dynamic_cast<TFxSprite*>(child.get())) Walk(*effect, visit);
}

// Plays the effect at the screen's centre, drawn at the scale, for the frames; the area is
// the tree's, read after each frame's drawing.
Frames Play(const char* script, float scale, int frames) {
  Frames result;
  EngineLog::SetSink([&result](const std::string& message) {
    if (message.find("with particles in one frame") != std::string::npos)
      result.cut = true;
    else
      std::fprintf(stderr, "%s\n", message.c_str());
  });
  std::shared_ptr<TFxSprite> fx = TFxSprite::Create(0, script, nullptr, TVec2());
  if (!fx->GetParticleSystem().IsLoaded()) {
    EngineLog::SetSink({});
    return result;
  }
  TDrawState state;
  state.matrix.Scale(scale, scale);
  state.matrix.SetTranslation(kWidth / 2.0f, kHeight / 2.0f);
  TRenderer* renderer = TRenderer::Get();
  for (int f = 0; f < frames; ++f) {
    renderer->BeginDraw();
    const double a = ThreadMs();
    Walk(*fx, [](TFxSprite& one) { one.GetParticleSystem().Update(16); });
    renderer->Begin2d();
    fx->Draw(state);
    renderer->End2d();
    result.ms.push_back(ThreadMs() - a);
    result.mostArea = std::max(result.mostArea, fx->GetParticleSystem().GetBudgetAreaDrawn());
  }
  EngineLog::SetSink({});
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets = fs::path(argv[0]).parent_path() / "assets";
  double seconds = 8.0;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets"))
      assets = argv[++i];
    else if (!std::strcmp(argv[i], "--seconds"))
      seconds = std::max(0.1, std::atof(argv[++i]));
  }
  const int frames = int(seconds * 1000.0 / 16.0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    EngineLog::Writef("bench_effects: SDL does not start: %s", SDL_GetError());
    return 1;
  }
  TFile::SetAssetRoot(assets);
  if (!TRenderer::Create(nullptr, true, kWidth, kHeight)) return 1;
  const double budget = TLuaParticleSystem::kMaxAreaDrawn;

  // The demo's effects as the game shows them, at their size.
  struct Shown {
    const char* script;
    float scale;
    const char* where;
  };
  const Shown shown[] = {
      {"particles/fire.lua", 1.0f, "kitchen, demo"},
      {"particles/dust.lua", 1.0f, "study"},
      {"particles/hog.lua", 1.0f, "close-up glow"},
      {"particles/hint_twinkle.lua", 1.0f, "close-up glow"},
      {"particles/collectTrail.lua", 1.0f, "found item"},
      {"particles/hintTrail.lua", 1.0f, "hint"},
      {"particles/sparkle.lua", 1.0f, "puzzle piece"},
  };
  std::printf("%-28s %-14s %6s %12s %8s %10s %10s\n", "effect", "shown on", "scale", "most px", "budget",
              "median ms", "worst ms");
  double mostShare = 0.0;
  bool anyCut = false;
  for (const Shown& s : shown) {
    const Frames f = Play(s.script, s.scale, frames);
    if (f.ms.empty()) {
      EngineLog::Writef("bench_effects: %s does not load", s.script);
      return 1;
    }
    mostShare = std::max(mostShare, f.mostArea / budget);
    anyCut = anyCut || f.cut;
    std::printf("%-28s %-14s %6.2f %12.0f %7.0f%% %10.3f %10.3f%s\n", s.script, s.where, s.scale, f.mostArea,
                100.0 * f.mostArea / budget, f.Median(), f.Worst(), f.cut ? " cut" : "");
    std::fflush(stdout);
  }

  // The runaways: their own asset tree, the particle page beside scripts that spawn
  // themselves, each particle 256, 32 or 4 pixels wide.
  const fs::path root = fs::temp_directory_path() / ("bench_effects-" + std::to_string(::getpid()));
  fs::create_directories(root / "particles");
  fs::copy_file(assets / "particles/particlePage.png", root / "particles/particlePage.png",
                fs::copy_options::overwrite_existing);
  TFile::SetAssetRoot(root);
  double worstMedian = 0.0, perMillion = 0.0;
  for (int side : {256, 32, 4}) {
    const std::string name = "runaway" + std::to_string(side) + ".lua";
    std::ofstream(root / "particles" / name)
        << "Emitter{ texture = 'particles/particlePage.png', cell = {0, 0, 64, 64}, burst = 100000, "
           "max = 100000, rate = 100000, life = 100, spread = {683, 384}, alpha = 0.02, scale = "
        << side / 64.0 << " }\nfor i = 1, 4 do CreateFx{ spec = '" << name << "' } end\n";
    const Frames f = Play(("particles/" + name).c_str(), 1.0f, frames);
    if (f.ms.empty()) {
      EngineLog::Writef("bench_effects: %s does not load", name.c_str());
      return 1;
    }
    worstMedian = std::max(worstMedian, f.Median());
    if (side == 256 && f.mostArea > 0.0) perMillion = f.Median() / (f.mostArea / 1.0e6);
    std::printf("%-28s %-14s %6.2f %12.0f %7.0f%% %10.3f %10.3f\n",
                ("runaway, " + std::to_string(side) + " px").c_str(), "-", 1.0, f.mostArea,
                100.0 * f.mostArea / budget, f.Median(), f.Worst());
    std::fflush(stdout);
  }
  TFile::SetAssetRoot(assets);
  fs::remove_all(root);
  std::printf("a million pixels of large particles: %.2f ms here\n", perMillion);
  std::printf("goal: a runaway tree's median frame at most %.1f ms: %.3f ms, %s\n", kGoalMs, worstMedian,
              worstMedian <= kGoalMs ? "met" : "NOT met");
  std::printf(
      "goal: every demo effect drawn whole (nothing left out; the most area of one: %.0f%% of the budget): "
      "%s\n",
      100.0 * mostShare, anyCut ? "NOT met" : "met");
  TRenderer::Destroy();
  SDL_Quit();
  return 0;
}
