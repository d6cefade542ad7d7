/*
 * Holds no data of its own, so a clone needs just the new owner.
 */
#include "entity/vpCBonusComponent.h"

vpCBonusComponent::vpCBonusComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCBonusComponent::~vpCBonusComponent() = default;

vpIComponent* vpCBonusComponent::Clone(vpIEntity* newOwner) const { return new vpCBonusComponent(newOwner); }
