#pragma once
// A jigsaw piece.
#include "entity/ComponentIdentity.h"
#include "entity/vpIBoomerangComponent.h"

class vpCJigsawComponent : public vpIBoomerangComponent {
  VP_COMPONENT_IDENTITY(vpCJigsawComponent)
 public:
  explicit vpCJigsawComponent(vpIEntity* owner);
  ~vpCJigsawComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
