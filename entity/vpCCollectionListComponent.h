#pragma once
// An item of the list of things to find.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCCollectionListComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCCollectionListComponent)
 public:
  explicit vpCCollectionListComponent(vpIEntity* owner);
  ~vpCCollectionListComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
