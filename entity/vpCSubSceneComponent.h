#pragma once
// The way into a sub-scene of the scene.
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCSubSceneComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCSubSceneComponent)
 public:
  explicit vpCSubSceneComponent(vpIEntity* owner);
  ~vpCSubSceneComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
