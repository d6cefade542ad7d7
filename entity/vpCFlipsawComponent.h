#pragma once
// A tile of the flipsaw puzzle.
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpCFlipsawComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCFlipsawComponent)
 public:
  explicit vpCFlipsawComponent(vpIEntity* owner);
  ~vpCFlipsawComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
