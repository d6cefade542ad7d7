/*
 * Keeps the entities of one kind and drives their icon and their counter. The counter windows are
 * looked up afresh by number, the view position plus 1, because scrolling moves a slot to other
 * positions. Show sets that number before it finds and fills the windows, and Hide works with the
 * number of the last Show. Both act on the sprite of the front entity, so they do nothing once
 * every item in the slot is used up.
 */
#include "play/vpCInventoryBarSlot.h"

#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCHOGGUI.h"

namespace {

vpCInventoryComponent* ItemOf(const vpIEntity* entity) {
  vpCInventoryComponent* item = nullptr;
  return GetComponent(entity, item) ? item : nullptr;
}

vpCSpriteComponent* SpriteOf(const vpIEntity* entity) {
  vpCSpriteComponent* sprite = nullptr;
  return GetComponent(entity, sprite) ? sprite : nullptr;
}

void ShowWindow(vpCWindow* window, bool visible) {
  if (window && window->GetSprite()) window->GetSprite()->SetVisible(visible);
}

// Gives the window its draw layer and sort value; its parent re-sorts.
void SetWindowLayer(vpCWindow* window, int layer) {
  if (!window) return;
  if (window->GetSprite()) window->GetSprite()->SetLayer(layer);
  window->layer = layer;
  if (window->parent) window->parent->SortChildren();
}

}  // namespace

vpCInventoryBarSlot::vpCInventoryBarSlot(vpIEntity* entity, vpCHOGGUI* owner) : display(owner) {
  entities.push_back(entity);
  SetIcon(entity);
}

void vpCInventoryBarSlot::SetIcon(vpIEntity* entity) {
  vpCSpriteComponent* sprite = SpriteOf(entity);
  vpCInventoryComponent* item = ItemOf(entity);
  // The icon path comes from the inventory part and is drawn by the sprite, so an entity lacking
  // either gets no icon.
  if (!sprite || !item) return;
  sprite->SetImage(item->GetIconPath(), true);
  vpCWindow* hud =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("HOGGUI") : nullptr;
  if (auto* hogGui = dynamic_cast<vpCHOGGUI*>(hud)) hogGui->AttachToHUD(sprite);
}

void vpCInventoryBarSlot::Add(vpIEntity* entity) {
  // The entity gets its icon even when it is not kept below, as with a further piece of an item in
  // pieces.
  SetIcon(entity);
  const vpCInventoryComponent* first = entities.empty() ? nullptr : ItemOf(entities.front());
  // The first entity of an item in pieces stands for the whole item.
  if (!(first && first->requiredCount > 0)) entities.push_back(entity);
  UpdateCountDisplay();
}

vpIEntity* vpCInventoryBarSlot::GetFrontEntity() const {
  for (vpIEntity* entity : entities) {
    const vpCInventoryComponent* item = ItemOf(entity);
    // An entity without an inventory part has no used mark and counts as still available.
    if (!item || !item->used) return entity;
  }
  return nullptr;
}

bool vpCInventoryBarSlot::RemoveSpent() {
  // A lone entity stays in place, used or not. The false result tells vpCInventoryBar::Remove to
  // drop the whole slot instead.
  if (entities.size() <= 1) return false;
  for (auto it = entities.begin(); it != entities.end(); ++it) {
    const vpCInventoryComponent* item = ItemOf(*it);
    if (item && item->used) {
      // The erase makes the iterator invalid, so the walk ends here and one call takes out one
      // entity at the most.
      entities.erase(it);
      break;
    }
  }
  UpdateCountDisplay();
  return true;
}

void vpCInventoryBarSlot::FindCountWindows() {
  vpCWindow* hud =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("HOGGUI") : nullptr;
  // Number 2 looks for "invCount2" and "invCount2Panel". Without the display both pointers become
  // null, so windows found earlier are not used again.
  countText =
      hud ? dynamic_cast<vpCTextBox*>(hud->FindChildByName(EngineString::Format("invCount%d", number)))
          : nullptr;
  countPanel = hud ? hud->FindChildByName(EngineString::Format("invCount%dPanel", number)) : nullptr;
  SetWindowLayer(countPanel, 3);
  SetWindowLayer(countText, 4);
}

void vpCInventoryBarSlot::UpdateCountDisplay() {
  // Cleared first, so that the early return below and a missing text window both leave the counter
  // off.
  countShown = false;
  EngineString text;
  const vpCInventoryComponent* first = entities.empty() ? nullptr : ItemOf(entities.front());
  // Copies go before pieces: three entities give "3", a single one with 2 of 5 pieces gives "2/5",
  // and a single plain item has no counter.
  if (entities.size() > 1)
    text = EngineString::Format("%d", static_cast<int>(entities.size()));
  else if (first && first->requiredCount > 0)
    text = EngineString::Format("%d/%d", first->heldCount, first->requiredCount);
  else
    return;
  FindCountWindows();
  if (countText) {
    countText->SetText(text);
    countShown = true;
  }
}

void vpCInventoryBarSlot::Show(int32_t k) {
  vpCSpriteComponent* sprite = SpriteOf(GetFrontEntity());
  if (!sprite) return;
  // Set before the lookup, which builds the window names from it, so position 0 uses "invCount1".
  number = k + 1;
  sprite->SetVisible(true);
  // UpdateCountDisplay returns before its own lookup when there is nothing to count. The windows
  // of this position are needed even then, to hide what another slot left in them.
  FindCountWindows();
  UpdateCountDisplay();
  ShowWindow(countPanel, countShown);
  ShowWindow(countText, countShown);
}

void vpCInventoryBarSlot::Hide() {
  vpCSpriteComponent* sprite = SpriteOf(GetFrontEntity());
  if (!sprite) return;
  sprite->SetVisible(false);
  // The number is still that of the last Show, so this hides the counter of that position even if
  // another slot has taken it since.
  FindCountWindows();
  ShowWindow(countText, false);
  ShowWindow(countPanel, false);
}
