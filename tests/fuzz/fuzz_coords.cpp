// Fuzzes the split-record reader: any bytes read as records without reading past the end,
// every record comes from one line of the input, and the names derived from it stay sane.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/EngineLog.h"
#include "engine/EngineString.h"
#include "play/SplitImages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto records = ReadSplitCoords(EngineString(input), "fuzz/coords.txt");
  size_t lines = 1;
  for (char c : input) lines += c == '\n';
  if (records.size() > lines) std::abort();
  for (const vpSplitRecord& record : records) {
    const std::string& name = record.name.ToStd();
    if (name.empty() || name.find('\n') != std::string::npos || name.find(',') != std::string::npos)
      std::abort();
    if (input.find(name + ",") == std::string::npos) std::abort();  // nothing is invented
    const EngineString entity = SplitEntityName(record.name);
    if (entity.ByteLength() > record.name.ByteLength()) std::abort();
    if (entity.Find("&") >= 0) std::abort();
    const EngineString image = SplitImagePath(record.name, "scenes/f/split/");
    if (image.IsEmpty()) std::abort();
    (void)SplitRecordTakesHitMask(record.name);
  }
  return 0;
}
