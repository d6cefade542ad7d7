#pragma once
// The trail an item leaves when it flies to the list.
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpCCollectionTrailComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCCollectionTrailComponent)
 public:
  explicit vpCCollectionTrailComponent(vpIEntity* owner);
  ~vpCCollectionTrailComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
