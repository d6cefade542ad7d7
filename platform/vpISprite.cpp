/*
 * Finds where image sprites are on the screen and whether points or other sprites hit them. A hit
 * mask, when there is one, replaces the picture both in the hit test and in the size of the
 * rectangle. The overlap test narrows the search with the rectangles, then asks the hit test point
 * by point.
 */
#include "platform/vpISprite.h"

#include <algorithm>
#include <cstdint>

#include "engine/TLimits.h"

bool vpISprite::HitTest(const vpPoint& point, int threshold) {
  // Checked here too, since the mask sprite is never drawn and never hidden.
  if (!IsVisible()) return false;
  if (hitMask) {
    // The mask is moved to the sprite's present screen position before each test, or it would
    // answer for an earlier place.
    hitMask->SetPosition(GetScreenPosition());
    return hitMask->HitTest(point, threshold);
  }
  return HitTestPixel(point, threshold);
}

void GetScreenRect(vpISprite* sprite, vpPoint& topLeft, vpPoint& bottomRight) {
  const float s = sprite->GetWorldScale();
  vpISprite* source = sprite->hitMask ? sprite->hitMask.get() : sprite;
  // In 64 bits and clamped: a scale or position taken from a file may be extreme.
  const int64_t w = TLimits::ToInt(double(source->GetWidth()) * double(s));
  const int64_t h = TLimits::ToInt(double(source->GetHeight()) * double(s));
  const vpPoint centre = sprite->GetScreenPosition();
  // The shift rounds odd sizes down: centre 100 and width 5 give left 98 and right 103, the right
  // edge being exclusive.
  const int64_t left = int64_t(centre.x) - (w >> 1), top = int64_t(centre.y) - (h >> 1);
  topLeft = vpPoint(TLimits::ToInt(left), TLimits::ToInt(top));
  bottomRight = vpPoint(TLimits::ToInt(left + w), TLimits::ToInt(top + h));
}

bool SpritesOverlap(vpISprite* a, std::shared_ptr<vpISprite> b) {
  if (!a || !b) return false;
  vpPoint a0, a1, b0, b1;
  GetScreenRect(a, a0, a1);
  GetScreenRect(b.get(), b0, b1);
  const int32_t x0 = std::max(a0.x, b0.x), y0 = std::max(a0.y, b0.y);
  const int32_t x1 = std::min(a1.x, b1.x), y1 = std::min(a1.y, b1.y);
  // Rectangles that only touch or lie apart leave a range empty, so no point is tested.
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x)
      if (a->HitTest(vpPoint(x, y), 1) && b->HitTest(vpPoint(x, y), 1)) return true;
  return false;
}
