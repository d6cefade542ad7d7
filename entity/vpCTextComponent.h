#pragma once
// A text panel shown when the object is clicked.
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpCTextComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCTextComponent)
 public:
  explicit vpCTextComponent(vpIEntity* owner);
  ~vpCTextComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
