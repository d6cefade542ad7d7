/*
 * Points the main menu's buttons at this game's own screens. UpdateForProfile attaches the
 * actions, which are members of the menu and so last as long as its buttons need them. New Game
 * and Continue replace the main menu, while the demo screen opens under its window and leaves it
 * in place.
 */
#include "game/CGameSpecificMainMenu.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "menus/vpNMenuHelpers.h"

namespace {
// Leaves the main menu for a menu of the game, without a fade.
void ReplaceMainMenuBy(const char* layout) {
  // The running action belongs to the menu being closed, so after this call only the layout name,
  // a string literal, is used.
  CloseMenuWindow("MainMenuWindow", false);
  OpenMenu(layout, vpNGlobals::rootWindow);
}
}  // namespace

void CGameSpecificMainMenu::fncGotoWelcomeAction::operator()() {
  ReplaceMainMenuBy("gui/welcomeMessageMenu/welcomeMessageMenu.txt");
}

void CGameSpecificMainMenu::fncGotoGameTypeAction::operator()() {
  ReplaceMainMenuBy("gui/gameTypeMenu/gameTypeMenu.txt");
}

void CGameSpecificMainMenu::fncDemoAction::operator()() {
  OpenMenuUnder("gui/layouts/demo/demoScreen.txt", "MainMenuWindow");
}

void CGameSpecificMainMenu::UpdateForProfile(bool noProfile, bool canContinue) {
  // The base class goes first, so the actions set below are the ones that stand.
  vpCHOGMainMenu::UpdateForProfile(noProfile, canContinue);
  vpCWindow* newGame = FindChildByName("MainMenuNewGameButton");
  vpCWindow* resume = FindChildByName("MainMenuContinueButton");
  if (!newGame || !resume)
    EngineLog::Write(
        "gui/layouts/menus/mainMenu.txt: needs \"MainMenuNewGameButton\" and "
        "\"MainMenuContinueButton\"");
  if (newGame) newGame->SetAction(&welcomeAction);
  if (resume) resume->SetAction(&gameTypeAction);
  // The demo button may be missing without a message; it shows only when there is a profile.
  if (vpCWindow* demo = FindChildByName("MainMenuDemoButton")) {
    demo->SetAction(&demoAction);
    ShowMenuWindow(demo, !noProfile);
  }
}
