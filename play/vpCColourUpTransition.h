#pragma once
// A silhouette entry coloured up from black to its full colour (0.02 a frame of
// 16.666666 ms), held for a second; then the entry takes over the waiting replacement
// (which is deleted) or, without one, is hidden.
#include <cstdint>
#include <memory>

#include "play/vpITransition.h"

class vpIColour;
class vpIShoppingListEntry;

class vpCColourUpTransition : public vpITransition {
 public:
  // The replacement may be null; it is the transition's until the end hands it over.
  vpCColourUpTransition(vpIShoppingListEntry* entry, vpIShoppingListEntry* replacement);
  ~vpCColourUpTransition() override;
  // Does nothing (and never finishes) for an entry that is not a silhouette.
  bool Update(int32_t ms) override;

  vpIShoppingListEntry* replacement;
  vpIShoppingListEntry* entry;
  std::shared_ptr<vpIColour> colour;
  float stepPerFrame = 0.02f;
  int32_t heldMs = 0;
};
