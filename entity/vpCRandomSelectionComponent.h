#pragma once
// A group from which items are picked at random.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCRandomSelectionComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCRandomSelectionComponent)
 public:
  explicit vpCRandomSelectionComponent(vpIEntity* owner);
  ~vpCRandomSelectionComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
