/*
 * A press of the hint button shuffles the current layer's entities, takes the first one that is
 * useful and not yet in alreadyShown, and lays a path from the button to it. Update then moves the
 * trail sprite along this path until it is finished, and does nothing before a successful Locate.
 * The sprite is taken from the pool for the first hint and kept until the destructor gives it
 * back. The list alreadyShown holds borrowed pointers that are compared but not followed.
 */
#include "play/vpCHintLocater.h"

#include <algorithm>

#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "effects/vpCParticleSpritePool.h"
#include "entity/ComponentLookups.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCBonusComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpIMiniGameBoard.h"
#include "gui/vpCHookPath.h"
#include "gui/vpCWindow.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIParticleSprite.h"
#include "platform/vpIStringTable.h"
#include "play/vpCEntityManager.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGGUI.h"
#include "play/vpCSceneCamera.h"

namespace {

constexpr const char* kTrailEffect = "particles/hintTrail.lua";
constexpr float kFlightMs = 4000.0f;
constexpr float kHookRadius = 50.0f;

// Converting a float outside the int range is undefined, so the value is held within two billion
// either way. The negated comparison also catches NaN, which gives 0. So 12.7 gives 12 and 3e9
// gives 2000000000.
int32_t Whole(float v) {
  if (!(v > -2.0e9f)) return v != v ? 0 : -2000000000;
  return v > 2.0e9f ? 2000000000 : int32_t(v);
}

}  // namespace

vpCHOGEntity* vpCHintLocater::FncLocate::operator()(vpCHOGEntity* entity) {
  if (!entity || !m_locater->IsUseful(entity)) return nullptr;
  // The list belongs to the locater, not to this search, so an entity found here is passed over by
  // later hints until Locate empties the list.
  std::vector<vpCHOGEntity*>& shown = m_locater->alreadyShown;
  if (std::find(shown.begin(), shown.end(), entity) != shown.end()) return nullptr;
  shown.push_back(entity);
  return entity;
}

vpCHintLocater::vpCHintLocater(vpCGUI* gui, vpCEntityManager* manager) : levelLogic(manager), display(gui) {}

vpCHintLocater::~vpCHintLocater() {
  // The sprite leaves its parent before it goes back to the pool, so that a pooled sprite does not
  // still hang in a layer.
  if (trailSprite) {
    if (trailSprite->parent) vpISpriteBase::RemoveChild(trailSprite->parent, trailSprite);
    // At shut-down the pool may be gone before the scene.
    if (vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool->Release(trailSprite);
    trailSprite.reset();
  }
  alreadyShown.clear();
  path.reset();
}

// Listed items and instant tools must also be usable in the act, while differences and dots are
// judged by their own state alone. A listed item with a bonus component does not count. Without
// the level logic the act is taken as 1.
bool vpCHintLocater::IsUseful(vpCHOGEntity* entity) const {
  const uint32_t act = levelLogic ? levelLogic->act : 1;
  const bool usable = IsEntityUsableInAct(entity, act);
  vpCSpotTheDiffComponent* difference = nullptr;
  const bool spot = GetComponent(entity, difference) && difference && !difference->IsSolved();
  // A dot is worth a hint when it is the one to click now, by the scene's puzzle groups.
  vpCJoinTheDotsComponent* dot = nullptr;
  const vpIMiniGameBoard* board = vpIMiniGameBoard::Current();
  const bool dots = GetComponent(entity, dot) && dot && board && dot->IsNextDot(board->GetPieceGroups());
  vpCHOGGUI* hud = display ? display->GetHOGGUI() : nullptr;
  const bool listed = entity->GetComponent(vpCCollectionListComponent::StaticTypeID()) &&
                      !entity->GetComponent(vpCBonusComponent::StaticTypeID()) && hud &&
                      hud->IsInShoppingList(entity);
  const bool tool = usable && entity->GetComponent(vpCInstantToolComponent::StaticTypeID());
  if ((usable && listed) || spot || dots || tool) return true;
  return IsUsefulSubScene(entity);
}

bool vpCHintLocater::IsUsefulSubScene(vpCHOGEntity* entity) const {
  vpCSubSceneComponent* subScene = nullptr;
  // A sub-scene with a key of 0 or less is turned down before the level logic is asked about it.
  if (!levelLogic || !GetComponent(entity, subScene) || !subScene || subScene->GetKey() <= 0) return false;
  return levelLogic->IsSubSceneActive(subScene, -1) && levelLogic->SubSceneHasInvOrLockWeHaveKeyFor(subScene);
}

vpPoint vpCHintLocater::TargetPoint(vpCHOGEntity* target) {
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (GetComponent(target, animation) && animation && animation->IsVisible()) return animation->GetPosition();
  vpCSpriteComponent* picture = nullptr;
  if (GetComponent(target, picture) && picture) return picture->GetPosition();
  return vpPoint(0, 0);
}

void vpCHintLocater::AttachTrail(vpCEntityLayer* layer) {
  if (!trailSprite || !layer || !layer->rootSprite) return;
  // Done for each hint, since the current layer may be another one than at the last hint.
  layer->rootSprite->AddChild(trailSprite);
  trailSprite->SetVisible(true);
}

bool vpCHintLocater::Locate(vpCWindow* hintButton) {
  vpCEntityLayer* layer = levelLogic ? levelLogic->GetCurrentLayer() : nullptr;
  std::vector<vpCHOGEntity*> candidates;
  if (layer) candidates = layer->GetEntities();
  // Entry i is swapped with one at 0 to i, itself included, so the draw must stay below i + 1.
  // With three entries i runs over 1 and 2. Without the shuffle the hints would follow the layer's
  // own order.
  for (size_t i = 1; i < candidates.size(); ++i) {
    const size_t j = RandomNumber(static_cast<uint32_t>(i + 1));
    std::swap(candidates[i], candidates[j]);
  }
  FncLocate locate(this, display);
  auto search = [&]() -> vpCHOGEntity* {
    for (vpCHOGEntity* candidate : candidates)
      if (locate(candidate)) return candidate;
    return nullptr;
  };
  vpCHOGEntity* target = search();
  // Finding nothing may just mean that everything useful was shown before, so the memory is
  // emptied and the same shuffled order searched once more. If the memory was empty already, a
  // second search could find nothing new.
  if (!target && !alreadyShown.empty()) {
    alreadyShown.clear();
    target = search();
  }
  if (!target) {
    // The text "#####" stands for a label without a text. The dialogue then stays closed, but the
    // result is false all the same.
    const EngineString text =
        vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText("nothingToDoHere") : EngineString("#####");
    if (text != "#####" && vpNGlobals::screens) vpNGlobals::screens->ShowHintDialogue(text);
    return false;
  }
  // The trail is taken from the pool when the first hint flies.
  if (!trailSprite) trailSprite = vpCParticleSpritePool::GetInstance()->Acquire(kTrailEffect);
  if (trailSprite) trailSprite->Restart();
  AttachTrail(layer);
  // The button is on the screen, the target in its layer: the start is taken into the
  // layer, whose root sits off the screen's origin in a close-up.
  vpPoint start = hintButton ? hintButton->GetScreenPosition() : vpPoint(0, 0);
  // A button at (700, 550) and a root at (100, 50) give a start of (600, 500).
  if (layer && layer->rootSprite) start = start - layer->rootSprite->GetScreenPosition();
  const vpPoint end = TargetPoint(target);
  if (trailSprite) trailSprite->SetPosition(start);
  // This replaces a path still in flight, so a second press starts the trail again from the
  // button.
  path =
      std::make_unique<vpCHookPath>(TVec2(float(start.x), float(start.y)), TVec2(float(end.x), float(end.y)),
                                    kFlightMs, kHookRadius, kHookRadius);
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  // A press that found nothing has returned above and is not counted.
  if (vpCDataMap* data = player ? player->GetDataMap() : nullptr)
    data->SetInt("hints", data->GetInt("hints") + 1);
  active = true;
  if (levelLogic && levelLogic->camera) {
    // A shifted or zoomed view is put back to no offset and the smallest zoom, whether or not a
    // trail sprite could be had.
    levelLogic->camera->offset = vpPoint(0, 0);
    levelLogic->camera->zoom = levelLogic->camera->minZoom;
    levelLogic->ApplyView();
  }
  return true;
}

void vpCHintLocater::Update(int elapsedMs) {
  if (!active || !path) return;
  // Negative time counts as 0, because the cast alone would turn -1 into a step of 4294967295 ms.
  const TVec2 at = path->Advance(elapsedMs > 0 ? static_cast<uint32_t>(elapsedMs) : 0u);
  if (trailSprite) trailSprite->SetPosition(vpPoint(Whole(at.x), Whole(at.y)));
  if (!path->IsFinished()) return;
  // The sprite has been placed at the path's last point by now. It is hidden but stays attached,
  // ready for the next hint.
  active = false;
  if (trailSprite) trailSprite->SetVisible(false);
}

void vpCHintLocater::ResetTrail() {
  if (!trailSprite) return;
  trailSprite->Restart();
  trailSprite->SetVisible(false);
}
