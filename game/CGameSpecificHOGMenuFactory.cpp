#include "game/CGameSpecificHOGMenuFactory.h"

void CGameSpecificHOGMenuFactory::RegisterGameMenus() {
  // The game's own menus (game type, difficulty, level and their kin) register here.
}
