#pragma once
// The menu factory of this game: the framework's menus plus the game's own, which
// register here as they are added.
#include "gui/vpCHOGMenuFactory.h"

class CGameSpecificHOGMenuFactory : public vpCHOGMenuFactory {
 public:
  ~CGameSpecificHOGMenuFactory() override = default;
  void RegisterGameMenus() override;
};
