#pragma once
// Components that take the pointer: they are hit-tested through the entity's pictures.
#include <memory>

#include "core/vpPoint.h"
#include "entity/vpIComponent.h"

class vpISprite;

class vpIMouseOverComponent : public vpIComponent {
 public:
  using vpIComponent::vpIComponent;
  ~vpIMouseOverComponent() override;

  // The shared test: the entity's visible sprite first, then its animating sprite.
  // With a hit mask the picture is tested for overlap with the mask instead of at the
  // point.
  virtual bool HitTest(const vpPoint& point, int alphaThreshold, std::shared_ptr<vpISprite> hitMask);
  virtual bool CanBeHit(const vpPoint& point);
};
