#include "entity/vpCInstantToolComponent.h"

vpCInstantToolComponent::vpCInstantToolComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCInstantToolComponent::~vpCInstantToolComponent() = default;

vpIComponent* vpCInstantToolComponent::Clone(vpIEntity* newOwner) const {
  return new vpCInstantToolComponent(newOwner);
}
