#pragma once
// A way out of the scene to another scene.
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCNavigationComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCNavigationComponent)
 public:
  explicit vpCNavigationComponent(vpIEntity* owner);
  ~vpCNavigationComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
