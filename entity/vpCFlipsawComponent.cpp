#include "entity/vpCFlipsawComponent.h"

vpCFlipsawComponent::vpCFlipsawComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCFlipsawComponent::~vpCFlipsawComponent() = default;

vpIComponent* vpCFlipsawComponent::Clone(vpIEntity* newOwner) const {
  return new vpCFlipsawComponent(newOwner);
}
