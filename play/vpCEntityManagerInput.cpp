// The level logic's pointer input: hover, clicks, drags and the held item.
#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "gui/vpCWindowManager.h"
#include "minigames/vpCMiniGameLogic.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpICursor.h"
#include "platform/vpIPlatform.h"
#include "platform/vpISprite.h"
#include "play/EntityClicks.h"
#include "play/vpCCursorManager.h"
#include "play/vpCEntityManager.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGEntityActions.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCInventoryManager.h"
#include "play/vpCSceneCamera.h"
#include "play/vpCTutorialManager.h"

// ---- Pointer input ----

vpICursor* vpCEntityManager::CursorOf(vpCCursorManager* cursors) {
  return cursors ? cursors->GetCursor() : nullptr;
}

bool vpCEntityManager::CrackCursorShows(vpCCursorManager* cursors) {
  vpICursor* cursor = CursorOf(cursors);
  return cursor && cursor->GetKind() == vpICursor::kCrazyKind;
}

void vpCEntityManager::OnMapInfoShown() {
  if (!cursorManager) return;
  cursorManager->ResetMisclickCrack();
  if (vpICursor* cursor = cursorManager->GetCursor()) cursor->SetKind(vpICursor::kDefaultKind, 0);
}

void vpCEntityManager::OnCollectAnimationStarted() {
  if (vpCHOGGameLevel* level = vpCHOGGameLevel::Find()) level->inputBlocked = true;
}

// Searches only the current layer, and the last match in its order wins. The shared hitMask is
// moved to the point first because the mouse-over test works with both.
vpCHOGEntity* vpCEntityManager::EntityAt(const vpPoint& point) {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return nullptr;
  if (hitMask) hitMask->SetPosition(point);
  vpCHOGEntityActions::FncComponentMouseOver mouseOver(point, hitMask, nullptr);
  return layer->FindLastEntity(mouseOver);
}

// The first of these that applies takes the pointer: a held item, an item of the bar, a gui panel,
// then a scene entity. While something is held no entity is hovered at all.
void vpCEntityManager::UpdateHover(const vpPoint& point) {
  if (inventoryManager->heldEntity) {
    MoveHeldItem(point);
    if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(vpICursor::kHoldKind, 0);
    return;
  }
  // Over an item of the inventory bar the bar's roll-over speaks.
  if (inventoryManager->FindItemAt(point)) return;
  if (gui && gui->HitTestPanels(point)) {
    if (cursorManager) cursorManager->ResetCursor();
    inventoryManager->HideRollOver();
    return;
  }
  if (!GetCurrentLayer()) return;
  vpCHOGEntity* entity = EntityAt(point);
  if (!entity) {
    if (cursorManager) cursorManager->ResetCursor();
  } else if (cursorManager && tutorialManager->AllowsEntity(entity)) {
    // An entity the tutorial does not allow gets here neither a hover nor a reset, so the cursor
    // stays as it was.
    cursorManager->UpdateHover(entity, gui);
  }
}

namespace {

bool TouchInput() { return vpNGlobals::platform && vpNGlobals::platform->IsTouchInput(); }

}  // namespace

void vpCEntityManager::HandleClick(const vpPoint& point) {
  // Tested before anything else, so a click under the crack cursor does not even close the hint
  // dialogue. HandleDragBegin closes it first.
  if (CrackCursorShows(cursorManager)) return;
  if (vpNGlobals::screens) vpNGlobals::screens->CloseHintDialogue();
  if (inventoryManager->heldEntity) {
    // A drop that does nothing falls through, and the click then counts for whatever lies under
    // the point.
    if (DropHeldItem(point, false)) return;
  } else if (!vpNGlobals::platform || vpNGlobals::platform->AllowsClickToTake()) {
    if (TryTakeAt(point, true)) return;
  } else if (vpCHOGEntity* piece = EntityAt(point)) {
    // When click-to-take is off, a click can still reach a jigsaw piece. One the tutorial filters
    // goes on to ClickSceneEntity, which asks the filter again.
    if (!tutorialManager->FilterClick(piece) && miniGameLogic->ClickJigsawPiece(piece)) {
      UpdateLayerCleared();
      return;
    }
  }
  vpCHOGEntity* entity = EntityAt(point);
  if (!entity) {
    // A step that any click ends ("click anywhere in the scene") ends on empty floor too.
    if (tutorialManager->active && tutorialManager->IsStepDone()) {
      // Null stands for the empty floor. Returning here keeps the click from counting as a
      // misclick or a spot-the-difference miss, and leaves a held item in hand.
      tutorialManager->FilterClick(nullptr);
      return;
    }
    if (IsMisclick(point) && cursorManager) cursorManager->RegisterMisclick();
    // Told of the miss whether or not IsMisclick agreed, and in scene coordinates, while the
    // pointer's point is in screen ones.
    miniGameLogic->OnSpotTheDiffMiss(camera->ScreenToScene(point));
    inventoryManager->ReleaseHeld(false);
    return;
  }
  // Instant tools are dragged there on a touch screen.
  if (TouchInput() && entity->GetComponent(vpCInstantToolComponent::StaticTypeID())) return;
  ClickSceneEntity(entity);
}

// The kinds are tried in a fixed order: sub-scene, navigation, lock, then collectable. The first
// component found decides, so an entity with a sub-scene component is never collected here.
void vpCEntityManager::ClickSceneEntity(vpCHOGEntity* entity) {
  if (!entity) return;
  if (tutorialManager->FilterClick(entity)) return;
  tutorialManager->AfterClick(entity);
  // Read before ClickEntity can change it, so something collected earlier is not clicked and
  // collected a second time.
  const bool wasCollected = IsEntityCollected(entity);
  vpCSubSceneComponent* subScene = nullptr;
  if (GetComponent(entity, subScene) && subScene) {
    // A key that names no layer leaves the player where they are.
    if (subScene->GetKey() < 0 || !GetLayerAt(subScene->GetKey())) return;
    // The key must be set before ActivateCurrentLayer, which works on the current layer, and the
    // old layers must be hidden first, because that call only shows layers.
    currentKey = static_cast<uint32_t>(subScene->GetKey());
    HideAllLayers();
    ActivateCurrentLayer();
    if (gui && gui->GetShoppingListEntryCount() > 0 && cursorManager) cursorManager->ResetCursor();
    return;
  }
  bool collected = false;
  vpCNavigationComponent* navigation = nullptr;
  if (GetComponent(entity, navigation) && navigation) {
    if (!navigation->OpenScenePopup()) {
      // The destination is asked for with the act still running, before the act is raised below.
      // Leaving act 1 asks for act 1's destination, and only then does act become 2.
      if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(navigation->GetDestination(act));
      if (navigation->advancesAct) ++act;
    }
  } else if (entity->GetComponent(vpCLockComponent::StaticTypeID())) {
    // The hint is for empty hands. Using a held item on a lock is done by ResolveHeldItemUse,
    // which HandleClick reaches through DropHeldItem.
    if (!inventoryManager->heldEntity) ShowEntityHint(entity);
  } else if (!wasCollected &&
             ClickEntity(entity, gui, miniGameLogic ? &miniGameLogic->selectedEntity : nullptr)) {
    collected = inventoryManager->CollectEntity(entity);
    UpdateLayerCleared();
    if (cursorManager && !TouchInput()) cursorManager->ResetCursor();
  }
  // A click that collected nothing, such as one on a lock or a navigation entity, also lets go of
  // the held item.
  if (!collected) inventoryManager->ReleaseHeld(false);
}

void vpCEntityManager::HandleDragBegin(const vpPoint& point) {
  if (vpNGlobals::screens) vpNGlobals::screens->CloseHintDialogue();
  if (CrackCursorShows(cursorManager)) return;
  // Taking something comes before panning, so a drag that starts on a takeable thing does not move
  // the view.
  if (TryTakeAt(point, false)) return;
  if (camera->panAllowed) {
    camera->gestureActive = true;
    camera->dragLast = point;
    camera->dragDelta = vpPoint(0, 0);
  }
}

// Refuses while something is held, so the hand has one item at most. The bar is tried before the
// scene; the tutorial filter here covers scene entities only.
bool vpCEntityManager::TryTakeAt(const vpPoint& point, bool fromClick) {
  if (inventoryManager->heldEntity) return false;
  if (inventoryManager->PickUpAt(point)) {
    if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(vpICursor::kHoldKind, 0);
    return true;
  }
  vpCHOGEntity* entity = EntityAt(point);
  if (!entity || tutorialManager->FilterClick(entity)) return false;
  // Only a click goes to ClickJigsawPiece; a drag goes straight on to BeginJigsawDrag.
  if (fromClick && miniGameLogic->ClickJigsawPiece(entity)) {
    UpdateLayerCleared();
    return true;
  }
  if (miniGameLogic->BeginJigsawDrag(entity)) {
    // Held where it was taken, not by its centre.
    vpCSpriteComponent* sprite = nullptr;
    // With the piece at (300, 200) and the pointer at scene point (310, 190) the offset is (-10,
    // 10). When the pointer reaches (400, 250), MoveHeldItem puts the piece at (390, 260), so it
    // does not jump under the pointer.
    if (GetComponent(entity, sprite) && sprite)
      m_heldOffset = sprite->GetPosition() - camera->ScreenToScene(point);
    // A piece is put in the hand directly and not through CollectEntity, unlike the instant tool
    // below.
    inventoryManager->heldEntity = entity;
    if (cursorManager) cursorManager->SetCursorKind(vpICursor::kHoldKind);
    tutorialManager->AfterClick(entity);
    return true;
  }
  if (entity->GetComponent(vpCInstantToolComponent::StaticTypeID()) && ClickEntity(entity, gui, nullptr)) {
    inventoryManager->CollectEntity(entity);
    if (cursorManager) cursorManager->SetCursorKind(vpICursor::kHoldKind);
    tutorialManager->AfterClick(entity);
    return true;
  }
  return false;
}

void vpCEntityManager::HandleDragMove(const vpPoint& point) {
  if (vpCHOGEntity* held = inventoryManager->heldEntity) {
    // Asked again on every move: while the tutorial filters the item, it stays where it is.
    if (tutorialManager->FilterClick(held)) return;
    tutorialManager->AfterClick(held);
    MoveHeldItem(point);
    return;
  }
  camera->Drag(point);
}

// Tries the drop as a jigsaw piece, then on the bar, then on the layer's locks. A cleared layer
// takes no drops, since UpdateLayerProgress is about to leave it.
bool vpCEntityManager::DropHeldItem(const vpPoint& point, bool fromDrag) {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer || layerCleared) return false;
  if (miniGameLogic->DropJigsawPiece(inventoryManager->heldEntity, false)) {
    // The piece leaves the hand by clearing the pointer; ReleaseHeld is not called for it.
    inventoryManager->heldEntity = nullptr;
    UpdateLayerCleared();
    return true;
  }
  if (inventoryManager->DropAt(point)) return true;
  return UseHeldItemOnLayer(layer, fromDrag);
}

// An opened lock or a clicked hot entity may change what is left to do and which items are locked,
// so both are worked out again. A lock that only took a key (1) consumes the click without that.
// With 0 the caller may go on.
bool vpCEntityManager::UseHeldItemOnLayer(vpCEntityLayer* layer, bool fromDrag) {
  const int result = ResolveHeldItemUse(layer);
  if (result == 2 || result == 3) {
    UpdateLayerCleared();
    RecolourLockedItems();
    inventoryManager->ReleaseHeld(!fromDrag);
    return true;
  }
  return result == 1;
}

int vpCEntityManager::ResolveHeldItemUse(vpCEntityLayer* layer) {
  if (!layer) return 0;
  bool used = false;
  vpCHOGEntity* refused = nullptr;
  vpCHOGEntity* coveringHot = nullptr;
  // The walk reports through the three pointers, so they are read only after FindLastEntity has
  // returned.
  vpCHOGEntityActions::FncKeyToLockCollisionFnc tryLocks(&used, &refused, &coveringHot,
                                                         inventoryManager.get(), layer, GetLayers());
  if (layer->FindLastEntity(tryLocks)) return 2;
  // A lock's refusal counts only if no lock took the key. Combining with the refused entity is
  // tried first, and the message appears only when that fails too.
  if (refused && !used && !inventoryManager->TryCombine(refused)) inventoryManager->ShowCantUseMessage();
  // Tested before used: when a key was taken and a hot entity was also found, the result is 3, not
  // 1.
  if (coveringHot) {
    ClickEntity(coveringHot, gui, nullptr);
    return 3;
  }
  return used ? 1 : 0;
}

void vpCEntityManager::HandleGestureBegin() {
  if (camera->panAllowed) {
    camera->gestureActive = true;
    camera->dragDelta = vpPoint(0, 0);
  }
  if (cursorManager) {
    // Forgets the hovered entity but leaves the crack cursor showing, which a plain reset of the
    // kind would hide.
    cursorManager->hoveredEntity = nullptr;
    if (!CrackCursorShows(cursorManager))
      if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(vpICursor::kDefaultKind, 0);
  }
}

void vpCEntityManager::MoveHeldItem(const vpPoint& point) {
  lastPointerPoint = point;
  vpCHOGEntity* held = inventoryManager->heldEntity;
  vpCSpriteComponent* sprite = nullptr;
  if (!held || !GetComponent(held, sprite) || !sprite) return;
  // Inventory items and instant tools follow the pointer in screen coordinates. A jigsaw piece
  // belongs to the scene, so its point is converted, which keeps it under the pointer when the
  // view is panned or zoomed.
  if (held->GetComponent(vpCInventoryComponent::StaticTypeID()) ||
      held->GetComponent(vpCInstantToolComponent::StaticTypeID())) {
    sprite->SetPosition(point);
    return;
  }
  sprite->SetPosition(camera->ScreenToScene(point) + m_heldOffset);
}

// The order of the tests matters: a "diff_" scene counts every such click, even one over a panel.
// Find gives a position, so 0, a match at the very start, is also a hit.
bool vpCEntityManager::IsMisclick(const vpPoint& point) {
  if (sceneName.Find("diff_") >= 0) return true;
  if (sceneName.Find("/map") >= 0) return false;
  if (vpNGlobals::windowManager && vpNGlobals::windowManager->FindWindowByName("miniGameGUI")) return false;
  return !(gui && gui->HitTestPanels(point));
}
