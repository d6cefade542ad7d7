#include "play/vpCColourUpTransition.h"

#include "platform/vpCColourPF.h"
#include "play/vpCSilhouetteShoppingListEntry.h"

vpCColourUpTransition::vpCColourUpTransition(vpIShoppingListEntry* entry_, vpIShoppingListEntry* replacement_)
    : replacement(replacement_), entry(entry_), colour(MakeColour(0.0f, 0.0f, 0.0f, 1.0f)) {}

// A replacement not handed over yet (the list was cleared first) goes with the transition.
vpCColourUpTransition::~vpCColourUpTransition() {
  delete replacement;
  colour.reset();
}

bool vpCColourUpTransition::Update(int32_t ms) {
  auto* silhouette = dynamic_cast<vpCSilhouetteShoppingListEntry*>(entry);
  if (!silhouette) return false;
  const float red = colour->GetRed();
  float value = red;
  if (red < 1.0f) {
    const float frames = static_cast<float>(double(ms) / double(16.666666f));
    value = static_cast<float>(red + frames * stepPerFrame);
    if (value > 1.0f) value = 1.0f;
    colour->SetRed(value);
    colour->SetGreen(value);
    colour->SetBlue(value);
    ApplyEntryColour(silhouette, colour);
  }
  if (value != 1.0f) return false;
  // The update that reaches full colour already counts towards the hold.
  heldMs += ms;
  if (heldMs < 1000) return false;
  HandOver(entry, replacement);
  return true;
}
