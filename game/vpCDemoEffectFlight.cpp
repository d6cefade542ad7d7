/*
 * Moves a trail effect along a path and shows a sparkle where it ends. Start puts up the trail,
 * Update moves it each frame and swaps it for the sparkle on arrival, and Drop gives effects back
 * to the pool they were acquired from. Whether a flight is under way is told by m_trail alone.
 */
#include "game/vpCDemoEffectFlight.h"

#include "effects/vpCParticleSpritePool.h"
#include "gui/vpCHookPath.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIParticleSprite.h"

vpCDemoEffectFlight::vpCDemoEffectFlight(std::shared_ptr<vpIEmptySprite> parent)
    : m_parent(std::move(parent)) {}

vpCDemoEffectFlight::~vpCDemoEffectFlight() {
  Drop(m_trail);
  Drop(m_sparkle);
}

std::shared_ptr<vpIParticleSprite> vpCDemoEffectFlight::Show(const char* script, const vpPoint& at) {
  std::shared_ptr<vpIParticleSprite> effect = vpCParticleSpritePool::GetInstance()->Acquire(script);
  effect->SetLayer(1);
  effect->SetPosition(at);
  effect->SetVisible(true);
  if (m_parent) m_parent->AddChild(effect);
  return effect;
}

void vpCDemoEffectFlight::Drop(std::shared_ptr<vpIParticleSprite>& effect) {
  if (!effect) return;
  // Unhooked from its parent before the pool gets it back, so a pooled sprite is not still drawn
  // here. The reset empties the caller's member, which makes a second Drop harmless.
  vpISpriteBase::RemoveChild(effect->parent, effect);
  vpCParticleSpritePool::GetInstance()->Release(effect);
  effect.reset();
}

void vpCDemoEffectFlight::Start(const vpPoint& from, const vpPoint& to) {
  Drop(m_trail);
  m_target = to;
  m_path = std::make_unique<vpCHookPath>(TVec2(float(from.x), float(from.y)), TVec2(float(to.x), float(to.y)),
                                         kFlightMs, 50.0f, 10.0f);
  m_trail = Show("particles/collectTrail.lua", from);
}

void vpCDemoEffectFlight::Update(int ms) {
  if (m_sparkle && m_sparkle->IsDone()) Drop(m_sparkle);
  if (!m_trail || !m_path) return;
  // A negative time counts as 0, so the trail never runs backwards.
  const TVec2 at = m_path->Advance(static_cast<uint32_t>(ms > 0 ? ms : 0));
  m_trail->SetPosition(vpPoint(int32_t(at.x), int32_t(at.y)));
  if (!m_path->IsFinished()) return;
  Drop(m_trail);
  // A sparkle from an earlier flight may still be playing, as Start leaves it alone.
  Drop(m_sparkle);
  m_sparkle = Show("particles/sparkle.lua", m_target);
}
