/*
 * Maps type ids to plain creator functions, each Create call running the stored one anew.
 */
#include "gui/vpCHOGMenuFactory.h"

#include "gui/vpIHOGMenu.h"

bool vpCHOGMenuFactory::Register(uint32_t typeId, MenuCreator creator) {
  return m_creators.emplace(typeId, creator).second;
}

vpIHOGMenu* vpCHOGMenuFactory::Create(uint32_t typeId) const {
  auto it = m_creators.find(typeId);
  // An id registered with a null creator is treated like an unknown one.
  if (it == m_creators.end() || !it->second) return nullptr;
  return it->second();
}
