// Fuzzes the font description reader (".mvec"): any text gives a description whose
// scale and spacing are usable, and any line size gives a pixel size the text library
// can draw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "engine/TFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TFontDescription description;
  const bool named = TFont::ParseDescription(text, "fuzz.mvec", description);
  if (named == description.face.empty()) std::abort();
  if (!(description.scale > 0.0f && description.scale < 100.0f)) std::abort();
  if (!(description.lineSpacing > 0.0f && description.lineSpacing < 100.0f)) std::abort();
  int lineSize = 0;
  std::memcpy(&lineSize, data, size < sizeof lineSize ? size : sizeof lineSize);
  for (int lines : {lineSize, 0, -1, 1 << 30}) {
    const int pixels = TFont::PixelSize(lines, description.scale);
    if (pixels < 1 || pixels > 1024) std::abort();
  }
  return 0;
}
