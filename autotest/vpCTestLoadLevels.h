#pragma once
// The load-levels test: asks for every scene of the running order in turn, without
// playing them, then returns to the main menu. It checks that each scene loads: one that
// does not (no scene window, no scene file, nothing in it) gets a "FAILED" line in the test
// log, and a run that ends the program then ends it with kExitTestFailed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/vpITestLogic.h"
#include "engine/EngineString.h"

class vpCTestLoadLevels : public vpITestLogic {
 public:
  enum State { kStarting = 0, kLoading = 1, kFinishing = 2, kFinished = 3, kQuitting = 4 };

  vpCTestLoadLevels();
  ~vpCTestLoadLevels() override = default;

  static const char* StaticClassName() { return "vpCTestLoadLevels"; }
  static uint32_t StaticTypeID();

  void Update(int elapsedMs) override;
  bool IsFinished() override { return state == kFinished; }
  void SetQuitWhenDone(bool quit) override { quitWhenDone = quit; }

  void StartFromMainMenu();
  void LoadNext();
  void Finish();
  // Whether the scene asked for last is the one shown, with its file and its entities; a
  // "FAILED" line when it is not.
  void CheckLastLoaded();

  bool quitWhenDone = true;
  State state = kStarting;
  uint64_t startTime = 0;
  int32_t wait = 0;
  std::vector<EngineString> runningOrder;
  size_t position = 0;  // the next scene to ask for
  // The scene asked for last, until it has been checked.
  EngineString requested;
  int failures = 0;
};
