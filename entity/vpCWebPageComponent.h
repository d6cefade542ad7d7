#pragma once
// Opens a web page when its entity is collected: only an http or https address, and only the
// one the scene's settings give under the entity's short name. No name key gives an entity
// this component, and a saved record may not either, nor name its address.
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
  // Reads its saved line and keeps nothing of it.
  void Load(EngineString& text) override;
  // A fresh component: the address is not copied.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // Hands the address to the platform when it is an http or https address.
  void OpenPage() const;
  // Whether the address is one the game may open.
  static bool IsWebAddress(const EngineString& address);

  EngineString url;
};
