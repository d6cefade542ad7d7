#pragma once
// The drawable parts of an entity.
#include <memory>

#include "core/vpPoint.h"
#include "entity/vpIComponent.h"

class vpISpriteBase;

class vpISceneComponent : public vpIComponent {
 public:
  using vpIComponent::vpIComponent;
  ~vpISceneComponent() override;

  // The draw layer of its picture.
  virtual void SetLayer(int layer);
  virtual bool IsShowable();
  virtual bool IsVisible();
  virtual void SetVisible(bool visible);
  virtual void SetPosition(const vpPoint& position);
  virtual vpPoint GetPosition();
  // Makes its picture a child of the parent sprite.
  virtual void AttachTo(std::shared_ptr<vpISpriteBase> parent);
  // Takes its picture out of its parent sprite.
  virtual void Detach();
};

vpPoint GetSceneComponentPosition(vpISceneComponent* component);
void AttachSceneComponent(vpISceneComponent* component, const std::shared_ptr<vpISpriteBase>& parent);
