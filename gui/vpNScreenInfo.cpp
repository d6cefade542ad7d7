/*
 * Answers size and pointer-mapping queries and passes pointer events on to the game's cursor.
 * Where a call has a matching function in the shared overrides, that function replaces the normal
 * handling completely. Otherwise the service globals are asked, and when they are null the call
 * falls back to a default size, the unchanged point or doing nothing.
 */
#include "gui/vpNScreenInfo.h"

#include "app/vpCGame.h"
#include "core/vpNGlobals.h"
#include "platform/vpICursor.h"
#include "platform/vpIDisplayController.h"
#include "play/vpCCursorManager.h"

namespace vpNScreenInfo {

namespace {
// An empty function here means that its call goes to the live services.
Overrides g_overrides;
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
}  // namespace

void SetOverrides(const Overrides& overrides) { g_overrides = overrides; }

// Gives out the shared set itself, so a change made through the reference counts from the next
// call on.
Overrides& GetOverrides() { return g_overrides; }

vpPoint ScreenToGame(const vpPoint& screenPos) {
  if (g_overrides.screenToGame) return g_overrides.screenToGame(screenPos);
  if (vpNGlobals::displayController) return vpNGlobals::displayController->ScreenToGame(screenPos);
  return screenPos;
}

void GetScreenSize(int& width, int& height) {
  if (g_overrides.screenSize) return g_overrides.screenSize(width, height);
  if (vpNGlobals::displayController) {
    width = static_cast<int>(vpNGlobals::displayController->GetScreenWidth());
    height = static_cast<int>(vpNGlobals::displayController->GetScreenHeight());
    return;
  }
  // Both outputs get a value here too, so a caller can pass uninitialized variables even before a
  // display controller exists.
  width = kDefaultWidth;
  height = kDefaultHeight;
}

void GetSceneSize(int& width, int& height) {
  if (g_overrides.sceneSize) return g_overrides.sceneSize(width, height);
  if (vpNGlobals::displayController) {
    width = static_cast<int>(vpNGlobals::displayController->GetSceneWidth());
    height = static_cast<int>(vpNGlobals::displayController->GetSceneHeight());
    return;
  }
  width = kDefaultWidth;
  height = kDefaultHeight;
}

void AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite) {
  if (vpNGlobals::displayController) vpNGlobals::displayController->AttachRootSprite(sprite);
}

namespace {
vpCCursorManager* CursorManager() {
  return vpNGlobals::game ? vpNGlobals::game->GetCursorManager() : nullptr;
}
}  // namespace

void PointerMoved(const vpPoint& screenPos) {
  if (g_overrides.pointerMoved) return g_overrides.pointerMoved(screenPos);
  vpCCursorManager* cursors = CursorManager();
  if (!cursors) return;
  // Stored before the cursor is looked up, so the position is current even with no cursor or one
  // that is not moved.
  cursors->pointerPosition = screenPos;
  vpICursor* cursor = cursors->GetCursor();
  // The crazy cursor shakes the scene instead of following the pointer.
  if (cursor && cursor->GetKind() == vpCCursorManager::kCrazyKind)
    cursors->ShakeScene();
  else if (cursor)
    cursor->MoveTo(screenPos);
}

void PointerLeft() {
  if (g_overrides.pointerLeft) return g_overrides.pointerLeft();
  vpCCursorManager* cursors = CursorManager();
  if (!cursors) return;
  cursors->ResetCursor();
  // Asked for after the reset, so the notice goes to the cursor that is in place once the reset is
  // done.
  if (vpICursor* cursor = cursors->GetCursor()) cursor->OnPointerLeft();
}

void ShowDefaultCursor() {
  vpCCursorManager* cursors = CursorManager();
  if (!cursors) return;
  if (vpICursor* cursor = cursors->GetCursor()) cursor->SetKind(0, 0);
}

}  // namespace vpNScreenInfo
