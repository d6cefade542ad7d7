#pragma once
// The title menu ("gui/layouts/menus/mainMenu.txt", window "MainMenuWindow"): fades the
// screen in, plays the menu music and, once damaged saves have been dealt with, greets
// the player and shows the buttons that fit: a first player is asked for at once.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class fncNewGame : public fncButtonAction {
 public:
  void operator()() override;
  int32_t unused = 0;
};
class fncContinueGame : public fncButtonAction {
 public:
  void operator()() override;
  int32_t unused = 0;
};
class fncChoosePlayer : public fncButtonAction {
 public:
  void operator()() override;
};
class fncHighScores : public fncButtonAction {
 public:
  void operator()() override;
};
class fncOptions : public fncButtonAction {
 public:
  void operator()() override;
};
class fncQuit : public fncButtonAction {
 public:
  void operator()() override;
};
class fncAdvertAction : public fncButtonAction {
 public:
  void operator()() override;
};
class fncTabletAdvertAction : public fncButtonAction {
 public:
  void operator()() override;
};

class vpCHOGMainMenu : public vpIHOGMenu {
 public:
  vpCHOGMainMenu() = default;
  ~vpCHOGMainMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGMainMenu)
  // Also started by the splash screens, so the menu's music goes on from the first picture.
  static constexpr const char* kMusic = "audio/music/mainmenumusic.ogg";
  void BindControls() override;
  void Update(int ms) override;
  // The welcome text, the buttons' actions and which of them show, for that state.
  virtual void UpdateForProfile(bool noProfile, bool canContinue);

  fncNewGame newGameAction;
  fncContinueGame continueAction;
  fncChoosePlayer choosePlayerAction;
  fncHighScores highScoresAction;
  fncOptions optionsAction;
  fncQuit quitAction;
  fncAdvertAction advertAction;
  fncTabletAdvertAction tabletAdvertAction;
  // Set by BindControls: the profile checks run on a later update.
  bool firstUpdatePending = true;
};
