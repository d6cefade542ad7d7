// Runs any text as a particle effect script in the sandbox, then moves and draws the
// effect for a bounded number of steps. A script may fail, but the effect must then be
// empty, and no script may leave more particles than the limits allow.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/EngineLog.h"
#include "engine/TLuaParticleSystem.h"
#include "engine/TParticleFunction.h"
#include "engine/TRenderer.h"

namespace {

struct Point : TParticleFunction {
  float x = 10.0f, y = 20.0f;
  int OutputCount() const override { return 2; }
  bool Evaluate(TParticleEvalStack& stack) override {
    stack.Push(x);
    stack.Push(y);
    return true;
  }
};

bool Start() {
  EngineLog::SetSink([](const std::string&) {});
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  return SDL_Init(SDL_INIT_VIDEO) == 0 && TRenderer::Create(nullptr, true, 64, 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool drawing = Start();
  Point locus, up;
  up.x = 0.0f;
  up.y = -1.0f;
  TLuaParticleSystem fx;
  // A smaller budget than the game's keeps each run short.
  fx.GetScript().SetBudget(200000, 1u << 20);
  fx.RegisterFunction("dLocus", &locus);
  fx.RegisterFunction("dUp", &up);
  const bool loaded =
      fx.LoadSource("particles/fuzz.lua", std::string(reinterpret_cast<const char*>(data), size));
  if (!loaded && (fx.GetEmitterCount() != 0 || fx.IsLoaded())) std::abort();
  for (int step = 0; step < 40; ++step) {
    locus.x += 3.0f;
    fx.Update(step % 7 == 0 ? 48 : 12);
    if (fx.GetParticleCount() > size_t(TLuaParticleSystem::kMaxParticles)) std::abort();
    if (!loaded && (fx.GetParticleCount() != 0 || fx.IsDone())) std::abort();
    // Drawing costs up to the screen's pixels a particle; a few thousand keep a run short.
    if (drawing && step % 10 == 9 && fx.GetParticleCount() <= 2000) fx.Draw(TVec3(1.0f, 2.0f, 1.0f));
  }
  return 0;
}
