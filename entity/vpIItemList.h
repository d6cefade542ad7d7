#pragma once
// A list of things to find as its items see it: whether it shows an item's display text,
// and the entry that shows an item locked or unlocked. The display's lists implement it.
#include "engine/EngineString.h"

class vpIItemList {
 public:
  virtual ~vpIItemList() = default;
  // Whether an entry has that display name.
  virtual bool Contains(const EngineString& name) const = 0;
  // The entry of that name shows itself unlocked or behind a lock.
  virtual void NotifyEntry(const EngineString& name, bool unlocked) = 0;
};
