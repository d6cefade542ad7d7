#pragma once
// A message shown when the object is clicked.
#include "entity/ComponentIdentity.h"
#include "entity/vpIMouseOverComponent.h"

class vpCHintComponent : public vpIMouseOverComponent {
  VP_COMPONENT_IDENTITY(vpCHintComponent)
 public:
  explicit vpCHintComponent(vpIEntity* owner);
  ~vpCHintComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};

// Shows the hint of a clicked hint entity or lock.
void ShowEntityHint(vpIEntity* entity);
