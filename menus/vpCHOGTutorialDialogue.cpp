#include "menus/vpCHOGTutorialDialogue.h"

#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "play/vpCTutorialManager.h"

vpCHOGTutorialDialogue::vpCHOGTutorialDialogue() { quitAction.dialogue = this; }

void vpCHOGTutorialDialogue::fncQuitTuorial::operator()() {
  // The step's end closes this dialogue, and this action with it: only copies from here on.
  vpCTutorialManager* tutorial = dialogue ? dialogue->tutorialManager : nullptr;
  if (tutorial && tutorial->active) tutorial->ShowNextStep();
  if (vpCUserSettings* player = CurrentPlayerSettings()) {
    player->tutorialSkipped = true;
    if (vpCDataMap* data = player->GetDataMap()) data->SetInt("tutorialSkipped", 1);
  }
  if (tutorial) {
    tutorial->skipped = true;
    tutorial->dialogueState = vpCTutorialManager::kIdle;
    // A tutorial given up refuses no more clicks.
    tutorial->active = false;
  }
  CloseMenuWindow(vpCTutorialManager::kDialogueWindow, false);
}

void vpCHOGTutorialDialogue::BindControls() {
  vpCWindow* quit = vpNGlobals::windowManager
                        ? vpNGlobals::windowManager->FindWindowByName("TuorialQuitButton")
                        : FindChildByName("TuorialQuitButton");
  if (quit) quit->SetAction(&quitAction);
}
