#pragma once
// A step of the scene's tutorial ("TUT" entities): a collectable whose hit test uses its
// visible picture only, never its animation. The tutorial manager orders and runs the steps.
#include "entity/ComponentIdentity.h"
#include "entity/vpCCollectableComponent.h"

class vpCTutorialComponent : public vpCCollectableComponent {
  VP_COMPONENT_IDENTITY(vpCTutorialComponent)
 public:
  explicit vpCTutorialComponent(vpIEntity* owner);
  ~vpCTutorialComponent() override;
  // A fresh step, not collected.
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool HitTest(const vpPoint& point, int alphaThreshold, std::shared_ptr<vpISprite> hitMask) override;
};
