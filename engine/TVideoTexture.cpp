/*
 * Keeps the newest video frame in 4:2:0 planes of its own and uploads them to an SDL texture only
 * after they have changed. SetFrame fills the planes and sets the dirty flag; GetSDLTexture clears
 * it after an upload, so drawing one frame several times uploads it once. The ARGB fallback and
 * the reference pixel share one integer conversion.
 */
#include "engine/TVideoTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/TRenderer.h"

namespace {
// One plane row by row, the rows of the source "stride" bytes apart (negative: bottom-up).
void CopyPlane(std::vector<uint8_t>& to, int width, int height, const uint8_t* from, int stride,
               int fromWidth, int fromHeight) {
  const int w = std::min(width, fromWidth), h = std::min(height, fromHeight);
  if (!from || w <= 0 || h <= 0) return;
  // The row is widened to a signed type before the multiplication, so a negative stride steps
  // backwards from the first row.
  for (int r = 0; r < h; ++r) std::memcpy(&to[size_t(r) * width], from + ptrdiff_t(r) * stride, size_t(w));
}
}  // namespace

std::shared_ptr<TVideoTexture> TVideoTexture::Create(int width, int height) {
  return std::make_shared<TVideoTexture>(width, height);
}

TVideoTexture::TVideoTexture(int width, int height) : TTexture("") {
  m_plainDrawable = false;
  m_width = std::max(width, 1);
  m_height = std::max(height, 1);
  // Rounded up so that an odd last column keeps a chroma sample: a width of 5 gives 3, and column
  // 4 reads sample 2.
  m_chromaWidth = (m_width + 1) / 2;
  m_chromaHeight = (m_height + 1) / 2;
  m_y.assign(size_t(m_width) * m_height, 16);  // black
  m_u.assign(size_t(m_chromaWidth) * m_chromaHeight, 128);
  m_v.assign(size_t(m_chromaWidth) * m_chromaHeight, 128);
  m_loaded = true;
  m_opaque = true;  // a video frame has no alpha
  m_dirty = true;
}

TVideoTexture::~TVideoTexture() = default;

void TVideoTexture::SetFrame(const TYuvBuffer& frame, int pixelFormat) {
  // A frame without a picture has null planes; the picture before it stays and is not counted
  // again.
  if (!frame.y || !frame.u || !frame.v) return;
  CopyPlane(m_y, m_width, m_height, frame.y, frame.yStride, frame.yWidth, frame.yHeight);
  if (pixelFormat == kYuv420) {
    CopyPlane(m_u, m_chromaWidth, m_chromaHeight, frame.u, frame.uvStride, frame.uvWidth, frame.uvHeight);
    CopyPlane(m_v, m_chromaWidth, m_chromaHeight, frame.v, frame.uvStride, frame.uvWidth, frame.uvHeight);
  } else {
    // Finer chroma is sampled down to every second row (and column, for 4:4:4).
    const int columnStep = pixelFormat == kYuv422 ? 1 : 2;
    for (int r = 0; r < m_chromaHeight && 2 * r < frame.uvHeight; ++r) {
      // For the chroma sample at row 1, column 1 this reads source row 2, with column 1 for 4:2:2
      // and column 2 for 4:4:4.
      const ptrdiff_t row = ptrdiff_t(2 * r) * frame.uvStride;
      for (int c = 0; c < m_chromaWidth && c * columnStep < frame.uvWidth; ++c) {
        m_u[size_t(r) * m_chromaWidth + c] = frame.u[row + c * columnStep];
        m_v[size_t(r) * m_chromaWidth + c] = frame.v[row + c * columnStep];
      }
    }
  }
  ++m_frames;
  m_dirty = true;
}

// The pointers lead into this texture's own vectors: they hold only while it lives, and the next
// SetFrame changes what they show.
TYuvBuffer TVideoTexture::GetPlanes() const {
  TYuvBuffer planes;
  planes.yWidth = m_width;
  planes.yHeight = m_height;
  planes.yStride = m_width;
  planes.uvWidth = m_chromaWidth;
  planes.uvHeight = m_chromaHeight;
  planes.uvStride = m_chromaWidth;
  planes.y = m_y.data();
  planes.u = m_u.data();
  planes.v = m_v.data();
  return planes;
}

uint32_t TVideoTexture::GetReferencePixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  const size_t chroma = size_t(y / 2) * m_chromaWidth + size_t(x / 2);
  return YuvToArgb(m_y[size_t(y) * m_width + x], m_u[chroma], m_v[chroma]);
}

SDL_Texture* TVideoTexture::GetSDLTexture(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601);
  const uint32_t format = m_argbDrawable ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_IYUV;
  if (!EnsureDrawable(renderer, format, SDL_TEXTUREACCESS_STREAMING)) {
    if (m_argbDrawable) return nullptr;
    // Nothing sets this back, so later calls ask for ARGB at once.
    m_argbDrawable = true;  // this renderer takes no YUV textures
    if (!EnsureDrawable(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING)) return nullptr;
  }
  if (m_dirty) {
    if (m_argbDrawable) {
      std::vector<uint32_t> argb(size_t(m_width) * m_height);
      // The kept planes are 4:2:0 whatever the decoder delivered. The pitch here counts pixels,
      // while SDL's below counts bytes.
      ConvertYuvToArgb(GetPlanes(), kYuv420, m_width, m_height, argb.data(), unsigned(m_width));
      SDL_UpdateTexture(m_drawable, nullptr, argb.data(), m_width * 4);
    } else {
      SDL_UpdateYUVTexture(m_drawable, nullptr, m_y.data(), m_width, m_u.data(), m_chromaWidth, m_v.data(),
                           m_chromaWidth);
    }
    m_dirty = false;
  }
  return m_drawable;
}
