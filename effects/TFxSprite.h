#pragma once
// An engine sprite that plays a particle effect script. It feeds the script its place and
// up direction ("dLocus", "dUp") from its world transform at every draw, draws the
// particles between its back and front children, and lets the script spawn child effects
// ("CreateFx"). The shared effect task advances it once it has been drawn.
#include <memory>
#include <vector>

#include "effects/TEmitterLocus.h"
#include "effects/TEmitterUp.h"
#include "engine/EngineString.h"
#include "engine/TLuaParticleSystem.h"
#include "engine/TSprite.h"
#include "engine/TVec2.h"
#include "engine/TVec3.h"

class TFxSpriteAnimTask;
class TScript;

class TFxSprite : public TSprite {
 public:
  // Effects a script may spawn with CreateFx while one effect loads (children included),
  // and how deep children may spawn children. The effects spawned share the budget of the
  // one that started them (particles, drawn area, script memory; see TLuaParticleSystem),
  // and their loads run inside its run, on its instructions and time.
  static constexpr int kMaxSpawnedPerLoad = 64;
  static constexpr int kMaxSpawnDepth = 4;

  // A new effect sprite on the layer, its script loaded (when the name is not empty) and
  // handed to the task (the shared one when none is given). Returned whether or not the
  // script loaded.
  static std::shared_ptr<TFxSprite> Create(int layer, const EngineString& scriptName, TFxSpriteAnimTask* task,
                                           const TVec2& emitterPosition);
  // Loads the script into the sprite's particle system, after a reset when asked (which
  // also takes away the children its last run spawned). True when the name is empty or
  // the script loaded.
  static bool LoadScript(TFxSpriteAnimTask* task, const std::shared_ptr<TFxSprite>& sprite,
                         const EngineString& scriptName, bool reset);

  TFxSprite() = default;
  ~TFxSprite() override;

  void Draw(const TDrawState& outer) override;
  // Between the back and the front children: the sprite's picture, then the particles.
  void DrawSelf(const TMat3& world, const TColor& color, float alpha) override;
  // "CreateFx" of the scripts: {x, y, layer, spec} makes a child effect.
  int CreateFx(TScript& script);

  TLuaParticleSystem& GetParticleSystem() { return m_particleSystem; }
  const EngineString& GetScriptName() const { return m_scriptName; }
  const EngineString& GetScriptFolder() const { return m_scriptFolder; }
  const TVec3& GetDrawOffset() const { return m_drawOffset; }
  void SetDrawOffset(const TVec3& offset) { m_drawOffset = offset; }
  bool IsPositioned() const { return m_positioned; }
  TEmitterLocus& GetLocus() { return m_locus; }
  TEmitterUp& GetUp() { return m_up; }

 private:
  static std::shared_ptr<TFxSprite> Make(int layer, const EngineString& scriptName, TFxSpriteAnimTask* task,
                                         const TVec2& emitterPosition, TFxSprite* spawnedBy);
  // "CreateFx" and "gParent" into the script environment (made anew by every reset).
  void RegisterScriptGlobals();
  void RemoveSpawnedChildren();

  TVec3 m_drawOffset;
  TEmitterLocus m_locus;
  TEmitterUp m_up;
  TLuaParticleSystem m_particleSystem;
  EngineString m_scriptName;
  EngineString m_scriptFolder;
  bool m_positioned = false;
  // False for an effect spawned by another: the tree's budget is its starter's.
  bool m_ownsBudget = true;
  // The children CreateFx made, so that a restart takes them away.
  std::vector<std::weak_ptr<TSprite>> m_spawned;
};
