/*
 * Turns an asset name into the path to read by looking for variants on disk, and keeps the given
 * name when there is none.
 */
#include "platform/vpCResourceFileName.h"

#include "core/vpNGlobals.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIStringTable.h"

vpCResourceFileName::vpCResourceFileName(const EngineString& name) : m_path(name) {
  ResolveLocalized(m_path);
}

bool vpCResourceFileName::IsTextFile() const { return m_path.Find(".txt") >= 0; }

void vpCResourceFileName::ResolveLocalized(EngineString& name) const {
  // Only the last dot splits the name: with the suffix "_fr", "gui/menu.v2.png" becomes
  // "gui/menu.v2_fr.png".
  const int dot = name.Find(".", EngineString::kBackwards);
  const EngineString base = dot < 0 ? name : name.SubString(0, dot);
  const EngineString extension = dot < 0 ? EngineString() : name.SubString(dot);
  EngineString suffix;
  if (!vpNGlobals::stringTable || !vpNGlobals::stringTable->GetLocaleSuffix(suffix)) return;
  const EngineString candidate = base + suffix + extension;
  if (FileExists(candidate, false)) name = candidate;
}

EngineString vpCResourceFileName::Get3dsVariant(const EngineString& name) const {
  EngineString file = name;
  file.ReplaceAll("\\", "/");
  const int slash = file.Find("/", EngineString::kBackwards);
  if (slash >= 0) file = file.SubString(slash + 1);
  EngineString folder;
  const int own = name.Find("/", EngineString::kBackwards);
  if (own >= 0) folder = name.SubString(0, own + 1);
  // For "gui/menu.png" this gives "gui/!3ds/menu.png".
  EngineString candidate = folder + "!3ds/" + file;
  if (!FileExists(candidate, false)) return name;
  // A localised variant is looked for only after the plain one was found, and the plain one stays
  // when there is none.
  ResolveLocalized(candidate);
  return candidate;
}
