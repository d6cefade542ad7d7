#pragma once
// Makes a player ("gui/layouts/menus/newPlayerMenu.txt", window "NewPlayerMenuWindow"): a
// typed name of up to 12 characters, casual or challenge play and a male or female
// character. A name already taken opens the info box; a made player starts playing at once
// (or, for a test player's name, the automated test starts).
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGNewPlayerMenu : public vpIHOGMenu {
 public:
  static constexpr unsigned kMaxNameLength = 12;

  class fncOkAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncCancelAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncEnterNameAction : public fncButtonAction {
   public:
    void operator()() override;
    vpCHOGNewPlayerMenu* menu = nullptr;
  };
  // Enter typed in the name field: OK once a name is typed, else as a press on the field.
  class fncEnterKeyAction : public fncButtonAction {
   public:
    void operator()() override;
    vpCHOGNewPlayerMenu* menu = nullptr;
  };
  class fncTextChangedAction : public fncButtonAction {
   public:
    void operator()() override;
    vpCHOGNewPlayerMenu* menu = nullptr;
  };
  class fncDoNothingAction : public fncButtonAction {
   public:
    void operator()() override {}
  };
  class fncToggleGenderAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGNewPlayerMenu();
  ~vpCHOGNewPlayerMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGNewPlayerMenu)
  void BindControls() override;
  void Update(int ms) override;

  // OK: asks the profile manager for the player; a name in use opens the info box.
  void CreateProfileFromMenu();
  // The profile exists and is open: the game (or the test) starts. The menu is gone after.
  void FinishNewPlayer();
  void UpdateOkButton();

  fncOkAction okAction;
  fncCancelAction cancelAction;
  fncEnterNameAction enterNameAction;
  fncTextChangedAction textChangedAction;
  fncEnterKeyAction enterKeyAction;
  fncDoNothingAction doNothingAction;
  fncToggleGenderAction genderAction;
  EngineString enteredName;
  bool nameInUsePending = false;
  // The "name taken" message is open; once it closes, the name is selected for retyping.
  bool m_nameInUseShown = false;
  // 0: no caret; else the blink phase, 1 to 255 (shown below 128).
  int32_t caretTimer = 0;
};
