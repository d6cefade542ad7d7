#include "entity/vpCRotateComponent.h"

vpCRotateComponent::vpCRotateComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCRotateComponent::~vpCRotateComponent() = default;

vpIComponent* vpCRotateComponent::Clone(vpIEntity* newOwner) const {
  return new vpCRotateComponent(newOwner);
}
