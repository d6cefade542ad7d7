/*
 * Adds a strike line to the counted caption: each find lowers the count and rewrites the text, and
 * the last one recolours the caption and lays the line over it.
 */
#include "play/vpCStrikeOutShoppingListEntry.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "entity/EntityNames.h"
#include "entity/vpCHOGEntity.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpISprite.h"
#include "play/vpCShoppingList.h"

vpIShoppingListEntry* vpCStrikeOutShoppingListEntry::SStrikeOutCreate::operator()(vpCHOGEntity* entity) {
  return new vpCStrikeOutShoppingListEntry(GetEntityDisplayName(entity));
}

// A line size of 25 with 2 characters gives 12 * 3 = 36, since the halving drops the fraction.
int StrikeLineWidth(int lineSize, int characters) { return (lineSize / 2) * std::max(3, characters); }

bool vpCStrikeOutShoppingListEntry::Found() {
  // An entry already at zero stops here, so no second strike line is created.
  if (!CountDown()) return false;
  if (!window) return false;
  if (count != 0) {
    UpdateText();
    return false;
  }
  AddStrikeLine();
  if (owner) ShowColour(owner->collectedColour);
  if (strikeLine && strikeLine->image)
    strikeLine->image->SetWidth(StrikeLineWidth(window->lineSize, window->GetText().Length()));
  return true;
}

void vpCStrikeOutShoppingListEntry::Hide() {
  // The line is closed before the base class lets go of the text box.
  if (strikeLine && vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(strikeLine, false);
  strikeLine = nullptr;
  vpCTextShoppingListEntry::Hide();
}

void vpCStrikeOutShoppingListEntry::AddStrikeLine() {
  if (!window) return;
  strikeLine =
      vpCWindowManager::CreatePanel(window, "strikeOut", "gui/graphics/misc/strikethrough.png", vpPoint(0, 0),
                                    false, false, false, window->topScreen, window->stereoDepth);
}
