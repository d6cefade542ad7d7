#pragma once
// The fonts in use, by the name and line size callers asked for; entries stay until the
// cache is cleared at shut-down. Scenes use a handful, so the lookup is linear.
#include <memory>
#include <vector>

#include "engine/EngineString.h"

class vpIFont;

class vpCFontCache {
 public:
  struct Entry {
    EngineString name;
    int lineSize = 0;
    std::shared_ptr<vpIFont> font;
  };
  std::shared_ptr<vpIFont> Get(const EngineString& name, int lineSize);
  void Clear() { m_entries.clear(); }
  size_t GetCount() const { return m_entries.size(); }

 private:
  std::vector<Entry> m_entries;
};
