#pragma once
// The sprite kind of particle effects.
#include "platform/vpISpriteBase.h"

class vpIParticleSprite : public vpISpriteBase {
 public:
  virtual void SetEffectOffset(const vpPoint& offset) = 0;
  virtual vpPoint GetEffectOffset() = 0;
  virtual void Restart() = 0;
  virtual bool IsDone() = 0;
  // Kept by the interface for other platforms; true and nothing here.
  virtual bool ReservedTrue() { return true; }
  virtual void ReservedNoArg() {}
};
