/*
 * Keeps one slot per kind in the order of adding and shows a run of them, starting at
 * firstVisible, at the display's slot positions. Add and Remove find a slot by the entity's name,
 * and Refresh hides the slots out of view and places the others. Slots and positions can change in
 * number between calls, so Refresh and UpdateScrollButtons clamp firstVisible before they use it.
 * The constructor reads that value from the player's data and the destructor writes it back.
 */
#include "play/vpCInventoryBar.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCButton.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCHOGGUI.h"

namespace {

vpCDataMap* PlayerData() {
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  return player ? player->GetDataMap() : nullptr;
}

// The button starts out hidden until UpdateScrollButtons finds something to scroll to. The result
// is null when the window is missing or is no button, which ShowButton accepts.
vpCButton* FindScrollButton(const char* name) {
  vpCWindow* window = vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName(name) : nullptr;
  auto* button = dynamic_cast<vpCButton*>(window);
  if (button && button->GetSprite()) button->GetSprite()->SetVisible(false);
  return button;
}

void ShowButton(vpCButton* button, bool visible) {
  if (button && button->GetSprite()) button->GetSprite()->SetVisible(visible);
}

}  // namespace

vpCInventoryBar::vpCInventoryBar(vpCHOGGUI* owner) : display(owner) {
  scrollRightButton = FindScrollButton("HOGGUIInvScrollRight");
  scrollLeftButton = FindScrollButton("HOGGUIInvScrollLeft");
  // The saved value is taken as it is, because there are no slots yet to clamp it against.
  if (const vpCDataMap* data = PlayerData()) firstVisible = data->GetInt("firstInventorySlot");
}

vpCInventoryBar::~vpCInventoryBar() {
  if (vpCDataMap* data = PlayerData()) data->SetInt("firstInventorySlot", firstVisible);
}

int32_t vpCInventoryBar::PositionCount() const {
  return display ? static_cast<int32_t>(display->inventorySlotPositions.size()) : 0;
}

void vpCInventoryBar::ClampFirstVisible() {
  // A position kept from an earlier scene may lie past the slots there are now.
  const int32_t last = std::max<int32_t>(0, static_cast<int32_t>(slots.size()) - PositionCount());
  // With 8 slots and 5 positions last is 3, so a kept 6 becomes 3. With 4 slots the difference of
  // -1 was raised to 0, as clamp needs an upper bound that is not below the lower one.
  firstVisible = std::clamp(firstVisible, 0, last);
}

// Comparing the first entity is enough, since Add puts further entities only into the slot found
// here by the same name.
vpCInventoryBarSlot* vpCInventoryBar::FindSlotByName(vpIEntity* entity) {
  const EngineString& name = GetEntityName(entity);
  for (const auto& slot : slots)
    if (!slot->entities.empty() && EntityNameEquals(slot->entities.front(), name)) return slot.get();
  return nullptr;
}

void vpCInventoryBar::Add(vpIEntity* entity) {
  if (vpCInventoryBarSlot* slot = FindSlotByName(entity)) {
    slot->Add(entity);
    Refresh();
    vpCSpriteComponent* sprite = nullptr;
    // The slot keeps showing its front entity.
    if (GetComponent(entity, sprite) && sprite && slot->GetFrontEntity() != entity) sprite->SetVisible(false);
    return;
  }
  // The new slot has its icon but no place on the bar until the next Refresh.
  slots.push_back(std::make_unique<vpCInventoryBarSlot>(entity, display));
  vpCInventoryComponent* item = nullptr;
  if (GetComponent(entity, item) && item && item->requiredCount > 0 && item->requiredCount != item->heldCount)
    slots.back()->UpdateCountDisplay();
}

void vpCInventoryBar::Remove(vpIEntity* entity) {
  vpCSpriteComponent* sprite = nullptr;
  if (GetComponent(entity, sprite) && sprite) sprite->SetVisible(false);
  vpCInventoryBarSlot* slot = FindSlotByName(entity);
  if (!slot) return;
  // From a slot with several entities only one marked as used is taken out, so the mark must be
  // set before this call. The slot then stays, and Refresh shows its next front entity.
  if (slot->RemoveSpent()) {
    Refresh();
    return;
  }
  // The counter windows belong to the view position and outlive the slot, so they are hidden while
  // the slot still exists.
  slot->Hide();
  slots.erase(
      std::find_if(slots.begin(), slots.end(), [slot](const auto& each) { return each.get() == slot; }));
  if (static_cast<int32_t>(slots.size()) <= PositionCount()) firstVisible = 0;
  UpdateScrollButtons();
  Refresh();
}

void vpCInventoryBar::Refresh() {
  ClampFirstVisible();
  const int32_t n = PositionCount();
  // Slots out of view first, so none hides the counter of a position that is shown again.
  for (size_t i = 0; i < slots.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    if (index < firstVisible || index >= firstVisible + n) slots[i]->Hide();
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    if (index < firstVisible || index >= firstVisible + n) continue;
    if (vpIEntity* front = slots[i]->GetFrontEntity()) {
      // With firstVisible at 2 and 5 positions, slots 2 to 6 go to positions 0 to 4.
      PlaceAtSlot(front, index - firstVisible);
      slots[i]->Show(index - firstVisible);
    }
  }
}

void vpCInventoryBar::UpdateScrollButtons() {
  ClampFirstVisible();
  const int32_t count = static_cast<int32_t>(slots.size());
  const bool more = PositionCount() < count;
  // With 7 slots, 5 positions and firstVisible at 1 both buttons show, as 1 > 0 and 7 > 6. At 2
  // the right one goes, since 7 > 7 fails.
  ShowButton(scrollLeftButton, shown && more && firstVisible > 0);
  ShowButton(scrollRightButton, shown && more && count > firstVisible + PositionCount());
}

void vpCInventoryBar::ReturnToSlot(vpIEntity* entity) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]->entities.empty() || slots[i]->entities.front() != entity) continue;
    const int32_t index = static_cast<int32_t>(i);
    // A slot out of view has no position to go back to, so the sprite is left where it is.
    if (index < firstVisible || index >= firstVisible + PositionCount()) return;
    if (vpIEntity* front = slots[i]->GetFrontEntity()) PlaceAtSlot(front, index - firstVisible);
    return;
  }
}

void vpCInventoryBar::RemoveAll() {
  // The counters would stay on the screen if the slots went first. The scroll position is left
  // alone here, for a bar that is filled again.
  for (const auto& slot : slots) slot->Hide();
  slots.clear();
}

void vpCInventoryBar::PlaceAtSlot(vpIEntity* entity, int32_t k) {
  vpCSpriteComponent* sprite = nullptr;
  if (!display || k < 0 || k >= PositionCount() || !GetComponent(entity, sprite) || !sprite) return;
  const vpPoint at = display->GetInventorySlotPosition(static_cast<size_t>(k));
  sprite->SetScenePosition(at);
  sprite->SetPosition(at);
}

void vpCInventoryBar::Scroll(int32_t by) {
  // The sum may leave the valid range. UpdateScrollButtons clamps it before anything is drawn, so
  // scrolling past either end has no effect.
  firstVisible += by;
  UpdateScrollButtons();
  Refresh();
}
