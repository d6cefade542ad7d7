/*
 * Both hashes wrap in unsigned 32-bit arithmetic and agree for ASCII names: "a" gives 5381 * 33 +
 * 97 = 177670.
 */
#include "core/vpTypeId.h"

uint32_t TypeIdHash(const std::string& name) {
  uint32_t h = 5381;
  for (char c : name) h = h * 33u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
  return h;
}

uint32_t HashString(const EngineString& name) {
  uint32_t h = 5381;
  const int length = name.Length();
  for (int i = 0; i < length; ++i) h = h * 33u + name.CharAt(i);
  return h;
}
