#include "entity/vpCCollectionListComponent.h"

vpCCollectionListComponent::vpCCollectionListComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCCollectionListComponent::~vpCCollectionListComponent() = default;

vpIComponent* vpCCollectionListComponent::Clone(vpIEntity* newOwner) const {
  return new vpCCollectionListComponent(newOwner);
}
