/*
 * Turns elapsed clock time into whole steps of particle time and gives them to the sprites in a
 * weakly held set. Insert adds a sprite, and Run steps it or drops it, returning false once the
 * set is empty. GetInstance fills the shared pointer in vpNGlobals, and both a retiring Run and
 * the destructor clear it, but only while it still names this task.
 */
#include "effects/TFxSpriteAnimTask.h"

#include "core/vpIGame.h"
#include "core/vpNGlobals.h"
#include "effects/TFxSprite.h"
#include "engine/TPlatform.h"

TFxSpriteAnimTask* TFxSpriteAnimTask::GetInstance() {
  if (!vpNGlobals::fxSpriteAnimTask) {
    auto* task = new TFxSpriteAnimTask;
    vpNGlobals::fxSpriteAnimTask = task;
    TPlatform::AddTask(task);
    task->Schedule(kScheduleMs, kRepeatFromLastRun);
  }
  return vpNGlobals::fxSpriteAnimTask;
}

TFxSpriteAnimTask::TFxSpriteAnimTask() : m_lastRunTime(GetTaskTime()) {}

TFxSpriteAnimTask::~TFxSpriteAnimTask() {
  if (vpNGlobals::fxSpriteAnimTask == this) vpNGlobals::fxSpriteAnimTask = nullptr;
}

uint32_t TFxSpriteAnimTask::GetTaskTime() {
  if (vpNGlobals::game) return static_cast<uint32_t>(vpNGlobals::game->GetPlayTime());
  return TPlatform::GetTimeMs();
}

void TFxSpriteAnimTask::Insert(const std::shared_ptr<TFxSprite>& sprite) {
  if (sprite) m_sprites.insert(sprite);
}

bool TFxSpriteAnimTask::Run() {
  const uint32_t now = GetTaskTime();
  // Unsigned, so the difference stays right when the 32-bit millisecond clock wraps.
  const uint32_t elapsed = now - m_lastRunTime;
  uint32_t steps = elapsed / kStepMs;
  if (steps > kMaxStepsPerRun) {
    // A long stall: four steps, and only the remainder under a step carries on.
    steps = kMaxStepsPerRun;
    // With 100 ms elapsed, 8 steps are cut to 4 and the mark lands 4 ms before now; the other 48
    // ms are dropped.
    m_lastRunTime = now - elapsed % kStepMs;
  } else {
    m_lastRunTime += steps * kStepMs;
  }

  for (auto it = m_sprites.begin(); it != m_sprites.end();) {
    std::shared_ptr<TFxSprite> sprite = it->lock();
    if (!sprite || sprite->GetParticleSystem().IsDone()) {
      it = m_sprites.erase(it);
      // The local shared_ptr keeps the sprite alive while its parent lets go of it.
      if (sprite) sprite->DetachFromParent();
      continue;
    }
    // Until its first DrawSelf a sprite has no place from its world transform, so its particles
    // wait; the time that passes is not made up later.
    if (sprite->IsPositioned())
      for (uint32_t i = 0; i < steps; ++i) sprite->GetParticleSystem().Update(kStepMs);
    ++it;
  }

  if (!m_sprites.empty()) return true;
  // Retired: the next load makes a new task even before the list has deleted this one.
  if (vpNGlobals::fxSpriteAnimTask == this) vpNGlobals::fxSpriteAnimTask = nullptr;
  return false;
}
