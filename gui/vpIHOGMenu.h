#pragma once
// The base of every menu, box and full-screen overlay: a window built from a layout file
// whose class finds the layout's named controls and binds the menu's actions to them.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/vpCWindow.h"

class vpIHOGMenu : public vpCWindow {
 public:
  vpIHOGMenu() : vpCWindow(false) {}
  ~vpIHOGMenu() override = default;
  // Run once, after the menu's layout has been built and attached.
  virtual void BindControls() = 0;
  virtual uint32_t GetTypeID() = 0;
  virtual std::string GetClassName() = 0;
};

// Static class name and type id of a menu class; the id is the type-id hash of the class
// name, computed on first use.
#define VP_HOG_MENU_CLASS(className)                          \
  static std::string StaticClassName() { return #className; } \
  static uint32_t StaticTypeID() {                            \
    static const uint32_t id = TypeIdHash(#className);        \
    return id;                                                \
  }                                                           \
  uint32_t GetTypeID() override { return StaticTypeID(); }    \
  std::string GetClassName() override { return StaticClassName(); }
