#include "play/vpCSilhouetteShoppingListEntry.h"

#include "platform/vpISprite.h"

void ApplyEntryColour(vpCSilhouetteShoppingListEntry* entry, std::shared_ptr<vpIColour> colour) {
  if (entry && entry->sprite) entry->sprite->SetColour(std::move(colour));
}
