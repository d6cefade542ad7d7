#pragma once
// Small named values of an entity that play reads and sets: bools such as "hidden" and
// "remain", strings such as "folder".
#include <map>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCAttributeComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCAttributeComponent)
 public:
  explicit vpCAttributeComponent(vpIEntity* owner);
  ~vpCAttributeComponent() override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // Both define a key only once; an existing key keeps its value.
  void AddString(const EngineString& key, const EngineString& value);
  void AddBool(const EngineString& key, bool value);
  // False for a key never defined.
  bool GetBool(const EngineString& key) const;
  // Changes a defined key only.
  void SetBool(const EngineString& key, bool value);
  bool HasBool(const EngineString& key) const { return m_bools.count(key) != 0; }
  bool HasString(const EngineString& key) const { return m_strings.count(key) != 0; }
  // The empty string for a key never defined.
  const EngineString& GetString(const EngineString& key) const;

  const std::map<EngineString, EngineString>& GetStrings() const { return m_strings; }
  const std::map<EngineString, bool>& GetBools() const { return m_bools; }

 private:
  std::map<EngineString, EngineString> m_strings;
  std::map<EngineString, bool> m_bools;
};
