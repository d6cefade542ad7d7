/*
 * A marker with no fields of its own; a clone is simply a new one.
 */
#include "entity/vpCTaskComponent.h"

vpCTaskComponent::vpCTaskComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCTaskComponent::~vpCTaskComponent() = default;

vpIComponent* vpCTaskComponent::Clone(vpIEntity* newOwner) const { return new vpCTaskComponent(newOwner); }
