#pragma once
// The credits ("gui/layouts/menus/creditsScreen.txt", window "CreditsScreenWindow"): the
// lines "CreditsText0", "CreditsText1", ... of the layout; a line in square brackets is a
// heading, shown without them in yellow.
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class fncCreditsDoneAction : public fncButtonAction {
 public:
  void operator()() override;
};

class vpCHOGCreditsMenu : public vpIHOGMenu {
 public:
  vpCHOGCreditsMenu() = default;
  ~vpCHOGCreditsMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGCreditsMenu)
  void BindControls() override;

  // A heading's text without its brackets: true when the line is one ("[" first).
  static bool HeadingText(const EngineString& line, EngineString& shown);

  fncCreditsDoneAction doneAction;
};
