/*
 * Lets the player pick one of four difficulties and opens the level menu for the chosen game type.
 * The constructor gives each action its index and a pointer back to the menu, and BindControls
 * ties the actions to the buttons. The game type is read at the click, so it can be set after the
 * controls are bound.
 */
#include "game/CGameDifficultyMenu.h"

#include "engine/EngineLog.h"
#include "game/CGameLevelMenu.h"
#include "game/CGameTypeMenu.h"
#include "menus/vpNMenuHelpers.h"

CGameDifficultyMenu::CGameDifficultyMenu() {
  for (int32_t i = 0; i < 4; ++i) {
    difficultyActions[i].difficulty = i;
    difficultyActions[i].menu = this;
  }
}

void CGameDifficultyMenu::fncDifficultyAction::operator()() {
  // A type outside 0 to 1 falls back to 0, so -1 or 2 still picks a valid name. The difficulty
  // needs no such check while it keeps the 0 to 3 the constructor set.
  const int32_t type = menu->gameType >= 0 && menu->gameType < 2 ? menu->gameType : 0;
  OpenLevelMenu(menu, kGameTypeNames[type], kDifficultyNames[difficulty]);
}

void CGameDifficultyMenu::fncCloseAction::operator()() { CloseMenuWindow("GameDifficultyWindow", false); }

void CGameDifficultyMenu::BindControls() {
  const struct {
    const char* name;
    fncButtonAction* action;
  } controls[] = {{"GameDifficultyWindowCloseButton", &closeAction},
                  {"GameDifficultyEasyButton", &difficultyActions[0]},
                  {"GameDifficultyMediumButton", &difficultyActions[1]},
                  {"GameDifficultyHardButton", &difficultyActions[2]},
                  {"GameDifficultyExtremeButton", &difficultyActions[3]}};
  // The buttons get pointers to members of this menu, so the actions live only as long as it does.
  // A missing button is logged and the rest are still bound.
  for (const auto& c : controls) {
    if (vpCWindow* button = FindChildByName(c.name))
      button->SetAction(c.action);
    else
      EngineLog::Writef("gui/gameDifficultyMenu/gameDifficultyMenu.txt: no \"%s\"", c.name);
  }
}
