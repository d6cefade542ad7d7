#pragma once
// Lends a window's sprite to a scene component, so the component's picture hangs in the
// window (the inventory shows its items this way).

class vpCWindow;
class vpISceneComponent;

void ShareWindowSprite(vpCWindow* window, vpISceneComponent* component);
