/*
 * Converts planar video samples to ARGB in integers, with coefficients scaled by 256; the frame's
 * own size is not checked, so width and height must lie within its planes.
 */
#include "engine/TYuvBuffer.h"

#include <cstddef>

namespace {
uint32_t Clamp(int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); }
}  // namespace

uint32_t YuvToArgb(int y, int u, int v) {
  const int yd = y - 16, ud = u - 128, vd = v - 128;
  // Adding 128 before the shift rounds to nearest. With neutral chroma, Y 235 gives (298 * 219 +
  // 128) >> 8 = 255; with V 240 red comes to 434 and is clamped.
  const uint32_t r = Clamp((298 * yd + 409 * vd + 128) >> 8);
  const uint32_t g = Clamp((298 * yd - 100 * ud - 208 * vd + 128) >> 8);
  const uint32_t b = Clamp((298 * yd + 516 * ud + 128) >> 8);
  return 0xff000000u | (r << 16) | (g << 8) | b;
}

void ConvertYuvToArgb(const TYuvBuffer& frame, int pixelFormat, int width, int height, uint32_t* out,
                      unsigned pitch) {
  if (!frame.y || !frame.u || !frame.v || !out) return;
  for (int r = 0; r < height; ++r) {
    const uint8_t* luma = frame.y + ptrdiff_t(r) * frame.yStride;
    const int chromaRow = pixelFormat == kYuv420 ? r / 2 : r;
    const uint8_t* cb = frame.u + ptrdiff_t(chromaRow) * frame.uvStride;
    const uint8_t* cr = frame.v + ptrdiff_t(chromaRow) * frame.uvStride;
    uint32_t* row = out + size_t(r) * pitch;
    for (int c = 0; c < width; ++c) {
      const int chromaColumn = (pixelFormat == kYuv420 || pixelFormat == kYuv422) ? c / 2 : c;
      row[c] = YuvToArgb(luma[c], cb[chromaColumn], cr[chromaColumn]);
    }
  }
}
