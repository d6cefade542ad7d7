#pragma once
// One decoded video frame as three planes (luma Y, chroma U = Cb and V = Cr), and the
// integer ITU-R BT.601 conversion of its pixels to ARGB words. Strides count bytes from
// one row to the next and may be negative (a plane stored bottom-up).
#include <cstdint>

struct TYuvBuffer {
  int yWidth = 0;
  int yHeight = 0;
  int yStride = 0;  // 0 marks the end of a movie
  int uvWidth = 0;
  int uvHeight = 0;
  int uvStride = 0;
  const uint8_t* y = nullptr;
  const uint8_t* u = nullptr;
  const uint8_t* v = nullptr;
};

// Chroma layouts of a frame.
enum TYuvPixelFormat { kYuv420 = 0, kYuv422 = 2, kYuv444 = 3 };

// The ARGB word (alpha 255) of one studio-range pixel: Y 16 to 235 is black to white.
uint32_t YuvToArgb(int y, int u, int v);

// Converts the top-left width x height pixels of the frame into ARGB rows "pitch" pixels
// apart. Chroma is read at half the rows and columns for 4:2:0, half the columns for
// 4:2:2, and at every pixel for any other format.
void ConvertYuvToArgb(const TYuvBuffer& frame, int pixelFormat, int width, int height, uint32_t* out,
                      unsigned pitch);
