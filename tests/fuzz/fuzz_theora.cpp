// Fuzzes the Theora file reader: any bytes must open or be refused without reading past
// an end, and a stream that opens must decode its first frames into the frame texture and
// through the integer conversion.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/TTheoraDecoder.h"
#include "engine/TVideoTexture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  TTheoraDecoder decoder;
  const float fps = decoder.OpenBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
  if (fps == 0.0f) {
    if (decoder.IsOpen() || decoder.DecodeNextFrame()) std::abort();
    return 0;
  }
  const TTheoraDecoder::Info& info = decoder.GetInfo();
  if (info.pictureWidth == 0 || info.pictureHeight == 0 ||
      info.pictureWidth > TTheoraDecoder::kMaxPictureSide ||
      info.pictureHeight > TTheoraDecoder::kMaxPictureSide)
    std::abort();
  auto texture = TVideoTexture::Create(int(info.pictureWidth), int(info.pictureHeight));
  // A corner of each frame through the reference conversion reads the planes as drawing does.
  const int w = std::min(int(info.pictureWidth), 64), h = std::min(int(info.pictureHeight), 64);
  std::vector<uint32_t> argb(size_t(w) * h);
  for (int i = 0; i < 12; ++i) {
    const TYuvBuffer* frame = decoder.DecodeNextFrame();
    if (!frame) std::abort();
    if (frame->yStride == 0) break;
    if (!frame->y) continue;
    texture->SetFrame(*frame, info.pixelFormat);
    ConvertYuvToArgb(*frame, info.pixelFormat, w, h, argb.data(), unsigned(w));
  }
  (void)texture->GetReferencePixel(w - 1, h - 1);
  return 0;
}
