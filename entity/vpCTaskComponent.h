#pragma once
// Marks a task item of the list.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCTaskComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCTaskComponent)
 public:
  explicit vpCTaskComponent(vpIEntity* owner);
  ~vpCTaskComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
