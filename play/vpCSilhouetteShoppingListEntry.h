#pragma once
// The entry that shows its item's own picture in black, fitted into its slot; once the
// item is found a colour-up transition brings the picture's colour back.
#include <cstdint>
#include <memory>

#include "play/vpIShoppingListEntry.h"

class vpISprite;
class vpIColour;

class vpCSilhouetteShoppingListEntry : public vpIShoppingListEntry {
 public:
  int32_t slotWidth = 0;
  int32_t slotHeight = 0;
  std::shared_ptr<vpISprite> sprite;
};

// The silhouette's picture takes the colour.
void ApplyEntryColour(vpCSilhouetteShoppingListEntry* entry, std::shared_ptr<vpIColour> colour);
