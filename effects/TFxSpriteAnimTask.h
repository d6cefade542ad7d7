#pragma once
// The one task that advances every live effect sprite: in fixed 12 ms steps of particle
// time, at most four a run, the part of a step left over carried to the next run. Its
// clock is the game's play time, which moves once per game update, so effects advance
// once per update however often the task runs. Finished effects leave the set and their
// engine parent. The engine's task list owns the task; vpNGlobals::fxSpriteAnimTask
// points to it while it lives.
#include <cstdint>
#include <memory>
#include <set>

#include "engine/TAnimTask.h"

class TFxSprite;

class TFxSpriteAnimTask : public TAnimTask {
 public:
  static constexpr uint32_t kStepMs = 12;
  static constexpr uint32_t kMaxStepsPerRun = 4;
  static constexpr uint32_t kScheduleMs = 15;

  // The shared task, made, handed to the task list and scheduled when none exists.
  static TFxSpriteAnimTask* GetInstance();

  TFxSpriteAnimTask();
  ~TFxSpriteAnimTask() override;

  bool Run() override;
  uint32_t GetTaskTime() override;

  // A sprite already in the set stays there once.
  void Insert(const std::shared_ptr<TFxSprite>& sprite);
  size_t GetSpriteCount() const { return m_sprites.size(); }

 private:
  std::set<std::weak_ptr<TFxSprite>, std::owner_less<std::weak_ptr<TFxSprite>>> m_sprites;
  uint32_t m_lastRunTime;
};
