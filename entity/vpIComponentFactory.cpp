/*
 * Maps type ids to creator functions; the base registers nothing, so a derived factory fills the
 * map in RegisterComponents before Create can give anything.
 */
#include "entity/vpIComponentFactory.h"

vpIComponentFactory::~vpIComponentFactory() = default;

void vpIComponentFactory::RegisterComponents() {}

vpIComponent* vpIComponentFactory::Create(vpIEntity* owner, uint32_t typeId) const {
  auto found = m_registry.find(typeId);
  if (found == m_registry.end() || !found->second) return nullptr;
  return found->second(owner);
}

// emplace leaves an existing entry alone, so the order of registration decides which creator wins.
void vpIComponentFactory::Register(uint32_t typeId, Creator creator) { m_registry.emplace(typeId, creator); }
