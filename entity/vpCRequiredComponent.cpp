/*
 * A marker without fields of its own, so cloning just builds another for the new owner.
 */
#include "entity/vpCRequiredComponent.h"

vpCRequiredComponent::vpCRequiredComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCRequiredComponent::~vpCRequiredComponent() = default;

vpIComponent* vpCRequiredComponent::Clone(vpIEntity* newOwner) const {
  return new vpCRequiredComponent(newOwner);
}
