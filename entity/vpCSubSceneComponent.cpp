#include "entity/vpCSubSceneComponent.h"

vpCSubSceneComponent::vpCSubSceneComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCSubSceneComponent::~vpCSubSceneComponent() = default;

vpIComponent* vpCSubSceneComponent::Clone(vpIEntity* newOwner) const {
  return new vpCSubSceneComponent(newOwner);
}
