#pragma once
// A tool that is used at once where it is found.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCInstantToolComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCInstantToolComponent)
 public:
  explicit vpCInstantToolComponent(vpIEntity* owner);
  ~vpCInstantToolComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
