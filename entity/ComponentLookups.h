#pragma once
// Typed component lookups over an entity's map, in ascending type id.
#include <vector>

#include "entity/vpIComponent.h"
#include "entity/vpIEntity.h"

// True when the entity holds a component under T's type id; out is then set to it.
// Otherwise out is left as it was.
template <class T>
bool GetComponent(const vpIEntity* entity, T*& out) {
  if (!entity) return false;
  vpIComponent* component = entity->GetComponent(T::StaticTypeID());
  if (!component) return false;
  out = dynamic_cast<T*>(component);
  return true;
}

template <class T>
T* GetFirstComponentImplementing(const vpIEntity* entity) {
  if (!entity) return nullptr;
  for (const auto& entry : entity->GetComponents()) {
    if (T* found = dynamic_cast<T*>(entry.second)) return found;
  }
  return nullptr;
}

template <class T>
bool EntityHasComponentImplementing(const vpIEntity* entity) {
  return GetFirstComponentImplementing<T>(entity) != nullptr;
}

template <class T>
std::vector<vpIComponent*> GetComponentsImplementingInterface(const vpIEntity* entity) {
  std::vector<vpIComponent*> result;
  if (!entity) return result;
  for (const auto& entry : entity->GetComponents()) {
    if (dynamic_cast<T*>(entry.second)) result.push_back(entry.second);
  }
  return result;
}
