#pragma once
// A particle effect shown with the entity.
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpCParticleComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCParticleComponent)
 public:
  explicit vpCParticleComponent(vpIEntity* owner);
  ~vpCParticleComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // Whether the effect has a definition it can play.
  virtual bool IsUsable();
};
