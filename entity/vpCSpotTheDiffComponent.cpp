#include "entity/vpCSpotTheDiffComponent.h"

vpCSpotTheDiffComponent::vpCSpotTheDiffComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCSpotTheDiffComponent::~vpCSpotTheDiffComponent() = default;

vpIComponent* vpCSpotTheDiffComponent::Clone(vpIEntity* newOwner) const {
  return new vpCSpotTheDiffComponent(newOwner);
}
