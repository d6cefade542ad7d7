#include "platform/vpCTexturePF.h"

#include "core/vpCResourceFileName.h"
#include "engine/TColor.h"
#include "engine/TTexture.h"

vpCTexturePF::vpCTexturePF(int w, int h) {
  engineTexture = TTexture::Create(w, h, 1, 0);
  width = uint32_t(engineTexture->GetWidth());
  height = uint32_t(engineTexture->GetHeight());
}

vpCTexturePF::vpCTexturePF(const vpCResourceFileName& name, bool buildHitMaskNow) {
  engineTexture = TTexture::Get(name.GetPath().ToStd());
  if (!engineTexture->IsLoaded()) engineTexture->Load();
  width = uint32_t(engineTexture->GetWidth());
  height = uint32_t(engineTexture->GetHeight());
  if (buildHitMaskNow) BuildHitMask();
}

vpCTexturePF::vpCTexturePF(int x, int y, std::shared_ptr<vpITexture> page, int w, int h)
    : offsetX(x), offsetY(y), width(uint32_t(w)), height(uint32_t(h)), parent(std::move(page)) {}

vpCTexturePF::~vpCTexturePF() = default;

std::shared_ptr<TTexture> vpCTexturePF::GetEngineTexture() const {
  if (parent) {
    auto* page = dynamic_cast<vpCTexturePF*>(parent.get());
    return page ? page->GetEngineTexture() : nullptr;
  }
  return engineTexture;
}

TTexture* vpCTexturePF::LockTarget() const {
  if (engineTexture) return engineTexture.get();
  auto* page = dynamic_cast<vpCTexturePF*>(parent.get());
  return page ? page->engineTexture.get() : nullptr;
}

void vpCTexturePF::Lock() {
  lockedPixels = nullptr;
  lockedPitch = 0;
  unsigned pitch = 0;
  if (TTexture* t = LockTarget(); t && t->Lock(TTexture::kLockRead, &lockedPixels, &pitch))
    lockedPitch = pitch;
}

void vpCTexturePF::Unlock() {
  if (TTexture* t = LockTarget()) t->Unlock();
  lockedPixels = nullptr;
  lockedPitch = 0;
}

bool vpCTexturePF::IsPixelSet(int x, int y) {
  if (!lockedPixels) return false;
  TTexture* t = LockTarget();
  const int px = offsetX + x, py = offsetY + y;
  // A sub-texture whose rectangle leaves its page reads nothing outside it.
  if (!t || px < 0 || py < 0 || px >= t->GetWidth() || py >= t->GetHeight()) return false;
  return TColor32(lockedPixels[size_t(py) * lockedPitch + size_t(px)]).GetAlpha() != 0;
}

void vpCTexturePF::BuildHitMask() {
  hitMaskBuilt = true;
  hitMask.assign((size_t(width) * size_t(height) + 7) / 8, 0);
  Lock();
  size_t bit = 0;
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x, ++bit)
      if (IsPixelSet(int(x), int(y))) hitMask[bit / 8] |= uint8_t(1u << (bit % 8));
  Unlock();
}

uint8_t vpCTexturePF::GetHitValue(int x, int y) {
  if (parent) return parent->GetHitValue(x + offsetX, y + offsetY);
  if (!hitMaskBuilt) BuildHitMask();
  if (x < 0 || y < 0 || uint32_t(x) >= width || uint32_t(y) >= height) return 0;
  const size_t bit = size_t(y) * width + size_t(x);
  return (hitMask[bit / 8] >> (bit % 8)) & 1 ? 255 : 0;
}

void vpCTexturePF::FillFromRGBA(const uint8_t* rgba) {
  if (!engineTexture || !rgba) return;
  uint32_t* pixels = nullptr;
  unsigned pitch = 0;
  if (!engineTexture->Lock(TTexture::kLockWrite, &pixels, &pitch)) return;
  const int h = engineTexture->GetHeight(), w = engineTexture->GetWidth();
  for (int row = 0; row < h; ++row) {
    uint32_t* out = pixels + size_t(row) * pitch;
    for (int col = 0; col < w; ++col, rgba += 4)
      out[col] =
          uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | uint32_t(rgba[2]);
  }
  engineTexture->Unlock();
  hitMaskBuilt = false;
}
