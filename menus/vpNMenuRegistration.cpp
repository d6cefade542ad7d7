/*
 * Fills the menu factory in the globals with the menu classes of the framework. Each call passes a
 * class as a template argument, and the factory's own RegisterGameMenus runs after them all. The
 * factory has to be in place before this is called, since without one the function returns and
 * registers nothing.
 */
#include "menus/vpNMenuRegistration.h"

#include "core/vpNGlobals.h"
#include "gui/vpCHOGMenuFactory.h"
#include "menus/vpCHOGAdvertMenu.h"
#include "menus/vpCHOGChoosePlayerMenu.h"
#include "menus/vpCHOGCollectInventoryScreen.h"
#include "menus/vpCHOGConfirmMenu.h"
#include "menus/vpCHOGConversationPanel.h"
#include "menus/vpCHOGCreditsMenu.h"
#include "menus/vpCHOGHighScoresMenu.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpCHOGJournal.h"
#include "menus/vpCHOGLanguageMenu.h"
#include "menus/vpCHOGMainMenu.h"
#include "menus/vpCHOGMapGUI.h"
#include "menus/vpCHOGMiniGameGUI.h"
#include "menus/vpCHOGMoviePanel.h"
#include "menus/vpCHOGNewPlayerMenu.h"
#include "menus/vpCHOGOptionsMenu.h"
#include "menus/vpCHOGPauseMenu.h"
#include "menus/vpCHOGQuitMenu.h"
#include "menus/vpCHOGScenePopupMenu.h"
#include "menus/vpCHOGScreenCrack.h"
#include "menus/vpCHOGScreenFade.h"
#include "menus/vpCHOGSplashScreens.h"
#include "menus/vpCHOGStoryPanel.h"
#include "menus/vpCHOGTutorialDialogue.h"
#include "menus/vpCHOGWellDoneScreen.h"
#include "menus/vpCJigsawPopupWindow.h"
#include "play/vpCHOGGUI.h"

// The calls run in the order 1 to 10, 12 to 17, 20, 21, 24, then 11, 18, 19, 22, 23 and 25 to 27.
// The numbers stand in comments alone and are not passed to the factory, so moving a line changes
// the order of registration whatever its number says.
void RegisterHOGMenus() {
  vpCHOGMenuFactory* factory = vpNGlobals::menuFactory;
  if (!factory) return;
  // The framework menus in their fixed order (the number is each one's place in it);
  // the menus not written yet join at their place.
  factory->RegisterMenu<vpCHOGConfirmMenu>();        // 1
  factory->RegisterMenu<vpCHOGMainMenu>();           // 2
  factory->RegisterMenu<vpCHOGOptionsMenu>();        // 3
  factory->RegisterMenu<vpCHOGHighScoresMenu>();     // 4
  factory->RegisterMenu<vpCHOGChoosePlayerMenu>();   // 5
  factory->RegisterMenu<vpCHOGNewPlayerMenu>();      // 6
  factory->RegisterMenu<vpCHOGInfoBoxMenu>();        // 7
  factory->RegisterMenu<vpCHOGCreditsMenu>();        // 8
  factory->RegisterMenu<vpCHOGConversationPanel>();  // 9
  factory->RegisterMenu<vpCHOGQuitMenu>();           // 10
  // This class is declared with the play code, not with the menus, but is registered the same way.
  factory->RegisterMenu<vpCHOGGUI>();                // 12
  factory->RegisterMenu<vpCHOGPauseMenu>();          // 13
  factory->RegisterMenu<vpCHOGMiniGameGUI>();        // 14
  factory->RegisterMenu<vpCHOGWellDoneScreen>();     // 15
  factory->RegisterMenu<vpCHOGSplashScreens>();      // 16
  factory->RegisterMenu<vpCHOGScreenFade>();         // 17
  factory->RegisterMenu<vpCHOGLanguageMenu>();       // 20
  factory->RegisterMenu<vpCHOGJournal>();            // 21
  factory->RegisterMenu<vpCHOGMoviePanel>();         // 24

  // The small screens of the play, at their places too.
  factory->RegisterMenu<vpCHOGStoryPanel>();              // 11
  factory->RegisterMenu<vpCHOGTutorialDialogue>();        // 18
  factory->RegisterMenu<vpCHOGCollectInventoryScreen>();  // 19
  factory->RegisterMenu<vpCHOGScreenCrack>();             // 22
  factory->RegisterMenu<vpCHOGAdvertMenu>();              // 23
  factory->RegisterMenu<vpCHOGScenePopupMenu>();          // 25
  factory->RegisterMenu<vpCHOGMapGUI>();                  // 26
  factory->RegisterMenu<vpCJigsawPopupWindow>();          // 27
  // Last, so that the twenty-seven framework menus have been handed over before the factory
  // registers its own.
  factory->RegisterGameMenus();
}
