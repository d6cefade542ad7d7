#pragma once
// A dot of the join-the-dots puzzle.
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpCJoinTheDotsComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCJoinTheDotsComponent)
 public:
  explicit vpCJoinTheDotsComponent(vpIEntity* owner);
  ~vpCJoinTheDotsComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
