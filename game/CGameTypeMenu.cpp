/*
 * Sends the player on from the choice of puzzle kind. The constructor gives each action its data,
 * BindControls hands the actions to the layout's buttons, and a click then runs the matching
 * operator. The buttons get pointers to members of this menu, so the actions last only as long as
 * it does.
 */
#include "game/CGameTypeMenu.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "game/CGameDifficultyMenu.h"
#include "game/CGameLevelMenu.h"
#include "menus/vpNHighScores.h"
#include "menus/vpNMenuHelpers.h"

const char* const kGameTypeNames[2] = {"jigsaw", "rotate"};
const char* const kDifficultyNames[4] = {"easy", "medium", "hard", "extreme"};

CGameTypeMenu::CGameTypeMenu() {
  // An index into kGameTypeNames: 0 is "jigsaw", 1 is "rotate".
  jigsawAction.gameType = 0;
  jigsawAction.menu = this;
  rotateAction.gameType = 1;
  rotateAction.menu = this;
  othersAction.typeName = "others";
}

void CGameTypeMenu::fncPopupAction::operator()() {
  auto* difficulty =
      dynamic_cast<CGameDifficultyMenu*>(OpenMenu("gui/gameDifficultyMenu/gameDifficultyMenu.txt", menu));
  // Set only once OpenMenu has returned, so the difficulty menu does not have it while it is being
  // opened.
  if (difficulty) difficulty->gameType = gameType;
}

void CGameTypeMenu::fncLevelMenuAction::operator()() {
  if (vpCWindow* typeMenu = FindMenuWindow("GameTypeWindow"))
    OpenLevelMenu(typeMenu, typeName, EngineString());
}

void CGameTypeMenu::fncCloseAction::operator()() {
  CloseMenuWindow("GameTypeWindow", false);
  OpenMenu("gui/layouts/menus/mainMenu.txt", vpNGlobals::rootWindow);
  SubmitHighScore();
  // The table lives in the global values: written now, not only at the next save.
  SaveChangedProfiles();
}

void CGameTypeMenu::BindControls() {
  const struct {
    const char* name;
    fncButtonAction* action;
  } controls[] = {{"GameTypeWindowCloseButton", &closeAction},
                  {"GameTypeWindowJigsawButton", &jigsawAction},
                  {"GameTypeWindowRotateButton", &rotateAction},
                  {"GameTypeWindowOthersButton", &othersAction}};
  // A missing button is logged and the loop goes on, so the others still work.
  for (const auto& c : controls) {
    if (vpCWindow* button = FindChildByName(c.name))
      button->SetAction(c.action);
    else
      EngineLog::Writef("gui/gameTypeMenu/gameTypeMenu.txt: no \"%s\"", c.name);
  }
}
