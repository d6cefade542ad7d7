#include "entity/vpCJoinTheDotsComponent.h"

vpCJoinTheDotsComponent::vpCJoinTheDotsComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCJoinTheDotsComponent::~vpCJoinTheDotsComponent() = default;

vpIComponent* vpCJoinTheDotsComponent::Clone(vpIEntity* newOwner) const {
  return new vpCJoinTheDotsComponent(newOwner);
}
