#pragma once
// Makes menus by type id (the type-id hash of the class name written in a layout file).
// The layout builder asks this factory first for every type name.
#include <cstdint>
#include <map>

class vpIHOGMenu;

using MenuCreator = vpIHOGMenu* (*)();

class vpCHOGMenuFactory {
 public:
  virtual ~vpCHOGMenuFactory() = default;
  // Hook for the game's own menus, run after the framework menus are registered.
  virtual void RegisterGameMenus() {}

  // An id already present keeps its first creator; false then.
  bool Register(uint32_t typeId, MenuCreator creator);
  bool IsRegistered(uint32_t typeId) const { return m_creators.count(typeId) != 0; }
  // A new menu (detached, not blocking input), or null for an unknown id.
  vpIHOGMenu* Create(uint32_t typeId) const;

  template <typename T>
  bool RegisterMenu() {
    return Register(T::StaticTypeID(), []() -> vpIHOGMenu* { return new T(); });
  }

 private:
  std::map<uint32_t, MenuCreator> m_creators;
};
