#pragma once
// Makes scene entities from their names: the first registered name key found in the
// name chooses the components beyond the name, attribute and sprite every entity gets.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/EngineString.h"
#include "entity/vpIEntityFactory.h"

class vpCHOGEntityFactory : public vpIEntityFactory {
 public:
  vpCHOGEntityFactory();
  ~vpCHOGEntityFactory() override;

  // Without components.
  vpIEntity* CreateEmptyEntity() override;
  // Null when the chosen key has no entry.
  vpIEntity* CreateEntity(const EngineString& name) override;
  vpIEntity* CreateEntityWithComponents(const std::vector<uint32_t>& typeIds) override;

  EngineString EntityKeyForName(const EngineString& name) const;
  const std::vector<EngineString>& GetKeyOrder() const { return m_keyOrder; }
  // The components a key adds, in creation order; null for an unknown key.
  const std::vector<uint32_t>* GetKeyComponents(const EngineString& key) const;

 private:
  void RegisterKey(const char* key, std::vector<uint32_t> typeIds);

  std::map<EngineString, std::vector<uint32_t>> m_keyTable;
  std::vector<EngineString> m_keyOrder;
};

// The key of tools; inventory items test their names with it.
EngineString ToolKeyPrefix();
