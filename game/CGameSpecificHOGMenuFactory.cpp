#include "game/CGameSpecificHOGMenuFactory.h"

#include "game/CGameDifficultyMenu.h"
#include "game/CGameLevelInfoMenu.h"
#include "game/CGameLevelMenu.h"
#include "game/CGameSpecificMainMenu.h"
#include "game/CGameSpecificMiniGameGUI.h"
#include "game/CGameTypeMenu.h"
#include "game/CMiniGameHelpMenu.h"
#include "game/CWelcomeMessageMenu.h"
#include "game/vpCDemoMoviesMenu.h"
#include "game/vpCDemoPanelMenu.h"
#include "game/vpCDemoScreen.h"

void CGameSpecificHOGMenuFactory::RegisterGameMenus() {
  // The game's own menus in their fixed order (the number is each one's place in it).
  RegisterMenu<CGameSpecificMiniGameGUI>();  // 1
  RegisterMenu<CMiniGameHelpMenu>();         // 2
  RegisterMenu<CGameSpecificMainMenu>();     // 3
  RegisterMenu<CGameTypeMenu>();             // 4
  RegisterMenu<CGameDifficultyMenu>();       // 5
  RegisterMenu<CGameLevelMenu>();            // 6
  RegisterMenu<CGameLevelInfoMenu>();        // 7
  RegisterMenu<CWelcomeMessageMenu>();       // 8
  // The demo tree's showcase of the window elements, and the screen that holds it.
  RegisterMenu<vpCDemoPanelMenu>();
  RegisterMenu<vpCDemoScreen>();
  // The demo tree's movies screen: animated and movie panels, full-screen movies.
  RegisterMenu<vpCDemoMoviesMenu>();
}
