/*
 * Keeps two maps, class name to id and id to creator, so a lookup by name goes through the id and
 * ends in a call of the creator.
 */
#include "autotest/vpCTestLogicFactory.h"

#include "core/vpITestLogic.h"
#include "core/vpTypeId.h"

void vpCTestLogicFactory::Register(const EngineString& className, Creator creator) {
  const uint32_t id = HashString(className);
  m_creators.emplace(id, std::move(creator));
  m_names.emplace(className, id);
}

std::shared_ptr<vpITestLogic> vpCTestLogicFactory::CreateByName(const EngineString& className) const {
  auto it = m_names.find(className);
  if (it == m_names.end()) return nullptr;
  return CreateById(it->second);
}

std::shared_ptr<vpITestLogic> vpCTestLogicFactory::CreateById(uint32_t typeId) const {
  auto it = m_creators.find(typeId);
  // An empty creator counts as unknown, since calling it would throw.
  if (it == m_creators.end() || !it->second) return nullptr;
  return it->second();
}
