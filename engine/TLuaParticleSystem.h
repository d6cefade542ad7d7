#pragma once
// The engine's particle system: a Lua effect script (docs/formats.md, "Particle effect
// scripts") declares emitters; the particles are plain data moved in one loop per update
// and drawn as one batch of textured quads per emitter. The script runs in the sandbox of
// TScript: a script that fails, runs too long or takes too much memory leaves an empty
// effect (and a message naming it), which draws nothing and never reports done.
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
  // Emitters one script may declare, and live particles of one effect in all.
  static constexpr int kMaxEmitters = 64;
  static constexpr int kMaxParticles = 100000;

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
  bool Load(const EngineString& scriptName);
  // Runs script text as if it were the named file.
  bool LoadSource(const EngineString& scriptName, const std::string& source);

  // Moves the effect on by the milliseconds.
  void Update(uint32_t ms);
  // True once a loaded effect has emitted all it will and its last particle is gone.
  bool IsDone() const;
  // Draws the particles, moved by the offset and tinted by the colour.
  void Draw(const TVec3& offset, const TColor& colour = TColor(), float alpha = 1.0f);

  // The scale of the space the effect is drawn in (sizes, distances and speeds follow it).
  void SetSpaceScale(float scale);
  TScript& GetScript() { return m_script; }
  bool IsLoaded() const { return m_loaded; }
  size_t GetEmitterCount() const { return m_emitters.size(); }
  size_t GetParticleCount() const;

 private:
  struct DrawBuffers;
  int AddEmitter(TScript& script);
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
};
