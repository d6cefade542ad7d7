/*
 * Clones into a fresh component bound to the new owner; there are no fields to copy.
 */
#include "entity/vpCHiddenComponent.h"

vpCHiddenComponent::vpCHiddenComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCHiddenComponent::~vpCHiddenComponent() = default;

vpIComponent* vpCHiddenComponent::Clone(vpIEntity* newOwner) const {
  return new vpCHiddenComponent(newOwner);
}
