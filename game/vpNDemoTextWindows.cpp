#include "game/vpNDemoTextWindows.h"

#include "core/vpNGlobals.h"
#include "gui/vpCDelayedTextButton.h"
#include "menus/vpCHOGJournal.h"
#include "menus/vpNConversations.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"

namespace vpNDemoTextWindows {

const char* const kConversation = "demo-pre";

void OpenDemoConversation() {
  if (HasConversation(kConversation)) OpenConversation(kConversation);
}

void OpenDemoJournal() {
  // The pages the study and the kitchen unlock when they are played, unlocked here so the
  // demo screen shows the whole book; the tasks stay as the player found them.
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  if (player)
    for (int entry : {0, 1, 2}) player->AddJournalEntry(entry);
  OpenJournal();
}

void UseDemoHint(vpCWindow* hintButton) {
  ShowHintDialogue(MenuText("demohint"));
  if (auto* button = dynamic_cast<vpCDelayedTextButton*>(hintButton)) button->charge = 0;
}

}  // namespace vpNDemoTextWindows
