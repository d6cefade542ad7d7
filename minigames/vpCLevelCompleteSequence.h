#pragma once
// What follows the end of a scene or act: sparkles, congratulations, reward, the
// post-scene conversation and the outro movie, then the report that it is done (state 15),
// after which the level logic moves on to the next act or scene. An invisible window under
// the scene window, made by the level logic. Until the sequence is built it is done at
// once when started.
#include <cstdint>

#include "engine/EngineString.h"
#include "gui/vpCWindow.h"

class vpCEntityManager;
class vpCEntityLayer;

class vpCLevelCompleteSequence : public vpCWindow {
 public:
  static constexpr uint32_t kDone = 15;

  explicit vpCLevelCompleteSequence(vpCEntityManager* owner);
  ~vpCLevelCompleteSequence() override;

  void Start(bool withCongratulations, vpCEntityLayer* layer);
  void StartSkipped(vpCEntityLayer* layer);
  // "%s%u,%u," with the state to resume in and the skip flag.
  void Save(EngineString& text);
  void Load(EngineString& text);

  vpCEntityManager* owner;
  uint32_t state = 0;
  bool skipped = false;
};
