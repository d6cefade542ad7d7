#pragma once
// The sprite kind of particle effects.
#include "platform/vpISpriteBase.h"

class vpIParticleSprite : public vpISpriteBase {
 public:
  virtual void SetEffectOffset(const vpPoint& offset) = 0;
  virtual vpPoint GetEffectOffset() = 0;
  virtual void Restart() = 0;
  virtual bool IsDone() = 0;
};
