/*
 * Ties a caption to a numbered slot and, where the slot has a panel, makes the panel the thing
 * that moves. AttachToSlot binds the text window and the panel separately, and the hide, position,
 * rotation and layer methods then act on the panel if there is one, else on the caption window,
 * else on nothing. Found works with or without a slot, so the list can count down an entry that is
 * still queued.
 */
#include "play/vpCDeferredShoppingListEntry.h"

#include "entity/EntityNames.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHiddenComponent.h"
#include "entity/vpCTaskComponent.h"
#include "gui/vpCTextBox.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCShoppingList.h"

int ListEntryStateOf(const vpCHOGEntity* entity) {
  if (!entity) return 0;
  if (entity->GetComponent(vpCHiddenComponent::StaticTypeID())) return 1;
  if (entity->GetComponent(vpCTaskComponent::StaticTypeID())) return 2;
  return 0;
}

// The caller owns the new entry and has to set its owner, as the list's CreateEntry does; without
// an owner, Found skips the colour change.
vpIShoppingListEntry* vpCDeferredShoppingListEntry::SDeferredCreate::operator()(vpCHOGEntity* entity) {
  return new vpCDeferredShoppingListEntry(GetEntityDisplayName(entity), ListEntryStateOf(entity));
}

void vpCDeferredShoppingListEntry::AttachToSlot(int index, vpCShoppingList* list) {
  if (!list) return;
  if (TakeSlot(list->GetSlotWindow(index))) {
    UpdateText();
    window->GetSprite()->SetVisible(true);
    ApplyStateColour(state);
  }
  // Looked up even when no slot window was taken. With the prefix "Item" and index 2 the name is
  // "Item2panel".
  slotPanel =
      list->owner
          ? list->owner->FindChildByName(EngineString::Format("%s%dpanel", list->slotPrefix.c_str(), index))
          : nullptr;
  if (slotPanel) slotPanel->GetSprite()->SetVisible(true);
}

void vpCDeferredShoppingListEntry::Hide() {
  if (slotPanel)
    slotPanel->GetSprite()->SetVisible(false);
  else if (window)
    window->GetSprite()->SetVisible(false);
}

void vpCDeferredShoppingListEntry::SetPosition(const vpPoint& position) {
  if (slotPanel)
    slotPanel->SetPosition(position);
  else if (window)
    window->SetPosition(position);
}

// Reads from the same window SetPosition moves, so a position read here can be written back
// without a jump.
vpPoint vpCDeferredShoppingListEntry::GetPosition() {
  if (slotPanel) return slotPanel->GetPosition();
  return window ? window->GetPosition() : vpPoint(0, 0);
}

void vpCDeferredShoppingListEntry::SetRotation(float radians) {
  if (slotPanel)
    slotPanel->GetSprite()->SetRotation(radians);
  else if (window)
    window->GetSprite()->SetRotation(radians);
}

void vpCDeferredShoppingListEntry::SetLayer(int layer) {
  if (slotPanel)
    slotPanel->SetLayer(layer);
  else if (window)
    window->SetLayer(layer);
}

void vpCDeferredShoppingListEntry::CopyFrom(vpIShoppingListEntry* other) {
  vpCTextShoppingListEntry::CopyFrom(other);
  // Colours by the other entry's state, so after the copy the colour shown can differ from what
  // this entry's own state would give.
  if (other) ApplyStateColour(other->GetState());
}

bool vpCDeferredShoppingListEntry::Found() {
  if (!CountDown()) return false;
  // Copies remain, so the caption is rewritten and the item stays unfound: with a count of 3, the
  // first two calls end here.
  if (count != 0) {
    UpdateText();
    return false;
  }
  if (window && owner) ShowColour(owner->collectedColour);
  return true;
}
