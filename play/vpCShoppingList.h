#pragma once
// A list of items to find shown by the heads-up display. The collectable items on it ask
// it whether their display text stands on it. Until the lists are built a list holds no
// entry.
#include "engine/EngineString.h"

class vpCShoppingList {
 public:
  vpCShoppingList();
  virtual ~vpCShoppingList();
  vpCShoppingList(const vpCShoppingList&) = delete;
  vpCShoppingList& operator=(const vpCShoppingList&) = delete;

  // Whether an entry's item has that display text.
  virtual bool Contains(const EngineString& displayText) const;
  // Passes the value to that entry's notification.
  virtual void NotifyEntry(const EngineString& displayText, int value);
};
