#pragma once
// Scene objects the player collects by clicking them.
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCCollectableComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCCollectableComponent)
 public:
  explicit vpCCollectableComponent(vpIEntity* owner);
  ~vpCCollectableComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  virtual void OnCollected();
  virtual void OnUncollected();
};
