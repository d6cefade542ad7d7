#pragma once
// The welcome message shown before the first game ("gui/welcomeMessageMenu/
// welcomeMessageMenu.txt", window "WelcomeMessageWindow"); its button opens the game type menu.
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class CWelcomeMessageMenu : public vpIHOGMenu {
 public:
  class fncContineAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  CWelcomeMessageMenu() = default;
  ~CWelcomeMessageMenu() override = default;

  VP_HOG_MENU_CLASS(CWelcomeMessageMenu)
  void BindControls() override;

  fncContineAction continueAction;
};
