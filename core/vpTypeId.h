#pragma once
// Type ids: the 32-bit djb2 hash of a class or element name (5381, then h * 33 + c).
#include <cstdint>
#include <string>

#include "engine/EngineString.h"

// Over the bytes of a standard string, each taken as a signed 8-bit value.
uint32_t TypeIdHash(const std::string& name);
// Over the code points of an engine string.
uint32_t HashString(const EngineString& name);
