// Fuzzes the settings reader: any bytes must parse without reading past the end, and the
// entries must keep the reader's rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/vpStringHelpers.h"
#include "platform/vpSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vpSettingsMap map;
  ParseSettingsText(&map, reinterpret_cast<const char*>(data), size);
  size_t total = 0;
  for (const auto& [key, value] : map) {
    const std::string& k = key.ToStd();
    // Keys never hold spaces, tabs or line feeds, and comments are never stored.
    if (k.find_first_of(" \t\n") != std::string::npos) std::abort();
    if (k.size() >= 2 && k[0] == '-' && k[1] == '-') std::abort();
    total += k.size() + value.ByteLength();
    (void)GetSettingInt(&map, key, 0);
    (void)StringToInt(value);
  }
  if (total > size) std::abort();  // nothing is invented

  // Merging into a copy keeps every key.
  vpSettingsMap copy;
  MergeSettings(&copy, &map);
  if (copy != map) std::abort();
  return 0;
}
