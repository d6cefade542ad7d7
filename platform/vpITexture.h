#pragma once
// A texture: its size, its place in a page, its hit mask and its pixels while locked.
#include <cstdint>

class vpITexture {
 public:
  // 255 where the hit mask bit of (x, y) is set, 0 where it is clear.
  virtual uint8_t GetHitValue(int x, int y) = 0;
  virtual void ReservedNoArg() {}
  virtual int GetOffsetX() = 0;
  virtual int GetOffsetY() = 0;
  virtual unsigned GetHeight() = 0;
  virtual unsigned GetWidth() = 0;
  virtual ~vpITexture() = default;
  // Only between Lock and Unlock.
  virtual bool IsPixelSet(int x, int y) = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};
