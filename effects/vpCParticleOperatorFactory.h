#pragma once
// Maps the particle operators' names to their classes: a name to its class's type id, and
// the type id to a creator. Made and filled at start-up into
// vpNGlobals::particleOperatorFactory; nothing in the game builds operators from it.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/EngineString.h"

class vpCOperator;
class vpCNativeParticleSystem;

class vpCParticleOperatorFactory {
 public:
  // Only "CreateParticles" keeps the system.
  using Creator = std::unique_ptr<vpCOperator> (*)(const EngineString& name, vpCNativeParticleSystem* system);

  virtual ~vpCParticleOperatorFactory();

  void Register(const EngineString& name, uint32_t typeId, Creator creator);
  // A new operator of the named class, or null for a name it does not hold.
  std::unique_ptr<vpCOperator> Create(const EngineString& name, vpCNativeParticleSystem* system) const;

  std::map<uint32_t, Creator> creators;
  std::map<EngineString, uint32_t> names;
};

// Makes the factory into vpNGlobals::particleOperatorFactory (replacing one there is) and
// registers the fourteen operators.
void CreateParticleOperatorFactory();
