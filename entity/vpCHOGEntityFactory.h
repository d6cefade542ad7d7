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
  // Whether an object of that name can hold a component of that type: one of the three every
  // object has, one its name key adds, or one the scene set-up may add to any object. A saved
  // record may give an object no other: a text panel, a web page, a way out or a sub-scene
  // entry named by a save would act on windows, addresses and scenes the scene never had.
  bool NameGives(const EngineString& name, uint32_t typeId) const;

 private:
  void RegisterKey(const char* key, std::vector<uint32_t> typeIds);

  std::map<EngineString, std::vector<uint32_t>> m_keyTable;
  std::vector<EngineString> m_keyOrder;
};

// The key of tools; inventory items test their names with it.
EngineString ToolKeyPrefix();
