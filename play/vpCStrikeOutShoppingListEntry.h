#pragma once
// The caption entry of a plain list: once its last copy is found the caption turns to the
// found colour and a strike line is laid over it.
#include "play/vpCTextShoppingListEntry.h"

class vpCPanel;

class vpCStrikeOutShoppingListEntry : public vpCTextShoppingListEntry {
 public:
  class SStrikeOutCreate : public vpIShoppingListEntry::SCreate {
   public:
    vpIShoppingListEntry* operator()(vpCHOGEntity* entity) override;
  };

  explicit vpCStrikeOutShoppingListEntry(const EngineString& displayName)
      : vpCTextShoppingListEntry(displayName) {}

  // Counts down; at the last copy strikes the caption through and answers true. An entry
  // with no copy left changes nothing and answers false, so a find is never counted twice.
  bool Found() override;
  void AddStrikeLine();
  // Takes the strike line away with the caption.
  void Hide() override;

  vpCPanel* strikeLine = nullptr;  // a child window of the text box, owned by it
};

// The strike line's width: half the line size (whole pixels) for each character shown,
// at least three characters.
int StrikeLineWidth(int lineSize, int characters);
