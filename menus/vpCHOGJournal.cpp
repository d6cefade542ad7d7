/*
 * Shows the player's journal one page at a time, with a new window for each page. OpenJournal
 * picks the layout for the current entry, loads it and calls ShowPage for the picture and the task
 * markers, while BindControls wires the buttons and hides those that lead nowhere. Turning a page
 * closes the window, stores the new page and calls OpenJournal again. The page number is kept in
 * the player's settings and not in the window, which is how it survives the change.
 */
#include "menus/vpCHOGJournal.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIEmptySprite.h"

namespace {

const char* const kJournalWindow = "JournalWindow";

vpCUserSettings* CurrentPlayer() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

// Stores the page in the player's settings and data.
void SetCurrentPage(vpCUserSettings* player, int32_t page) {
  // CurrentPage reads only this field; the data map's entry is written with it so that the two
  // stay equal.
  player->jrnCurrPg = page;
  if (vpCDataMap* data = player->GetDataMap()) data->SetInt("jrnCurrPg", page);
}

// The current page, brought into the entry list (stored again when it was outside).
int32_t CurrentPage(vpCUserSettings* player) {
  const int32_t count = static_cast<int32_t>(player->journalEntries.size());
  // With 3 entries a stored 5 becomes 2 and a stored -1 becomes 0. The inner max keeps the upper
  // bound at 0 for an empty list, since std::clamp must not get an upper bound below the lower
  // one.
  const int32_t page = std::clamp(player->jrnCurrPg, 0, std::max(count - 1, 0));
  if (page != player->jrnCurrPg) SetCurrentPage(player, page);
  return page;
}

// Needs at least one entry: for an empty list CurrentPage still returns 0, which would index past
// the end. ShowPage and OpenJournal test for that before they call it.
int32_t CurrentEntry(vpCUserSettings* player) { return player->journalEntries[CurrentPage(player)]; }

void CloseJournalWindow() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (windows) windows->CloseWindow(windows->FindWindowByName(kJournalWindow), false);
}

}  // namespace

void vpCHOGJournal::fncPageChangeAction::operator()() {
  vpCUserSettings* player = CurrentPlayer();
  // The close deletes the journal and this action with it: the new page first.
  const int32_t newPage = player ? player->jrnCurrPg + step : 0;
  CloseJournalWindow();
  if (!player) return;
  // The page is stored unchecked; a step past either end is pulled back by CurrentPage once
  // OpenJournal asks for the entry.
  SetCurrentPage(player, newPage);
  OpenJournal();
}

void vpCHOGJournal::fncExitAction::operator()() { CloseJournalWindow(); }

void vpCHOGJournal::BindControls() {
  const std::pair<const char*, fncButtonAction*> buttons[] = {{"JournalPrevPageButton", &previousPageAction},
                                                              {"JournalNextPageButton", &nextPageAction},
                                                              {"JournalExitButton", &exitAction}};
  for (const auto& [buttonName, buttonAction] : buttons) {
    if (vpCWindow* button = FindChildByName(buttonName))
      button->SetAction(buttonAction);
    else
      EngineLog::Writef("journal: the layout has no \"%s\"", buttonName);
  }
  UpdatePageButtons();
}

// With 3 entries, page 0 hides the previous button and page 2 hides the next one, as 2 + 1 is not
// below 3. Without a player both are hidden.
void vpCHOGJournal::UpdatePageButtons() {
  vpCUserSettings* player = CurrentPlayer();
  const int32_t count = player ? static_cast<int32_t>(player->journalEntries.size()) : 0;
  const int32_t page = player ? CurrentPage(player) : 0;
  if (vpCWindow* previous = FindChildByName("JournalPrevPageButton"))
    previous->GetSprite()->SetVisible(page != 0);
  if (vpCWindow* next = FindChildByName("JournalNextPageButton"))
    next->GetSprite()->SetVisible(page + 1 < count);
}

void vpCHOGJournal::ShowPage() {
  vpCUserSettings* player = CurrentPlayer();
  if (!player || player->journalEntries.empty()) return;
  if (auto* overlay = dynamic_cast<vpCPanel*>(FindChildByName("JournalOverlay")))
    overlay->ChangeImage(EngineString::Format("gui/graphics/journal/entry%d.png", CurrentEntry(player)));
  else
    EngineLog::Write("journal: the layout has no panel \"JournalOverlay\"");
  ShowTaskMarkers();
}

// Markers are found by exclusion: a child panel that is neither the dimming panel nor one of the
// two named pictures counts as one. A purely decorative panel added to a layout would therefore be
// hidden unless its name is a task the player has.
void vpCHOGJournal::ShowTaskMarkers() {
  vpCUserSettings* player = CurrentPlayer();
  for (vpCWindow* child : children) {
    // The dimming panel is the window's own, not a marker.
    if (!dynamic_cast<vpCPanel*>(child) || child == fadePanel) continue;
    if (child->name == "JournalBackground" || child->name == "JournalOverlay") continue;
    child->GetSprite()->SetVisible(player && player->HasJournalTask(child->name));
  }
}

void OpenJournal() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  vpCUserSettings* player = CurrentPlayer();
  if (!windows || !player) return;
  if (player->journalEntries.empty()) {
    EngineLog::Write("journal: the player has no journal entries; the journal stays closed");
    return;
  }
  const int32_t entry = CurrentEntry(player);
  EngineString layout = EngineString::Format("gui/layouts/journal/entry%d.txt", entry);
  if (!FileExists(layout, false)) layout = "gui/layouts/journal/journal.txt";
  vpCWindow* window = windows->LoadLayout(layout, true, vpNGlobals::rootWindow);
  auto* journal = dynamic_cast<vpCHOGJournal*>(window);
  if (!journal) {
    // The wrong kind of window has already been loaded by now, so it is closed again and not left
    // open.
    if (window) {
      EngineLog::Writef("%s: the layout's root is not a vpCHOGJournal", layout.c_str());
      windows->CloseWindow(window, false);
    }
    return;
  }
  journal->ShowPage();
}
