#pragma once
// A title and a message with Yes and No buttons whose actions belong to the caller
// ("gui/layouts/menus/confirmMenu.txt", window "ConfirmMenuWindow").
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGConfirmMenu : public vpIHOGMenu {
 public:
  vpCHOGConfirmMenu() = default;
  ~vpCHOGConfirmMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGConfirmMenu)
  void BindControls() override {}
};

// Fills the open confirm box and lends its buttons the caller's actions, which must
// outlive the box.
void SetConfirmTexts(const EngineString& title, const EngineString& message, fncButtonAction* yes,
                     fncButtonAction* no);
