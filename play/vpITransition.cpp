/*
 * Ends a transition: the entry copies its replacement before that is deleted, or else hides.
 */
#include "play/vpITransition.h"

#include "play/vpIShoppingListEntry.h"

void vpITransition::HandOver(vpIShoppingListEntry* entry, vpIShoppingListEntry*& replacement) {
  if (!entry) return;
  if (replacement) {
    entry->CopyFrom(replacement);
    delete replacement;
    replacement = nullptr;
  } else {
    entry->Hide();
  }
}
