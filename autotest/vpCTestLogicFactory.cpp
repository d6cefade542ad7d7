#include "autotest/vpCTestLogicFactory.h"

#include "autotest/vpITestLogic.h"
#include "core/vpTypeId.h"

void vpCTestLogicFactory::Register(const EngineString& className, Creator creator) {
  const uint32_t id = HashString(className);
  creators.emplace(id, std::move(creator));
  names.emplace(className, id);
}

std::shared_ptr<vpITestLogic> vpCTestLogicFactory::CreateByName(const EngineString& className) const {
  auto it = names.find(className);
  if (it == names.end()) return nullptr;
  return CreateById(it->second);
}

std::shared_ptr<vpITestLogic> vpCTestLogicFactory::CreateById(uint32_t typeId) const {
  auto it = creators.find(typeId);
  if (it == creators.end() || !it->second) return nullptr;
  return it->second();
}
