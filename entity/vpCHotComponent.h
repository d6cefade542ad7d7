#pragma once
// Marks an object that is used by a click.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCHotComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCHotComponent)
 public:
  explicit vpCHotComponent(vpIEntity* owner);
  ~vpCHotComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
