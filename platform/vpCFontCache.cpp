/*
 * Returns the stored font for an exact name and line size, or makes and keeps one on a miss.
 */
#include "platform/vpCFontCache.h"

#include "platform/vpCFontPF.h"

std::shared_ptr<vpIFont> vpCFontCache::Get(const EngineString& name, int lineSize) {
  for (const Entry& entry : m_entries)
    if (entry.name == name && entry.lineSize == lineSize) return entry.font;
  auto font = std::make_shared<vpCFontPF>(name, lineSize);
  m_entries.push_back(Entry{name, lineSize, font});
  return font;
}
