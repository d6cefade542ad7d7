/*
 * Supplies a marker component whose clone takes nothing but the new owner.
 */
#include "entity/vpCHotComponent.h"

vpCHotComponent::vpCHotComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCHotComponent::~vpCHotComponent() = default;

vpIComponent* vpCHotComponent::Clone(vpIEntity* newOwner) const { return new vpCHotComponent(newOwner); }
