/*
 * Gives one interface to two cases: a texture that owns an engine texture, and a sub-texture that
 * has only an offset, a size and a parent page. Pixel reads go through LockTarget, which picks the
 * engine texture behind either case, and IsPixelSet answers only between Lock and Unlock. Hit
 * tests instead use a mask of one bit per pixel, set where alpha is not zero. It is built on
 * demand and marked stale when new pixels are written.
 */
#include "platform/vpCTexturePF.h"

#include <algorithm>

#include "engine/TColor.h"
#include "engine/TTexture.h"
#include "platform/vpCResourceFileName.h"

vpCTexturePF::vpCTexturePF(int w, int h) {
  m_engineTexture = TTexture::Create(w, h, 1, 0);
  m_width = uint32_t(m_engineTexture->GetWidth());
  m_height = uint32_t(m_engineTexture->GetHeight());
}

vpCTexturePF::vpCTexturePF(const vpCResourceFileName& name, bool buildHitMaskNow) {
  m_engineTexture = TTexture::Get(name.GetPath().ToStd());
  // Loading comes before the size is read, so width and height are those of the loaded picture.
  if (!m_engineTexture->IsLoaded()) m_engineTexture->Load();
  m_width = uint32_t(m_engineTexture->GetWidth());
  m_height = uint32_t(m_engineTexture->GetHeight());
  if (buildHitMaskNow) BuildHitMask();
}

// The size must not be negative: the cast would turn -1 into 4294967295. LoadTexturePagesFromText
// checks this before it gets here.
vpCTexturePF::vpCTexturePF(int x, int y, std::shared_ptr<vpITexture> page, int w, int h)
    : m_offsetX(x), m_offsetY(y), m_width(uint32_t(w)), m_height(uint32_t(h)), m_parent(std::move(page)) {}

vpCTexturePF::~vpCTexturePF() = default;

std::shared_ptr<TTexture> vpCTexturePF::GetEngineTexture() const {
  if (m_parent) {
    auto* page = dynamic_cast<vpCTexturePF*>(m_parent.get());
    return page ? page->GetEngineTexture() : nullptr;
  }
  return m_engineTexture;
}

// Looks one step up only, while GetEngineTexture follows the whole chain, so a page must own its
// engine texture for its sub-textures to be locked.
TTexture* vpCTexturePF::LockTarget() const {
  if (m_engineTexture) return m_engineTexture.get();
  auto* page = dynamic_cast<vpCTexturePF*>(m_parent.get());
  return page ? page->m_engineTexture.get() : nullptr;
}

void vpCTexturePF::Lock() {
  m_lockedPixels = nullptr;
  m_lockedPitch = 0;
  unsigned pitch = 0;
  if (TTexture* t = LockTarget(); t && t->Lock(TTexture::kLockRead, &m_lockedPixels, &pitch))
    m_lockedPitch = pitch;
}

void vpCTexturePF::Unlock() {
  if (TTexture* t = LockTarget()) t->Unlock();
  m_lockedPixels = nullptr;
  m_lockedPitch = 0;
}

bool vpCTexturePF::IsPixelSet(int x, int y) {
  if (!m_lockedPixels) return false;
  TTexture* t = LockTarget();
  const int px = m_offsetX + x, py = m_offsetY + y;
  // A sub-texture whose rectangle leaves its page reads nothing outside it.
  if (!t || px < 0 || py < 0 || px >= t->GetWidth() || py >= t->GetHeight()) return false;
  return TColor32(m_lockedPixels[size_t(py) * m_lockedPitch + size_t(px)]).GetAlpha() != 0;
}

// Takes and drops its own lock, so a lock the caller held is gone afterwards. The mask counts as
// built even if the lock fails; it is then all clear.
void vpCTexturePF::BuildHitMask() {
  m_hitMaskBuilt = true;
  // Rounds up to whole bytes: 10 x 3 pixels are 30 bits and take 4 bytes.
  m_hitMask.assign((size_t(m_width) * size_t(m_height) + 7) / 8, 0);
  // One pass over the locked rows, eight pixels to a byte; pixels a sub-texture's rectangle
  // would take from outside its page stay clear.
  Lock();
  const TTexture* page = LockTarget();
  if (m_lockedPixels && page) {
    const int64_t pageWidth = page->GetWidth(), pageHeight = page->GetHeight();
    // The columns of the rectangle that lie on the page, the same for every row.
    const int64_t first = std::clamp<int64_t>(-int64_t(m_offsetX), 0, m_width);
    // With an offset of 200 on a page 256 wide, a rectangle 100 wide keeps columns 0 to 55.
    const int64_t last = std::clamp<int64_t>(pageWidth - m_offsetX, 0, m_width);
    for (uint32_t y = 0; y < m_height; ++y) {
      const int64_t py = int64_t(m_offsetY) + y;
      if (py < 0 || py >= pageHeight) continue;
      const uint32_t* row = m_lockedPixels + size_t(py) * m_lockedPitch;
      // Mask rows follow each other without padding, so a row may start inside a byte. At width
      // 10, pixel (3, 1) is bit 13, which is bit 5 of byte 1.
      const size_t rowBit = size_t(y) * m_width;
      for (int64_t x = first; x < last; ++x) {
        const size_t bit = rowBit + size_t(x);
        m_hitMask[bit >> 3] |= uint8_t(((row[m_offsetX + x] >> 24) != 0 ? 1u : 0u) << (bit & 7));
      }
    }
  }
  Unlock();
}

uint8_t vpCTexturePF::GetHitValue(int x, int y) {
  // A sub-texture never reads its own mask; at offset 100 its column 5 is the page's column 105.
  if (m_parent) return m_parent->GetHitValue(x + m_offsetX, y + m_offsetY);
  if (!m_hitMaskBuilt) BuildHitMask();
  if (x < 0 || y < 0 || uint32_t(x) >= m_width || uint32_t(y) >= m_height) return 0;
  const size_t bit = size_t(y) * m_width + size_t(x);
  return (m_hitMask[bit / 8] >> (bit % 8)) & 1 ? 255 : 0;
}

void vpCTexturePF::FillFromRGBA(const uint8_t* rgba) {
  // A sub-texture has no engine texture of its own, so filling one does nothing.
  if (!m_engineTexture || !rgba) return;
  uint32_t* pixels = nullptr;
  unsigned pitch = 0;
  if (!m_engineTexture->Lock(TTexture::kLockWrite, &pixels, &pitch)) return;
  const int h = m_engineTexture->GetHeight(), w = m_engineTexture->GetWidth();
  for (int row = 0; row < h; ++row) {
    uint32_t* out = pixels + size_t(row) * pitch;
    // The source is tightly packed while the target rows step by the pitch. Hex bytes 10 20 30 FF
    // become the word FF102030.
    for (int col = 0; col < w; ++col, rgba += 4)
      out[col] =
          uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | uint32_t(rgba[2]);
  }
  m_engineTexture->Unlock();
  m_hitMaskBuilt = false;
}
