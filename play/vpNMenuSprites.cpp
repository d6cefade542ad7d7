/*
 * Attaches a window's own sprite to a scene component through a shared pointer; a null argument
 * makes it do nothing.
 */
#include "play/vpNMenuSprites.h"

#include <memory>

#include "entity/vpISceneComponent.h"
#include "gui/vpCWindow.h"
#include "platform/vpIEmptySprite.h"

void ShareWindowSprite(vpCWindow* window, vpISceneComponent* component) {
  if (!window || !component) return;
  std::shared_ptr<vpISpriteBase> sprite = window->GetSprite();
  AttachSceneComponent(component, sprite);
}
