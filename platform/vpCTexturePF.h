#pragma once
// The texture adapter over the engine texture: a blank texture, a picture file, or a
// rectangle of a page picture (a sub-texture). Pixels are ARGB words.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vpITexture.h"

class TTexture;
class vpCResourceFileName;

class vpCTexturePF : public vpITexture {
 public:
  // A blank texture of the given size.
  vpCTexturePF(int width, int height);
  // The picture of a file; a missing picture is a 1x1 transparent placeholder.
  vpCTexturePF(const vpCResourceFileName& name, bool buildHitMaskNow);
  // A rectangle of a page texture.
  vpCTexturePF(int offsetX, int offsetY, std::shared_ptr<vpITexture> parent, int width, int height);
  ~vpCTexturePF() override;

  uint8_t GetHitValue(int x, int y) override;
  int GetOffsetX() override { return m_offsetX; }
  int GetOffsetY() override { return m_offsetY; }
  unsigned GetHeight() override { return m_height; }
  unsigned GetWidth() override { return m_width; }
  bool IsPixelSet(int x, int y) override;
  void Lock() override;
  void Unlock() override;

  // The engine texture to draw: the page's for a sub-texture.
  std::shared_ptr<TTexture> GetEngineTexture() const;
  // Writes width x height pixels given as bytes red, green, blue, alpha.
  void FillFromRGBA(const uint8_t* rgba);
  // The mask: bit y * width + x, least significant bit first; empty until built.
  const std::vector<uint8_t>& GetHitMask() const { return m_hitMask; }
  void BuildHitMask();

 private:
  TTexture* LockTarget() const;

  int32_t m_offsetX = 0;
  int32_t m_offsetY = 0;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  std::shared_ptr<vpITexture> m_parent;
  std::shared_ptr<TTexture> m_engineTexture;
  std::vector<uint8_t> m_hitMask;
  bool m_hitMaskBuilt = false;
  uint32_t* m_lockedPixels = nullptr;
  uint32_t m_lockedPitch = 0;
};
