#include "entity/vpCNavigationComponent.h"

vpCNavigationComponent::vpCNavigationComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCNavigationComponent::~vpCNavigationComponent() = default;

vpIComponent* vpCNavigationComponent::Clone(vpIEntity* newOwner) const {
  return new vpCNavigationComponent(newOwner);
}
