/*
 * Builds candidate paths for a definition file and stops at the first one that exists. The entity
 * and particle entry points share ResolveDefinitionFile and differ in the kind they pass, which
 * sets the extension and whether the "Const" form is tried. A miss is reported through found,
 * while path still names a candidate, so callers must test found before they use path.
 */
#include "entity/DefinitionFiles.h"

#include "core/vpNConstants.h"
#include "platform/vpFileFunctions.h"

namespace {

EngineString WithUnderscores(EngineString text) {
  text.ReplaceAll(" ", "_");
  return text;
}

// An empty std::function tests false, so the default argument of the resolvers leads to the real
// file check.
bool Exists(const vpFileCheck& exists, const EngineString& path) {
  return exists ? exists(path) : FileExists(path, false);
}

}  // namespace

// Cuts at the first "-" only: "HO-Old Lamp-2" gives "Old Lamp-2".
EngineString DefinitionBaseName(const EngineString& name) {
  if (name.StartsWith("TUT")) return name;
  const int dash = name.Find("-");
  return dash < 0 ? name : name.SubString(dash + 1);
}

EngineString DefinitionGenericName(const EngineString& name) {
  EngineString generic = DefinitionBaseName(name);
  const int lastDash = generic.Find("-", EngineString::kBackwards);
  if (lastDash >= 0) {
    // For a "TUT" name the part up to its first "-" survives: "TUT-A-B" has its dashes at 3 and 5,
    // so two characters go from index 4 and "TUT-B" is left.
    int start = 0;
    if (generic.StartsWith("TUT")) {
      const int firstDash = generic.Find("-");
      start = firstDash + 1;
    }
    // With a single dash in a "TUT" name, lastDash lies below start and nothing may be erased.
    if (lastDash >= start) generic.Erase(start, lastDash + 1 - start);
  }
  const int plus = generic.Find("+", EngineString::kBackwards);
  if (plus >= 0) generic.Erase(0, plus + 1);
  return generic;
}

vpDefinitionResult ResolveDefinitionFile(vpDefinitionKind kind, const EngineString& folder,
                                         const EngineString& name, const vpFileCheck& exists) {
  const char* extension = kind == vpDefinitionKind::kEntity ? ".xml" : ".lua";
  vpDefinitionResult result;
  // The replacement runs over the joined path, so spaces in the folder become underscores too.
  result.path = WithUnderscores(folder + DefinitionBaseName(name) + extension);
  if (Exists(exists, result.path)) {
    result.found = true;
    return result;
  }
  result.path = folder + DefinitionGenericName(name) + extension;
  if (Exists(exists, result.path)) {
    result.found = true;
    return result;
  }
  if (kind == vpDefinitionKind::kParticle) return result;
  // Kept apart from result.path until it is found, so that a miss still reports the generic
  // candidate.
  const EngineString shared = WithUnderscores(folder + DefinitionBaseName(name) + "Const.xml");
  if (Exists(exists, shared)) {
    result.found = true;
    result.path = shared;
    result.instanceDefinition = false;
    result.sharedDefinition = true;
  }
  return result;
}

vpDefinitionResult ResolveEntityDefinitionFile(const EngineString& folder, const EngineString& name,
                                               const vpFileCheck& exists) {
  return ResolveDefinitionFile(vpDefinitionKind::kEntity, folder, name, exists);
}

vpDefinitionResult ResolveParticleDefinitionFile(const EngineString& folder, const EngineString& name,
                                                 const vpFileCheck& exists) {
  // When both searches miss, the result of the second is returned, so its path lies in the shared
  // particle folder.
  vpDefinitionResult result = ResolveDefinitionFile(vpDefinitionKind::kParticle, folder, name, exists);
  if (result.found) return result;
  return ResolveDefinitionFile(vpDefinitionKind::kParticle, vpNConstants::particleFolder, name, exists);
}
