#include "entity/vpCInventoryComponent.h"

vpCInventoryComponent::vpCInventoryComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCInventoryComponent::~vpCInventoryComponent() = default;

vpIComponent* vpCInventoryComponent::Clone(vpIEntity* newOwner) const {
  return new vpCInventoryComponent(newOwner);
}
