/*
 * Supplies do-nothing defaults for drawable components, and two helpers that accept a null
 * component. By default a component may be shown but reports itself as not visible, and it sits at
 * (0,0).
 */
#include "entity/vpISceneComponent.h"

vpISceneComponent::~vpISceneComponent() = default;

void vpISceneComponent::SetLayer(int) {}
bool vpISceneComponent::IsShowable() { return true; }
bool vpISceneComponent::IsVisible() { return false; }
void vpISceneComponent::SetVisible(bool) {}
void vpISceneComponent::SetPosition(const vpPoint&) {}
vpPoint vpISceneComponent::GetPosition() { return vpPoint(0, 0); }
void vpISceneComponent::AttachTo(std::shared_ptr<vpISpriteBase>) {}
void vpISceneComponent::Detach() {}

// A null component gives (0,0), which a caller cannot tell from a component that really stands
// there.
vpPoint GetSceneComponentPosition(vpISceneComponent* component) {
  return component ? component->GetPosition() : vpPoint(0, 0);
}

void AttachSceneComponent(vpISceneComponent* component, const std::shared_ptr<vpISpriteBase>& parent) {
  if (component) component->AttachTo(parent);
}
