/*
 * Feeds items into a fixed number of slots and keeps the surplus in a first-in, first-out queue.
 * AddItem chooses between entries and pending; a find, reported through EntryFound or ItemFound,
 * records the name in foundNames and hands the slot to a transition that carries the front of the
 * queue. Update runs those transitions and holds back the complete window until none is left. The
 * size of foundNames against totalItems drives both the counter and completion, so a name must not
 * be recorded twice.
 */
#include "play/vpCDeferredShoppingList.h"

#include "core/vpNGlobals.h"
#include "entity/EntityNames.h"
#include "entity/vpCHOGEntity.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCColourUpTransition.h"
#include "play/vpCFallAwayTransition.h"
#include "play/vpCSilhouetteShoppingListEntry.h"
#include "play/vpCTextShoppingListEntry.h"

vpCDeferredShoppingList::vpCDeferredShoppingList(vpCWindow* ownerWindow, const EngineString& prefix,
                                                 vpIShoppingListEntry::SCreate* entryCreator, uint32_t slots,
                                                 const EngineString& counter)
    : vpCShoppingList(ownerWindow, prefix, entryCreator), counterName(counter), slotCount(slots) {
  // With the prefix "List" this is "ListComplete". The owner's children are searched first, then
  // all windows, so the window may also stand outside the list's own window.
  const EngineString completeName = prefix + "Complete";
  completeWindow = owner ? owner->FindChildByName(completeName) : nullptr;
  if (!completeWindow && vpNGlobals::windowManager)
    completeWindow = vpNGlobals::windowManager->FindWindowByName(completeName);
  if (completeWindow) completeWindow->GetSprite()->SetVisible(false);
}

vpCDeferredShoppingList::~vpCDeferredShoppingList() { vpCDeferredShoppingList::Clear(); }

// Counts entries, not copies: a repeat of a waiting name raises that entry's count and leaves the
// total alone. AddItem is the one caller, so the total holds still while found items drain the
// queue.
void vpCDeferredShoppingList::CountTotal() {
  totalItems = static_cast<uint32_t>(entries.size() + pending.size());
}

void vpCDeferredShoppingList::NoteFound(const EngineString& name) { foundNames.push_back(name); }

vpIShoppingListEntry* vpCDeferredShoppingList::CreateEntry(vpCHOGEntity* entity) {
  vpIShoppingListEntry* entry = (*creator)(entity);
  entry->owner = this;
  return entry;
}

void vpCDeferredShoppingList::AddItem(vpCHOGEntity* entity) {
  if (!entity) return;
  const EngineString name = GetEntityDisplayName(entity);
  if (entries.size() < slotCount || FindEntry(name)) {
    // Must be worked out before the base call, which can change the entries this test looks at.
    const bool sentence = TakesSentence() || (singleItem && FindEntry(name) == entries.front().get());
    vpCShoppingList::AddItem(entity);
    // Slots are numbered from 1, so the size after adding is the slot number: the third entry goes
    // to slot 3.
    if (!sentence) entries.back()->AttachToSlot(static_cast<int>(entries.size()), this);
  } else if (vpIShoppingListEntry* waiting = FindPending(name)) {
    // With 3 slots taken by A, B and C, adding D twice leaves one waiting D with an extra copy,
    // and a total of 4.
    waiting->AddOne();
  } else {
    pending.emplace_back(CreateEntry(entity));
  }
  CountTotal();
}

vpIShoppingListEntry* vpCDeferredShoppingList::FindPending(const EngineString& name) const {
  for (const auto& entry : pending)
    if (entry->name == name) return entry.get();
  return nullptr;
}

void vpCDeferredShoppingList::Relayout() {
  // Single-item mode only for a list of one item in all: with items waiting behind the one
  // in view, the slot must go on being refilled.
  if (entries.empty())
    ClearSlotTexts(true, true);
  else if (entries.size() == 1 && pending.empty())
    ShowSingleItem();
  else
    ClearSlotTexts(false, true);
  UpdateCounter(static_cast<uint32_t>(foundNames.size()), totalItems);
}

void vpCDeferredShoppingList::ShowSingleItem() {
  if (!pending.empty()) return;
  vpCShoppingList::ShowSingleItem();
  if (!singleItem || !owner) return;
  // Panels are numbered from 1 and the first missing number ends the walk, so a gap in the
  // numbering would leave the later panels visible.
  for (int i = 1;; ++i) {
    vpCWindow* panel = owner->FindChildByName(EngineString::Format("%s%dpanel", slotPrefix.c_str(), i));
    if (!panel) break;
    panel->GetSprite()->SetVisible(false);
  }
}

void vpCDeferredShoppingList::UpdateCounter(uint32_t found, uint32_t total) {
  if (counterName.IsEmpty() || !owner) return;
  vpCWindow* counter = owner->FindChildByName(counterName);
  if (!counter) return;
  if (singleItem) {
    counter->GetSprite()->SetVisible(false);
    return;
  }
  SetSlotText(counter, EngineString::Format("%u / %u", found, total));
}

void vpCDeferredShoppingList::EntryFound(vpIShoppingListEntry* entry) {
  if (!entry) return;
  if (singleItem) {
    auto* text = dynamic_cast<vpCTextShoppingListEntry*>(entry);
    // False when no copy was left to count. Without that check a repeated find would record the
    // name again, push foundNames past totalItems and make the equality test in Update fail.
    const bool counted = text && text->CountDown();
    entry->ShowSingleCaption(sceneName);
    // The last copy completes the list, so its complete window can show.
    if (counted && text->count == 0) NoteFound(entry->name);
    if (!counterName.IsEmpty() && owner) SetSlotText(owner->FindChildByName(counterName), "");
    return;
  }
  // An entry with 3 copies answers false twice and keeps its slot; the third find frees it.
  if (entry->Found()) {
    NoteFound(entry->name);
    ReplaceEntry(entry);
  }
  UpdateCounter(static_cast<uint32_t>(foundNames.size()), totalItems);
}

void vpCDeferredShoppingList::ReplaceEntry(vpIShoppingListEntry* entry) {
  vpIShoppingListEntry* next = nullptr;
  if (!pending.empty()) {
    // The queue gives up ownership here and the transition receives the bare pointer. With nothing
    // waiting, next stays null and the slot gets no successor.
    next = pending.front().release();
    pending.pop_front();
  }
  if (dynamic_cast<vpCSilhouetteShoppingListEntry*>(entry))
    transitions.emplace_back(new vpCColourUpTransition(entry, next));
  else
    transitions.emplace_back(new vpCFallAwayTransition(entry, next));
}

bool vpCDeferredShoppingList::UpdateTransitions(int elapsedMs) {
  // Erasing moves the next transition into index i, so i advances only when nothing was erased;
  // each transition is stepped once per call.
  for (size_t i = 0; i < transitions.size();) {
    if (transitions[i]->Update(elapsedMs))
      transitions.erase(transitions.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  return transitions.empty();
}

void vpCDeferredShoppingList::Update(int elapsedMs) {
  if (!UpdateTransitions(elapsedMs)) return;
  // The test for a total above zero keeps an empty list, 0 found of 0, from counting as complete.
  if (completeWindow && totalItems > 0 && foundNames.size() == totalItems)
    completeWindow->GetSprite()->SetVisible(true);
}

void vpCDeferredShoppingList::ItemFound(const EngineString& name) {
  if (vpIShoppingListEntry* entry = FindEntry(name))
    EntryFound(entry);
  else if (vpIShoppingListEntry* waiting = FindPending(name))
    FoundWhilePending(waiting);
  // Every transition ends at once; a colour-up of a missing picture would never end, so
  // the walk gives up after a long while of game time.
  for (int step = 0; step < 1000 && !UpdateTransitions(1000); ++step) {
  }
}

void vpCDeferredShoppingList::FoundWhilePending(vpIShoppingListEntry* entry) {
  if (entry->Found()) {
    // The name is recorded first because erasing from the queue deletes the entry. The loop then
    // has to stop, as the erase invalidates its iterator.
    NoteFound(entry->name);
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (it->get() != entry) continue;
      pending.erase(it);
      break;
    }
  }
  UpdateCounter(static_cast<uint32_t>(foundNames.size()), totalItems);
}

void vpCDeferredShoppingList::Clear() {
  // Transitions hold bare pointers to entries, so they go before the entries do.
  transitions.clear();
  vpCShoppingList::Clear();
  pending.clear();
  foundNames.clear();
  UpdateCounter(0, totalItems);
}

int vpCDeferredShoppingList::CountUnfound() {
  int unfound = vpCShoppingList::CountUnfound();
  for (const auto& entry : pending)
    if (!entry->IsDone()) ++unfound;
  return unfound;
}
