#include "game/CGameSpecificHOGMenuFactory.h"

#include "game/vpCDemoMainMenu.h"
#include "game/vpCDemoPanelMenu.h"

void CGameSpecificHOGMenuFactory::RegisterGameMenus() {
  // The game's own menus (game type, difficulty, level and their kin) register here.
  // The demo tree's showcase of the window elements.
  RegisterMenu<vpCDemoPanelMenu>();
  // The demo tree's first screen after the splash.
  RegisterMenu<vpCDemoMainMenu>();
}
