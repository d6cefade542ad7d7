#pragma once
// The names of an entity: its full name, the short name without its key prefix, the text
// shown to the player and the name the scene set-up gave it.
#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCNameComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCNameComponent)
 public:
  explicit vpCNameComponent(vpIEntity* owner);
  ~vpCNameComponent() override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // The copy keeps the full, short and display names; its scene name stays empty.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // Computed on first use from the string table, then kept.
  EngineString GetDisplayName();
  // shortName = fullName less everything up to and including its first "-".
  void UpdateShortName();

  const EngineString& GetFullName() const { return m_fullName; }
  const EngineString& GetShortName() const { return m_shortName; }
  const EngineString& GetSceneName() const { return m_sceneName; }
  void SetFullName(const EngineString& name) { m_fullName = name; }
  void SetSceneName(const EngineString& name) { m_sceneName = name; }

 private:
  EngineString ComputeDisplayName() const;

  EngineString m_displayName;
  EngineString m_fullName;
  EngineString m_shortName;
  EngineString m_sceneName;
};
