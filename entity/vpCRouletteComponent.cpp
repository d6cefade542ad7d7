/*
 * Adds a used flag to a collectable; a clone starts with it false.
 */
#include "entity/vpCRouletteComponent.h"

vpCRouletteComponent::vpCRouletteComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCRouletteComponent::~vpCRouletteComponent() = default;

vpIComponent* vpCRouletteComponent::Clone(vpIEntity* newOwner) const {
  return new vpCRouletteComponent(newOwner);
}
