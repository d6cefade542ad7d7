/*
 * Runs the player list: slots, OK, New and Delete act on the profile manager, and the menu then
 * redraws itself from the manager's data. The selection is not kept here but read back from the
 * global value "lastProfile". Slot and delete actions look the menu up by its window name after
 * changing the data, then call its refresh methods. Deleting takes two steps, because the confirm
 * box opens first and gets its texts in the next Update.
 */
#include "menus/vpCHOGChoosePlayerMenu.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCButton.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGConfirmMenu.h"
#include "menus/vpCHOGMainMenu.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIDisplayController.h"

namespace {

const char* const kMenu = "ChoosePlayerMenuWindow";

EngineString SlotName(int n) { return EngineString::Format("ChoosePlayerProfile%d", n); }

// Without a profile manager this is -1, which the callers treat as no player selected.
int LastProfile() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  return profiles ? profiles->GetGlobalValues()->GetInt("lastProfile") : -1;
}

// Makes player n current at once: the current data goes (it was saved when the menu
// opened) and player n's file is opened and remembered.
void OpenPlayer(int n) {
  // A negative index means that no player is selected, so the current data is left alone.
  if (vpNGlobals::profileManager && n >= 0) vpNGlobals::profileManager->SelectPlayer(n, false, true);
}

vpCHOGChoosePlayerMenu* OpenChooseMenu() {
  return dynamic_cast<vpCHOGChoosePlayerMenu*>(FindMenuWindow(kMenu));
}

}  // namespace

// The delete action needs its menu to set deleteConfirmPending, so the pointer is set before a
// click can run it.
vpCHOGChoosePlayerMenu::vpCHOGChoosePlayerMenu() { deleteAction.menu = this; }

void fncChoosePlayerSlotAction::operator()() {
  OpenPlayer(slot);
  if (vpCHOGChoosePlayerMenu* menu = OpenChooseMenu()) menu->RefreshProfileSlots();
}

void fncChoosePlayerOKAction::operator()() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  if (!profiles) return;
  // Kept in a local because it is needed twice below: to open the player again, and to tell the
  // main menu whether there is one.
  const int selected = LastProfile();
  profiles->SaveAll(false);
  OpenPlayer(selected);
  // Fetched after OpenPlayer, so the volumes, screen mode and cursor come from the chosen player's
  // settings.
  vpCUserSettings* player = CurrentPlayerSettings();
  if (player) player->ApplyVolumes();
  // This menu, and this action with it, goes here: only globals from now on.
  CloseMenuWindow(kMenu, false);
  // The main menu may not be open, in which case the cast gives null and this step is skipped.
  // With no selection the game-in-progress query is not made and false is passed.
  if (auto* main = dynamic_cast<vpCHOGMainMenu*>(FindMenuWindow("MainMenuWindow")))
    main->UpdateForProfile(false, selected < 0 ? false : profiles->HasGameInProgress());
  if (player) {
    if (vpNGlobals::displayController) vpNGlobals::displayController->SetFullScreen(player->fullScr);
    SetMenuCustomCursor(player->customCursor);
  }
  profiles->SaveAll(true);
}

void fncChoosePlayerCreateAction::operator()() {
  OpenMenuUnder("gui/layouts/menus/newPlayerMenu.txt", kMenu);
}

void fncChoosePlayerDeleteAction::operator()() {
  // The flag is set only if the box really opened; otherwise Update would set texts for a box that
  // is not there.
  if (OpenMenuUnder("gui/layouts/menus/confirmMenu.txt", kMenu)) menu->deleteConfirmPending = true;
}

void fncChoosePlayerDeleteConfirmAction::operator()() {
  // The confirm box goes; this action belongs to the choose-player menu, which stays.
  CloseMenuWindow("ConfirmMenuWindow", false);
  // Both answers close the box, but only the action with confirm set goes on to delete.
  if (!confirm || !vpNGlobals::profileManager) return;
  vpNGlobals::profileManager->DeletePlayer();
  if (vpCHOGChoosePlayerMenu* menu = OpenChooseMenu()) {
    // The player count has changed, so OK, New and Delete may have to appear or disappear as well
    // as the slots.
    menu->RefreshChooseButtons();
    menu->RefreshProfileSlots();
  }
}

void vpCHOGChoosePlayerMenu::BindProfileSlots() {
  slotCount = 0;
  slotActions.clear();
  // Slots are numbered from 0 and the first gap ends the search: a layout with slots 0, 1 and 3
  // gives a slotCount of 2.
  for (int n = 0;; ++n) {
    auto* slot = dynamic_cast<vpCButton*>(FindChildByName(SlotName(n)));
    if (!slot) break;
    slotActions.push_back(std::make_unique<fncChoosePlayerSlotAction>(n));
    slot->SetAction(slotActions.back().get());
    slot->isToggle = true;
    slot->ShowState(0);
    ++slotCount;
  }
}

void vpCHOGChoosePlayerMenu::RefreshChooseButtons() {
  const int count = vpNGlobals::profileManager ? vpNGlobals::profileManager->GetProfileCount() : 0;
  // Yes and No share one action class and differ only in this flag.
  noAction.confirm = false;
  yesAction.confirm = true;
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  vpCWindow* ok = windows->FindWindowByName("ChoosePlayerOKButton");
  vpCWindow* create = windows->FindWindowByName("ChoosePlayerNewButton");
  vpCWindow* remove = windows->FindWindowByName("ChoosePlayerDeleteButton");
  // A missing button is only logged; those that were found are still bound below.
  if (!ok || !create || !remove)
    EngineLog::Write(
        "gui/layouts/menus/choosePlayerMenu.txt: needs \"ChoosePlayerOKButton\", "
        "\"ChoosePlayerNewButton\" and \"ChoosePlayerDeleteButton\"");
  if (ok) {
    ok->SetAction(&okAction);
    ShowMenuWindow(ok, count != 0);
  }
  ShowMenuWindow(windows->FindWindowByName("ChoosePlayerEditButton"), false);
  if (create) {
    create->SetAction(&createAction);
    // New is hidden when the slots are full: with 5 slots it shows at 4 players and hides at 5.
    // This relies on slotCount from BindProfileSlots.
    ShowMenuWindow(create, count != slotCount);
  }
  if (remove) {
    remove->SetAction(&deleteAction);
    ShowMenuWindow(remove, count != 0);
  }
}

void vpCHOGChoosePlayerMenu::RefreshProfileSlots() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  const int count = profiles ? profiles->GetProfileCount() : 0;
  const int last = LastProfile();
  for (int n = 0; n < slotCount; ++n) {
    auto* slot = dynamic_cast<vpCButton*>(FindChildByName(SlotName(n)));
    if (!slot) continue;
    // Cleared on each slot first, so that only the current player's button stays latched.
    slot->isSelected = false;
    slot->ShowState(0);
    // Slots beyond the player count are hidden. Without a profile manager the count is 0, so the
    // name lookup below is never reached with a null pointer.
    if (n >= count) {
      ShowMenuWindow(slot, false);
      continue;
    }
    if (n == last) {
      slot->isSelected = true;
      slot->ShowState(0);
    }
    ShowMenuWindow(slot, true);
    // A typed name: "&" makes no shortcut and "<" no markup.
    SetMenuPlainText(slot, profiles->GetProfileName(n));
  }
}

void vpCHOGChoosePlayerMenu::BindControls() {
  // Must come first: both refreshes use the slotCount it sets.
  BindProfileSlots();
  RefreshChooseButtons();
  RefreshProfileSlots();
  SaveChangedProfiles();
}

void vpCHOGChoosePlayerMenu::Update(int ms) {
  if (deleteConfirmPending) {
    // The question names the player it would delete (the current one).
    SetConfirmTexts(MenuText("deletetitle"), MenuTextWithValue("deleteconfirm", CurrentPlayerName()),
                    &yesAction, &noAction);
    // Cleared so that the texts are set once per opened box and not on every tick.
    deleteConfirmPending = false;
  }
  vpIHOGMenu::Update(ms);
}
