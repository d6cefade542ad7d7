#pragma once
// The difficulty of a jigsaw or rotating-pieces puzzle ("gui/gameDifficultyMenu/
// gameDifficultyMenu.txt", window "GameDifficultyWindow"), over the game type menu.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class CGameDifficultyMenu : public vpIHOGMenu {
 public:
  class fncDifficultyAction : public fncButtonAction {
   public:
    void operator()() override;
    int32_t difficulty = 0;
    CGameDifficultyMenu* menu = nullptr;
  };
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  CGameDifficultyMenu();
  ~CGameDifficultyMenu() override = default;

  VP_HOG_MENU_CLASS(CGameDifficultyMenu)
  void BindControls() override;

  // Index into the game type names; set by the type menu right after loading.
  int32_t gameType = 0;
  fncDifficultyAction difficultyActions[4];
  fncCloseAction closeAction;
};
