#pragma once
// The game input manager of this game: every notice goes to the root window's dispatcher.
#include "platform/vpIGameInputManager.h"

class vpCHOGInputManager : public vpIGameInputManager {
 public:
  void PollDevices() override;
  ~vpCHOGInputManager() override = default;
  void OnPointerDown(const vpPoint& p) override;
  void OnPointerMove(const vpPoint& p) override;
  void OnTap(const vpPoint& p, int kind, int count) override;
  void OnDragBegin(const vpPoint& p) override;
  void OnDragMove(const vpPoint& p) override;
  void OnDragEnd(const vpPoint& p) override;
  void OnGestureBegin() override;
  void OnGesture(const vpPoint& centreDelta, float distanceDelta) override;
  void OnGestureEnd() override;
};

// Creates the manager into the service globals (before the raw input manager).
void CreateHOGInputManager();
