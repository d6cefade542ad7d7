/*
 * Lets sliders and check boxes change the menu's own fields, then carries those values into the
 * current player's settings and stored data. BindControls loads the fields from the player and
 * ties the controls to them, so an action finds the new value already in its field. Update applies
 * the music volume every frame, and Done writes the volumes, screen mode and mute once more before
 * saving and closing. Without a player the controls still move, but no setting is stored.
 */
#include "menus/vpCHOGOptionsMenu.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCCheckBox.h"
#include "gui/vpCSlider.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIPublisher.h"

namespace {

const char* const kMenu = "OptionsMenuWindow";

// Stores an integer setting in the player's data, when the player has a file.
void StoreSetting(vpCUserSettings* player, const char* key, int value) {
  if (!player) return;
  vpCDataMap* data = player->GetDataMap();
  // Compares as text, so 750 is checked against "750", and writes only on a difference. Update
  // calls this every frame, and an unchanged volume must not be written each time.
  if (data && data->GetString(key) != EngineString::Format("%d", value)) data->SetInt(key, value);
}

}  // namespace

vpCHOGOptionsMenu::vpCHOGOptionsMenu() {
  // The actions have different types, so the list names their common base to set the pointer in
  // one loop. They are members of the menu they point to.
  for (fncOptionsAction* a : std::initializer_list<fncOptionsAction*>{
           &sfxAdjustAction, &doneAction, &creditsAction, &fullScreenAction, &muteAction, &cursorAction,
           &languageAction, &doNothingAction})
    a->menu = this;
}

// A slider at 0.5 gives 500, and 0.7504 gives 750. Nothing is clamped here, so the range holds
// only while the slider value stays within 0 to 1.
int32_t vpCHOGOptionsMenu::VolumeOf(float sliderValue) { return static_cast<int32_t>(sliderValue * 1000.0f); }

void fncOptionsSfxAdjustAction::operator()() {
  vpCUserSettings* player = CurrentPlayerSettings();
  if (player) {
    player->sfxVol = vpCHOGOptionsMenu::VolumeOf(menu->sfxVolume);
    StoreSetting(player, "sfxVol", player->sfxVol);
    // Has to come before the sound below, which would otherwise play at the old level.
    player->ApplyVolumes();
  }
  // So the player hears the new level.
  if (vpNGlobals::audioManager)
    vpNGlobals::audioManager->PlaySound("audio/sfx/volSliderFeedback.ogg", false, false, 0);
}

void fncOptionsToggleFullScreenAction::operator()() {
  // The check box has flipped the value already.
  if (!menu->fullScreen && vpNGlobals::displayController &&
      !vpNGlobals::displayController->CanRunWindowed()) {
    // Windowed mode does not fit the desktop: full screen stays, and the box says so.
    OpenMenuUnder("gui/layouts/menus/infoBox.txt", kMenu);
    if (auto* box = dynamic_cast<vpCCheckBox*>(FindMenuWindow("OptionsToggleFullScreen")))
      box->SetValue(true);
    // The field is put back as well, because it is copied to the player below; left false,
    // windowed mode would be stored although the screen stayed full.
    menu->fullScreen = true;
    menu->displayErrorPending = true;
  } else if (vpNGlobals::displayController) {
    vpNGlobals::displayController->SetFullScreen(menu->fullScreen);
  }
  if (vpCUserSettings* player = CurrentPlayerSettings()) {
    // Player and field must agree before the next Update, which takes a difference for a switch
    // made elsewhere and would turn the box back.
    player->fullScr = menu->fullScreen;
    StoreSetting(player, "fullScr", menu->fullScreen ? 1 : 0);
  }
}

void fncOptionsToggleMuteAllAction::operator()() {
  if (vpCUserSettings* player = CurrentPlayerSettings()) {
    player->muteAll = menu->muteAll;
    StoreSetting(player, "muteAll", menu->muteAll ? 1 : 0);
    player->ApplyVolumes();
  }
}

void fncOptionsToggleCustomCursorAction::operator()() {
  if (vpCUserSettings* player = CurrentPlayerSettings()) {
    player->customCursor = menu->customCursor;
    StoreSetting(player, "customCursor", menu->customCursor ? 1 : 0);
  }
  // Outside the player check, so the cursor changes even when there is no player to remember it.
  SetMenuCustomCursor(menu->customCursor);
}

void fncOptionsLaunchCreditsAction::operator()() {
  OpenMenuUnder("gui/layouts/menus/creditsScreen.txt", kMenu);
}

void fncOptionsLanguageSelectAction::operator()() {
  // The options menu is a child of the main menu and goes with it: globals only after this.
  CloseMenuWindow("MainMenuWindow", false);
  // Opened under the root window, since the main menu has just been closed and cannot be the
  // parent.
  OpenMenu("gui/layouts/menus/languageMenu.txt", vpNGlobals::rootWindow);
}

void fncOptionsDoNothingAction::operator()() { EngineLog::Detail("Menu item does nothing."); }

void fncOptionsDoneAction::operator()() {
  // Group 0 takes the effects volume and group 1 the music, both as the sliders' 0.0 to 1.0
  // values. This happens without a player too.
  if (vpIAudioManager* audio = vpNGlobals::audioManager) {
    audio->SetGroupVolume(menu->sfxVolume, 0);
    audio->SetGroupVolume(menu->musicVolume, 1);
  }
  // The cursor choice is not repeated here, as its check box stores it on every change.
  if (vpCUserSettings* player = CurrentPlayerSettings()) {
    player->sfxVol = vpCHOGOptionsMenu::VolumeOf(menu->sfxVolume);
    player->musicVol = vpCHOGOptionsMenu::VolumeOf(menu->musicVolume);
    player->fullScr = menu->fullScreen;
    player->muteAll = menu->muteAll;
    StoreSetting(player, "sfxVol", player->sfxVol);
    StoreSetting(player, "musicVol", player->musicVol);
    StoreSetting(player, "fullScr", player->fullScr ? 1 : 0);
    StoreSetting(player, "muteAll", player->muteAll ? 1 : 0);
    // Muted, the volumes end at 0 after the group volumes above.
    player->ApplyVolumes();
  }
  SaveChangedProfiles();
  // Comes last because this action is a member of the menu being closed; nothing may use the menu
  // field afterwards.
  CloseMenuWindow(kMenu, false);
}

void vpCHOGOptionsMenu::BindControls() {
  // Without a player the defaults a new player starts with.
  vpCUserSettings defaults{EngineString()};
  vpCUserSettings* player = CurrentPlayerSettings();
  // May refer to the local defaults, so this reference must not be kept beyond this function.
  const vpCUserSettings& settings = player ? *player : defaults;
  // A stored 750 becomes 0.75, the reverse of VolumeOf.
  sfxVolume = static_cast<float>(settings.sfxVol / 1000.0);
  musicVolume = static_cast<float>(settings.musicVol / 1000.0);
  // A screen that cannot run windowed stays full screen, so the box stays ticked.
  fullScreen = settings.fullScr;
  muteAll = settings.muteAll;
  customCursor = settings.customCursor;

  vpCWindowManager* windows = vpNGlobals::windowManager;
  const auto bindSlider = [windows](const char* sliderName, fncButtonAction* dragEnd, float* value) {
    auto* slider = dynamic_cast<vpCSlider*>(windows->FindWindowByName(sliderName));
    if (!slider) {
      EngineLog::Write(std::string("gui/layouts/menus/optionsMenu.txt: no slider \"") + sliderName + "\"");
      return;
    }
    slider->SetAction(dragEnd);
    slider->BindValue(value);
  };
  bindSlider("OptionsSfxVolumeSlider", &sfxAdjustAction, &sfxVolume);
  // The music slider needs no work at the end of a drag, because Update reads its value every
  // frame.
  bindSlider("OptionsMusicVolumeSlider", &doNothingAction, &musicVolume);
  const struct {
    vpCWindow* window;
    fncButtonAction* action;
    bool* value;
  } boxes[] = {{windows->FindWindowByName("OptionsToggleFullScreen"), &fullScreenAction, &fullScreen},
               {windows->FindWindowByName("OptionsToggleMute"), &muteAction, &muteAll},
               {FindChildByName("OptionsToggleCursor"), &cursorAction, &customCursor}};
  for (const auto& b : boxes) {
    auto* box = dynamic_cast<vpCCheckBox*>(b.window);
    // A missing check box is skipped silently, while a missing slider is logged.
    if (!box) continue;
    box->SetAction(b.action);
    box->BindValue(b.value);
  }
  if (vpCWindow* language = windows->FindWindowByName("OptionsLanguageButton")) {
    language->SetAction(&languageAction);
    // The language changes from the main menu only.
    if (!windows->FindWindowByName("MainMenuWindow")) ShowMenuWindow(language, false);
  }
  vpCWindow* done = windows->FindWindowByName("OptionsDoneButton");
  vpCWindow* credits = windows->FindWindowByName("OptionsCreditsButton");
  if (!done || !credits)
    EngineLog::Write(
        "gui/layouts/menus/optionsMenu.txt: needs \"OptionsDoneButton\" and \"OptionsCreditsButton\"");
  if (done) done->SetAction(&doneAction);
  if (credits) credits->SetAction(&creditsAction);
  if (vpNGlobals::publisher) vpNGlobals::publisher->OnOptionsMenuShown();
}

void vpCHOGOptionsMenu::Update(int ms) {
  vpCUserSettings* player = CurrentPlayerSettings();
  if (player) {
    // Every frame, so the music follows the slider while it moves.
    player->musicVol = VolumeOf(musicVolume);
    StoreSetting(player, "musicVol", player->musicVol);
    player->ApplyVolumes();
    // Full screen switched elsewhere (Alt+Enter): the box follows.
    if (player->fullScr != fullScreen) {
      // The player's setting wins over the menu's field here, which is why the full-screen action
      // updates both.
      fullScreen = player->fullScr;
      if (auto* box = dynamic_cast<vpCCheckBox*>(FindMenuWindow("OptionsToggleFullScreen")))
        box->SetValue(fullScreen);
    }
  }
  vpIHOGMenu::Update(ms);
  // Fills in the info box that the full-screen action opened, then clears the flag so it happens
  // once.
  if (displayErrorPending) {
    SetInfoBoxTexts(EngineString(), MenuText("displayerror"));
    displayErrorPending = false;
  }
}
