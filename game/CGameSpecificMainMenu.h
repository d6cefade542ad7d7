#pragma once
// This game's main menu: New Game opens the welcome message and Continue the game type
// menu, without a scene change; a Demo button opens the screen that shows the window
// elements and drawing features.
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "menus/vpCHOGMainMenu.h"

class CGameSpecificMainMenu : public vpCHOGMainMenu {
 public:
  class fncGotoWelcomeAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncGotoGameTypeAction : public fncButtonAction {
   public:
    void operator()() override;
  };
  class fncDemoAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  CGameSpecificMainMenu() = default;
  ~CGameSpecificMainMenu() override = default;

  VP_HOG_MENU_CLASS(CGameSpecificMainMenu)
  void UpdateForProfile(bool noProfile, bool canContinue) override;

  fncGotoWelcomeAction welcomeAction;
  fncGotoGameTypeAction gameTypeAction;
  fncDemoAction demoAction;
};
