#pragma once
// A card of the pairs puzzle.
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpCPairsComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCPairsComponent)
 public:
  explicit vpCPairsComponent(vpIEntity* owner);
  ~vpCPairsComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
