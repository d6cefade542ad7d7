// Fuzzes the string table reader: any text loads without a crash, and substitution
// never reads past a text or a substitution string.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/EngineLog.h"
#include "engine/TStringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TStringTable table;
  table.SetLogMissing(false);
  (void)table.LoadFromText(text, "fuzz.txt");
  if (table.Count() < 0) std::abort();
  // Every label of the input is looked up with substitutions (labels are what comes
  // before "=" on a line, trimmed).
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string label = line.substr(0, equals);
    const EngineString plain = table.GetText(label);
    const EngineString filled = table.GetText(label, "one", "%2", "", "%%", "five");
    // Each mark gives at most four bytes more than it takes.
    if (filled.ByteLength() > plain.ByteLength() * 2 + 8) std::abort();
  }
  return 0;
}
