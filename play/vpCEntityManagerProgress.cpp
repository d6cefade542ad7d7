// The level logic's frame update, layer progress, shopping lists and acts.
#include <algorithm>

#include "core/vpIScreenFade.h"
#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHiddenComponent.h"
#include "entity/vpCRequiredComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTaskComponent.h"
#include "gui/vpCWindowManager.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "minigames/vpCMiniGameLogic.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpICursor.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIPublisher.h"
#include "platform/vpISprite.h"
#include "play/vpCCursorManager.h"
#include "play/vpCEntityManager.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGEntityActions.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCHOGMap.h"
#include "play/vpCHintLocater.h"
#include "play/vpCInventoryManager.h"
#include "play/vpCSceneCamera.h"
#include "play/vpCTutorialManager.h"

namespace {

// One of the three components is enough. OrderListCandidates uses this both to sort and to find
// where the plain items begin.
bool IsSpecialListItem(const vpCHOGEntity* entity) {
  return entity->GetComponent(vpCRequiredComponent::StaticTypeID()) ||
         entity->GetComponent(vpCHiddenComponent::StaticTypeID()) ||
         entity->GetComponent(vpCTaskComponent::StaticTypeID());
}

}  // namespace

// ---- Per frame ----

void vpCEntityManager::Update(int elapsedMs) {
  // A negative time becomes 0. Cast as it stands, -5 would turn into 4294967291 ms for the camera
  // and the components.
  const uint32_t elapsed = elapsedMs > 0 ? static_cast<uint32_t>(elapsedMs) : 0u;
  hintLocater->Update(elapsedMs);
  map->UpdateMarkerPulse(elapsedMs);
  const bool zoomed = camera->UpdateZoom(elapsed);
  // Both results are stored before the test below. Calling the two inside the || would skip the
  // pan clamp in every frame that zooms.
  const bool panned = camera->ClampPan(elapsed);
  if (zoomed || panned) ApplyView();
  vpIEntity::FncComponentUpdate update(elapsed);
  // Goes by index and reads the size anew each round, so the walk stays valid even if a
  // component's update adds a layer.
  for (size_t i = 0; i < layers.size(); ++i) {
    vpCEntityLayer* layer = layers[i].get();
    layer->ForEachEntity([&update](vpCHOGEntity* entity) { entity->ForEachComponent(update); });
  }
  if (cursorManager) {
    cursorManager->DecayMisclicks();
    cursorManager->UpdateScreenCrack();
    cursorManager->ShakeScene();
    if (vpICursor* cursor = CursorOf(cursorManager)) cursor->Update(elapsedMs);
  }
  if (layers.empty() && !layerCleared && !nextSceneRequested) layerCleared = true;
  if (nextSceneRequested) {
    if (!IsScreenFadeRunning()) {
      // SetUpPieces takes a reference, so an empty map is passed when the scene has no settings.
      static const vpSettingsMap kNoSettings;
      for (size_t i = 0; i < layers.size(); ++i)
        miniGameLogic->SetUpPieces(sceneSettings ? *sceneSettings : kNoSettings, false, layers[i].get());
    }
  }
  if (gui) gui->Update(elapsedMs);
  // No layer is left and no act is finished while the gui still has transitions running. OnUpdate
  // below runs in any case.
  if (!gui || gui->AreTransitionsIdle()) {
    UpdateLayerProgress(elapsedMs);
    // Read after UpdateLayerProgress, which may have started the sequence in this same frame; the
    // tutorial then stops at once.
    if (levelCompleteSequence && levelCompleteSequence->state < vpCLevelCompleteSequence::kBegin)
      tutorialManager->Update(elapsedMs);
  }
  OnUpdate(elapsedMs);
}

// ---- Layer progress, lists and acts ----

void vpCEntityManager::UpdateLayerProgress(int elapsedMs) {
  (void)elapsedMs;
  // Once the sequence has begun, the cleared-layer branch is shut off, so the level cannot be
  // completed a second time underneath it.
  if (levelCompleteSequence && levelCompleteSequence->state >= vpCLevelCompleteSequence::kBegin) {
    if (levelCompleteSequence->state == vpCLevelCompleteSequence::kDone && !m_sequenceEndHandled) FinishAct();
  } else if (layerCleared && GetCurrentLayer()) {
    if (IsCollectQueueDone() && !(gui && gui->IsShoppingListBusy())) {
      // Any cleared layer leads back to the main one. After a close-up with key 2 is cleared, key
      // 0 is shown and the whole scene is checked; if work is left elsewhere, play goes on in the
      // main layer with layerCleared down again.
      currentKey = 0;
      HideAllLayers();
      ActivateCurrentLayer();
      layerCleared = false;
      if (IsLevelComplete()) {
        StartLevelComplete();
        ResetZoom();
      }
    }
  }
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  bool done = false;
  vpCHOGEntityActions::FncEffectComplete effects(&done, gui);
  layer->ForEachEntity(effects);
  // Comes after the branches above, so a layer found cleared here is left on a later call, not in
  // this one.
  if (done) UpdateLayerCleared();
}

// Only shows layers, so callers run HideAllLayers first. A pending rebuild of the collection must
// come before the list is filled from it, and randomWord is taken after the rebuild, so that later
// fills shuffle from that state.
void vpCEntityManager::ActivateCurrentLayer() {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  hintLocater->ResetTrail();
  if (reRandomisePending) {
    RebuildCollectionList();
    randomWord = vpNGlobals::randomState;
    reRandomisePending = false;
  }
  // A close-up that does not cover the screen gets the main layer shown as well, before its own.
  // One that fills the screen is shown alone.
  if (currentKey == 0 || IsLayerSmallerThanScreen(layer)) ShowLayer(GetMainLayer());
  if (currentKey != 0) ShowLayer(layer);
  if (gui) {
    FillShoppingList(layer);
    RecolourLockedItems();
    inventoryManager->ReturnItemToBar();
  }
  tutorialManager->ResetForLayer(layer);
  miniGameLogic->Activate();
  // Done once, on the first activation that finds the flag down; later layer changes skip it.
  if (!readyItemsUnlocked) {
    inventoryManager->UnlockReadyItems(GetLayers(), layer);
    readyItemsUnlocked = true;
  }
  map->SetupMapMarkers(layer);
  ResetMainView();
}

// One short side is enough: an 800x768 background in a 1024x768 scene counts as smaller. When the
// display, the background or its sprite is missing the answer is false, and ActivateCurrentLayer
// then shows a sub-scene without the main layer.
bool vpCEntityManager::IsLayerSmallerThanScreen(vpCEntityLayer* layer) {
  const vpIDisplayController* display = vpNGlobals::displayController;
  vpCSpriteComponent* background = nullptr;
  if (!layer || !display || !GetComponent(layer->GetBackground(), background) || !background ||
      !background->GetSprite())
    return false;
  return background->GetSprite()->GetWidth() < display->GetSceneWidth() ||
         background->GetSprite()->GetHeight() < display->GetSceneHeight();
}

void vpCEntityManager::RecolourLockedItems() {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  vpCHOGEntityActions::FncLockedItemsRecolour recolour(gui, layer);
  layer->ForEachEntity(recolour);
}

bool vpCEntityManager::IsCollectQueueDone() {
  if (!gui) return true;
  // A close-up's list has no entries left once its last flight has landed; the things found
  // there that wait to be presented must still be, or they would never reach the inventory.
  if (gui->GetShoppingListEntryCount() == 0 && !inventoryManager->HasItemsToPresent()) return true;
  return inventoryManager->UpdateCollectQueue(GetCurrentLayer());
}

// Gives nothing for a layer without the random-selection flag. Otherwise the entities of an inner
// layer follow directly after the sub-scene entity that leads to it, and that entity is a
// candidate itself.
std::vector<vpCHOGEntity*> vpCEntityManager::GatherListCandidates(vpCEntityLayer* layer) {
  std::vector<vpCHOGEntity*> candidates;
  if (!layer || !(layer->flags & vpCEntityLayer::kHoldsRandomSelection)) return candidates;
  for (vpCHOGEntity* entity : layer->GetEntities()) {
    candidates.push_back(entity);
    vpCSubSceneComponent* subScene = nullptr;
    if (!GetComponent(entity, subScene) || !subScene || subScene->GetKey() < 0) continue;
    // Only keys above the layer's own lead further in. Seen from layer 2, a sub-scene entity with
    // key 0 or 2 adds no entities of its layer.
    if (static_cast<uint32_t>(subScene->GetKey()) <= layer->key) continue;
    // One level deep; a key past the layers is skipped.
    if (vpCEntityLayer* inner = GetLayerAt(subScene->GetKey()))
      for (vpCHOGEntity* innerEntity : inner->GetEntities()) candidates.push_back(innerEntity);
  }
  return candidates;
}

void vpCEntityManager::FillShoppingList(vpCEntityLayer* layer) {
  if (!layer) return;
  // Shuffled only while the gui's list is shorter than the wanted length; without a gui the order
  // is just the sorted one.
  const bool shuffle = gui && gui->GetShoppingListTotal() < vpNGlobals::shoppingListLength;
  std::vector<vpCHOGEntity*> candidates = GatherListCandidates(layer);
  // The shuffle draws from the word kept for this act, not from where the shared generator
  // stands: a list filled again when a close-up closes keeps its order, as a restored scene's
  // does. The shared generator goes on as it was.
  const uint32_t shared = vpNGlobals::randomState;
  vpNGlobals::randomState = randomWord;
  OrderListCandidates(candidates, shuffle);
  // randomWord itself is not advanced, so the next fill starts from the same word.
  vpNGlobals::randomState = shared;
  vpCHOGEntityActions::FncShoppingListFill fill(gui, act);
  for (vpCHOGEntity* entity : candidates) fill(entity);
  if (gui) gui->ResetInventoryCounters();
  // The scene's first fill lays the list out (a list of one item as its sentence).
  if (gui && !m_listLaidOut) {
    gui->RelayoutShoppingList();
    m_listLaidOut = true;
  }
  // Things collected before are marked on their entries, the close-ups' ones too.
  vpCHOGEntityActions::FncCollectionListComponentsLink link(gui);
  for (vpCHOGEntity* entity : candidates) link(entity);
}

void vpCEntityManager::OrderListCandidates(std::vector<vpCHOGEntity*>& candidates, bool shuffle) {
  // std::sort promises no order among equals, so nothing may rely on the sequence inside the
  // special or the plain group.
  std::sort(candidates.begin(), candidates.end(), [](const vpCHOGEntity* a, const vpCHOGEntity* b) {
    return IsSpecialListItem(a) && !IsSpecialListItem(b);
  });
  if (!shuffle) return;
  size_t firstPlain = 0;
  while (firstPlain < candidates.size() && IsSpecialListItem(candidates[firstPlain])) ++firstPlain;
  // The first plain candidate keeps its place; those after it are shuffled.
  if (firstPlain + 1 >= candidates.size()) return;
  // With 2 special and 5 plain candidates firstPlain is 2, the range starts at index 3 and count
  // is 4. Each i from 1 to 3 then swaps with an entry drawn with the bound i + 1.
  vpCHOGEntity** range = candidates.data() + firstPlain + 1;
  const size_t count = candidates.size() - firstPlain - 1;
  for (size_t i = 1; i < count; ++i) {
    const size_t j = RandomNumber(static_cast<uint32_t>(i + 1));
    if (i != j) std::swap(range[i], range[j]);
  }
}

// The layer's own entities are asked first, then the layers below it. Unlike GatherListCandidates
// this goes down more than one level, as long as each layer on the way has the random-selection
// flag.
bool vpCEntityManager::LayerHasWorkLeft(vpCEntityLayer* layer, bool listOnly) {
  if (!layer) return false;
  vpCHOGEntityActions::FncEntityNotCollected notCollected(listOnly, act);
  if (layer->FindEntity(notCollected)) return true;
  if (!(layer->flags & vpCEntityLayer::kHoldsRandomSelection)) return false;
  for (vpCHOGEntity* entity : layer->GetEntities()) {
    vpCSubSceneComponent* subScene = nullptr;
    if (!GetComponent(entity, subScene) || !subScene || subScene->GetKey() < 0) continue;
    if (static_cast<uint32_t>(subScene->GetKey()) <= layer->key) continue;
    // Keys only grow on the way down, so the walk ends; a key past the layers is skipped.
    if (LayerHasWorkLeft(GetLayerAt(subScene->GetKey()), listOnly)) return true;
  }
  return false;
}

bool vpCEntityManager::LayerHasListWork(vpCEntityLayer* layer) {
  if (!layer) return false;
  vpCHOGEntityActions::FncEntityInShoppingList listed(act);
  // A layer with at least one listed entity is judged by its list alone; one without any is judged
  // by everything in it. The choice is made at this layer and handed down unchanged to the layers
  // below.
  return LayerHasWorkLeft(layer, layer->FindEntity(listed) != nullptr);
}

void vpCEntityManager::UpdateLayerCleared() {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  // Works both ways: the flag also drops again when there is new work. Without a current layer it
  // keeps its old value.
  layerCleared = !LayerHasListWork(layer);
}

// The main layer always counts, the others only when an active sub-scene leads to them, so a
// closed-off layer does not hold up the scene. The result is written only when such a layer is
// found, which is why IsLevelComplete starts it at false.
void vpCEntityManager::HasWorkLeft(bool& out) {
  std::vector<uint32_t> keys{0};
  vpCHOGEntityActions::FncEntityActiveSubScenes gather(&keys, this);
  // All keys are gathered before any layer is judged, because a sub-scene entity may name a layer
  // that stands earlier in the list.
  for (const auto& layer : layers) layer->ForEachEntity(gather);
  for (const auto& layer : layers) {
    if (std::find(keys.begin(), keys.end(), layer->key) == keys.end()) continue;
    out = LayerHasListWork(layer.get());
    if (out) return;
  }
}

bool vpCEntityManager::IsLevelComplete() {
  if (layers.empty()) return true;
  bool workLeft = false;
  HasWorkLeft(workLeft);
  return !workLeft;
}

bool vpCEntityManager::RebuildCollectionList() {
  if (!gui) return false;
  BuildCollectionList();
  vpCEntityLayer* layer = GetLayerAt(currentKey);
  // Tells whether the current layer has the random-selection flag, not whether the rebuilt list
  // holds anything. FinishAct uses this to decide if the player may stay there.
  return layer && (layer->flags & vpCEntityLayer::kHoldsRandomSelection);
}

void vpCEntityManager::SkipLevel() {
  // Lowered for each new completion, or UpdateLayerProgress would not call FinishAct when this
  // sequence is done.
  m_sequenceEndHandled = false;
  levelCompleteSequence->StartSkipped(GetCurrentLayer());
  // Comes after StartSkipped so that it sees the layer as the skip left it.
  UpdateLayerCleared();
  if (vpCHOGEntity* held = inventoryManager->heldEntity) {
    // A carried jigsaw piece is let go where the skip put it, so the pointer no longer moves it.
    if (miniGameLogic->DropJigsawPiece(held, true))
      inventoryManager->heldEntity = nullptr;
    else
      inventoryManager->ReleaseHeld(false);
  }
  if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(vpICursor::kDefaultKind, 0);
  ResetZoom();
}

void vpCEntityManager::StartLevelComplete() {
  // UpdateLayerProgress has already gone back to key 0, so the main layer decides which result is
  // reported. It must be reported before FinishAct raises the act, which the mini-game test
  // depends on.
  NotifyLevelResult(GetCurrentLayer());
  PauseEffectSounds();
  m_sequenceEndHandled = false;
  levelCompleteSequence->Start(resetMiniGamesOnExit, GetCurrentLayer());
  OnLevelCompleteStarted();
}

void vpCEntityManager::NotifyLevelResult(vpCEntityLayer* layer) {
  if (!vpNGlobals::publisher) return;
  vpCHOGEntityActions::FncEntityMiniGameComponent miniGame(act);
  if (layer && layer->FindEntity(miniGame))
    vpNGlobals::publisher->OnMiniGameCompleted(sceneName);
  else
    vpNGlobals::publisher->OnSceneCompleted(sceneName);
}

void vpCEntityManager::PauseEffectSounds() {
  // Goes through all layers, hidden ones too.
  vpCHOGEntityActions::FncEntityPauseSFXAnim pause;
  for (const auto& layer : layers) layer->ForEachEntity(pause);
}

void vpCEntityManager::FinishAct() {
  m_sequenceEndHandled = true;
  // Raises the act first: the list, the work check and the conversation below are all meant for
  // the new act.
  GoToNextLevel();
  if (layers.empty()) {
    currentKey = 0;
  } else if (!RebuildCollectionList() && !LayerHasListWork(GetCurrentLayer())) {
    currentKey = 0;
  }
  randomWord = vpNGlobals::randomState;
  levelCompleteSequence->skipped = false;
  // Without the return to idle, UpdateLayerProgress would stay in its sequence branch and the new
  // act could never be completed.
  levelCompleteSequence->state = vpCLevelCompleteSequence::kIdle;
  levelCompleteSequence->blocksInput = false;
  if (!nextSceneRequested) {
    HideAllLayers();
    ActivateCurrentLayer();
    // The new act's movie first; its conversation then opens when the movie has ended, as at
    // a scene's start (opened now, it would stand still under the movie it pauses).
    vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
    if (!level || !level->PlayActMovie()) StartPreSceneConversation();
  }
  OnActFinished();
}

void vpCEntityManager::GoToNextLevel() {
  // The key is built before the act goes up: at the end of act 1 it is "ACT1NextLev", and act then
  // becomes 2. With no entry for it the same scene goes on in the new act.
  const EngineString key = EngineString::Format("ACT%uNextLev", act);
  ++act;
  newActStarted = true;
  auto found = nextLevels.find(key);
  if (found == nextLevels.end()) return;
  nextSceneRequested = true;
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(found->second);
}

EngineString vpCEntityManager::ConversationBaseName() const {
  EngineString name = sceneName;
  const int slash = name.Find("/", EngineString::kBackwards);
  // The folders go first, so a dot in a folder name does no harm: "a.b/attic" gives "attic", where
  // cutting at the dot first would leave "a". Only the last extension is dropped, so
  // "attic.v2.xml" gives "attic.v2".
  if (slash >= 0) name = name.SubString(slash + 1);
  const int dot = name.Find(".", EngineString::kBackwards);
  if (dot >= 0) name = name.Left(dot);
  return name;
}

EngineString vpCEntityManager::PreSceneConversationName() const {
  const EngineString name = ConversationBaseName() + "-pre";
  return act > 1 ? EngineString::Format("ACT%u-%s", act, name.c_str()) : name;
}

// Uses the live act. Asked after GoToNextLevel, the names would already be those of the next act.
std::vector<EngineString> vpCEntityManager::PostSceneConversationNames() const {
  EngineString name = ConversationBaseName();
  if (act > 1) name = EngineString::Format("ACT%u-%s", act, name.c_str());
  return {name, name + "-post"};
}

void vpCEntityManager::StartPreSceneConversation() {
  if (!newActStarted) return;
  // Once an act: the scene window asks again after an act movie.
  newActStarted = false;
  // The flag is down by now even if no such conversation exists, so nothing is looked up again
  // until GoToNextLevel raises it.
  const EngineString name = PreSceneConversationName();
  if (vpNGlobals::screens && vpNGlobals::screens->HasConversation(name))
    vpNGlobals::screens->OpenConversation(name);
}

void vpCEntityManager::StartPostSceneConversation() {
  vpIScreens* screens = vpNGlobals::screens;
  if (!screens) return;
  // At most one conversation opens. Where the plain name exists, the "-post" one is not reached.
  for (const EngineString& name : PostSceneConversationNames()) {
    if (!screens->HasConversation(name)) continue;
    screens->OpenConversation(name);
    return;
  }
}
