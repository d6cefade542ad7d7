#include "entity/vpCWebPageComponent.h"

vpCWebPageComponent::vpCWebPageComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCWebPageComponent::~vpCWebPageComponent() = default;

vpIComponent* vpCWebPageComponent::Clone(vpIEntity* newOwner) const {
  return new vpCWebPageComponent(newOwner);
}
