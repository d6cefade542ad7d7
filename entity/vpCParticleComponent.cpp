#include "entity/vpCParticleComponent.h"

vpCParticleComponent::vpCParticleComponent(vpIEntity* owner) : vpISceneComponent(owner) {}
vpCParticleComponent::~vpCParticleComponent() = default;

vpIComponent* vpCParticleComponent::Clone(vpIEntity* newOwner) const {
  return new vpCParticleComponent(newOwner);
}

bool vpCParticleComponent::IsUsable() { return false; }
