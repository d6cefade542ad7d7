/*
 * Declares a component without data or behaviour of its own; its presence on an entity carries the
 * meaning.
 */
#pragma once
// Marks a hidden-object item.
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"

class vpCHiddenComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCHiddenComponent)
 public:
  explicit vpCHiddenComponent(vpIEntity* owner);
  ~vpCHiddenComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
