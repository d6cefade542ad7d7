/*
 * Declares the score menu and its close action. The action is a member whose address BindControls
 * gives to the button, so it lives exactly as long as the menu.
 */
#pragma once
// The ten best scores ("gui/layouts/menus/highScores.txt", window "HighScoresWindow").
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class fncHighScoresCloseAction : public fncButtonAction {
 public:
  void operator()() override;
};

class vpCHOGHighScoresMenu : public vpIHOGMenu {
 public:
  vpCHOGHighScoresMenu() = default;
  ~vpCHOGHighScoresMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGHighScoresMenu)
  void BindControls() override;

  fncHighScoresCloseAction closeAction;
};
