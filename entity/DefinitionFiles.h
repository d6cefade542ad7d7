#pragma once
// Finds the definition file of an animating or particle entity beside the scene's split
// images: the name without its type prefix, then its generic form, then (animations only)
// a shared "Const" form. Particle scripts missing there are looked for in "particles/".
#include <functional>

#include "engine/EngineString.h"

// Whether an asset file exists; tests hand in their own.
using vpFileCheck = std::function<bool(const EngineString& path)>;

enum class vpDefinitionKind { kEntity, kParticle };

struct vpDefinitionResult {
  bool found = false;
  EngineString path;  // the found file, or the last candidate tried
  bool instanceDefinition = true;
  bool sharedDefinition = false;
};

// The name with its type prefix removed (a name beginning with "TUT" is kept whole).
EngineString DefinitionBaseName(const EngineString& name);
// The base name less everything up to its last "-" (after the first "-" for "TUT"
// names), then less everything up to its last "+".
EngineString DefinitionGenericName(const EngineString& name);

vpDefinitionResult ResolveDefinitionFile(vpDefinitionKind kind, const EngineString& folder,
                                         const EngineString& name, const vpFileCheck& exists = {});
vpDefinitionResult ResolveEntityDefinitionFile(const EngineString& folder, const EngineString& name,
                                               const vpFileCheck& exists = {});
vpDefinitionResult ResolveParticleDefinitionFile(const EngineString& folder, const EngineString& name,
                                                 const vpFileCheck& exists = {});
