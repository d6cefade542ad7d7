#pragma once
// The window system's view of the display: screen and scene sizes, the screen-to-scene
// conversion and what the pointer does to the cursor. Kept in one place so that the display
// controller and cursor can be swapped for stand-ins in tests.
#include <functional>
#include <memory>

#include "core/vpPoint.h"

class vpIEmptySprite;

namespace vpNScreenInfo {

struct Overrides {
  // Any member left empty falls back to the display controller (or a neutral answer).
  std::function<vpPoint(const vpPoint&)> screenToGame;
  std::function<void(int& width, int& height)> screenSize;
  std::function<void(int& width, int& height)> sceneSize;
  std::function<bool()> wide;                        // whether the wide scene is in use
  std::function<void(const vpPoint&)> pointerMoved;  // the cursor follows the pointer
  std::function<void()> pointerLeft;                 // the pointer left the screen
};

// Tests install their own answers; pass {} to clear.
void SetOverrides(const Overrides& overrides);
Overrides& GetOverrides();

// The cursor's side of the pointer notices, installed by the game for its cursor manager;
// an override of the same notice comes first.
struct CursorHooks {
  std::function<void(const vpPoint&)> pointerMoved;
  std::function<void()> pointerLeft;
  std::function<void()> showDefaultCursor;
};
void SetCursorHooks(const CursorHooks& hooks);

// Screen pixels relative to the screen centre to scene units.
vpPoint ScreenToGame(const vpPoint& screenPos);
// The display's current screen size in pixels.
void GetScreenSize(int& width, int& height);
// The wide scene size when the display is in wide mode, else the normal one.
void GetSceneSize(int& width, int& height);
// Whether the display is in wide mode (false without a display).
bool IsWide();
// Hangs the root window's sprite under the display's top sprite.
void AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite);
void PointerMoved(const vpPoint& screenPos);
void PointerLeft();
// The default cursor (kind 0), shown when a layout is loaded.
void ShowDefaultCursor();

}  // namespace vpNScreenInfo
