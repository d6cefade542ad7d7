/*
 * Gives the pause menu's buttons their actions, which find the menu by its window name instead of
 * through a pointer. Continue closes it, options, help and advert open a further menu, and quit
 * and save act on the running game. Saving leaves a notice that Update turns into the info box's
 * text.
 */
#include "menus/vpCHOGPauseMenu.h"

#include "core/vpIScreenFade.h"
#include "core/vpITestManager.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "platform/vpCHOGCore.h"
#include "play/vpCHOGGameLevel.h"

namespace {
const char* const kMenu = "PauseMenuWindow";
}  // namespace

void fncPauseContinueAction::operator()() { CloseMenuWindow(kMenu, false); }

void fncPauseOptionsAction::operator()() { OpenMenuUnder("gui/layouts/menus/optionsMenu.txt", kMenu); }

void fncPauseAdvertAction::operator()() { OpenMenuUnder("gui/layouts/menus/advertMenu.txt", kMenu); }

void fncPauseHelpAction::operator()() { OpenMenuUnder("gui/layouts/menus/helpScreen.txt", kMenu); }

void fncPauseQuitAction::operator()() {
  // The menu goes at once: the scene runs on under the fade until the game closes it.
  CloseMenuWindow(kMenu, false);
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->backToMenu = true;
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeOut(false);
  // Quitting also ends an automated test, if one is running.
  if (vpNGlobals::testManager && vpNGlobals::testManager->GetTestLogic())
    vpNGlobals::testManager->StopTestLogic();
}

void fncPauseSaveAction::operator()() {
  // The scene's state is gathered first so that the save after it can include it. Without a level
  // only the profile changes are saved.
  if (vpCHOGGameLevel* level = vpCHOGGameLevel::Find()) level->SaveSceneState();
  SaveChangedProfiles();
  auto* menu = dynamic_cast<vpCHOGPauseMenu*>(FindMenuWindow(kMenu));
  // With no pause menu open the save has still been made; only the message is left out.
  if (!menu || !vpNGlobals::profileManager) return;
  // The save job has run (jobs run at once here); a write that failed leaves its changes
  // unsaved, so the player is told either way.
  const bool saved = !vpNGlobals::profileManager->IsAnythingDirty();
  OpenMenu("gui/layouts/menus/infoBox.txt", menu);
  menu->savePending = saved ? vpCHOGPauseMenu::SaveNotice::kSaved : vpCHOGPauseMenu::SaveNotice::kNotSaved;
}

vpCHOGPauseMenu::vpCHOGPauseMenu() = default;

vpCHOGPauseMenu::~vpCHOGPauseMenu() = default;

void vpCHOGPauseMenu::BindControls() {
  const struct {
    const char* name;
    fncButtonAction* action;
    bool required;
  } controls[] = {{"PauseContinueButton", &continueAction, true},
                  {"PauseOptionsButton", &optionsAction, true},
                  {"PauseQuitButton", &quitAction, true},
                  {"PauseSaveButton", &saveAction, false},
                  {"PauseAdvertButton", &advertAction, false}};
  // Save and advert may be absent from a layout; only a missing required button is logged.
  for (const auto& c : controls) {
    if (vpCWindow* button = FindMenuWindow(c.name))
      button->SetAction(c.action);
    else if (c.required)
      EngineLog::Writef("gui/layouts/game/pauseMenu.txt: no \"%s\"", c.name);
  }
  // Help is optional too, and is looked for only inside this menu.
  if (vpCWindow* help = FindChildByName("PauseHelpButton")) help->SetAction(&helpAction);
}

void vpCHOGPauseMenu::Update(int ms) {
  if (savePending != SaveNotice::kNone) {
    SetInfoBoxTexts(EngineString(),
                    MenuText(savePending == SaveNotice::kSaved ? "gamesaved" : "gamenotsaved"));
    // Reset so that one save fills in one box.
    savePending = SaveNotice::kNone;
  }
  vpIHOGMenu::Update(ms);
}
