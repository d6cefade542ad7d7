#pragma once
// The static class name and type id every component class carries, and the two virtual
// operations that report them. The type id is the hash of the class name, computed on
// the first request and kept; it is written into saved scenes, so it must never change.
#include <cstdint>

#include "core/vpTypeId.h"
#include "engine/EngineString.h"

#define VP_COMPONENT_IDENTITY(ClassName)                                     \
 public:                                                                     \
  static EngineString StaticClassName() { return EngineString(#ClassName); } \
  static uint32_t StaticTypeID() {                                           \
    static const uint32_t typeId = HashString(StaticClassName());            \
    return typeId;                                                           \
  }                                                                          \
  uint32_t GetTypeID() const override { return StaticTypeID(); }             \
  EngineString GetClassName() const override { return StaticClassName(); }
