#pragma once
// An item chosen at random from its kind.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCRouletteComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCRouletteComponent)
 public:
  explicit vpCRouletteComponent(vpIEntity* owner);
  ~vpCRouletteComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // A skill item already used.
  bool used = false;
};
