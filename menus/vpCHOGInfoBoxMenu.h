#pragma once
// A title and a message with one OK button ("gui/layouts/menus/infoBox.txt", window
// "InfoBoxWindow"). The opener fills the texts with SetInfoBoxTexts.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

// Closes the box; with neither the main menu nor a scene open, shows the main menu.
class fncInfoBoxOkAction : public fncButtonAction {
 public:
  void operator()() override;
};

class vpCHOGInfoBoxMenu : public vpIHOGMenu {
 public:
  vpCHOGInfoBoxMenu() = default;
  ~vpCHOGInfoBoxMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGInfoBoxMenu)
  void BindControls() override;

  fncInfoBoxOkAction okAction;
};

// Sets "InfoBoxTitle" and "InfoBoxMessage" of the open info box.
void SetInfoBoxTexts(const EngineString& title, const EngineString& message);
