#pragma once
// The kind of puzzle ("gui/gameTypeMenu/gameTypeMenu.txt", window "GameTypeWindow"):
// jigsaw and rotating pieces lead to the difficulty menu, the other puzzles straight to
// their level menu; closing it returns to the main menu and enters the score in the table.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class CGameTypeMenu;

// The kinds of puzzle with difficulties, and the difficulties, by index.
extern const char* const kGameTypeNames[2];
extern const char* const kDifficultyNames[4];

class CGameTypeMenu : public vpIHOGMenu {
 public:
  class fncPopupAction : public fncButtonAction {
   public:
    void operator()() override;
    int32_t gameType = 0;
    CGameTypeMenu* menu = nullptr;
  };
  class fncLevelMenuAction : public fncButtonAction {
   public:
    void operator()() override;
    EngineString typeName;
  };
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  CGameTypeMenu();
  ~CGameTypeMenu() override = default;

  VP_HOG_MENU_CLASS(CGameTypeMenu)
  void BindControls() override;

  fncPopupAction jigsawAction;
  fncPopupAction rotateAction;
  fncLevelMenuAction othersAction;
  fncCloseAction closeAction;
};
