#include "entity/vpCLockComponent.h"

vpCLockComponent::vpCLockComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCLockComponent::~vpCLockComponent() = default;

vpIComponent* vpCLockComponent::Clone(vpIEntity* newOwner) const { return new vpCLockComponent(newOwner); }
