#pragma once
// Marks an item that must be found.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCRequiredComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCRequiredComponent)
 public:
  explicit vpCRequiredComponent(vpIEntity* owner);
  ~vpCRequiredComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
