#pragma once
// The caption entry of a deferred list: shown with its slot's panel, which the list's
// fall-away transition moves, turns and hides; found, the caption turns to the found
// colour. An entry still waiting for a slot counts down unseen.
#include "play/vpCTextShoppingListEntry.h"

class vpCDeferredShoppingListEntry : public vpCTextShoppingListEntry {
 public:
  class SDeferredCreate : public vpIShoppingListEntry::SCreate {
   public:
    vpIShoppingListEntry* operator()(vpCHOGEntity* entity) override;
  };

  vpCDeferredShoppingListEntry(const EngineString& displayName, int itemState)
      : vpCTextShoppingListEntry(displayName), state(itemState) {}

  int GetState() override { return state; }
  // The list's slot text box of that index and the panel "<prefix><index>panel".
  void AttachToSlot(int index, vpCShoppingList* list) override;
  void Hide() override;
  void SetPosition(const vpPoint& position) override;
  vpPoint GetPosition() override;
  void SetRotation(float radians) override;
  void SetLayer(int layer) override;
  // Takes name and count, and shows the other's kind of colour; the own state stays.
  void CopyFrom(vpIShoppingListEntry* other) override;
  // True at the last copy, bound or waiting; an entry with no copy left answers false.
  bool Found() override;

  int state;
  vpCWindow* slotPanel = nullptr;  // borrowed; null until attached or without a panel
};

// 1 for an item with a hidden part, else 2 with a task part, else 0.
int ListEntryStateOf(const vpCHOGEntity* entity);
