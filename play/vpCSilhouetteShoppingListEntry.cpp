/*
 * Shows an item to find as its own picture, tinted black, inside a slot of the list. The creator
 * copies the item's sprite, AttachToSlot hangs that copy under the slot window and records the
 * slot's size, and FitToSlot scales the picture from that record. CopyFrom later puts another
 * entry's picture in the same place. Without a sprite the drawing calls do nothing and the
 * positions read as (0, 0).
 */
#include "play/vpCSilhouetteShoppingListEntry.h"

#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCWindow.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCShoppingList.h"

vpIShoppingListEntry* vpCSilhouetteShoppingListEntry::SSilhoutteCreate::operator()(vpCHOGEntity* entity) {
  auto* entry = new vpCSilhouetteShoppingListEntry(GetEntityDisplayName(entity));
  std::shared_ptr<vpCSpritePF> copy = MakeSprite();
  vpCSpriteComponent* picture = nullptr;
  // An item without a usable picture still gets a 2 by 2 blank, so the entry has a sprite to
  // attach and scale.
  if (GetComponent(entity, picture) && picture && picture->GetSprite())
    copy->CopyFrom(picture->GetSprite());
  else
    copy->CreateBlank(2, 2, 0);
  copy->SetColour(MakeColour(0.0f, 0.0f, 0.0f, 1.0f));
  entry->sprite = copy;
  return entry;
}

void vpCSilhouetteShoppingListEntry::AttachToSlot(int index, vpCShoppingList* list) {
  vpCWindow* slot = list ? list->GetSlotWindow(index) : nullptr;
  if (!slot || !sprite) return;
  // The size is kept because CopyFrom fits a new picture later, when no slot window is at hand.
  slotWidth = slot->width;
  slotHeight = slot->height;
  if (slot->GetSprite()->IsOnTopScreen()) {
    sprite->MoveToTopScreen();
    sprite->SetStereoDepth(slot->GetSprite()->GetStereoDepth());
  }
  slot->GetSprite()->AddChild(sprite);
  SetPosition(vpPoint(0, 0));
  FitToSlot();
}

void vpCSilhouetteShoppingListEntry::Bind(vpCWindow* slot, int) {
  if (!sprite || !slot) return;
  sprite->SetVisible(true);
  sprite->SetPosition(slot->GetPosition());
}

// A slot of 60 by 40 and a picture of 120 by 40 give ratios 0.5 and 1.0; the scale becomes 0.5 and
// the picture shows as 60 by 20. An empty picture is left unscaled, which avoids a division by
// zero.
void vpCSilhouetteShoppingListEntry::FitToSlot() {
  if (!sprite) return;
  const unsigned w = sprite->GetWidth(), h = sprite->GetHeight();
  if (w == 0 || h == 0) return;
  const float sx = float(slotWidth) / float(w), sy = float(slotHeight) / float(h);
  sprite->SetScale(sx < sy ? sx : sy);
}

void vpCSilhouetteShoppingListEntry::Hide() {
  if (sprite) sprite->SetVisible(false);
}

void vpCSilhouetteShoppingListEntry::SetPosition(const vpPoint& position) {
  if (!sprite) return;
  sprite->SetVisible(true);
  sprite->SetPosition(position);
}

vpPoint vpCSilhouetteShoppingListEntry::GetPosition() {
  return sprite ? sprite->GetPosition() : vpPoint(0, 0);
}

vpPoint vpCSilhouetteShoppingListEntry::GetScreenPosition() {
  return sprite ? sprite->GetScreenPosition() : vpPoint(0, 0);
}

void vpCSilhouetteShoppingListEntry::SetRotation(float radians) {
  if (sprite) sprite->SetRotation(radians);
}

void vpCSilhouetteShoppingListEntry::SetLayer(int layer) {
  if (sprite) sprite->SetLayer(layer);
}

void vpCSilhouetteShoppingListEntry::CopyFrom(vpIShoppingListEntry* other) {
  auto* next = dynamic_cast<vpCSilhouetteShoppingListEntry*>(other);
  if (!next || !next->sprite) return;
  name = next->name;
  done = next->done;
  // Position, screen and parent are read from the old sprite, so this must come before sprite is
  // replaced below.
  const vpPoint at = sprite ? sprite->GetPosition() : vpPoint(0, 0);
  if (sprite && sprite->IsOnTopScreen()) {
    next->sprite->MoveToTopScreen();
    next->sprite->SetStereoDepth(sprite->GetStereoDepth());
  }
  if (sprite && sprite->parent) {
    vpISpriteBase* holder = sprite->parent;
    holder->AddChild(next->sprite);
    vpISpriteBase::RemoveChild(holder, sprite);
  }
  sprite = next->sprite;
  sprite->SetVisible(true);
  sprite->SetPosition(at);
  FitToSlot();
}

void ApplyEntryColour(vpCSilhouetteShoppingListEntry* entry, std::shared_ptr<vpIColour> colour) {
  if (entry && entry->sprite) entry->sprite->SetColour(std::move(colour));
}
