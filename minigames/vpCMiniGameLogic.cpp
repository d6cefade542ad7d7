/*
 * Runs the board of a mini-game: it sorts a layer's entities into groups by piece type, sets the
 * pieces up, and carries out resets, skips, jigsaw moves and missed clicks. SetUpPieces prepares a
 * layer, fresh or restored, and Activate refills the groups from the layer on show. Locking,
 * dropping and turning read those groups, so one of the two has to come before them. ReadSettings
 * has to run before a fresh set-up, because the dots and jigsaw pieces receive their options
 * there. The groups hold plain pointers, so they have to be gathered again when the layer's
 * entities change.
 */
#include "minigames/vpCMiniGameLogic.h"

#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/MiniGamePieces.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCFlipsawComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCJigsawComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCPairsComponent.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIEmptySprite.h"
#include "play/vpCEntityManager.h"

namespace {

// The draw layer of the markers, over the pieces and their sparkles (1000).
constexpr int kMarkerDrawLayer = 1001;
// The shuffle passes of a fresh flipsaw.
constexpr int kFreshShufflePasses = 32;

// Null when the entity has no such component, so callers can test for a piece type and fetch it in
// one step.
template <class T>
T* PieceOf(const vpIEntity* entity) {
  T* piece = nullptr;
  return GetComponent(entity, piece) ? piece : nullptr;
}

// Calls fn(piece) for the T of every entity of the group.
template <class T, class Fn>
void ForEachPiece(const std::vector<vpIEntity*>& group, Fn&& fn) {
  for (vpIEntity* entity : group)
    if (T* piece = PieceOf<T>(entity)) fn(piece);
}

// Appends the entity when one of its components is a T.
template <class T>
struct FncEntitiesWithComponentImplmentingtInterface {
  std::vector<vpIEntity*>* list;
  void operator()(vpCHOGEntity* entity) const {
    if (EntityHasComponentImplementing<T>(entity)) list->push_back(entity);
  }
};

// Resets every boomerang component of the entity and collects the flipsaw tiles.
struct FncReset {
  std::vector<vpIEntity*>* tiles;
  void operator()(vpCHOGEntity* entity) const {
    // Every boomerang component is reset, whereas SolveForSkip solves just the last one of an
    // entity.
    for (vpIComponent* component : GetComponentsImplementingInterface<vpIBoomerangComponent>(entity))
      static_cast<vpIBoomerangComponent*>(component)->Reset();
    if (PieceOf<vpCFlipsawComponent>(entity)) tiles->push_back(entity);
  }
};

// Activates the last selectable component of the entity.
struct FncActivate {
  void operator()(vpCHOGEntity* entity) const {
    const std::vector<vpIComponent*> selectables =
        GetComponentsImplementingInterface<vpISelectableMiniGameComponent>(entity);
    if (!selectables.empty()) static_cast<vpISelectableMiniGameComponent*>(selectables.back())->Activate();
  }
};

// A joined dot is shown hidden.
struct FNCJoinTheDotsProgressRestore {
  void operator()(vpCHOGEntity* entity) const {
    vpCJoinTheDotsComponent* dot = PieceOf<vpCJoinTheDotsComponent>(entity);
    if (dot && dot->connected) dot->ShowDot(false);
  }
};

// Sends the entity to the start of the layer's list, behind every other piece but never
// behind the layer's background, which stays first.
void SendBehindPieces(vpCEntityLayer* layer, vpCHOGEntity* entity) {
  vpCHOGEntity* background = layer->GetBackground();
  // The order of the two moves matters: from background, a, b, c, moving b gives b, background, a,
  // c, and moving the background then gives background, b, a, c.
  layer->MoveEntityToBack(entity);
  if (background && background != entity) layer->MoveEntityToBack(background);
  layer->RefreshDrawOrder();
}

}  // namespace

vpCMiniGameLogic::vpCMiniGameLogic(vpCEntityManager* manager) : owner(manager), pieceGroups(kGroupCount) {
  vpIMiniGameBoard::SetCurrent(this);
}

vpCMiniGameLogic::~vpCMiniGameLogic() { missMarker.reset(); }

vpIEntity* vpCMiniGameLogic::GetSelectedEntity() const { return selectedEntity; }

void vpCMiniGameLogic::SetSelectedEntity(vpIEntity* entity) {
  // The cast is unchecked: the entity has to be a vpCHOGEntity or null.
  selectedEntity = static_cast<vpCHOGEntity*>(entity);
}

void vpCMiniGameLogic::ReadSettings(const vpSettingsMap& settings) {
  const std::pair<const char*, OptionByte> keys[] = {{"FullReset", kFullReset},
                                                     {"JTDTipReset", kJtdTipReset},
                                                     {"JIGOrdered", kJigOrdered},
                                                     {"JIGLayerOrdered", kJigLayerOrdered}};
  // Only the value 1 switches an option on. Each of the four is written on every read, so a key
  // that the new settings leave out turns off what earlier ones set.
  for (const auto& [key, option] : keys) optionBytes[option] = GetSettingInt(&settings, key, 0) == 1 ? 1 : 0;
}

void vpCMiniGameLogic::ApplyLinkedProperty(vpCEntityLayer* layer, const vpSettingsMap& settings) {
  // The word may stand anywhere in the value, so surrounding blanks do no harm.
  if (layer && GetSetting(&settings, "linked").Find("true") >= 0) layer->LinkRotatePieces();
}

void vpCMiniGameLogic::GatherGroups(vpCEntityLayer* layer) {
  // Cleared before the null test, so a call without a layer leaves empty groups rather than the
  // old ones.
  for (auto& group : pieceGroups) group.clear();
  if (!layer) return;
  // Each type has its own walk, so an entity with components of two piece types joins both groups.
  layer->ForEachEntity(
      FncEntitiesWithComponentImplmentingtInterface<vpCRotateComponent>{&pieceGroups[kRotate]});
  layer->ForEachEntity(
      FncEntitiesWithComponentImplmentingtInterface<vpCPairsComponent>{&pieceGroups[kPairs]});
  layer->ForEachEntity(
      FncEntitiesWithComponentImplmentingtInterface<vpCSpotTheDiffComponent>{&pieceGroups[kDiff]});
  layer->ForEachEntity(
      FncEntitiesWithComponentImplmentingtInterface<vpCJigsawComponent>{&pieceGroups[kJigsaw]});
  layer->ForEachEntity(
      FncEntitiesWithComponentImplmentingtInterface<vpCJoinTheDotsComponent>{&pieceGroups[kJoinTheDots]});
  layer->ForEachEntity(
      FncEntitiesWithComponentImplmentingtInterface<vpCFlipsawComponent>{&pieceGroups[kFlipsaw]});
}

void vpCMiniGameLogic::ShuffleTiles(const std::vector<vpIEntity*>& tiles) {
  // One state serves the whole pass and starts with every tile free; the next pass builds its own.
  vpCFlipsawComponent::ShuffleState state;
  state.free = tiles;
  for (vpIEntity* tile : tiles) vpCFlipsawComponent::ShuffleTile(state, tile);
}

void vpCMiniGameLogic::SetUpPieces(const vpSettingsMap& settings, bool restored, vpCEntityLayer* layer) {
  // The layer the set-up is for; its groups stand until the next set-up or activation.
  GatherGroups(layer);
  if (!layer) return;
  const std::vector<vpIEntity*>& jigsaws = pieceGroups[kJigsaw];
  // Markers and masks are found by name: a walk over the layer for every piece would cost
  // the square of a large puzzle's pieces.
  const std::vector<vpCHOGEntity*> entities = layer->GetEntities();
  const std::vector<vpIEntity*> layerEntities(entities.begin(), entities.end());
  vpCJigsawComponent::PairMarkersWithGroup(layerEntities, jigsaws, jigsaws.size());
  vpCJoinTheDotsComponent::PairWithMasks(layerEntities, pieceGroups[kJoinTheDots]);
  // A reset of the jigsaw scatters with these settings.
  ForEachPiece<vpCJigsawComponent>(
      jigsaws, [&settings](vpCJigsawComponent* piece) { piece->SetSceneSettings(&settings); });

  // True the first time this layer is seen. A restored layer is entered as well, so a later fresh
  // set-up does not mistake its shuffled places for homes.
  const bool firstSetUp = m_tileHomesTaken.insert(layer).second;
  if (!restored) {
    // Homes only from the places the scene gave the tiles, before any shuffle.
    if (firstSetUp)
      ForEachPiece<vpCFlipsawComponent>(pieceGroups[kFlipsaw], [](vpCFlipsawComponent* tile) {
        if (vpCSpriteComponent* sprite = GetSpriteComponentOf(tile->GetOwner()))
          tile->home = sprite->GetPosition();
      });
    for (int pass = 0; pass < kFreshShufflePasses; ++pass) ShuffleTiles(pieceGroups[kFlipsaw]);
    ForEachPiece<vpCPairsComponent>(pieceGroups[kPairs], [](vpCPairsComponent* card) {
      card->faceUp = false;
      card->matched = false;
    });
    ForEachPiece<vpCJigsawComponent>(
        jigsaws, [&settings](vpCJigsawComponent* piece) { piece->StartPlacement(settings); });
    ForEachPiece<vpCRotateComponent>(pieceGroups[kRotate],
                                     [](vpCRotateComponent* piece) { piece->Shuffle(); });
    ForEachPiece<vpCJoinTheDotsComponent>(pieceGroups[kJoinTheDots], [this](vpCJoinTheDotsComponent* dot) {
      dot->Init();
      dot->SetOptions(optionBytes);
    });
    ForEachPiece<vpCJigsawComponent>(jigsaws,
                                     [this](vpCJigsawComponent* piece) { piece->SetOptions(optionBytes); });
  } else {
    // A restored scene reads no settings into its pieces: the rotate pieces' number of
    // positions is not saved with them, so it is read again.
    ForEachPiece<vpCRotateComponent>(pieceGroups[kRotate],
                                     [&settings](vpCRotateComponent* piece) { piece->InitLua(settings); });
  }
  // Both paths meet here. For a fresh scene this comes after the scattering, shuffling and
  // options, so Init finds them done. The dots are not in this part: they are initialised above,
  // for a fresh scene only.
  ForEachPiece<vpCJigsawComponent>(jigsaws, [](vpCJigsawComponent* piece) { piece->Init(); });
  ForEachPiece<vpCRotateComponent>(pieceGroups[kRotate], [](vpCRotateComponent* piece) { piece->Init(); });
  ForEachPiece<vpCSpotTheDiffComponent>(pieceGroups[kDiff],
                                        [](vpCSpotTheDiffComponent* side) { side->Init(); });
  ForEachPiece<vpCPairsComponent>(pieceGroups[kPairs], [](vpCPairsComponent* card) { card->Init(); });
}

void vpCMiniGameLogic::Activate() {
  // The selection may belong to the layer shown before.
  selectedEntity = nullptr;
  vpCEntityLayer* layer = owner ? owner->GetCurrentLayer() : nullptr;
  // The groups follow the layer shown, whichever layer was set up last.
  GatherGroups(layer);
  if (layer) {
    layer->ForEachEntity(FncActivate{});
    // Runs after the activation pass, so a dot that is already joined ends up hidden whatever
    // activating did to it.
    layer->ForEachEntityReverse(FNCJoinTheDotsProgressRestore{});
  }
  vpCSpotTheDiffComponent::UpdateDifferenceCounter(pieceGroups);
}

void vpCMiniGameLogic::ResetAll(bool) {
  if (!owner) return;
  // All layers are reset, not just the one shown. The tile list is made anew for each, so tiles
  // are shuffled with those of their own layer, in one pass instead of the 32 of a fresh set-up.
  for (vpCEntityLayer* layer : owner->GetLayers()) {
    std::vector<vpIEntity*> tiles;
    layer->ForEachEntity(FncReset{&tiles});
    ShuffleTiles(tiles);
  }
}

void vpCMiniGameLogic::SolveForSkip() {
  vpCEntityLayer* layer = owner ? owner->GetCurrentLayer() : nullptr;
  if (!layer) return;
  layer->ForEachEntity([](vpCHOGEntity* entity) {
    const std::vector<vpIComponent*> pieces =
        GetComponentsImplementingInterface<vpIBoomerangComponent>(entity);
    if (!pieces.empty()) static_cast<vpIBoomerangComponent*>(pieces.back())->Solve();
    vpCSpriteComponent* sprite = GetSpriteComponentOf(entity);
    // An entity with a lock has its sprite hidden, whether or not it had a component to solve.
    if (PieceOf<vpCLockComponent>(entity) && sprite) sprite->SetVisible(false);
  });
  // A second walk, once the solving is through, hides the dots that are now marked as connected.
  layer->ForEachEntityReverse(FNCJoinTheDotsProgressRestore{});
}

void vpCMiniGameLogic::LockRotatePieces() {
  // Reaches the pieces gathered last, by a set-up or an activation; the layer is not walked again.
  ForEachPiece<vpCRotateComponent>(pieceGroups[kRotate],
                                   [](vpCRotateComponent* piece) { piece->locked = true; });
}

bool vpCMiniGameLogic::BeginJigsawDrag(vpCHOGEntity* entity) {
  vpCJigsawComponent* piece = PieceOf<vpCJigsawComponent>(entity);
  // A placed piece stays where it is: the drag is refused before the marker swap or the draw order
  // can change anything.
  if (!piece || piece->placed) return false;
  piece->SwapWithStartMarker();
  if (owner) owner->BringEntityToFront(entity);
  return true;
}

bool vpCMiniGameLogic::DropJigsawPiece(vpCHOGEntity* entity, bool returnToStart) {
  vpCJigsawComponent* piece = PieceOf<vpCJigsawComponent>(entity);
  if (!piece) return false;
  const bool snapped = piece->Drop(pieceGroups, snapToleranceX, snapToleranceY, returnToStart);
  vpCEntityLayer* layer = owner ? owner->GetCurrentLayer() : nullptr;
  // The result says that the entity was a jigsaw piece, not that it fitted. Just the draw order
  // needs the layer, so the drop itself stands without one.
  if (!layer) return true;
  if (IsOptionOn(kJigLayerOrdered)) {
    // Undoes the move to the front that BeginJigsawDrag made, for snapped and loose pieces alike.
    layer->ReorderAs(layer->initialOrder);
    layer->RefreshDrawOrder();
  } else if (snapped) {
    // Loose pieces are drawn over placed ones.
    SendBehindPieces(layer, entity);
  }
  return true;
}

bool vpCMiniGameLogic::ClickJigsawPiece(vpCHOGEntity* entity) {
  vpCJigsawComponent* piece = PieceOf<vpCJigsawComponent>(entity);
  if (!piece) return false;
  if (!piece->RotateByStep(pieceGroups, snapToleranceX, snapToleranceY)) return false;
  // With a fixed layer order the turn still counts, but the order is left alone.
  if (IsOptionOn(kJigLayerOrdered) || !owner) return true;
  // A turn can complete a piece: it then goes behind the loose ones, and otherwise it comes to the
  // front.
  if (piece->IsPlacedExactly()) {
    if (vpCEntityLayer* layer = owner->GetCurrentLayer()) SendBehindPieces(layer, entity);
  } else {
    owner->BringEntityToFront(entity);
  }
  return true;
}

void vpCMiniGameLogic::OnSpotTheDiffMiss(const vpPoint& scenePoint) {
  vpCEntityLayer* layer = owner ? owner->GetCurrentLayer() : nullptr;
  if (!layer) return;
  const bool hasSides = layer->FindEntity([](vpCHOGEntity* entity) {
    return PieceOf<vpCSpotTheDiffComponent>(entity) ? entity : nullptr;
  }) != nullptr;
  // A layer without such sides has no misses, so a click there shows no marker and plays no sound
  // here.
  if (!hasSides) return;
  // Made on the first miss and reused from then on; if it could not be made, the next miss tries
  // again.
  if (!missMarker) {
    missMarker = MakeAnimatingSprite("diff/miss.xml");
    if (missMarker && layer->rootSprite) layer->rootSprite->AddChild(missMarker);
    // Over the pictures and their sparkles.
    if (missMarker) missMarker->SetLayer(kMarkerDrawLayer);
  }
  if (missMarker) {
    missMarker->SetPosition(scenePoint);
    missMarker->SetVisible(true);
    // Started over because the marker may still be playing, or have finished, from an earlier
    // miss.
    missMarker->Restart();
  }
  // Outside the marker's test, so the sound is asked for even when the marker could not be made.
  PlaySettingSound("sfxDiffMissedClick", "audio/sfx/fail.ogg");
}
