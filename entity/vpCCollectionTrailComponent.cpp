#include "entity/vpCCollectionTrailComponent.h"

vpCCollectionTrailComponent::vpCCollectionTrailComponent(vpIEntity* owner) : vpISceneComponent(owner) {}
vpCCollectionTrailComponent::~vpCCollectionTrailComponent() = default;

vpIComponent* vpCCollectionTrailComponent::Clone(vpIEntity* newOwner) const {
  return new vpCCollectionTrailComponent(newOwner);
}
