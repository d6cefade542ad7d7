#include "menus/vpCHOGMenuFactory.h"

#include "core/vpNGlobals.h"
#include "menus/vpCHOGConfirmMenu.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpCHOGScreenFade.h"
#include "menus/vpCHOGSplashScreens.h"
#include "menus/vpIHOGMenu.h"

bool vpCHOGMenuFactory::Register(uint32_t typeId, MenuCreator creator) {
  return m_creators.emplace(typeId, creator).second;
}

vpIHOGMenu* vpCHOGMenuFactory::Create(uint32_t typeId) const {
  auto it = m_creators.find(typeId);
  if (it == m_creators.end() || !it->second) return nullptr;
  return it->second();
}

void RegisterHOGMenus() {
  vpCHOGMenuFactory* factory = vpNGlobals::menuFactory;
  if (!factory) return;
  // The framework menus in their fixed order (the number is each one's place in it);
  // the menus not written yet join at their place.
  factory->RegisterMenu<vpCHOGConfirmMenu>();    // 1
  factory->RegisterMenu<vpCHOGInfoBoxMenu>();    // 7
  factory->RegisterMenu<vpCHOGSplashScreens>();  // 16
  factory->RegisterMenu<vpCHOGScreenFade>();     // 17
  factory->RegisterGameMenus();
}
