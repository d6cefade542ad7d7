#pragma once
// An entry that jumps off its place, drifts sideways while it turns, and falls until it is
// 120 units below where it started; then it goes back to its place unturned and takes over
// the waiting replacement (which is deleted) or, without one, is hidden.
#include <cstdint>

#include "core/vpPoint.h"
#include "play/vpITransition.h"

class vpIShoppingListEntry;

class vpCFallAwayTransition : public vpITransition {
 public:
  // Lifts the entry to layer 1 and draws its drift and turn from the shared random
  // generator (one draw more for an entry at x = 0, for the drift's side).
  vpCFallAwayTransition(vpIShoppingListEntry* entry, vpIShoppingListEntry* replacement);
  ~vpCFallAwayTransition() override;
  bool Update(int32_t ms) override;

  vpIShoppingListEntry* replacement;
  vpIShoppingListEntry* entry;
  vpPoint start;
  float x = 0.0f;
  float y = 0.0f;
  float vx = 0.0f;
  float vy = -4.0f;
  float endY = 0.0f;
  float angle = 0.0f;
  float spin = 0.0f;
};
