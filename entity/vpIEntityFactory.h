/*
 * Abstract interface for making an entity empty, by name or from a list of component type ids, so
 * callers need not know the concrete class.
 */
#pragma once
// Makes entities.
#include <cstdint>
#include <vector>

#include "engine/EngineString.h"

class vpIEntity;

class vpIEntityFactory {
 public:
  virtual vpIEntity* CreateEmptyEntity() = 0;
  virtual vpIEntity* CreateEntity(const EngineString& name) = 0;
  virtual vpIEntity* CreateEntityWithComponents(const std::vector<uint32_t>& typeIds) = 0;
  virtual ~vpIEntityFactory() = default;
};
