#pragma once
// A step of the scene's tutorial.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCTutorialComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCTutorialComponent)
 public:
  explicit vpCTutorialComponent(vpIEntity* owner);
  ~vpCTutorialComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
