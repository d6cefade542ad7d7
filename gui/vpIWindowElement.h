#pragma once
// The interface every layout element type adds to the window: its type id and type name.
#include <cstdint>
#include <string>

#include "gui/vpCWindow.h"

class vpIWindowElement : public vpCWindow {
 public:
  explicit vpIWindowElement(bool blocking) : vpCWindow(blocking) {}
  ~vpIWindowElement() override = default;
  virtual uint32_t GetTypeID() = 0;
  virtual std::string GetTypeName() = 0;
};

// Static type name and type id of an element class; the id is the type-id hash of the
// name, computed on first use.
#define VP_WINDOW_ELEMENT_TYPE(typeName)                   \
  static std::string StaticTypeName() { return typeName; } \
  static uint32_t StaticTypeID() {                         \
    static const uint32_t id = TypeIdHash(typeName);       \
    return id;                                             \
  }                                                        \
  uint32_t GetTypeID() override { return StaticTypeID(); } \
  std::string GetTypeName() override { return StaticTypeName(); }
