// Fuzzes the data-file loader on file images: any bytes give a status without a crash,
// and what loads writes back to an image that loads to the same pairs. The length field
// is not used by the loader, so its lowest bit chooses whether the checksum is first
// made right; that lets the fuzzer reach the pair parser behind the check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "persistence/vpCDataMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  if (size >= 8 && (bytes[0] & 1) != 0) {
    size_t length = 0;
    while (8 + length < size && bytes[8 + length] != 0) ++length;
    const uint32_t sum = vpCDataMap::TextChecksum(bytes.data() + 8, length) ^ vpCDataMap::kChecksumKey;
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<unsigned char>(sum >> (8 * i));
  }
  std::map<EngineString, EngineString> entries;
  const int status = vpCDataMap::ParseFileImage(bytes.data(), bytes.size(), entries);
  if (status != vpCDataMap::kLoaded && status != vpCDataMap::kChecksumMismatch) std::abort();
  if (status != vpCDataMap::kLoaded) {
    if (!entries.empty()) std::abort();  // a rejected file adds nothing
    return 0;
  }
  const std::vector<unsigned char> image = vpCDataMap::BuildFileImage(entries);
  if (image.size() % 4 != 0 || image.size() < 12 || image.back() != 0) std::abort();
  std::map<EngineString, EngineString> again;
  if (vpCDataMap::ParseFileImage(image.data(), image.size(), again) != vpCDataMap::kLoaded) std::abort();
  if (again != entries) std::abort();
  return 0;
}
