#include "entity/vpCJigsawComponent.h"

vpCJigsawComponent::vpCJigsawComponent(vpIEntity* owner) : vpIBoomerangComponent(owner) {}
vpCJigsawComponent::~vpCJigsawComponent() = default;

vpIComponent* vpCJigsawComponent::Clone(vpIEntity* newOwner) const {
  return new vpCJigsawComponent(newOwner);
}
