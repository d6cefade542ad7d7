#pragma once
// What follows the end of a scene or act: it waits for the pieces' own sparkles, sweeps a
// wave of sparkles across the finished mini-game, pauses, opens the congratulations and the
// reward layouts, starts the post-scene conversation and the outro movie, and then reports
// that it is done (state 15), after which the level logic moves on to the next act or scene.
// A skipped mini-game plays a shorter form without congratulations and reward. An invisible
// window under the scene window, made by the level logic; its update is the state machine.
#include <cstdint>
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "gui/vpCWindow.h"

class vpCEntityManager;
class vpCEntityLayer;
class vpCMinigameSparkleComponent;

class vpCLevelCompleteSequence : public vpCWindow {
 public:
  enum State : uint32_t {
    kIdle = 0,
    kSkipWait = 1,
    kBegin = 2,
    kAwaitSparkles = 3,
    kWave = 4,
    kAwaitWave = 5,
    kPause = 6,
    kOpenCongratulations = 7,
    kCongratulations = 8,
    kOpenReward = 9,
    kReward = 10,
    kStartConversation = 11,
    kConversation = 12,
    kStartMovie = 13,
    kMovie = 14,
    kDone = 15
  };
  static constexpr uint32_t kPauseMs = 2000;
  static constexpr uint32_t kSkipWaitMs = 1500;
  static constexpr float kWaveMs = 2000.0f;

  struct SparkleEntry {
    vpCMinigameSparkleComponent* sparkle;
    vpPoint position;
  };

  explicit vpCLevelCompleteSequence(vpCEntityManager* owner);
  ~vpCLevelCompleteSequence() override;

  // From idle (or a skip's wait) with congratulations; without them straight to the
  // post-scene conversation.
  void Start(bool withCongratulations, vpCEntityLayer* sceneLayer);
  // The skip of a mini-game: every piece of the layer solved, then a shorter sequence.
  void StartSkipped(vpCEntityLayer* sceneLayer);
  void Update(int ms) override;
  // "%s%u,%u," with the state to resume in and the skip flag.
  void Save(EngineString& text);
  void Load(EngineString& text);
  // The scene's "rewardLayoutFile", else (empty or "none") the application's.
  EngineString GetRewardLayoutFile() const;

  uint32_t wait = 0;
  vpCEntityManager* owner;
  std::vector<SparkleEntry> sparkleEntries;
  State state = kIdle;
  float sweepTime = 0.0f;
  bool skipped = false;

 private:
  void RebuildSparkleEntries(vpCEntityLayer* sceneLayer);
  bool AnySparklePlaying() const;
  bool IsOtherMenuOnTop() const;
  // Whether the named window is gone and no attach waits.
  static bool HasClosed(const char* windowName);
  void PrepareWave();
  // True once the wave has swept the whole scene.
  bool AdvanceWave(uint32_t ms);
  // True when a congratulations layout was loaded.
  bool OpenCongratulations();
  void OpenReward();
};
