#pragma once
// A difference of the spot-the-difference puzzle.
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpCSpotTheDiffComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCSpotTheDiffComponent)
 public:
  explicit vpCSpotTheDiffComponent(vpIEntity* owner);
  ~vpCSpotTheDiffComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
