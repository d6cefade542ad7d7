#pragma once
// A list that shows only as many items as the display has slot windows; the others wait in
// a queue. A slot whose item is completed plays a transition (a silhouette colours up, a
// caption falls away) and then takes over the next waiting item. A counter window shows
// "found / total", and the window "<prefix>Complete" appears once everything is found.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "play/vpCShoppingList.h"

class vpITransition;

class vpCDeferredShoppingList : public vpCShoppingList {
 public:
  // An empty counter name means no counter window.
  vpCDeferredShoppingList(vpCWindow* owner, const EngineString& slotPrefix,
                          vpIShoppingListEntry::SCreate* creator, uint32_t slotCount,
                          const EngineString& counterName);
  ~vpCDeferredShoppingList() override;

  // The restore path: the entry in view or waiting is found, every transition ends at once.
  void ItemFound(const EngineString& name) override;
  void Update(int elapsedMs) override;
  void Relayout() override;
  void Clear() override;
  void AddItem(vpCHOGEntity* entity) override;
  int GetSize() override { return static_cast<int>(slotCount); }
  void ShowSingleItem() override;
  void EntryFound(vpIShoppingListEntry* entry) override;
  vpIShoppingListEntry* CreateEntry(vpCHOGEntity* entity) override;
  int CountUnfound() override;

  void UpdateCounter(uint32_t found, uint32_t total);
  // True when no transition is left running.
  bool UpdateTransitions(int elapsedMs);
  vpIShoppingListEntry* FindPending(const EngineString& name) const;
  // The completed entry's slot plays its transition and then shows the next waiting item.
  void ReplaceEntry(vpIShoppingListEntry* entry);
  void FoundWhilePending(vpIShoppingListEntry* entry);

  EngineString counterName;
  std::deque<std::unique_ptr<vpIShoppingListEntry>> pending;
  std::vector<EngineString> foundNames;
  uint32_t slotCount;
  uint32_t totalItems = 0;
  std::vector<std::unique_ptr<vpITransition>> transitions;
  vpCWindow* completeWindow = nullptr;  // borrowed

 private:
  void CountTotal();
  void NoteFound(const EngineString& name);
};
