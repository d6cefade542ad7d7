#pragma once
// A lock that opens with inventory items.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCLockComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCLockComponent)
 public:
  explicit vpCLockComponent(vpIEntity* owner);
  ~vpCLockComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
