/*
 * Carries no data; what counts is whether an entity holds a component of this type.
 */
#pragma once
// Marks a bonus item.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCBonusComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCBonusComponent)
 public:
  explicit vpCBonusComponent(vpIEntity* owner);
  ~vpCBonusComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
