#pragma once
// Takes the pointer so that nothing under it is hit.
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCInputBlockingComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCInputBlockingComponent)
 public:
  explicit vpCInputBlockingComponent(vpIEntity* owner);
  ~vpCInputBlockingComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
