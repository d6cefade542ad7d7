/*
 * Supplies a component that adds only construction and cloning to its mouse-over base; a clone
 * takes just its owner.
 */
#include "entity/vpCInputBlockingComponent.h"

vpCInputBlockingComponent::vpCInputBlockingComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCInputBlockingComponent::~vpCInputBlockingComponent() = default;

vpIComponent* vpCInputBlockingComponent::Clone(vpIEntity* newOwner) const {
  return new vpCInputBlockingComponent(newOwner);
}
