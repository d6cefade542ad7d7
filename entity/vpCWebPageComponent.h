#pragma once
// Opens a web page when collected.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCWebPageComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCWebPageComponent)
 public:
  explicit vpCWebPageComponent(vpIEntity* owner);
  ~vpCWebPageComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
