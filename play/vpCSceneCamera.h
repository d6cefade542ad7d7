#pragma once
// The view of a scene: a zoom factor between two limits and a pan offset that keeps the
// zoomed scene covering the screen. It takes speeds from the camera keys, drags and
// pinches and applies them once per game update. Whether the platform lets the player zoom
// or pan is asked once at construction; on this platform neither is possible, so the
// camera stays at zoom 1.0 and offset (0, 0).
#include <cstdint>

#include "core/vpPoint.h"

class vpCSceneCamera {
 public:
  vpCSceneCamera();

  // Applies the zoom speed and the gathered zoom change; true when the zoom changed.
  bool UpdateZoom(uint32_t elapsedMs);
  // Applies a drag (damped past the edges), the keyboard pan or the spring back from an
  // edge; true when the offset changed.
  bool ClampPan(uint32_t elapsedMs);
  // The screen point in the unzoomed scene.
  vpPoint ScreenToScene(const vpPoint& point) const;
  void Drag(const vpPoint& point);
  void DragEnd(const vpPoint& point);
  vpPoint GetOffset() const { return offset; }
  // How far the offset may go each way, (maxX, maxY), never negative.
  vpPoint GetPanBounds() const;
  // Slows the gathered drag against the edge it is pulled past.
  void DampDragDelta(int overshootX, int overshootY);

  float zoomSpeed = 0.0f;
  float zoomDelta = 0.0f;
  float panSpeedX = 0.0f;
  float panSpeedY = 0.0f;
  int32_t sceneWidth = 0;
  int32_t sceneHeight = 0;
  float maxZoom = 0.0f;
  float minZoom = 0.0f;
  // Starts at 1.0 so that no conversion divides by zero before the view is set up.
  float zoom = 1.0f;
  vpPoint offset;
  bool gestureActive = false;
  vpPoint dragLast;
  vpPoint dragDelta;
  bool zoomAllowed = false;
  bool panAllowed = false;
};
