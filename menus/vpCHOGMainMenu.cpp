/*
 * Runs the title menu and its buttons' actions. BindControls starts the music and hides the
 * player's buttons; Update then repeats the profile checks until no damaged-save box is reported,
 * and UpdateForProfile shows the buttons that suit the result. New Game and Continue close the
 * menu and hand over to the core, while the other menus are opened with the main menu's window
 * name, so it isn't closed for them here.
 */
#include "menus/vpCHOGMainMenu.h"

#include "core/vpIGame.h"
#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIPlatform.h"
#include "platform/vpIPublisher.h"
#include "platform/vpSettings.h"

namespace {

const char* const kMainMenu = "MainMenuWindow";

}  // namespace

void fncNewGame::operator()() {
  CloseMenuWindow(kMainMenu, true);
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->StartFirstScene();
}

void fncContinueGame::operator()() {
  // After the close neither the menu nor this action's own fields are used; the player and the
  // core are looked up globally.
  CloseMenuWindow(kMainMenu, true);
  vpCUserSettings* player = CurrentPlayerSettings();
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  if (core && player) core->GoToScene(player->GetCurrentLocation());
}

void fncChoosePlayer::operator()() { OpenMenuUnder("gui/layouts/menus/choosePlayerMenu.txt", kMainMenu); }
void fncHighScores::operator()() { OpenMenuUnder("gui/layouts/menus/highScores.txt", kMainMenu); }
void fncOptions::operator()() { OpenMenuUnder("gui/layouts/menus/optionsMenu.txt", kMainMenu); }
void fncAdvertAction::operator()() { OpenMenuUnder("gui/layouts/menus/advertMenu.txt", kMainMenu); }

void fncQuit::operator()() {
  if (vpNGlobals::game) vpNGlobals::game->ShowQuitMenu();
}

void fncTabletAdvertAction::operator()() {
  if (!vpNGlobals::platform) return;
  // One address per platform kind, from the application settings.
  const int kind = vpNGlobals::platform->GetPlatformKind();
  // Kinds 0 and 1 have their own setting, and any other kind uses "tabletAdvertUrl2". An empty
  // address opens nothing.
  const char* key = kind == 0 ? "tabletAdvertUrl0" : (kind == 1 ? "tabletAdvertUrl1" : "tabletAdvertUrl2");
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  const EngineString url = core ? GetSetting(core->appSettings, key) : EngineString();
  if (!url.IsEmpty()) vpNGlobals::platform->OpenUrl(url);
}

void vpCHOGMainMenu::BindControls() {
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeIn();
  if (vpIAudioManager* audio = vpNGlobals::audioManager) {
    audio->StopSounds(true);
    audio->PlayMusic(kMusic);
  }
  // Nothing a player could press shows before the profile checks.
  UpdateForProfile(true, false);
  firstUpdatePending = true;
  if (vpNGlobals::publisher) vpNGlobals::publisher->OnMainMenuShown();
}

void vpCHOGMainMenu::Update(int ms) {
  if (firstUpdatePending) {
    vpCProfileManager* profiles = vpNGlobals::profileManager;
    // While the box is reported the flag stays set, and the next update asks again. Without a
    // profile manager the flag clears at once and the player's buttons stay as BindControls left
    // them, hidden.
    firstUpdatePending = profiles && profiles->ShowCorruptSaveBox();
    if (!firstUpdatePending && profiles) {
      const int last = profiles->GetGlobalValues()->GetInt("lastProfile");
      // For -1 the new player menu opens and UpdateForProfile isn't called, so the buttons remain
      // hidden for now. Another negative number, such as -2, shows them with New Game; 0 or more
      // shows Continue if a game is in progress.
      if (last == -1)
        OpenMenu("gui/layouts/menus/newPlayerMenu.txt", this);
      else if (last < 0)
        UpdateForProfile(false, false);
      else
        UpdateForProfile(false, profiles->HasGameInProgress());
    }
  }
  vpIHOGMenu::Update(ms);
}

// New Game and Continue exclude each other: (false, true) shows Continue, (false, false) shows New
// Game, and with noProfile set neither shows, whatever canContinue says.
void vpCHOGMainMenu::UpdateForProfile(bool noProfile, bool canContinue) {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  vpCWindow* welcome = windows->FindWindowByName("MainMenuWelcomeMessage");
  if (!welcome) EngineLog::Write("gui/layouts/menus/mainMenu.txt: no \"MainMenuWelcomeMessage\"");
  SetMenuText(welcome, noProfile ? EngineString() : MenuTextWithValue("welcome", CurrentPlayerName()));
  const bool player = !noProfile;
  struct Control {
    const char* name;
    fncButtonAction* action;
    int shown;  // 1 shown, 0 hidden, -1 left as the layout has it
  } controls[] = {
      {"MainMenuNewGameButton", &newGameAction, player && !canContinue},
      {"MainMenuContinueButton", &continueAction, player && canContinue},
      {"MainMenuChoosePlayerButton", &choosePlayerAction, player},
      {"MainMenuHighScoresButton", &highScoresAction, player},
      {"MainMenuOptionsButton", &optionsAction, player},
      {"MainMenuQuitButton", &quitAction, player},
      {"MainMenuAdvertButton", &advertAction, -1},
      {"MainMenuTabletAdvertButton", &tabletAdvertAction, player},
  };
  for (const Control& c : controls) {
    vpCWindow* button = windows->FindWindowByName(c.name);
    // A layout may leave out any of these buttons; unlike the welcome text, a missing one isn't
    // logged.
    if (!button) continue;
    button->SetAction(c.action);
    // The advert button's -1 skips this step, so it gets its action but keeps the layout's
    // visibility.
    if (c.shown >= 0) ShowMenuWindow(button, c.shown == 1);
  }
}
