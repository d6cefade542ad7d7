#pragma once
// The help window of a puzzle ("gui/miniGameHelpWindow/miniGameHelpWindow.txt", window
// "HelpWindow"): the string-table text of the puzzle's help key and a close button.
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class CMiniGameHelpMenu : public vpIHOGMenu {
 public:
  class fncOkAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  CMiniGameHelpMenu() = default;
  ~CMiniGameHelpMenu() override = default;

  VP_HOG_MENU_CLASS(CMiniGameHelpMenu)
  void BindControls() override;
  void ShowHelpText(const EngineString& key);

  fncOkAction okAction;
};
