#include "entity/vpCPairsComponent.h"

vpCPairsComponent::vpCPairsComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCPairsComponent::~vpCPairsComponent() = default;

vpIComponent* vpCPairsComponent::Clone(vpIEntity* newOwner) const { return new vpCPairsComponent(newOwner); }
