#pragma once
// The language choice ("gui/layouts/menus/languageMenu.txt", window "LanguageMenuWindow"),
// opened from the options of the main menu, which it brings back once a language is chosen.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGLanguageMenu : public vpIHOGMenu {
 public:
  class fncChooseLangAction : public fncButtonAction {
   public:
    void operator()() override;
    int32_t language = 0;
  };

  vpCHOGLanguageMenu() = default;
  ~vpCHOGLanguageMenu() override = default;

  VP_HOG_MENU_CLASS(vpCHOGLanguageMenu)
  void BindControls() override;

  fncChooseLangAction languageActions[5];
};
