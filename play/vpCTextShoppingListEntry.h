#pragma once
// The common part of the caption entries: the item's name in a slot text box, with the
// count in parentheses while more than one copy is left, coloured by the item's kind. An
// entry whose slot is no text box stays unbound: it counts, but draws nothing.
#include <cstdint>
#include <memory>

#include "play/vpIShoppingListEntry.h"

class vpCTextBox;
class vpIColour;

class vpCTextShoppingListEntry : public vpIShoppingListEntry {
 public:
  explicit vpCTextShoppingListEntry(const EngineString& displayName) : vpIShoppingListEntry(displayName) {}

  void SetUnlocked(bool unlocked) override;
  void Bind(vpCWindow* slot, int state) override;
  void ShowSingleCaption(const EngineString& sceneName) override;
  void BindSingle(vpCWindow* slot, const EngineString& sceneName) override;
  void Hide() override;
  void AddOne() override;
  void SetPosition(const vpPoint& position) override;
  vpPoint GetPosition() override;
  vpPoint GetScreenPosition() override;
  void SetRotation(float radians) override;
  void CopyFrom(vpIShoppingListEntry* other) override;
  void SetLayer(int layer) override;
  bool IsDone() override { return count <= 0; }

  // The owner list's colour for the state: 1 hidden, 2 task, else the normal one.
  void ApplyStateColour(int state);
  // name for 1, "name(count)" above 1; a count of 0 (or less) leaves the caption.
  void UpdateText();
  // One copy less, never below 0; false when none was left.
  bool CountDown();

  vpCTextBox* window = nullptr;  // the slot text box, borrowed; null while unbound
  int32_t count = 1;

 protected:
  // The colour the caption shows, handed to the box's text.
  void ShowColour(const std::shared_ptr<vpIColour>& colour);
  // Takes the slot when it is a text box; any other window leaves the entry unbound.
  bool TakeSlot(vpCWindow* slot);
};

// "Candlestick(3)": no space before the count.
EngineString FormatCountedName(const EngineString& name, int32_t count);
