/*
 * Builds the component for its owner; a clone is a fresh one, since the class adds no fields.
 */
#include "entity/vpCRandomSelectionComponent.h"

vpCRandomSelectionComponent::vpCRandomSelectionComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCRandomSelectionComponent::~vpCRandomSelectionComponent() = default;

vpIComponent* vpCRandomSelectionComponent::Clone(vpIEntity* newOwner) const {
  return new vpCRandomSelectionComponent(newOwner);
}
