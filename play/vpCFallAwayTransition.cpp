#include "play/vpCFallAwayTransition.h"

#include <cmath>

#include "core/vpRandom.h"
#include "play/vpIShoppingListEntry.h"

namespace {

// Truncated toward zero, and held inside the integers on a long stall's huge step.
int32_t ToPosition(float v) {
  if (!(v > -2.0e9f)) return v != v ? 0 : -2000000000;
  if (v > 2.0e9f) return 2000000000;
  return static_cast<int32_t>(v);
}

}  // namespace

vpCFallAwayTransition::vpCFallAwayTransition(vpIShoppingListEntry* entry_, vpIShoppingListEntry* replacement_)
    : replacement(replacement_), entry(entry_) {
  entry->SetLayer(1);
  start = entry->GetPosition();
  x = float(start.x);
  y = float(start.y);
  endY = float(start.y) + 120.0f;
  bool towardsSmallerX = start.x > 0;
  if (start.x == 0) towardsSmallerX = (RandomWord() & 1u) != 0;
  const float magnitude = float(RandomWord() % 20u + 10u) / 10.0f;
  vx = towardsSmallerX ? -magnitude : magnitude;
  spin = (RandomWord() & 1u) ? -0.02f : 0.02f;
}

// A replacement not handed over yet (the list was cleared first) goes with the transition.
vpCFallAwayTransition::~vpCFallAwayTransition() { delete replacement; }

bool vpCFallAwayTransition::Update(int32_t ms) {
  const float frames = static_cast<float>(double(ms) / double(16.6666f));
  x = x + vx * frames;
  y = y + vy * frames;
  angle = angle + spin * frames;
  if (y < endY) {
    // The entry turns as it falls; gravity comes after the move, so the first step rises.
    entry->SetPosition(vpPoint(ToPosition(x), ToPosition(y)));
    entry->SetRotation(angle);
    vy = static_cast<float>(vy + frames * double(0.4f));
    return false;
  }
  entry->SetPosition(start);
  entry->SetRotation(0.0f);
  entry->SetLayer(0);
  HandOver(entry, replacement);
  return true;
}
