#pragma once
// A small timed animation on one entry of a list of items to find, played once the item
// is found; the list's display advances it every game update and deletes it once it
// answers that it has finished.
#include <cstdint>

class vpIShoppingListEntry;

class vpITransition {
 public:
  // True once the transition has finished.
  virtual bool Update(int32_t ms) = 0;
  virtual ~vpITransition() = default;

 protected:
  // The end of every transition: the entry takes over the replacement, which is deleted
  // (and the pointer cleared), or, without one, the entry is hidden.
  static void HandOver(vpIShoppingListEntry* entry, vpIShoppingListEntry*& replacement);
};
