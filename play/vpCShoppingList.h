#pragma once
// A list of items to find, shown in the heads-up display: one entry per distinct display
// name, each in a numbered slot window of the display ("item1", "item2", ...); further
// copies of a name raise its entry's count. A list laid out with exactly one entry shows it
// as a sentence in "singleItem" that counts down. Finds arrive by display name, from the
// end of a found item's flight (this class's ItemFound, also for a deferred list) and from
// a restored scene (through the display, the virtual ItemFound).
#include <memory>
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "entity/vpIItemList.h"
#include "play/vpIShoppingListEntry.h"

class vpCHOGEntity;
class vpCWindow;
class vpIColour;

class vpCShoppingList : public vpIItemList {
 public:
  // A list on no display, with plain caption entries.
  vpCShoppingList();
  // Empties the slot texts and reads the colours.
  vpCShoppingList(vpCWindow* owner, const EngineString& slotPrefix, vpIShoppingListEntry::SCreate* creator);
  vpCShoppingList(const vpCShoppingList&) = delete;
  vpCShoppingList& operator=(const vpCShoppingList&) = delete;

  // The first entry of that name is found once; a name not on the list does nothing.
  virtual void ItemFound(const EngineString& name);
  virtual bool IsBusy() { return false; }
  virtual void Update(int elapsedMs);
  virtual void Relayout();
  // Deletes the entries; single-item mode and the slot texts stay.
  virtual void Clear();
  virtual void AddItem(vpCHOGEntity* entity);
  // Entries (a deferred list: its slots).
  virtual int GetSize();
  virtual ~vpCShoppingList();
  virtual void ShowSingleItem();
  virtual void EntryFound(vpIShoppingListEntry* entry);
  // A new entry of this list bound to the next free slot, not yet appended.
  virtual vpIShoppingListEntry* CreateEntry(vpCHOGEntity* entity);
  // Entries with copies still to find (a deferred list counts its waiting ones too).
  virtual int CountUnfound();

  bool Contains(const EngineString& name) const override;
  void NotifyEntry(const EngineString& name, bool unlocked) override;
  vpCWindow* GetSlotWindow(int index) const;
  vpPoint GetEntryScreenPosition(const EngineString& name) const;
  // The bare scene name: "scenes/attic/attic.txt" gives "attic".
  void SetSceneName(const EngineString& path);
  void ClearSlotTexts(bool itemSlots, bool singleWindow);
  void LoadColours();
  vpIShoppingListEntry* FindEntry(const EngineString& name) const;
  // In single-item mode (kept for the life of the list), the entry a fill makes first is
  // the sentence again: a list refilled after a close-up counts down where it did.
  bool TakesSentence() const;
  void ShowAsSentence(vpIShoppingListEntry* entry);

  std::shared_ptr<vpIColour> collectedColour;
  std::shared_ptr<vpIColour> obscuredColour;
  std::shared_ptr<vpIColour> listColour;
  std::shared_ptr<vpIColour> instantInventoryColour;
  std::shared_ptr<vpIColour> requiredColour;
  bool singleItem = false;
  std::vector<std::unique_ptr<vpIShoppingListEntry>> entries;
  vpCWindow* owner;  // the display window holding the slots, borrowed
  EngineString sceneName;
  EngineString slotPrefix;
  std::unique_ptr<vpIShoppingListEntry::SCreate> creator;
};

// The application setting of the key parsed as eight hex digits, else the default.
std::shared_ptr<vpIColour> ReadColourSetting(const EngineString& key, const EngineString& fallback);
// Sets the text of a slot window that is a text box; any other window is left alone.
void SetSlotText(vpCWindow* window, const EngineString& text);
