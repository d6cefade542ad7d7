/*
 * Answers display questions from the first source available: an installed override, then the
 * display controller, then a fixed default. Pointer notices go to an override or else to the
 * cursor hook, and are dropped without either. The overrides and hooks are shared by the whole
 * program, and each setter replaces its full set at once.
 */
#include "platform/vpNScreenInfo.h"

#include "core/vpNGlobals.h"
#include "platform/vpIDisplayController.h"

namespace vpNScreenInfo {

namespace {
// Each function is tested before it is called, since calling an empty std::function throws.
Overrides g_overrides;
CursorHooks g_cursorHooks;
// Screen and scene share these defaults, which agrees with ScreenToGame returning points unchanged
// when there is no display.
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
}  // namespace

void SetOverrides(const Overrides& overrides) { g_overrides = overrides; }

// A reference to the live set, so one member can be changed while the others stay.
Overrides& GetOverrides() { return g_overrides; }

void SetCursorHooks(const CursorHooks& hooks) { g_cursorHooks = hooks; }

vpPoint ScreenToGame(const vpPoint& screenPos) {
  if (g_overrides.screenToGame) return g_overrides.screenToGame(screenPos);
  if (vpNGlobals::displayController) return vpNGlobals::displayController->ScreenToGame(screenPos);
  return screenPos;
}

void GetScreenSize(int& width, int& height) {
  // The override has to set both outputs itself; nothing fills them in before or after it.
  if (g_overrides.screenSize) return g_overrides.screenSize(width, height);
  if (vpNGlobals::displayController) {
    width = static_cast<int>(vpNGlobals::displayController->GetScreenWidth());
    height = static_cast<int>(vpNGlobals::displayController->GetScreenHeight());
    return;
  }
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

bool IsWide() {
  if (g_overrides.wide) return g_overrides.wide();
  return vpNGlobals::displayController && vpNGlobals::displayController->IsWide();
}

void AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite) {
  if (vpNGlobals::displayController) vpNGlobals::displayController->AttachRootSprite(sprite);
}

void PointerMoved(const vpPoint& screenPos) {
  // An override takes the place of the cursor hook, so the hook does not run as well.
  if (g_overrides.pointerMoved) return g_overrides.pointerMoved(screenPos);
  if (g_cursorHooks.pointerMoved) g_cursorHooks.pointerMoved(screenPos);
}

void PointerLeft() {
  if (g_overrides.pointerLeft) return g_overrides.pointerLeft();
  if (g_cursorHooks.pointerLeft) g_cursorHooks.pointerLeft();
}

void ShowDefaultCursor() {
  if (g_cursorHooks.showDefaultCursor) g_cursorHooks.showDefaultCursor();
}

}  // namespace vpNScreenInfo
