#pragma once
// A piece of the rotating-pieces puzzle.
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpCRotateComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCRotateComponent)
 public:
  explicit vpCRotateComponent(vpIEntity* owner);
  ~vpCRotateComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // The next rotate piece of the layer (the last one's is the first); set by the layer.
  vpCRotateComponent* linkedPiece = nullptr;
};
