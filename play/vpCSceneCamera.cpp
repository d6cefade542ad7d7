/*
 * Zoom and pan speeds gathered since the last update are applied once and set back to zero, so the
 * keys must set them anew for each update. The pan limits come from the current zoom, so
 * UpdateZoom run before ClampPan lets the offset follow the new limits in the same update.
 */
#include "play/vpCSceneCamera.h"

#include "core/vpNGlobals.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIPlatform.h"

namespace {

// Screen units per second of the keyboard pan.
constexpr float kKeyboardPanRate = 1536.0f;

int Overshoot(int value, int bound) {
  if (value < -bound) return value + bound;
  if (value > bound) return value - bound;
  return 0;
}

int Clamp(int value, int bound) { return value < -bound ? -bound : (value > bound ? bound : value); }

// Takes back half the overshoot per update. Integer halving would turn 1 into 0 and stall there,
// so a last unit goes whole: 30, 15, 8, 4, 2, 1, 0.
int SpringBack(int value, int overshoot) {
  return overshoot == 1 || overshoot == -1 ? value - overshoot : value - overshoot / 2;
}

}  // namespace

vpCSceneCamera::vpCSceneCamera() {
  if (vpNGlobals::platform) {
    zoomAllowed = vpNGlobals::platform->AllowsZoomToggle();
    panAllowed = vpNGlobals::platform->AllowsCameraDrag();
  }
}

bool vpCSceneCamera::UpdateZoom(uint32_t elapsedMs) {
  if (zoomSpeed == 0.0f && zoomDelta == 0.0f) return false;
  const float before = zoom;
  // A positive speed zooms out: 0.5 over 100 ms lowers the zoom by 0.05, while zoomDelta is added
  // unscaled.
  zoom = zoom + zoomDelta + (static_cast<float>(elapsedMs) / 1000.0f) * -zoomSpeed;
  if (maxZoom < zoom)
    zoom = maxZoom;
  else if (minZoom > zoom)
    zoom = minZoom;
  zoomSpeed = 0.0f;
  zoomDelta = 0.0f;
  return zoom != before;
}

vpPoint vpCSceneCamera::GetPanBounds() const {
  int screenWidth = 0, screenHeight = 0;
  if (const vpIDisplayController* display = vpNGlobals::displayController) {
    screenWidth = static_cast<int>(display->GetSceneWidth());
    screenHeight = static_cast<int>(display->GetSceneHeight());
  }
  // Half the excess lies on each side: a scene 1000 wide at zoom 1.5 on a 1200 screen may move 150
  // either way.
  int maxX =
      static_cast<int>((static_cast<float>(sceneWidth) * zoom - static_cast<float>(screenWidth)) * 0.5f);
  int maxY =
      static_cast<int>((static_cast<float>(sceneHeight) * zoom - static_cast<float>(screenHeight)) * 0.5f);
  return vpPoint(maxX < 0 ? 0 : maxX, maxY < 0 ? 0 : maxY);
}

void vpCSceneCamera::DampDragDelta(int ox, int oy) {
  int& dx = dragDelta.x;
  int& dy = dragDelta.y;
  // Only a drag further outwards is slowed, so pulling back stays at full rate. At 10 past the
  // edge, a drag of 12 becomes 12 / 6 = 2.
  if (ox > 0 && dx > 0) dx = dx / (ox / 2 + 1);
  if (ox < 0 && dx < 0) dx = dx / (1 - ox / 2);
  if (oy > 0 && dy > 0) dy = dy / (oy / 2 + 1);
  if (oy < 0 && dy < 0) dy = dy / (1 - oy / 2);
}

bool vpCSceneCamera::ClampPan(uint32_t elapsedMs) {
  const vpPoint before = offset;
  const vpPoint bounds = GetPanBounds();
  const int ox = Overshoot(offset.x, bounds.x);
  const int oy = Overshoot(offset.y, bounds.y);
  if (gestureActive) {
    // No clamping while the gesture lasts: the view can be pulled past the edge.
    DampDragDelta(ox, oy);
    offset.x += dragDelta.x;
    offset.y += dragDelta.y;
    dragDelta = vpPoint(0, 0);
  } else if (ox == 0 && oy == 0) {
    // Needs both axes within bounds; if either is past its edge, both take the spring branch and
    // the keyboard speeds are dropped.
    const float h = (static_cast<float>(elapsedMs) / 1000.0f) * kKeyboardPanRate;
    offset.x = Clamp(static_cast<int>(static_cast<float>(offset.x) - panSpeedX * h), bounds.x);
    offset.y = Clamp(static_cast<int>(static_cast<float>(offset.y) - panSpeedY * h), bounds.y);
  } else {
    offset.x = SpringBack(offset.x, ox);
    offset.y = SpringBack(offset.y, oy);
  }
  panSpeedX = 0.0f;
  panSpeedY = 0.0f;
  return offset != before;
}

vpPoint vpCSceneCamera::ScreenToScene(const vpPoint& point) const {
  return vpPoint(static_cast<int>(static_cast<float>(point.x - offset.x) / zoom),
                 static_cast<int>(static_cast<float>(point.y - offset.y) / zoom));
}

void vpCSceneCamera::Drag(const vpPoint& point) {
  if (!panAllowed) return;
  // Measured from dragLast, which must hold the starting point before a gesture's first Drag.
  dragDelta = dragDelta + (point - dragLast);
  dragLast = point;
}

void vpCSceneCamera::DragEnd(const vpPoint& point) {
  if (!panAllowed) return;
  Drag(point);
  gestureActive = false;
}
