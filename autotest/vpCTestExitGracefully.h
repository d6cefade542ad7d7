#pragma once
// The exit-gracefully test: asks the program to quit as soon as the main menu shows, so a
// run checks that the game starts and ends cleanly. It never reports itself finished.
#include <cstdint>

#include "core/vpITestLogic.h"

class vpCTestExitGracefully : public vpITestLogic {
 public:
  static const char* StaticClassName() { return "vpCTestExitGracefully"; }
  static uint32_t StaticTypeID();

  void Update(int elapsedMs) override;
  bool IsFinished() override { return false; }
};
