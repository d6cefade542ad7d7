#pragma once
// A tool used the moment it is taken ("INS-"): dragged from where it lies onto the locks it
// opens. Its picture stays shown when collected.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCInstantToolComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCInstantToolComponent)
 public:
  explicit vpCInstantToolComponent(vpIEntity* owner);
  ~vpCInstantToolComponent() override;
  // The entity keeps its picture when collected ("remain").
  void Init() override;
  // A fresh instant tool for the new entity.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool CanBeHit(const vpPoint& point) override;

  // The carried icon "inventoryIcons/<short name>C.png", when that file exists.
  void SetIcon();
  void SetSpriteVisible(bool visible);
};
