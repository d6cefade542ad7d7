#pragma once
// Opens a web page when its entity is collected. Only saved scene text gives an entity
// one, so the address is untrusted: only an http or https address is ever opened.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCWebPageComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCWebPageComponent)
 public:
  explicit vpCWebPageComponent(vpIEntity* owner);
  ~vpCWebPageComponent() override;
  // The address is the setting under the entity's short name.
  void InitLua(const vpSettingsMap& settings) override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // A fresh component: the address is not copied.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // Hands the address to the platform when it is an http or https address.
  void OpenPage() const;
  // Whether the address is one the game may open.
  static bool IsWebAddress(const EngineString& address);

  EngineString url;
};
