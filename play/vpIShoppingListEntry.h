#pragma once
// One line of a list of items to find: one display name with the copies still to find,
// shown in a slot window of the heads-up layout (a caption, or the item's picture). The
// list makes its entries through a creator, so it never knows their kind; the list's
// transitions move, turn, layer, hide and hand over entries through this interface.
#include "core/vpPoint.h"
#include "engine/EngineString.h"

class vpCHOGEntity;
class vpCShoppingList;
class vpCWindow;

class vpIShoppingListEntry {
 public:
  // Makes the entries of one list.
  class SCreate {
   public:
    virtual ~SCreate() = default;
    virtual vpIShoppingListEntry* operator()(vpCHOGEntity* entity) = 0;
  };

  vpIShoppingListEntry() = default;
  explicit vpIShoppingListEntry(const EngineString& displayName) : name(displayName) {}
  vpIShoppingListEntry(const vpIShoppingListEntry&) = delete;
  vpIShoppingListEntry& operator=(const vpIShoppingListEntry&) = delete;

  // 1 hidden item, 2 task item, 0 otherwise (the kinds that keep it).
  virtual int GetState() { return 0; }
  // Binds the entry to the list's slot of that index (the deferred kinds).
  virtual void AttachToSlot(int, vpCShoppingList*) {}
  // Caption colour: normal once unlocked, else the colour of an item behind a lock.
  virtual void SetUnlocked(bool) {}
  virtual void Bind(vpCWindow*, int) {}
  // The single-item sentence with the count still to find ("" at 0).
  virtual void ShowSingleCaption(const EngineString&) {}
  virtual void BindSingle(vpCWindow*, const EngineString&) {}
  // The entry stops showing its item.
  virtual void Hide() = 0;
  virtual void AddOne() {}
  virtual void SetPosition(const vpPoint& position) = 0;
  virtual vpPoint GetPosition() = 0;
  virtual vpPoint GetScreenPosition() { return vpPoint(0, 0); }
  virtual void SetRotation(float radians) = 0;
  // The entry takes the other's item and display.
  virtual void CopyFrom(vpIShoppingListEntry* other) = 0;
  // One copy found; true when the entry is done.
  virtual bool Found() { return true; }
  // No copy left to find.
  virtual bool IsDone() { return false; }
  virtual void SetLayer(int layer) = 0;
  virtual ~vpIShoppingListEntry() = default;

  vpCShoppingList* owner = nullptr;  // the list the entry belongs to
  EngineString name;
};
