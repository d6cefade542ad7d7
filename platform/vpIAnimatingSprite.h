#pragma once
// The sprite kind of frame animations; each plays its file's animation "main".
#include "platform/vpISpriteBase.h"

class vpIAnimatingSprite : public vpISpriteBase {
 public:
  virtual vpPoint GetCentre() = 0;
  virtual bool HitTest(const vpPoint& point, unsigned threshold) = 0;
  virtual bool HitTestSprite(std::shared_ptr<vpISpriteBase> other) = 0;
  virtual int GetFrame() = 0;
  virtual bool IsDone() = 0;
  virtual bool IsLooping() = 0;
  virtual void Restart() = 0;
  virtual void Stop() = 0;
  virtual void SetZoom(float, int, int) {}
};
