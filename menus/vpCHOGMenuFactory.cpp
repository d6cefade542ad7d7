#include "menus/vpCHOGMenuFactory.h"

#include "core/vpNGlobals.h"
#include "menus/vpIHOGMenu.h"

bool vpCHOGMenuFactory::Register(uint32_t typeId, MenuCreator creator)
{
    return m_creators.emplace(typeId, creator).second;
}

vpIHOGMenu* vpCHOGMenuFactory::Create(uint32_t typeId) const
{
    auto it = m_creators.find(typeId);
    if (it == m_creators.end() || !it->second) return nullptr;
    return it->second();
}

void RegisterHOGMenus()
{
    vpCHOGMenuFactory* factory = vpNGlobals::menuFactory;
    if (!factory) return;
    // The framework menus in their fixed order; each joins this list as it is written.
    factory->RegisterGameMenus();
}
