#pragma once
// The player's sound, screen and cursor settings ("gui/layouts/menus/optionsMenu.txt",
// window "OptionsMenuWindow"): the music slider acts while it moves, the effects slider when
// its drag ends (with a sound to hear it by), the check boxes at once; Done stores all and
// saves. Volumes are kept as 0 to 1000 and shown as 0.0 to 1.0.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGOptionsMenu;

// Each action works on the open options menu it belongs to.
class fncOptionsAction : public fncButtonAction {
 public:
  vpCHOGOptionsMenu* menu = nullptr;
};
class fncOptionsSfxAdjustAction : public fncOptionsAction {
 public:
  void operator()() override;
};
class fncOptionsDoneAction : public fncOptionsAction {
 public:
  void operator()() override;
};
class fncOptionsLaunchCreditsAction : public fncOptionsAction {
 public:
  void operator()() override;
};
class fncOptionsToggleFullScreenAction : public fncOptionsAction {
 public:
  void operator()() override;
};
class fncOptionsToggleMuteAllAction : public fncOptionsAction {
 public:
  void operator()() override;
};
class fncOptionsToggleCustomCursorAction : public fncOptionsAction {
 public:
  void operator()() override;
};
class fncOptionsLanguageSelectAction : public fncOptionsAction {
 public:
  void operator()() override;
};
class fncOptionsDoNothingAction : public fncOptionsAction {
 public:
  void operator()() override;
};

class vpCHOGOptionsMenu : public vpIHOGMenu {
 public:
  vpCHOGOptionsMenu();
  ~vpCHOGOptionsMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGOptionsMenu)
  void BindControls() override;
  void Update(int ms) override;

  // The volume of a slider value, 0 to 1000 (truncated).
  static int32_t VolumeOf(float sliderValue);

  bool fullScreen = false;
  bool muteAll = false;
  bool customCursor = false;
  float sfxVolume = 0.0f;
  float musicVolume = 0.0f;
  bool displayErrorPending = false;
  fncOptionsSfxAdjustAction sfxAdjustAction;
  fncOptionsDoneAction doneAction;
  fncOptionsLaunchCreditsAction creditsAction;
  fncOptionsToggleFullScreenAction fullScreenAction;
  fncOptionsToggleMuteAllAction muteAction;
  fncOptionsToggleCustomCursorAction cursorAction;
  fncOptionsLanguageSelectAction languageAction;
  fncOptionsDoNothingAction doNothingAction;
};
