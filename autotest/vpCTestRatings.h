#pragma once
// The ratings test: the play test with waits of 2000-2999 ms, slow enough for a person to
// watch each level and rate it.
#include "autotest/vpCTestPlayLevels.h"

class vpCTestRatings : public vpCTestPlayLevels {
 public:
  vpCTestRatings() = default;
  ~vpCTestRatings() override = default;

  static const char* StaticClassName() { return "vpCTestRatings"; }
  static uint32_t StaticTypeID();

  void SetRandomWait() override;
};
