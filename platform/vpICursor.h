#pragma once
// The pointer shown in one of sixteen kinds, either as the game's own animated cursor
// (the custom cursor) or as the operating system's cursor.
#include "core/vpPoint.h"

class vpICursor {
 public:
  virtual ~vpICursor() = default;
  virtual void Hide() = 0;
  virtual void Load() = 0;
  virtual void SetKind(unsigned kind, unsigned offset) = 0;
  virtual void MoveTo(const vpPoint& point) = 0;
  virtual void OnPointerLeft() = 0;
  virtual void SetPosition(const vpPoint& point) = 0;
  virtual unsigned GetKind() = 0;
  virtual void Update(int elapsedMs) = 0;
  virtual void SetCustomCursor(bool on) = 0;
};
