// Fuzzes the data-file loader on file images: any bytes give a status without a crash,
// and what loads writes back to an image that loads to the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "persistence/vpCDataMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<EngineString, EngineString> entries;
    const int status = vpCDataMap::ParseFileImage(data, size, entries);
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
