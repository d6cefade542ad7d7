#pragma once
// Makes layout elements by type id (the type-id hash of the layout type name).
#include <cstdint>
#include <map>

class vpCWindow;
class vpIWindowElement;

using ElementCreator = vpIWindowElement* (*)(vpCWindow* parent, bool blocksInput);

class vpCWindowElementFactory {
 public:
  virtual ~vpCWindowElementFactory() = default;
  // Hook for the game's own element types, run after the built-in ones are registered.
  virtual void RegisterGameElementTypes() {}

  // The built-in element types, then the hook.
  void RegisterElementTypes();
  // An id already present keeps its first creator; false then.
  bool Register(uint32_t typeId, ElementCreator creator);
  bool IsRegistered(uint32_t typeId) const { return m_creators.count(typeId) != 0; }
  // A new unattached element, or null for an unknown id.
  vpIWindowElement* Create(uint32_t typeId, bool blocksInput) const;

 private:
  std::map<uint32_t, ElementCreator> m_creators;
};

// Creator of element class T: constructs it and attaches it to the parent when given.
template <typename T>
vpIWindowElement* CreateWindowElement(vpCWindow* parent, bool blocksInput) {
  return new T(parent, blocksInput);
}
