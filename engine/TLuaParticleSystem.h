#pragma once
// The engine's particle system: a Lua effect script (docs/formats.md, "Particle effect
// scripts") declares emitters; the particles are plain data moved in one loop per update
// and drawn as one batch of textured quads per emitter. The script runs in the sandbox of
// TScript: a script that fails, runs too long or takes too much memory leaves an empty
// effect (and a message naming it), which draws nothing and never reports done.
//
// An effect can share its budget with others (ShareBudgetWith): the effects an effect
// spawns join its own, so that the whole tree keeps at most kMaxParticles alive, draws at
// most kMaxAreaDrawn pixels of particles a frame and its scripts have one memory cap between
// them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineString.h"
#include "engine/TColor.h"
#include "engine/TParticleEmitter.h"
#include "engine/TScript.h"
#include "engine/TVec3.h"

class TParticleFunction;

class TLuaParticleSystem {
 public:
  // Emitters one script may declare, and live particles of one effect (and of the effects
  // that share its budget) in all. The demo's effects keep a few hundred alive.
  static constexpr int kMaxEmitters = 64;
  static constexpr int kMaxParticles = 8000;
  // Particle area (in pixels of the drawing size, each particle cut to the screen) the
  // effects of one budget draw a frame: a fifth of a 1366 x 768 screen. The software
  // renderer pays some 15 ms a million pixels, so a runaway tree costs a few ms a frame
  // while the demo's busiest effect (the fire, some 165,000) draws whole
  // (bench/bench_effects measures both).
  static constexpr double kMaxAreaDrawn = 2.0e5;

  TLuaParticleSystem();
  ~TLuaParticleSystem();
  TLuaParticleSystem(const TLuaParticleSystem&) = delete;
  TLuaParticleSystem& operator=(const TLuaParticleSystem&) = delete;

  // Drops the emitters, their particles and the registered functions, and makes the
  // script environment anew (what a host registered there is gone too).
  void Reset();
  // A value the script may name (as a global of that name) where an emitter takes a point
  // or a direction. Borrowed: it must outlive the system or the next Reset.
  void RegisterFunction(const EngineString& name, TParticleFunction* function);
  // Runs the named script of the asset tree; false (with a message) when it cannot be read
  // or fails, leaving no emitters.
  [[nodiscard]] bool Load(const EngineString& scriptName);
  // Runs script text as if it were the named file.
  [[nodiscard]] bool LoadSource(const EngineString& scriptName, const std::string& source);

  // Moves the effect on by the milliseconds.
  void Update(uint32_t ms);
  // True once a loaded effect has emitted all it will and its last particle is gone.
  bool IsDone() const;
  // Draws the particles, moved by the offset and tinted by the colour.
  void Draw(const TVec3& offset, const TColor& colour = TColor(), float alpha = 1.0f);
  // Joins the budget of "root" (its particles, its drawn area, its scripts' memory cap);
  // the particles this effect has count there from now on.
  void ShareBudgetWith(TLuaParticleSystem& root);
  // A new frame for the budget's drawn area. An effect whose budget is its own starts one
  // at every Draw; the owner of a shared one calls this once a frame.
  void BeginFrame();
  // The particles alive in all the effects of this one's budget.
  int GetBudgetParticleCount() const;
  // The particle area the effects of this one's budget have drawn this frame.
  double GetBudgetAreaDrawn() const { return m_budget->areaDrawn; }

  // The scale of the space the effect is drawn in (sizes, distances and speeds follow it).
  void SetSpaceScale(float scale);
  TScript& GetScript() { return m_script; }
  bool IsLoaded() const { return m_loaded; }
  size_t GetEmitterCount() const { return m_emitters.size(); }
  size_t GetParticleCount() const;

 private:
  struct DrawBuffers;
  struct Budget {
    int particles = 0;       // alive in all its effects
    double areaDrawn = 0.0;  // pixels this frame
    bool areaSaid = false;   // the message that it draws too much has been given
  };
  int AddEmitter(TScript& script);
  void ClearEmitters();
  // Brings the budget's particle count up to date with this effect's own.
  void CountParticles();
  void RegisterOwnFunctions();
  TParticleFunction* FindFunction(void* handle) const;
  TParticleFunction* FindFunctionByName(const char* name) const;

  TScript m_script;
  std::vector<std::pair<EngineString, TParticleFunction*>> m_functions;
  std::vector<std::unique_ptr<TParticleEmitter>> m_emitters;
  TParticleEmitter::Random m_random;
  float m_spaceScale = 1.0f;
  bool m_loaded = false;
  std::unique_ptr<DrawBuffers> m_buffers;
  std::shared_ptr<Budget> m_budget;
  int m_counted = 0;  // this effect's particles as the budget counts them
};
