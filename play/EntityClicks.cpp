/*
 * Turns a click on an entity into a choice, a collect or a hint, depending on its components.
 * ClickEntity lets the mouse-over component accept or refuse the click first, and hands
 * collectables to TryCollectEntity, which can also be called directly.
 */
#include "play/EntityClicks.h"

#include "entity/ComponentLookups.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpIMouseOverComponent.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "play/vpCGUI.h"

bool ClickEntity(vpCHOGEntity* entity, vpCGUI* gui, vpCHOGEntity** chosenPiece) {
  auto* mouseOver = GetFirstComponentImplementing<vpIMouseOverComponent>(entity);
  if (!mouseOver) return false;
  // Both are read before OnClick runs, so the branches below go by what the entity was when it was
  // clicked.
  const bool selectable = EntityHasComponentImplementing<vpISelectableMiniGameComponent>(entity);
  const bool collectable = EntityHasComponentImplementing<vpCCollectableComponent>(entity);
  if (mouseOver->OnClick()) {
    if (selectable) {
      if (chosenPiece) *chosenPiece = entity;
      return true;
    }
    if (collectable) {
      TryCollectEntity(entity, gui);
      return true;
    }
    if (entity->GetComponent(vpCHintComponent::StaticTypeID())) {
      ShowEntityHint(entity);
      // The hint is shown, yet the caller is told that the click was not taken.
      return false;
    }
    return true;
  }
  // A refusal clears the choice even if another piece was the chosen one, and the click still
  // counts as taken.
  if (selectable && !entity->GetComponent(vpCJoinTheDotsComponent::StaticTypeID()) && chosenPiece)
    *chosenPiece = nullptr;
  return selectable;
}

void TryCollectEntity(vpCHOGEntity* entity, vpCGUI* gui) {
  if (!entity) return;
  if (auto* collectable = GetFirstComponentImplementing<vpCCollectableComponent>(entity)) {
    if (gui) {
      // An entity outside the list is left uncollected; without a gui this check and the inventory
      // step are both skipped.
      if (!gui->IsInShoppingList(entity)) return;
      gui->AddToInventory(entity);
    }
    collectable->Collect();
    return;
  }
  // A piece whose collect animation has played is shown as chosen; a click here would turn
  // or flip it once more.
  if (auto* selectable = GetFirstComponentImplementing<vpISelectableMiniGameComponent>(entity))
    selectable->ApplyHighlight();
}
