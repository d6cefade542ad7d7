/*
 * Builds and runs the in-scene display from the child windows of its layout. BindControls finds
 * the windows by name, counts the item slots, makes the lists and the inventory bar, and hands the
 * buttons their actions. During play, entities are put on a list, and a found one starts a flight
 * that stays in collectionFlights until its update reports the end. Bonus items are routed to the
 * lost-and-found list if the layout has one, otherwise to the main list. The hint button's charge
 * is kept in the player's data map between displays.
 */
#include "play/vpCHOGGUI.h"

#include <utility>

#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCBonusComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpISceneComponent.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCCollectedEntity.h"
#include "play/vpCDeferredShoppingList.h"
#include "play/vpCDeferredShoppingListEntry.h"
#include "play/vpCEntityManager.h"
#include "play/vpCInventoryBar.h"
#include "play/vpCShoppingList.h"
#include "play/vpCSilhouetteShoppingListEntry.h"
#include "play/vpCStrikeOutShoppingListEntry.h"

namespace {

// Null while there is no profile manager or no player settings, so callers test the result before
// use.
vpCDataMap* PlayerData() {
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  return player ? player->GetDataMap() : nullptr;
}

bool HasBonus(const vpCHOGEntity* entity) {
  return entity && entity->GetComponent(vpCBonusComponent::StaticTypeID());
}

vpCCollectionListComponent* ListPart(const vpCHOGEntity* entity) {
  vpCCollectionListComponent* part = nullptr;
  return GetComponent(entity, part) ? part : nullptr;
}

// A hot entity whose animation has played out.
bool IsIdleHotEntity(const vpCHOGEntity* entity) {
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (!entity || !entity->GetComponent(vpCHotComponent::StaticTypeID())) return false;
  if (!GetComponent(entity, animation) || !animation) return false;
  // A part that has no animation object counts as played out too; only one still running makes the
  // entity not idle.
  return !(animation->GetAnimation() && !animation->GetAnimation()->IsDone());
}

}  // namespace

// ---- Actions ----

void vpCHOGGUI::fncOptionsAction::operator()() {
  if (vpNGlobals::windowManager)
    vpNGlobals::windowManager->LoadLayout(vpCResourceFileName("gui/layouts/game/pauseMenu.txt").GetPath(),
                                          true, vpNGlobals::rootWindow);
}

void vpCHOGGUI::fncHintAction::operator()() {
  if (vpNGlobals::entityManager) vpNGlobals::entityManager->UseHint();
}

void vpCHOGGUI::fncJournalAction::operator()() {
  if (vpNGlobals::screens) vpNGlobals::screens->OpenJournal();
}

void vpCHOGGUI::fncMapAction::operator()() {
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene("map");
}

void vpCHOGGUI::fncInventoryScrollAction::operator()() {
  // The bar exists only after BindControls, so a click before that does nothing. Left passes -1
  // and right 1.
  if (m_owner && m_owner->inventoryBar) m_owner->inventoryBar->Scroll(m_by);
}

// ---- Life ----

vpCHOGGUI::vpCHOGGUI() = default;

// The flights were given plain pointers to the lists, so they go first. The hint charge is saved
// here because the button is looked up among the child windows, which needs the display still
// intact.
vpCHOGGUI::~vpCHOGGUI() {
  collectionFlights.clear();
  SaveHintCharge();
  inventorySlotPositions.clear();
  lostAndFoundList.reset();
  mainList.reset();
}

// The slot count has to come first: it sets the shared list length as a default, which
// CreateMainList may then replace.
void vpCHOGGUI::BindControls() {
  CountItemSlots();
  ReadInventorySlotPositions();
  CreateMainList();
  CreateLostAndFoundList();
  inventoryBar = std::make_unique<vpCInventoryBar>(this);
  BindButtons();
}

// Slots are numbered from 1 and the count ends at the first gap: with "item1", "item2" and "item4"
// the result is 2.
int vpCHOGGUI::CountSlots(const EngineString& prefix) {
  int count = 0;
  while (FindChildByName(EngineString::Format("%s%d", prefix.c_str(), count + 1))) ++count;
  return count;
}

void vpCHOGGUI::CountItemSlots() {
  vpNGlobals::shoppingListLength = static_cast<uint32_t>(CountSlots("item"));
}

void vpCHOGGUI::ReadInventorySlotPositions() {
  inventorySlotPositions.clear();
  for (int i = 1;; ++i) {
    // Marker "inv1" becomes index 0, and the first missing number ends the list.
    vpCWindow* marker = FindChildByName(EngineString::Format("inv%d", i));
    if (!marker) break;
    inventorySlotPositions.push_back(marker->GetPosition());
    // The markers only give positions; they go at once (flagged while the manager is busy).
    if (vpNGlobals::windowManager) vpNGlobals::windowManager->CloseWindow(marker, false);
  }
}

void vpCHOGGUI::CreateMainList() {
  if (vpCWindow* listSize = FindChildByName("listSize")) {
    if (vpNGlobals::itemCountOverride > 0) {
      vpNGlobals::shoppingListLength = vpNGlobals::itemCountOverride;
      // The override serves one list only; cleared here, it leaves the next layout to its own
      // text.
      vpNGlobals::itemCountOverride = 0;
    } else if (auto* box = dynamic_cast<vpCTextBox*>(listSize)) {
      const EngineString text = box->GetText();
      // With the text "#####" the length stays at the slot count set by CountItemSlots.
      if (text != "#####") vpNGlobals::shoppingListLength = text.ToULong();
    }
    // The windows are counted again because the shared length may now differ from them: with 12
    // slot windows and the text "20", the length is 20 but the list is given 12 slots.
    mainList = std::make_unique<vpCDeferredShoppingList>(
        this, "item", new vpCDeferredShoppingListEntry::SDeferredCreate(),
        static_cast<uint32_t>(CountSlots("item")), "listSize");
    return;
  }
  mainList =
      std::make_unique<vpCShoppingList>(this, "item", new vpCStrikeOutShoppingListEntry::SStrikeOutCreate());
}

void vpCHOGGUI::CreateLostAndFoundList() {
  // Without the first slot window the list stays null, which ListFor and StartCollection test
  // before using it.
  if (!FindChildByName("lostAndFound1")) return;
  lostAndFoundList = std::make_unique<vpCDeferredShoppingList>(
      this, "lostAndFound", new vpCSilhouetteShoppingListEntry::SSilhoutteCreate(),
      static_cast<uint32_t>(CountSlots("lostAndFound")), "");
}

// The buttons receive the addresses of members of this display, so the actions live exactly as
// long as the display does. A layout may leave out any of these buttons.
void vpCHOGGUI::BindButtons() {
  if (vpCWindow* hint = FindChildByName("GUIHintButton")) {
    hint->SetAction(&hintAction);
    RestoreHintCharge();
  }
  if (vpCWindow* options = FindChildByName("HOGGUIOptionsButton")) options->SetAction(&optionsAction);
  if (vpCWindow* journal = FindChildByName("HOGGUIJournalButton")) journal->SetAction(&journalAction);
  if (vpCWindow* map = FindChildByName("HOGGUIMapButton")) map->SetAction(&mapAction);
  // The scroll buttons of this display, drawn above the bar's icons beside them: layer 1 for
  // the sprite and the draw order, and their parent sorted again.
  const std::pair<const char*, fncButtonAction*> scrolls[] = {{"HOGGUIInvScrollLeft", &scrollLeftAction},
                                                              {"HOGGUIInvScrollRight", &scrollRightAction}};
  for (const auto& [scrollName, scrollAction] : scrolls) {
    vpCWindow* scroll = FindChildByName(scrollName);
    if (!scroll) continue;
    scroll->SetAction(scrollAction);
    scroll->SetLayer(1);
  }
}

void vpCHOGGUI::RestoreHintCharge() {
  auto* button = dynamic_cast<vpCDelayedTextButton*>(FindChildByName("GUIHintButton"));
  vpCDataMap* data = PlayerData();
  if (!button || !data) return;
  // The saved value is forced into 0 to delay. With a delay of 60000, a saved -1 gives 60000,
  // 70000 is cut to 60000, and -5 becomes 0.
  const int saved = data->GetInt("hintTime");
  button->charge = saved == -1 ? button->delay : saved;
  if (button->charge > button->delay) button->charge = button->delay;
  if (button->charge < 0) button->charge = 0;
  button->Update(0);
}

// Without a button or player data nothing is written, so the value saved earlier stays.
void vpCHOGGUI::SaveHintCharge() {
  auto* button = dynamic_cast<vpCDelayedTextButton*>(FindChildByName("GUIHintButton"));
  vpCDataMap* data = PlayerData();
  if (!button || !data) return;
  data->SetInt("hintTime", button->charge);
}

// ---- Per frame ----

void vpCHOGGUI::Update(int ms) {
  vpCWindow::Update(ms);
  if (mainList) mainList->Update(ms);
  if (lostAndFoundList) lostAndFoundList->Update(ms);
}

void vpCHOGGUI::Update(vpCGUI*, int ms) {
  // A negative step counts as zero; cast directly, -1 would turn into 4294967295 ms.
  const uint32_t elapsed = ms > 0 ? static_cast<uint32_t>(ms) : 0u;
  for (size_t i = 0; i < collectionFlights.size();) {
    if (collectionFlights[i]->Update(elapsed)) {
      collectionFlights[i]->HideEntity();
      // Erasing destroys the flight, so its entity is hidden first. The next flight moves into
      // place i, hence no increment: when B of A, B, C ends, C is updated next in the same pass.
      collectionFlights.erase(collectionFlights.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// ---- Lists ----

vpCShoppingList* vpCHOGGUI::ListFor(vpCHOGEntity* entity) const {
  // The result is null only when there is no main list to fall back on.
  if (lostAndFoundList && HasBonus(entity)) return lostAndFoundList.get();
  return mainList.get();
}

void vpCHOGGUI::StartCollection(vpCHOGEntity* entity) {
  if (!entity) return;
  vpCShoppingList* target = nullptr;
  if (lostAndFoundList && HasBonus(entity)) {
    target = lostAndFoundList.get();
  } else if (ListPart(entity) || IsIdleHotEntity(entity)) {
    // A hot entity needs no list part to fly to the main list, but its animation must have ended.
    // Anything else gets no flight.
    target = mainList.get();
  } else {
    return;
  }
  collectionFlights.push_back(std::make_unique<vpCCollectedEntity>(target, entity));
  // Bonus trails too: without a parent they would fly undrawn.
  vpCCollectionTrailComponent* trail = nullptr;
  if (GetComponent(entity, trail) && trail && vpNGlobals::rootWindow)
    trail->AttachTo(vpNGlobals::rootWindow->GetSprite());
}

void vpCHOGGUI::AddToShoppingList(vpCHOGEntity* entity) {
  vpCCollectionListComponent* part = ListPart(entity);
  if (!part) return;
  vpCShoppingList* list = ListFor(entity);
  if (!list) return;
  list->AddItem(entity);
  // A plain pointer to a list this display owns, so it must not be used after the display is gone.
  part->shoppingList = list;
}

void vpCHOGGUI::ItemFound(vpCHOGEntity* entity) {
  // The main list test also covers the next line: once that list exists, ListFor cannot return
  // null. The entry is found by display name, not by entity.
  if (!mainList || !ListPart(entity)) return;
  ListFor(entity)->ItemFound(GetEntityDisplayName(entity));
}

bool vpCHOGGUI::IsInShoppingList(vpCHOGEntity* entity) {
  if (!mainList || !ListPart(entity)) return true;
  return ListFor(entity)->Contains(GetEntityDisplayName(entity));
}

// Compares only what follows the last "-" of the short name, or the whole name without one:
// "box-red" matches the tail "red". Items already collected are passed over.
void vpCHOGGUI::NotifyByShortName(vpCHOGEntity* entity, const EngineString& nameTail, bool unlocked) {
  vpCCollectionListComponent* part = ListPart(entity);
  if (!part || part->IsCollected()) return;
  EngineString tail = GetEntityShortName(entity);
  const int dash = tail.Find("-", EngineString::kBackwards);
  if (dash >= 0) tail = tail.SubString(dash + 1);
  if (tail == nameTail) part->NotifyListEntry(unlocked);
}

void vpCHOGGUI::ResetInventoryCounters() {
  vpCWindow* hud =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("HOGGUI") : nullptr;
  if (!hud) return;
  // Counters are numbered from 1 and the first missing one ends the loop; a counter may lack its
  // panel.
  for (int i = 1;; ++i) {
    vpCWindow* count = hud->FindChildByName(EngineString::Format("invCount%d", i));
    if (!count) break;
    count->GetSprite()->SetVisible(false);
    if (vpCWindow* panel = hud->FindChildByName(EngineString::Format("invCount%dPanel", i)))
      panel->GetSprite()->SetVisible(false);
  }
}

void vpCHOGGUI::AttachToHUD(vpISceneComponent* component) {
  if (!component) return;
  component->AttachTo(GetSprite());
  component->SetLayer(2);
}

// Index 0 is the marker "inv1". An index past the end gives (0, 0), the same as a marker placed at
// the origin.
vpPoint vpCHOGGUI::GetInventorySlotPosition(size_t index) const {
  return index < inventorySlotPositions.size() ? inventorySlotPositions[index] : vpPoint(0, 0);
}
