#pragma once
// An entry of a list of items to find, as the list's transitions see it: what they move,
// turn, layer, hide and hand over. The lists and their entry kinds add the rest.
#include "core/vpPoint.h"

class vpIShoppingListEntry {
 public:
  virtual ~vpIShoppingListEntry() = default;
  // The entry stops showing its item.
  virtual void Hide() = 0;
  virtual void SetPosition(const vpPoint& position) = 0;
  virtual vpPoint GetPosition() = 0;
  virtual void SetRotation(float radians) = 0;
  // The entry takes the other's item and display.
  virtual void CopyFrom(vpIShoppingListEntry* other) = 0;
  virtual void SetLayer(int layer) = 0;
};
