#pragma once
// A sprite without a picture: a container with a transform.
#include "platform/vpISpriteBase.h"

class vpIEmptySprite : public vpISpriteBase {
 public:
  virtual void Create() = 0;
  virtual void Rotate(float delta) = 0;
  void SetRotation(float angle) override = 0;
  virtual void SetScaleXY(float x, float y) = 0;
};
