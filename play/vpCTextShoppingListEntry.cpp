/*
 * Draws an entry as text in a slot's text box and keeps its count of copies. Bind or BindSingle
 * takes the box, after which count changes rewrite the caption and the colours come from the owner
 * list. Hide empties the box and lets it go, so later drawing calls do nothing until a slot is
 * bound again.
 */
#include "play/vpCTextShoppingListEntry.h"

#include "core/vpNGlobals.h"
#include "gui/vpCTextBox.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIStringTable.h"
#include "platform/vpITextSprite.h"
#include "play/vpCShoppingList.h"

namespace {

// Without a string table a visible row of hash signs stands in for the text.
EngineString TableText(const EngineString& label) {
  return vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(label) : EngineString("#####");
}

}  // namespace

EngineString FormatCountedName(const EngineString& name, int32_t count) {
  return EngineString::Format("%s(%d)", name.c_str(), static_cast<int>(count));
}

bool vpCTextShoppingListEntry::TakeSlot(vpCWindow* slot) {
  // The cast also gives null for a null slot, so a failed bind drops any box held before.
  window = dynamic_cast<vpCTextBox*>(slot);
  return window != nullptr;
}

void vpCTextShoppingListEntry::ShowColour(const std::shared_ptr<vpIColour>& colour) {
  if (window && window->textSprite && colour) window->textSprite->SetColour(colour);
}

void vpCTextShoppingListEntry::ApplyStateColour(int state) {
  if (!owner) return;
  if (state == 1)
    ShowColour(owner->obscuredColour);
  else if (state == 2)
    ShowColour(owner->requiredColour);
  else
    ShowColour(owner->listColour);
}

void vpCTextShoppingListEntry::SetUnlocked(bool unlocked) {
  if (owner) ShowColour(unlocked ? owner->listColour : owner->instantInventoryColour);
}

void vpCTextShoppingListEntry::Bind(vpCWindow* slot, int state) {
  if (!TakeSlot(slot)) return;
  window->SetText(name);
  window->GetSprite()->SetVisible(true);
  ApplyStateColour(state);
}

// Going from 3 copies to 2 shows "name(2)", and going to 1 shows the bare name. At zero the last
// caption stays, which leaves a finished entry its text.
void vpCTextShoppingListEntry::UpdateText() {
  if (!window || count <= 0) return;
  window->SetText(count == 1 ? name : FormatCountedName(name, count));
}

bool vpCTextShoppingListEntry::CountDown() {
  if (count <= 0) return false;
  --count;
  return true;
}

void vpCTextShoppingListEntry::AddOne() {
  ++count;
  UpdateText();
}

// For scene "attic" and a count of 2 the sentence is the table text of "find", then 2, then the
// texts of "atticPlural" and "inTheScene". A count of 1 uses "atticSingle", and zero empties the
// box.
void vpCTextShoppingListEntry::ShowSingleCaption(const EngineString& sceneName) {
  if (!window) return;
  EngineString text;
  if (count > 0) {
    text = EngineString::Format("%s %d ", TableText("find").c_str(), static_cast<int>(count));
    text += TableText(sceneName + (count == 1 ? "Single" : "Plural"));
    text += " ";
    text += TableText("inTheScene");
  }
  window->SetText(text);
}

void vpCTextShoppingListEntry::BindSingle(vpCWindow* slot, const EngineString& sceneName) {
  if (!TakeSlot(slot)) return;
  ShowSingleCaption(sceneName);
}

void vpCTextShoppingListEntry::Hide() {
  if (window) window->SetText("");
  window = nullptr;
}

// Moves the box's parent window, and GetPosition reads the same parent, so the two agree; rotation
// and layer act on the box itself.
void vpCTextShoppingListEntry::SetPosition(const vpPoint& position) {
  if (window && window->parent) window->parent->SetPosition(position);
}

vpPoint vpCTextShoppingListEntry::GetPosition() {
  return window && window->parent ? window->parent->GetPosition() : vpPoint(0, 0);
}

vpPoint vpCTextShoppingListEntry::GetScreenPosition() {
  return window ? window->GetScreenPosition() : vpPoint(0, 0);
}

void vpCTextShoppingListEntry::SetRotation(float radians) {
  if (window) window->GetSprite()->SetRotation(radians);
}

void vpCTextShoppingListEntry::SetLayer(int layer) {
  if (window) window->SetLayer(layer);
}

// Only name and count are taken over. The entry keeps its own box, so the other's item appears in
// this slot.
void vpCTextShoppingListEntry::CopyFrom(vpIShoppingListEntry* other) {
  auto* text = dynamic_cast<vpCTextShoppingListEntry*>(other);
  if (!text) return;
  name = text->name;
  count = text->count;
  UpdateText();
  if (window) window->GetSprite()->SetVisible(true);
}
