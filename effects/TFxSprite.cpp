#include "effects/TFxSprite.h"

#include <cmath>

#include "effects/TFxSpriteAnimTask.h"
#include "engine/EngineLog.h"
#include "engine/TLuaTable.h"
#include "engine/TScript.h"

namespace {

// Loads running now (a child's load runs inside its parent's) and the effects spawned
// since the outermost of them began: a script that spawns itself, or spawns in a loop,
// stops at the limits instead of filling memory.
int loadDepth = 0;
int spawnedInLoad = 0;
// The spawns refused in that time, said once when the outermost load ends.
int refusedInLoad = 0;

float Finite(double v, double limit) {
  if (!std::isfinite(v)) return 0.0f;
  return static_cast<float>(v < -limit ? -limit : v > limit ? limit : v);
}

}  // namespace

TFxSprite::~TFxSprite() = default;

std::shared_ptr<TFxSprite> TFxSprite::Create(int layer, const EngineString& scriptName,
                                             TFxSpriteAnimTask* task, const TVec2& emitterPosition) {
  return Make(layer, scriptName, task, emitterPosition, nullptr);
}

std::shared_ptr<TFxSprite> TFxSprite::Make(int layer, const EngineString& scriptName, TFxSpriteAnimTask* task,
                                           const TVec2& emitterPosition, TFxSprite* spawnedBy) {
  auto sprite = std::make_shared<TFxSprite>();
  // A spawned effect spends the budget of the effect that started the tree.
  if (spawnedBy) {
    sprite->m_particleSystem.ShareBudgetWith(spawnedBy->m_particleSystem);
    sprite->m_ownsBudget = false;
  }
  sprite->SetLayer(layer);
  sprite->m_locus.value = emitterPosition;
  sprite->RegisterScriptGlobals();
  const int slash = scriptName.FindChar('/');
  sprite->m_scriptFolder = slash < 0 ? scriptName : scriptName.Left(slash);
  if (!scriptName.IsEmpty()) LoadScript(task, sprite, scriptName, false);
  return sprite;
}

void TFxSprite::RegisterScriptGlobals() {
  TScript& script = m_particleSystem.GetScript();
  script.SetGlobalFunction("CreateFx", [this](TScript& s) { return CreateFx(s); });
  script.SetGlobalPointer("gParent", this);
}

bool TFxSprite::LoadScript(TFxSpriteAnimTask* task, const std::shared_ptr<TFxSprite>& sprite,
                           const EngineString& scriptName, bool reset) {
  if (!sprite) return false;
  const std::shared_ptr<TFxSprite> keep = sprite;
  if (reset) {
    sprite->m_positioned = false;
    sprite->RemoveSpawnedChildren();
    sprite->m_particleSystem.Reset();
    // The reset made the environment anew; what the sprite gives its script goes back in.
    sprite->RegisterScriptGlobals();
  }
  if (scriptName.IsEmpty()) return true;
  sprite->m_particleSystem.RegisterFunction("dLocus", &sprite->m_locus);
  sprite->m_particleSystem.RegisterFunction("dUp", &sprite->m_up);
  if (loadDepth == 0) spawnedInLoad = refusedInLoad = 0;
  ++loadDepth;
  const bool loaded = sprite->m_particleSystem.Load(scriptName);
  --loadDepth;
  if (loadDepth == 0 && refusedInLoad > 0) {
    EngineLog::Writef(
        "particles: %s: CreateFx refused %d time(s): an effect starts at most %d effects in all, %d deep, "
        "while it loads",
        scriptName.c_str(), refusedInLoad, kMaxSpawnedPerLoad, kMaxSpawnDepth);
    refusedInLoad = 0;
  }
  if (!loaded) return false;
  sprite->m_scriptName = scriptName;
  if (!task) task = TFxSpriteAnimTask::GetInstance();
  task->Insert(sprite);
  return true;
}

void TFxSprite::RemoveSpawnedChildren() {
  for (const std::weak_ptr<TSprite>& weak : m_spawned)
    if (std::shared_ptr<TSprite> child = weak.lock())
      if (child->GetParent() == this) RemoveChild(child);
  m_spawned.clear();
}

void TFxSprite::Draw(const TDrawState& outer) {
  // The effects of a tree draw their particles from one area a frame.
  if (m_ownsBudget) m_particleSystem.BeginFrame();
  TSprite::Draw(outer);
}

void TFxSprite::DrawSelf(const TMat3& world, const TColor& color, float alpha) {
  m_locus.value = TVec2(world[2].x, world[2].y);
  m_up.value = TVec2(world[1].x, -world[1].y);
  m_positioned = true;
  m_particleSystem.SetSpaceScale(std::sqrt(std::fabs(world[0].x * world[1].y - world[0].y * world[1].x)));
  TSprite::DrawSelf(world, color, alpha);
  m_particleSystem.Draw(m_drawOffset, GetTint() * color, GetAlpha() * alpha);
}

int TFxSprite::CreateFx(TScript& script) {
  const TLuaTable args = script.GetArgumentTable(1);
  // Each effect has a state of its own, so its children's parent is the effect itself.
  if (script.GetGlobalPointer("gParent") != this) {
    EngineLog::Writef("particles: %s: CreateFx without its parent (gParent was changed)",
                      script.GetName().c_str());
    return 0;
  }
  const float y = Finite(args.GetNumber("y", 0.0), 1.0e6);
  const float x = Finite(args.GetNumber("x", 0.0), 1.0e6);
  const int layer = static_cast<int>(Finite(args.GetNumber("layer", 0.0), 1.0e6));
  const EngineString spec = args.GetString("spec", "");
  if (spawnedInLoad >= kMaxSpawnedPerLoad || loadDepth >= kMaxSpawnDepth) {
    ++refusedInLoad;
    return 0;
  }
  ++spawnedInLoad;
  const EngineString childName = m_scriptFolder.IsEmpty() ? spec : m_scriptFolder + "/" + spec;
  std::shared_ptr<TFxSprite> child = Make(layer, childName, nullptr, TVec2(), this);
  child->GetMatrix().SetTranslation(TVec3(x, y, 1.0f));
  AddChild(child);
  m_spawned.push_back(child);
  return 0;
}
