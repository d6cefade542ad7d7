/*
 * Derives font file names and shares fonts through a global cache made on the first GetFont call.
 */
#include "platform/vpCFontPF.h"

#include "core/vpNGlobals.h"
#include "platform/vpCFontCache.h"

vpCFontPF::vpCFontPF(const EngineString& name, int size) {
  SetLineSize(size);
  // "a.b.ttf" gives "a.mvec"; a name without a dot is kept whole.
  const int dot = name.Find(".");
  m_fileName = (dot < 0 ? name : name.SubString(0, dot)) + ".mvec";
}

std::shared_ptr<vpIFont> GetFont(const EngineString& name, int lineSize) {
  if (!vpNGlobals::fontCache) vpNGlobals::fontCache = new vpCFontCache();
  return vpNGlobals::fontCache->Get(name, lineSize);
}

void ClearFontCache() {
  if (vpNGlobals::fontCache) vpNGlobals::fontCache->Clear();
}
