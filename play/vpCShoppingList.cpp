/*
 * Keeps entries looked up by display name and shows them in numbered text windows, or as a
 * sentence in the window "singleItem". AddItem raises the count of an entry already listed, or has
 * the creator make a new one and binds it to the next slot. Relayout with one entry left switches
 * to single-item mode, where a find rewrites the sentence instead of calling the entry's Found.
 * SetSceneName must come before the sentence is shown, as its text is given the scene name.
 */
#include "play/vpCShoppingList.h"

#include "core/vpNGlobals.h"
#include "entity/EntityNames.h"
#include "entity/vpCHOGEntity.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpSettings.h"
#include "play/vpCDeferredShoppingListEntry.h"
#include "play/vpCStrikeOutShoppingListEntry.h"
#include "play/vpCTextShoppingListEntry.h"

std::shared_ptr<vpIColour> ReadColourSetting(const EngineString& key, const EngineString& fallback) {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  return ParseColour(GetSettingOr(core ? core->appSettings : nullptr, key, fallback));
}

// A null window or one that is no text box is passed over, so callers need not check their
// lookups.
void SetSlotText(vpCWindow* window, const EngineString& text) {
  if (auto* box = dynamic_cast<vpCTextBox*>(window)) box->SetText(text);
}

// With no owner window GetSlotWindow gives null, so entries are kept and counted without a slot.
vpCShoppingList::vpCShoppingList()
    : vpCShoppingList(nullptr, "item", new vpCStrikeOutShoppingListEntry::SStrikeOutCreate()) {}

// Takes ownership of the creator, which must not be null once items are added, because CreateEntry
// dereferences it.
vpCShoppingList::vpCShoppingList(vpCWindow* ownerWindow, const EngineString& prefix,
                                 vpIShoppingListEntry::SCreate* entryCreator)
    : owner(ownerWindow), slotPrefix(prefix), creator(entryCreator) {
  ClearSlotTexts(true, true);
  LoadColours();
}

vpCShoppingList::~vpCShoppingList() {
  entries.clear();
  creator.reset();
}

void vpCShoppingList::LoadColours() {
  collectedColour = ReadColourSetting("collectedCol", "b0e0b0ff");
  obscuredColour = ReadColourSetting("obscuredCol", "ffff00ff");
  listColour = ReadColourSetting("listCol", "ffffffff");
  instantInventoryColour = ReadColourSetting("instInvCol", "ffff00ff");
  requiredColour = ReadColourSetting("requiredCol", "ffffffff");
}

vpIShoppingListEntry* vpCShoppingList::FindEntry(const EngineString& name) const {
  for (const auto& entry : entries)
    if (entry->name == name) return entry.get();
  return nullptr;
}

bool vpCShoppingList::Contains(const EngineString& name) const { return FindEntry(name) != nullptr; }

void vpCShoppingList::NotifyEntry(const EngineString& name, bool unlocked) {
  if (vpIShoppingListEntry* entry = FindEntry(name)) entry->SetUnlocked(unlocked);
}

vpCWindow* vpCShoppingList::GetSlotWindow(int index) const {
  if (!owner) return nullptr;
  return owner->FindChildByName(EngineString::Format("%s%d", slotPrefix.c_str(), index));
}

vpPoint vpCShoppingList::GetEntryScreenPosition(const EngineString& name) const {
  vpIShoppingListEntry* entry = FindEntry(name);
  return entry ? entry->GetScreenPosition() : vpPoint(0, 0);
}

// Cuts the extension, then the folders: "scenes/attic.txt" becomes "scenes/attic", then "attic".
void vpCShoppingList::SetSceneName(const EngineString& path) {
  EngineString bare = path;
  const int dot = bare.Find(".", EngineString::kBackwards);
  if (dot >= 0) bare = bare.Left(dot);
  const int slash = bare.Find("/", EngineString::kBackwards);
  if (slash >= 0) bare = bare.SubString(slash + 1);
  sceneName = bare;
}

void vpCShoppingList::ClearSlotTexts(bool itemSlots, bool singleWindow) {
  // Slots count from 1 and the loop ends at the first missing one, so their numbers must have no
  // gap.
  if (itemSlots)
    for (int i = 1; vpCWindow* slot = GetSlotWindow(i); ++i) SetSlotText(slot, "");
  if (singleWindow && owner) SetSlotText(owner->FindChildByName("singleItem"), "");
}

void vpCShoppingList::ItemFound(const EngineString& name) {
  if (vpIShoppingListEntry* entry = FindEntry(name)) EntryFound(entry);
}

void vpCShoppingList::Update(int) {}

void vpCShoppingList::EntryFound(vpIShoppingListEntry* entry) {
  if (!entry) return;
  if (singleItem) {
    // Lowered before the caption is rewritten, so that the sentence follows the new count.
    if (auto* text = dynamic_cast<vpCTextShoppingListEntry*>(entry)) text->CountDown();
    entry->ShowSingleCaption(sceneName);
    return;
  }
  entry->Found();
}

void vpCShoppingList::Relayout() {
  if (entries.empty())
    ClearSlotTexts(true, true);
  else if (entries.size() == 1)
    ShowSingleItem();
  else
    ClearSlotTexts(false, true);
}

void vpCShoppingList::Clear() {
  // The slots are refilled by the next layer's items: no caption or strike line of these
  // entries stays in a slot the new ones leave free. A list of one keeps its sentence, which
  // its next fill takes up again.
  for (size_t i = singleItem ? 1 : 0; i < entries.size(); ++i) entries[i]->Hide();
  entries.clear();
}

void vpCShoppingList::AddItem(vpCHOGEntity* entity) {
  if (!entity) return;
  if (vpIShoppingListEntry* entry = FindEntry(GetEntityDisplayName(entity))) {
    // A second entity of the same display name takes no slot of its own; the sentence is bound
    // again because the count has changed.
    entry->AddOne();
    ShowAsSentence(entry);
    return;
  }
  entries.emplace_back(CreateEntry(entity));
  ShowAsSentence(entries.back().get());
}

// Holds only until the first entry is stored, so CreateEntry has to ask before AddItem appends its
// result.
bool vpCShoppingList::TakesSentence() const { return singleItem && entries.empty(); }

void vpCShoppingList::ShowAsSentence(vpIShoppingListEntry* entry) {
  // Only the front entry becomes the sentence; later ones in single-item mode keep to their slots.
  if (!singleItem || entries.empty() || entry != entries.front().get()) return;
  vpCWindow* single =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("singleItem") : nullptr;
  if (single) entry->BindSingle(single, sceneName);
}

int vpCShoppingList::GetSize() { return static_cast<int>(entries.size()); }

vpIShoppingListEntry* vpCShoppingList::CreateEntry(vpCHOGEntity* entity) {
  vpIShoppingListEntry* entry = (*creator)(entity);
  entry->owner = this;
  // In single-item mode the first entry of a fill is shown as the sentence (AddItem).
  if (TakesSentence()) return entry;
  // The new entry is not in the list yet, so with two entries stored it gets slot 3. When the
  // slots run out it stays unbound but still counts.
  if (vpCWindow* slot = GetSlotWindow(static_cast<int>(entries.size()) + 1))
    entry->Bind(slot, ListEntryStateOf(entity));
  return entry;
}

void vpCShoppingList::ShowSingleItem() {
  if (entries.size() != 1) return;
  // Empties the numbered slots first, so the last item does not appear both there and in the
  // sentence.
  ClearSlotTexts(true, false);
  vpCWindow* single =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("singleItem") : nullptr;
  if (single) entries.front()->BindSingle(single, sceneName);
  singleItem = true;
}

// Counts entries, not things: one entry standing for three items adds 1 until it is done.
int vpCShoppingList::CountUnfound() {
  int unfound = 0;
  for (const auto& entry : entries)
    if (!entry->IsDone()) ++unfound;
  return unfound;
}
