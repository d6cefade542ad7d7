#include "platform/vpISprite.h"

#include <algorithm>

bool vpISprite::HitTest(const vpPoint& point, int threshold) {
  // Checked here too, since the mask sprite is never drawn and never hidden.
  if (!IsVisible()) return false;
  if (hitMask) {
    hitMask->SetPosition(GetScreenPosition());
    return hitMask->HitTest(point, threshold);
  }
  return HitTestPixel(point, threshold);
}

void GetScreenRect(vpISprite* sprite, vpPoint& topLeft, vpPoint& bottomRight) {
  const float s = sprite->GetWorldScale();
  vpISprite* source = sprite->hitMask ? sprite->hitMask.get() : sprite;
  const int32_t w = int32_t(float(source->GetWidth()) * s);
  const int32_t h = int32_t(float(source->GetHeight()) * s);
  const vpPoint centre = sprite->GetScreenPosition();
  topLeft = vpPoint(centre.x - (w >> 1), centre.y - (h >> 1));
  bottomRight = vpPoint(topLeft.x + w, topLeft.y + h);
}

bool SpritesOverlap(vpISprite* a, std::shared_ptr<vpISprite> b) {
  if (!a || !b) return false;
  vpPoint a0, a1, b0, b1;
  GetScreenRect(a, a0, a1);
  GetScreenRect(b.get(), b0, b1);
  const int32_t x0 = std::max(a0.x, b0.x), y0 = std::max(a0.y, b0.y);
  const int32_t x1 = std::min(a1.x, b1.x), y1 = std::min(a1.y, b1.y);
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x)
      if (a->HitTest(vpPoint(x, y), 1) && b->HitTest(vpPoint(x, y), 1)) return true;
  return false;
}
