#pragma once
// The image sprite kind: one texture, pixel-exact hit tests, and an optional hit-mask
// sprite made from the picture's "_hit" companion.
#include <cstdint>
#include <memory>

#include "engine/EngineString.h"
#include "platform/vpISpriteBase.h"

class vpIMovie;

class vpISprite : public vpISpriteBase {
 public:
  std::shared_ptr<vpISprite> hitMask;

  virtual void SetScaleX(float) {}
  virtual void SetScaleY(float) {}
  virtual void ShowMovie(std::shared_ptr<vpIMovie>) {}
  virtual void CopyFrom(std::shared_ptr<vpISprite> other) = 0;
  // true: normal drawing; false: additive.
  virtual void SetDrawModeFlag(bool normal) = 0;
  virtual void SetSourceRect(int, int, int, int) {}
  virtual void FillFromRGBA(const uint8_t* rgba) = 0;
  virtual void SetHeight(int) {}
  virtual void SetWidth(int) {}
  virtual void Rotate(float) {}
  void SetRotation(float) override {}
  virtual float GetWorldScale() = 0;
  virtual void LoadHitMask(const EngineString& name) = 0;
  virtual void ChangeImage(const EngineString& name) = 0;
  virtual void CreateBlank(int width, int height, int unused) = 0;
  virtual void LoadImage(const EngineString& name, bool makeMask) = 0;
  virtual bool HitTestPixel(const vpPoint&, int) { return false; }

  // The public hit test: the hit mask decides when there is one. A hidden sprite never hits.
  bool HitTest(const vpPoint& point, int threshold);
};

// The sprite's rectangle on the screen (in scene units), from its world scale and the
// size of its hit mask or picture.
void GetScreenRect(vpISprite* sprite, vpPoint& topLeft, vpPoint& bottomRight);
// Whether two sprites have a point where both hit.
bool SpritesOverlap(vpISprite* a, std::shared_ptr<vpISprite> b);
