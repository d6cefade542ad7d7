/*
 * Runs one scene: it holds the scene's entities in an ordered list of layers, turns pointer input
 * into actions on them, updates them per frame and carries the scene from one act to the next.
 * currentKey names the layer that clicks, lists and progress checks work on; the front layer is
 * the main room and the others are close-ups reached through sub-scene entities. Clicks and drops
 * merely refresh layerCleared. Update later sees that flag, returns to key 0 and, if nothing is
 * left in the scene, starts the level-complete sequence, whose end leads to FinishAct. Save and
 * Load pass the same state through one text that must be read in the order it was written.
 */
#include "entity/vpCEntityManager.h"

#include <algorithm>

#include "core/vpCHOGCore.h"
#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "effects/vpCParticleSpritePool.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCHiddenComponent.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCRequiredComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTaskComponent.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScreenFade.h"
#include "menus/vpNConversations.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "minigames/vpCMiniGameLogic.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpICursor.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIParticleSprite.h"
#include "platform/vpIPlatform.h"
#include "platform/vpIPublisher.h"
#include "platform/vpISprite.h"
#include "play/vpCCollectionListBuilder.h"
#include "play/vpCCursorManager.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGEntityActions.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCHOGMap.h"
#include "play/vpCHintLocater.h"
#include "play/vpCInventoryManager.h"
#include "play/vpCSceneCamera.h"
#include "play/vpCTutorialManager.h"

namespace {

// ReadNextLevelSettings tries acts 0 to 29, so a setting named ACT30NextLev would not be picked
// up.
constexpr int kActsWithNextLevels = 30;

// Splits list candidates into two groups for OrderListCandidates: entities with one of these three
// components go to the front and stay out of the shuffle.
bool IsSpecialListItem(const vpCHOGEntity* entity) {
  return entity->GetComponent(vpCRequiredComponent::StaticTypeID()) ||
         entity->GetComponent(vpCHiddenComponent::StaticTypeID()) ||
         entity->GetComponent(vpCTaskComponent::StaticTypeID());
}

// Gives null without a window manager, without a window of that name, or when that window is of
// another type. Update treats null as "no fade running".
vpCHOGScreenFade* FindScreenFade() {
  if (!vpNGlobals::windowManager) return nullptr;
  return dynamic_cast<vpCHOGScreenFade*>(vpNGlobals::windowManager->FindWindowByName("ScreenFadeWindow"));
}

vpCUserSettings* CurrentPlayer() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

vpICursor* CursorOf(vpCCursorManager* cursorManager) {
  return cursorManager ? cursorManager->GetCursor() : nullptr;
}

// While this cursor kind shows, HandleClick and HandleDragBegin ignore the pointer, and
// HandleGestureBegin leaves the cursor's kind alone.
bool CrackCursorShows(vpCCursorManager* cursorManager) {
  vpICursor* cursor = CursorOf(cursorManager);
  return cursor && cursor->GetKind() == vpCCursorManager::kCrazyKind;
}

}  // namespace

void vpCEntityManager::FnrLockCollectAction::operator()(const EngineString& name) {
  if (m_manager) m_manager->AwardLockCollect(name);
}

// Builds the helpers and publishes some of them through vpNGlobals. Several receive this manager
// while it is still being built, so their constructors must not count on helpers created further
// down. The global pointer to the manager itself is set last, when all of them exist.
vpCEntityManager::vpCEntityManager(const EngineString& scene, vpCGUI* display, vpSettingsMap* settings,
                                   vpCCursorManager* cursors, uint32_t sceneAct)
    : sceneSettings(settings), sceneName(scene), gui(display), cursorManager(cursors), act(sceneAct) {
  map = std::make_unique<vpCHOGMap>(this, 0, 0);
  miniGameLogic = std::make_unique<vpCMiniGameLogic>(this);
  vpNGlobals::miniGameLogic = miniGameLogic.get();
  auto sequence = std::make_unique<vpCLevelCompleteSequence>(this);
  levelCompleteSequence = sequence.get();
  // The sequence has one of two owners: the window tree if a game level is found, otherwise
  // m_unattachedSequence. levelCompleteSequence is a plain pointer to it in both cases and must
  // never be deleted through this class.
  if (vpCHOGGameLevel* level = vpCHOGGameLevel::Find()) {
    vpCWindow::AttachChild(level, sequence.release());
  } else {
    m_unattachedSequence = std::move(sequence);
  }
  hintLocater = std::make_unique<vpCHintLocater>(gui, this);
  vpNGlobals::hintLocater = hintLocater.get();
  tutorialManager = std::make_unique<vpCTutorialManager>();
  m_lockCollectAction = std::make_unique<FnrLockCollectAction>(this);
  vpNGlobals::lockCollectAction = m_lockCollectAction.get();
  camera = std::make_unique<vpCSceneCamera>();
  inventoryManager = std::make_unique<vpCInventoryManager>(gui);
  // Touch platforms would hit-test through a shared finger mask; on this one hitMask stays
  // empty and every hit test uses the sprites' own masks.
  vpNGlobals::entityManager = this;
}

// The order follows who uses whom: mini games are reset and layers hidden while the entities still
// exist, and only then are the layers destroyed. A global is cleared only if it still points at
// this manager's own object, so a manager created for another scene in the meantime keeps what it
// has published.
vpCEntityManager::~vpCEntityManager() {
  if (resetMiniGamesOnExit && miniGameLogic) miniGameLogic->ResetAll(true);
  tutorialManager.reset();
  HideAllLayers();
  layers.clear();
  if (vpNGlobals::lockCollectAction == m_lockCollectAction.get()) vpNGlobals::lockCollectAction = nullptr;
  m_lockCollectAction.reset();
  if (vpCUserSettings* player = CurrentPlayer()) player->AddVisitedScene(sceneName);
  map.reset();
  if (vpNGlobals::hintLocater == hintLocater.get()) vpNGlobals::hintLocater = nullptr;
  hintLocater.reset();
  if (vpNGlobals::miniGameLogic == miniGameLogic.get()) vpNGlobals::miniGameLogic = nullptr;
  miniGameLogic.reset();
  camera.reset();
  inventoryManager.reset();
  // The particle belongs to a pool, so it is taken off its parent before it goes back; otherwise
  // the old scene's sprite tree would still list a sprite the pool can hand out again.
  if (debugParticle) {
    if (debugParticle->parent) vpISpriteBase::RemoveChild(debugParticle->parent, debugParticle);
    if (vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool->Release(debugParticle);
    debugParticle.reset();
  }
  hitMask.reset();
  // The window tree deletes an attached sequence; it must not reach this manager then.
  if (levelCompleteSequence) levelCompleteSequence->owner = nullptr;
  if (vpNGlobals::entityManager == this) vpNGlobals::entityManager = nullptr;
}

// ---- Hooks and the small virtual steps ----

void vpCEntityManager::PrepareSceneEntityName(EngineString&, const EngineString&) {}
void vpCEntityManager::OnLevelCompleteStarted() {}
void vpCEntityManager::OnActFinished() {}
void vpCEntityManager::OnUpdate(int) {}
// What an override writes here stands at the very front of the saved text. LoadExtra has to remove
// exactly that much, or the tokens after it are read as the wrong fields.
void vpCEntityManager::SaveExtra(EngineString&) {}
void vpCEntityManager::LoadExtra(EngineString&) {}
void vpCEntityManager::OnScenePrepared() {}
// Save writes this value instead of act itself, so an override can store a different act from the
// one being played.
uint32_t vpCEntityManager::GetSavedAct() const { return act; }

// A held jigsaw piece is put down first, and anything the mini game does not accept goes back
// through ReleaseHeld. Mini games are reset only if no work is left and the level-complete
// sequence has reached kDone, so a half-played one keeps its state.
void vpCEntityManager::OnSceneExit() {
  if (inventoryManager && inventoryManager->heldEntity) {
    if (!miniGameLogic || !miniGameLogic->DropJigsawPiece(inventoryManager->heldEntity, true))
      inventoryManager->ReleaseHeld(false);
  }
  bool workLeft = false;
  if (!layers.empty()) HasWorkLeft(workLeft);
  if (!workLeft && levelCompleteSequence && levelCompleteSequence->state == vpCLevelCompleteSequence::kDone &&
      miniGameLogic)
    miniGameLogic->ResetAll(true);
}

// ---- Creating the scene entities ----

vpCHOGEntity* vpCEntityManager::CreateSceneEntity(const EngineString& sceneEntityName, uint32_t key,
                                                  const EngineString& folder) {
  EngineString name = sceneEntityName;
  PrepareSceneEntityName(name, folder);
  if (!vpNGlobals::entityFactory) return nullptr;
  auto* entity = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntity(name));
  if (!entity) return nullptr;
  // Only the last layer is compared, so entities must arrive grouped by key: keys 0, 0, 1, 1 make
  // two layers, while 0, 1, 0 would make three. GetCurrentLayer stops at the first layer with a
  // matching key and would not reach that third one.
  if (!layers.empty() && layers.back()->key == key)
    layers.back()->AddEntity(entity);
  else
    layers.push_back(std::make_unique<vpCEntityLayer>(key, entity));
  return entity;
}

// Works on whatever entity was added last, so it has to follow directly on a CreateSceneEntity
// call that returned an entity. The name goes through the same hook as at creation; an override
// must give the same result both times.
void vpCEntityManager::InitLastSceneEntity(const EngineString& sceneEntityName, const EngineString& folder) {
  EngineString name = sceneEntityName;
  PrepareSceneEntityName(name, folder);
  if (layers.empty() || layers.back()->GetEntityCount() == 0) return;
  InitSceneEntity(layers.back()->GetEntity(layers.back()->GetEntityCount() - 1), name, folder);
}

// ---- Layers ----

vpCEntityLayer* vpCEntityManager::GetCurrentLayer() const {
  for (const auto& layer : layers)
    if (layer->key == currentKey) return layer.get();
  return nullptr;
}

vpCEntityLayer* vpCEntityManager::GetMainLayer() const {
  return layers.empty() ? nullptr : layers.front().get();
}

// Takes a position, while GetCurrentLayer compares keys. Sub-scene keys are passed to both, which
// works as long as the keys run 0, 1, 2 in layer order, as LoadEntities numbers them. Negative or
// too large values give null, so a key can be passed in unchecked.
vpCEntityLayer* vpCEntityManager::GetLayerAt(int64_t index) const {
  if (index < 0 || static_cast<uint64_t>(index) >= layers.size()) return nullptr;
  return layers[static_cast<size_t>(index)].get();
}

std::vector<vpCEntityLayer*> vpCEntityManager::GetLayers() const {
  std::vector<vpCEntityLayer*> result;
  result.reserve(layers.size());
  for (const auto& layer : layers) result.push_back(layer.get());
  return result;
}

// The layer's own order is changed first, then the draw order is refreshed from it. EntityAt
// searches the same layer from the end, so a move can also change which of two overlapping
// entities takes a click.
void vpCEntityManager::BringEntityToFront(vpCHOGEntity* entity) {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  layer->MoveEntityToFront(entity);
  layer->RefreshDrawOrder();
}

void vpCEntityManager::SendEntityToBack(vpCHOGEntity* entity) {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  layer->MoveEntityToBack(entity);
  layer->RefreshDrawOrder();
}

// What is shown depends on the layer's key and the current act. After either changes, the layers
// are therefore hidden first and shown again, so nothing from the earlier state stays on screen.
void vpCEntityManager::ShowLayer(vpCEntityLayer* layer) {
  if (!layer) return;
  vpCHOGEntityActions::FncSpriteComponentShow show(layer->key, act, this);
  layer->ForEachEntity(show);
}

void vpCEntityManager::HideLayer(vpCEntityLayer* layer) {
  if (!layer) return;
  vpCHOGEntityActions::FncSpriteComponentHide hide;
  layer->ForEachEntity(hide);
}

// This also empties the shopping lists. Callers that stay in the scene follow it with
// ActivateCurrentLayer, which shows the right layers and fills the list again.
void vpCEntityManager::HideAllLayers() {
  for (const auto& layer : layers) HideLayer(layer.get());
  if (gui) gui->ClearShoppingLists();
}

// Looks in the named layer itself and not in close-ups nested below it. The search starts after
// the main layer, so a way back with key 0 finds no match there and gives false. The second
// parameter is ignored.
bool vpCEntityManager::SubSceneHasListItems(vpCSubSceneComponent* subScene, uint32_t) {
  if (!subScene || subScene->GetKey() < 0) return false;
  for (size_t i = 1; i < layers.size(); ++i) {
    if (layers[i]->key != static_cast<uint32_t>(subScene->GetKey())) continue;
    vpCHOGEntityActions::FncEntityInShoppingList listed(act);
    return layers[i]->FindEntity(listed) != nullptr;
  }
  return false;
}

// Key 0, the way back to the main room, is active without further checks. Another sub-scene is
// active if its layer, or one that LayerHasListWork follows from it, still has work, or if
// something in it can be used. A close-up with nothing left to collect thus stays active while it
// holds a useable entity.
bool vpCEntityManager::IsSubSceneActive(vpCSubSceneComponent* subScene, int64_t layerKey) {
  if (!subScene) return false;
  if (subScene->GetKey() == 0) return true;
  if (subScene->GetKey() < 0) return false;  // names no layer
  // For an entity that sits in the main room: while a close-up is open, the room's other entrances
  // do not count as active.
  if (layerKey == 0 && GetCurrentLayer() != GetMainLayer()) return false;
  for (size_t i = 1; i < layers.size(); ++i) {
    vpCEntityLayer* layer = layers[i].get();
    if (layer->key != static_cast<uint32_t>(subScene->GetKey())) continue;
    if (LayerHasListWork(layer)) return true;
    vpCHOGEntityActions::FncEntityUseable useable(layer->key, act, this);
    return layer->FindEntity(useable) != nullptr;
  }
  return false;
}

// Unlike IsSubSceneActive, key 0 gives false here, so a way back to the main room is never
// reported as a place to use or fetch an item.
bool vpCEntityManager::SubSceneHasInvOrLockWeHaveKeyFor(vpCSubSceneComponent* subScene) {
  if (!subScene || subScene->GetKey() <= 0) return false;
  for (size_t i = 1; i < layers.size(); ++i) {
    vpCEntityLayer* layer = layers[i].get();
    if (layer->key != static_cast<uint32_t>(subScene->GetKey())) continue;
    vpCHOGEntityActions::FncSubSceneHasInvOrLockWeHaveKeyFor usable(act, inventoryManager.get(), this, layer,
                                                                    subScene);
    return layer->FindEntity(usable) != nullptr;
  }
  return false;
}

// ---- Scene-load steps ----

void vpCEntityManager::ResetOriginsToScreenCentre() {
  vpCEntityLayer* main = GetMainLayer();
  for (const auto& layer : layers) {
    vpCHOGEntityActions::FncResetOriginToScreenCentre reset(layer.get(), main, &sceneOrigin);
    layer->ForEachEntity(reset);
  }
}

// The scene's size is that of the main layer's background picture; without one the camera keeps
// the size it had. The zoom limits are set in either case, and ToggleZoom switches between them.
void vpCEntityManager::InitView() {
  vpCEntityLayer* main = GetMainLayer();
  vpCSpriteComponent* background = nullptr;
  if (main && GetComponent(main->GetBackground(), background) && background && background->GetSprite()) {
    camera->sceneWidth = static_cast<int32_t>(background->GetSprite()->GetWidth());
    camera->sceneHeight = static_cast<int32_t>(background->GetSprite()->GetHeight());
  }
  camera->minZoom = 1.0f;
  camera->maxZoom = 2.0f;
  camera->zoom = 1.0f;
}

void vpCEntityManager::StoreOriginalOrder() {
  for (const auto& layer : layers) layer->initialOrder = layer->GetEntities();
  // Stands in for a missing settings map, since the mini-game calls take a reference. The same
  // empty map is used for this in the other load steps.
  static const vpSettingsMap kNoSettings;
  miniGameLogic->ApplyLinkedProperty(GetCurrentLayer(), sceneSettings ? *sceneSettings : kNoSettings);
}

void vpCEntityManager::BuildCollectionList() {
  vpCCollectionListBuilder builder;
  builder.Build(GetLayers(), act);
}

// The mini game reads its settings before any pieces are set up, and each layer's entities are
// initialised before the pieces in that layer. PostLoadEntities calls SetUpPieces again with true,
// which marks the call as coming after a load.
void vpCEntityManager::InitEntitiesFromSettings() {
  static const vpSettingsMap kNoSettings;
  const vpSettingsMap& settings = sceneSettings ? *sceneSettings : kNoSettings;
  ReadNextLevelSettings();
  miniGameLogic->ReadSettings(settings);
  for (const auto& layer : layers) {
    vpCHOGEntityActions::FncEnityInitLua initLua(&settings, layer->key);
    layer->ForEachEntity(initLua);
    miniGameLogic->SetUpPieces(settings, false, layer.get());
  }
}

// The whole setting name is kept as the map key, such as ACT3NextLev, because GoToNextLevel builds
// the same string to look it up. emplace does not replace an existing entry, here or in Load, so
// for the same key the value stored first stays.
void vpCEntityManager::ReadNextLevelSettings() {
  for (int k = 0; k < kActsWithNextLevels; ++k) {
    const EngineString key = EngineString::Format("ACT%dNextLev", k);
    const EngineString value = GetSetting(sceneSettings, key);
    if (!value.IsEmpty()) nextLevels.emplace(key, value);
  }
}

void vpCEntityManager::PostInitEntities() {
  vpCHOGEntityActions::FncEntityPostInit postInit;
  for (const auto& layer : layers) layer->ForEachEntity(postInit);
}

// The inventory is restored before the entities' own post-load step, so that step already finds
// the items in place.
void vpCEntityManager::PostLoadEntities() {
  static const vpSettingsMap kNoSettings;
  inventoryManager->RestoreAfterLoad();
  vpCHOGEntityActions::FncEntityPostLoad postLoad;
  for (const auto& layer : layers) {
    layer->ForEachEntity(postLoad);
    miniGameLogic->SetUpPieces(sceneSettings ? *sceneSettings : kNoSettings, true, layer.get());
  }
}

// The hook runs first, so changes an override makes to the entities are seen when tutorials are
// gathered and hints are set.
void vpCEntityManager::PrepareTutorialsAndHints() {
  OnScenePrepared();
  tutorialManager->GatherTutorialEntities(GetLayers());
  for (const auto& layer : layers) {
    vpCHOGEntityActions::FncSubSceneComponentHintsSet hints(this, layer->key);
    layer->ForEachEntity(hints);
  }
}

void vpCEntityManager::AttachLayerSprites(const std::shared_ptr<vpISpriteBase>& parent) {
  if (layers.empty()) return;
  // With no parent the main layer's root stays unattached, but the close-ups are still hung under
  // it and the draw orders are still set.
  if (parent) parent->AddChild(layers.front()->rootSprite);
  // The sub-scenes hang under the main layer after its own pictures, so a close-up is
  // drawn over the room it opens from.
  for (size_t i = 0; i < layers.size(); ++i) {
    if (i > 0) layers.front()->rootSprite->AddChild(layers[i]->rootSprite);
    vpCHOGEntityActions::FncDrawOrderSet drawOrder(layers[i].get());
    layers[i]->ForEachEntity(drawOrder);
  }
}

// Does nothing unless the scene's settings name a particle script. The destructor gives the sprite
// back to the pool.
void vpCEntityManager::StartDebugParticleTest() {
  const EngineString script = GetSetting(sceneSettings, "debugParticleTest");
  if (script.IsEmpty()) return;
  vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
  if (!pool) return;
  debugParticle = pool->Acquire(script);
  if (!debugParticle) return;
  // Shown over the main scene, where the settings place it.
  if (vpCEntityLayer* main = GetMainLayer()) main->rootSprite->AddChild(debugParticle);
  debugParticle->SetPosition(vpPoint(GetSettingInt(sceneSettings, "debugParticleX", 0),
                                     GetSettingInt(sceneSettings, "debugParticleY", 0)));
  debugParticle->SetVisible(true);
}

// ---- View ----

void vpCEntityManager::ApplyView() {
  if (vpCEntityLayer* main = GetMainLayer()) {
    main->rootSprite->SetScale(camera->zoom);
    main->rootSprite->SetPosition(camera->GetOffset());
  }
  // A jigsaw piece is placed in scene coordinates, which depend on pan and zoom. Placing it again
  // from the last pointer position keeps it under a pointer that has not moved while the view has.
  if (inventoryManager->heldEntity) MoveHeldItem(lastPointerPoint);
}

void vpCEntityManager::ResetZoom() {
  camera->zoom = camera->minZoom;
  camera->offset = vpPoint(0, 0);
  ApplyView();
}

void vpCEntityManager::ResetMainView() {
  if (vpCEntityLayer* main = GetMainLayer()) main->rootSprite->SetPosition(vpPoint(0, 0));
  ResetZoom();
}

// Only an exact match with maxZoom zooms out. With the limits from InitView, 2.0 goes to 1.0,
// while 1.0 and also a halfway 1.5 go to 2.0.
void vpCEntityManager::ToggleZoom() {
  if (camera->zoomAllowed) camera->zoom = camera->zoom == camera->maxZoom ? camera->minZoom : camera->maxZoom;
  ApplyView();
}

// ---- Pointer input ----

vpCHOGEntity* vpCEntityManager::EntityAt(const vpPoint& point) {
  // Only the current layer is tested, so the room behind an open close-up cannot be hit. Where
  // several entities match, the last one in the layer's order wins.
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return nullptr;
  if (hitMask) hitMask->SetPosition(point);
  vpCHOGEntityActions::FncComponentMouseOver mouseOver(point, hitMask, nullptr);
  return layer->FindLastEntity(mouseOver);
}

void vpCEntityManager::UpdateHover(const vpPoint& point) {
  // The cases are in order of precedence: a held item, the inventory bar, a GUI panel, then the
  // scene. Each returns, so an entity lying under a panel or the bar does not affect the cursor.
  if (inventoryManager->heldEntity) {
    MoveHeldItem(point);
    if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(4, 0);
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
  // An entity the tutorial does not allow takes neither branch, so the cursor stays as it was.
  if (!entity) {
    if (cursorManager) cursorManager->ResetCursor();
  } else if (cursorManager && tutorialManager->AllowsEntity(entity)) {
    cursorManager->UpdateHover(entity, gui);
  }
}

namespace {

bool TouchInput() { return vpNGlobals::platform && vpNGlobals::platform->IsTouchInput(); }

}  // namespace

// A click is first offered to the hand: a held item is dropped or, where the platform allows it,
// something is picked up. Without click-to-take, only jigsaw pieces that react to a click are
// tried. If none of this uses the click, it goes on as a plain click on the entity below, or
// counts as a miss.
void vpCEntityManager::HandleClick(const vpPoint& point) {
  if (CrackCursorShows(cursorManager)) return;
  CloseHintDialogue();
  if (inventoryManager->heldEntity) {
    if (DropHeldItem(point, false)) return;
  } else if (!vpNGlobals::platform || vpNGlobals::platform->AllowsClickToTake()) {
    if (TryTakeAt(point, true)) return;
  } else if (vpCHOGEntity* piece = EntityAt(point)) {
    if (!tutorialManager->FilterClick(piece) && miniGameLogic->ClickJigsawPiece(piece)) {
      UpdateLayerCleared();
      return;
    }
  }
  vpCHOGEntity* entity = EntityAt(point);
  // A miss has three separate effects: it may count towards the misclick total, it is reported to
  // the spot-the-difference game in scene coordinates, and it releases a held item.
  if (!entity) {
    if (IsMisclick(point) && cursorManager) cursorManager->RegisterMisclick();
    miniGameLogic->OnSpotTheDiffMiss(camera->ScreenToScene(point));
    inventoryManager->ReleaseHeld(false);
    return;
  }
  // Instant tools are dragged there on a touch screen.
  if (TouchInput() && entity->GetComponent(vpCInstantToolComponent::StaticTypeID())) return;
  ClickSceneEntity(entity);
}

void vpCEntityManager::ClickSceneEntity(vpCHOGEntity* entity) {
  if (!entity) return;
  if (tutorialManager->FilterClick(entity)) return;
  tutorialManager->AfterClick(entity);
  // Read before the click is acted on, since ClickEntity can change it. An entity that was already
  // collected is then not collected a second time.
  const bool wasCollected = IsEntityCollected(entity);
  vpCSubSceneComponent* subScene = nullptr;
  if (GetComponent(entity, subScene) && subScene) {
    // A key that names no layer leaves the player where they are.
    if (subScene->GetKey() < 0 || !GetLayerAt(subScene->GetKey())) return;
    // The key has to change before the next two calls: HideAllLayers clears the old layer's
    // pictures and list, and ActivateCurrentLayer then builds up whichever layer currentKey names.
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
      // The destination is asked for with the act being left. Raising act before this call would
      // look up the next act's destination instead.
      if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(navigation->GetDestination(act));
      if (navigation->advancesAct) ++act;
    }
  } else if (entity->GetComponent(vpCLockComponent::StaticTypeID())) {
    // With an item in hand no hint is shown: the click has already been tried as a use of that
    // item, and the item is released below.
    if (!inventoryManager->heldEntity) ShowEntityHint(entity);
  } else if (!wasCollected && ClickEntity(entity, gui, miniGameLogic.get())) {
    collected = inventoryManager->CollectEntity(entity);
    UpdateLayerCleared();
    if (cursorManager && !TouchInput()) cursorManager->ResetCursor();
  }
  // The hand is left alone only if CollectEntity took the entity; every other click that reaches
  // this point ends with the held item released.
  if (!collected) inventoryManager->ReleaseHeld(false);
}

void vpCEntityManager::HandleDragBegin(const vpPoint& point) {
  CloseHintDialogue();
  if (CrackCursorShows(cursorManager)) return;
  // Taking something comes before panning, so a drag moves the view only if it starts where
  // nothing can be picked up. Clearing dragDelta below keeps movement from an earlier drag out of
  // the new one.
  if (TryTakeAt(point, false)) return;
  if (camera->panAllowed) {
    camera->gestureActive = true;
    camera->dragLast = point;
    camera->dragDelta = vpPoint(0, 0);
  }
}

// Tries the inventory bar, then a jigsaw piece, then an instant tool, and returns true once the
// input has been used. With a full hand it returns false at once, so a second item cannot replace
// the first. Pieces that react to a click are tried only for real clicks, not at the start of a
// drag.
bool vpCEntityManager::TryTakeAt(const vpPoint& point, bool fromClick) {
  if (inventoryManager->heldEntity) return false;
  if (inventoryManager->PickUpAt(point)) {
    if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(4, 0);
    return true;
  }
  vpCHOGEntity* entity = EntityAt(point);
  if (!entity || tutorialManager->FilterClick(entity)) return false;
  if (fromClick && miniGameLogic->ClickJigsawPiece(entity)) {
    UpdateLayerCleared();
    return true;
  }
  if (miniGameLogic->BeginJigsawDrag(entity)) {
    // Held where it was taken, not by its centre.
    vpCSpriteComponent* sprite = nullptr;
    // Remembers where the piece was gripped. If its sprite is at (100, 80) and the pointer at
    // scene point (110, 95), the offset is (-10, -15); MoveHeldItem adds it, so a pointer at (200,
    // 100) puts the sprite at (190, 85).
    if (GetComponent(entity, sprite) && sprite)
      m_heldOffset = sprite->GetPosition() - camera->ScreenToScene(point);
    inventoryManager->heldEntity = entity;
    if (cursorManager) cursorManager->SetCursorKind(4);
    tutorialManager->AfterClick(entity);
    return true;
  }
  // The component test stands first so that ClickEntity, which acts on the entity, runs only for
  // instant tools.
  if (entity->GetComponent(vpCInstantToolComponent::StaticTypeID()) && ClickEntity(entity, gui, nullptr)) {
    inventoryManager->CollectEntity(entity);
    if (cursorManager) cursorManager->SetCursorKind(4);
    tutorialManager->AfterClick(entity);
    return true;
  }
  return false;
}

void vpCEntityManager::HandleDragMove(const vpPoint& point) {
  // A held item takes the movement and the camera does not pan. If the tutorial refuses the item
  // it stays where it is, but the move is still used up.
  if (vpCHOGEntity* held = inventoryManager->heldEntity) {
    if (tutorialManager->FilterClick(held)) return;
    tutorialManager->AfterClick(held);
    MoveHeldItem(point);
    return;
  }
  camera->Drag(point);
}

// Expects an item in hand. It tries the jigsaw, then the inventory bar, then the entities of the
// layer. False means the drop was not used, and HandleClick then goes on with a normal click. A
// layer already cleared accepts no drops, since it is about to be left.
bool vpCEntityManager::DropHeldItem(const vpPoint& point, bool fromDrag) {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer || layerCleared) return false;
  if (miniGameLogic->DropJigsawPiece(inventoryManager->heldEntity, false)) {
    // The piece now lies in the puzzle, so the hand is simply emptied; ReleaseHeld is for items
    // that were not placed.
    inventoryManager->heldEntity = nullptr;
    UpdateLayerCleared();
    return true;
  }
  if (inventoryManager->DropAt(point)) return true;
  return UseHeldItemOnLayer(layer, fromDrag);
}

// Results 2 and 3 changed the scene, so progress and lock colours are refreshed and the item is
// released. Result 1 uses up the drop but leaves the item in hand, and 0 lets the caller try
// something else.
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

// Returns 2 if the search ended on an entity that took the item, 3 if a covering entity was
// clicked instead, 1 if the item was marked as used without either, and 0 if nothing happened. The
// functor fills used, refused and coveringHot during the walk, so they are read only afterwards.
int vpCEntityManager::ResolveHeldItemUse(vpCEntityLayer* layer) {
  if (!layer) return 0;
  bool used = false;
  vpCHOGEntity* refused = nullptr;
  vpCHOGEntity* coveringHot = nullptr;
  vpCHOGEntityActions::FncKeyToLockCollisionFnc tryLocks(&used, &refused, &coveringHot,
                                                         inventoryManager.get(), layer, GetLayers());
  if (layer->FindLastEntity(tryLocks)) return 2;
  // A refused item is first tried as a combination with the entity that refused it; the message
  // appears only if that fails too. A covering entity can still be clicked after this.
  if (refused && !used && !inventoryManager->TryCombine(refused)) inventoryManager->ShowCantUseMessage();
  if (coveringHot) {
    ClickEntity(coveringHot, gui, nullptr);
    return 3;
  }
  return used ? 1 : 0;
}

// Only prepares panning and, unlike HandleDragBegin, picks nothing up. The hovered entity is
// forgotten so that no roll-over lasts through the gesture.
void vpCEntityManager::HandleGestureBegin() {
  if (camera->panAllowed) {
    camera->gestureActive = true;
    camera->dragDelta = vpPoint(0, 0);
  }
  if (cursorManager) {
    cursorManager->hoveredEntity = nullptr;
    if (!CrackCursorShows(cursorManager))
      if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(0, 0);
  }
}

void vpCEntityManager::MoveHeldItem(const vpPoint& point) {
  // Stored even with an empty hand, because ApplyView uses it to place the held item again after
  // the view has moved.
  lastPointerPoint = point;
  vpCHOGEntity* held = inventoryManager->heldEntity;
  vpCSpriteComponent* sprite = nullptr;
  if (!held || !GetComponent(held, sprite) || !sprite) return;
  // Inventory items and instant tools follow the pointer in screen coordinates. Anything else held
  // is a piece lying in the scene, so its position is converted through the camera and corrected
  // by the grip offset.
  if (held->GetComponent(vpCInventoryComponent::StaticTypeID()) ||
      held->GetComponent(vpCInstantToolComponent::StaticTypeID())) {
    sprite->SetPosition(point);
    return;
  }
  sprite->SetPosition(camera->ScreenToScene(point) + m_heldOffset);
}

// The order decides mixed cases: a scene with "diff_" in its name counts each miss, even over a
// GUI panel. Map scenes and scenes with an open mini-game window count none, and elsewhere a miss
// over a panel is not counted.
bool vpCEntityManager::IsMisclick(const vpPoint& point) {
  if (sceneName.Find("diff_") >= 0) return true;
  if (sceneName.Find("/map") >= 0) return false;
  if (vpNGlobals::windowManager && vpNGlobals::windowManager->FindWindowByName("miniGameGUI")) return false;
  return !(gui && gui->HitTestPanels(point));
}

// ---- Per frame ----

void vpCEntityManager::Update(int elapsedMs) {
  // Negative times become 0 before the cast; as an unsigned 32-bit value, -1 would turn into
  // 4294967295 milliseconds.
  const uint32_t elapsed = elapsedMs > 0 ? static_cast<uint32_t>(elapsedMs) : 0u;
  hintLocater->Update(elapsedMs);
  map->UpdateMarkerPulse(elapsedMs);
  // Both results are stored before they are tested. Written straight into the || below, a zoom
  // step would skip ClampPan for that frame.
  const bool zoomed = camera->UpdateZoom(elapsed);
  const bool panned = camera->ClampPan(elapsed);
  if (zoomed || panned) ApplyView();
  vpIEntity::FncComponentUpdate update(elapsed);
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
  // After another scene has been requested, the pieces are set up again in each frame in which no
  // screen fade is running. A missing fade window counts as not running.
  if (nextSceneRequested) {
    const vpCHOGScreenFade* fade = FindScreenFade();
    if (!(fade && fade->running)) {
      static const vpSettingsMap kNoSettings;
      for (size_t i = 0; i < layers.size(); ++i)
        miniGameLogic->SetUpPieces(sceneSettings ? *sceneSettings : kNoSettings, false, layers[i].get());
    }
  }
  if (gui) gui->Update(elapsedMs);
  // Progress waits until the GUI's transitions are idle, so a layer is not switched in the middle
  // of one. Tutorials also stop once the level-complete sequence has reached state 2.
  if (!gui || gui->AreTransitionsIdle()) {
    UpdateLayerProgress(elapsedMs);
    if (levelCompleteSequence && levelCompleteSequence->state < 2) tutorialManager->Update(elapsedMs);
  }
  OnUpdate(elapsedMs);
}

// ---- Layer progress, lists and acts ----

void vpCEntityManager::UpdateLayerProgress(int elapsedMs) {
  (void)elapsedMs;
  // From state 2 on the sequence has control: layer switching is held back until it reaches kDone.
  // FinishAct then runs once, because it sets m_sequenceEndHandled.
  if (levelCompleteSequence && levelCompleteSequence->state >= 2) {
    if (levelCompleteSequence->state == vpCLevelCompleteSequence::kDone && !m_sequenceEndHandled) FinishAct();
  } else if (layerCleared && GetCurrentLayer()) {
    // The collect queue is asked first, so it is still updated in frames in which the shopping
    // list is busy.
    if (IsCollectQueueDone() && !(gui && gui->IsShoppingListBusy())) {
      // A cleared layer leads back to the main room, even if that is the layer just cleared. After
      // clearing a close-up with key 2, currentKey becomes 0 and the flag is reset, so this does
      // not run again next frame; only then is the whole scene tested for completion.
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
  if (done) UpdateLayerCleared();
}

// Brings up the layer named by currentKey and expects the old one to have been hidden already. If
// the key names no layer, nothing happens, and after HideAllLayers the screen would stay empty.
void vpCEntityManager::ActivateCurrentLayer() {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  hintLocater->ResetTrail();
  // Set by Load when the scene is entered in a later act than it was saved in. The rebuild has to
  // come before FillShoppingList, or the list would show the earlier act's selection.
  if (reRandomisePending) {
    RebuildCollectionList();
    randomWord = vpNGlobals::randomState;
    reRandomisePending = false;
  }
  // The main room is also shown behind a close-up that does not cover the screen, and it is shown
  // before the close-up.
  if (currentKey == 0 || IsLayerSmallerThanScreen(layer)) ShowLayer(GetMainLayer());
  if (currentKey != 0) ShowLayer(layer);
  if (gui) {
    FillShoppingList(layer);
    RecolourLockedItems();
    inventoryManager->ReturnItemToBar();
  }
  tutorialManager->ResetForLayer(layer);
  miniGameLogic->Activate();
  // The flag is set on the first pass, so later layer changes do not unlock the same items again.
  if (!readyItemsUnlocked) {
    inventoryManager->UnlockReadyItems(GetLayers(), layer);
    readyItemsUnlocked = true;
  }
  map->SetupMapMarkers(layer);
  ResetMainView();
}

// One dimension is enough: an 800 by 768 background on a 1024 by 768 scene area leaves a gap at
// the side, so it counts as smaller. A missing display, background or sprite gives false, and the
// room is then not drawn behind the close-up.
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

// Gives an empty list unless the layer holds a random selection. Otherwise it returns the layer's
// entities, with the contents of each deeper close-up directly after its entrance. An entrance
// found inside such a close-up is added itself, but not followed.
std::vector<vpCHOGEntity*> vpCEntityManager::GatherListCandidates(vpCEntityLayer* layer) {
  std::vector<vpCHOGEntity*> candidates;
  if (!layer || !(layer->flags & vpCEntityLayer::kHoldsRandomSelection)) return candidates;
  for (vpCHOGEntity* entity : layer->GetEntities()) {
    candidates.push_back(entity);
    vpCSubSceneComponent* subScene = nullptr;
    if (!GetComponent(entity, subScene) || !subScene || subScene->GetKey() < 0) continue;
    // A key equal to or below the layer's own leads back. Following the exit from layer 1 to key 0
    // would put the main room's entities on the close-up's list.
    if (static_cast<uint32_t>(subScene->GetKey()) <= layer->key) continue;
    // One level deep; a key past the layers is skipped.
    if (vpCEntityLayer* inner = GetLayerAt(subScene->GetKey()))
      for (vpCHOGEntity* innerEntity : inner->GetEntities()) candidates.push_back(innerEntity);
  }
  return candidates;
}

void vpCEntityManager::FillShoppingList(vpCEntityLayer* layer) {
  if (!layer) return;
  // Read before the fill below adds entries: the order is shuffled only while the list is shorter
  // than the configured length.
  const bool shuffle = gui && gui->GetShoppingListTotal() < vpNGlobals::shoppingListLength;
  std::vector<vpCHOGEntity*> candidates = GatherListCandidates(layer);
  OrderListCandidates(candidates, shuffle);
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
  // A second pass, because an entry must be on the list before it can be linked to an entity
  // collected earlier.
  for (vpCHOGEntity* entity : candidates) link(entity);
}

// With special items S1 and S2 and plain ones A, B and C, the result starts with S1, S2 and A, and
// only B and C are shuffled. std::sort does not keep the order within a group, so no caller may
// rely on it.
void vpCEntityManager::OrderListCandidates(std::vector<vpCHOGEntity*>& candidates, bool shuffle) {
  std::sort(candidates.begin(), candidates.end(), [](const vpCHOGEntity* a, const vpCHOGEntity* b) {
    return IsSpecialListItem(a) && !IsSpecialListItem(b);
  });
  if (!shuffle) return;
  size_t firstPlain = 0;
  while (firstPlain < candidates.size() && IsSpecialListItem(candidates[firstPlain])) ++firstPlain;
  // The first plain candidate keeps its place; those after it are shuffled.
  if (firstPlain + 1 >= candidates.size()) return;
  vpCHOGEntity** range = candidates.data() + firstPlain + 1;
  const size_t count = candidates.size() - firstPlain - 1;
  // RandomNumber(i + 1) has to give an index from 0 to i. For three entries, i = 1 chooses between
  // two places and i = 2 among three. With a single entry the loop does not run.
  for (size_t i = 1; i < count; ++i) {
    const size_t j = RandomNumber(static_cast<uint32_t>(i + 1));
    if (i != j) std::swap(range[i], range[j]);
  }
}

// Checks the layer's own entities and goes down into close-ups only if the layer holds a random
// selection; otherwise HasWorkLeft judges those close-ups separately. listOnly is passed on
// unchanged, so the whole walk uses the rule chosen for the top layer.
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

// Chooses what counts as work: if the layer itself has an entity for the shopping list, only
// listed things count; without one, anything uncollected does. A close-up without list items can
// therefore still keep the level open.
bool vpCEntityManager::LayerHasListWork(vpCEntityLayer* layer) {
  if (!layer) return false;
  vpCHOGEntityActions::FncEntityInShoppingList listed(act);
  return LayerHasWorkLeft(layer, layer->FindEntity(listed) != nullptr);
}

// Only sets the flag. The switch back to the main room follows in UpdateLayerProgress, so callers
// can finish their work on the present layer.
void vpCEntityManager::UpdateLayerCleared() {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  layerCleared = !LayerHasListWork(layer);
}

// The main room counts through the initial key 0, and close-ups only if the functor gathers their
// keys, so work in an unreachable one does not hold up the level. If no layer is examined, out
// keeps its old value, so callers set it to false first.
void vpCEntityManager::HasWorkLeft(bool& out) {
  std::vector<uint32_t> keys{0};
  vpCHOGEntityActions::FncEntityActiveSubScenes gather(&keys, this);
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

// True means the current layer holds a random selection, which tells FinishAct that the player can
// stay there. Without a GUI nothing is built and the result is false.
bool vpCEntityManager::RebuildCollectionList() {
  if (!gui) return false;
  BuildCollectionList();
  vpCEntityLayer* layer = GetLayerAt(currentKey);
  return layer && (layer->flags & vpCEntityLayer::kHoldsRandomSelection);
}

// The sequence is started first because it changes what is solved; the cleared flag and the held
// piece are dealt with after that. Resetting m_sequenceEndHandled lets FinishAct run when the
// skipped sequence ends.
void vpCEntityManager::SkipLevel() {
  m_sequenceEndHandled = false;
  levelCompleteSequence->StartSkipped(GetCurrentLayer());
  UpdateLayerCleared();
  if (vpCHOGEntity* held = inventoryManager->heldEntity) {
    // A carried jigsaw piece is let go where the skip put it, so the pointer no longer moves it.
    if (miniGameLogic->DropJigsawPiece(held, true))
      inventoryManager->heldEntity = nullptr;
    else
      inventoryManager->ReleaseHeld(false);
  }
  if (vpICursor* cursor = CursorOf(cursorManager)) cursor->SetKind(0, 0);
  ResetZoom();
}

// UpdateLayerProgress calls this after returning to key 0, so the main layer decides whether a
// mini game or a scene is reported as completed.
void vpCEntityManager::StartLevelComplete() {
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
  vpCHOGEntityActions::FncEntityPauseSFXAnim pause;
  for (const auto& layer : layers) layer->ForEachEntity(pause);
}

// The flag is set first so the next frame does not finish the act again. GoToNextLevel raises act
// before the lists are rebuilt, so they are drawn for the new act. The player stays in the current
// layer only if it holds a random selection or still has work; otherwise the act opens in the main
// room.
void vpCEntityManager::FinishAct() {
  m_sequenceEndHandled = true;
  GoToNextLevel();
  if (layers.empty()) {
    currentKey = 0;
  } else if (!RebuildCollectionList() && !LayerHasListWork(GetCurrentLayer())) {
    currentKey = 0;
  }
  randomWord = vpNGlobals::randomState;
  levelCompleteSequence->skipped = false;
  // Back in state 0, the sequence lets UpdateLayerProgress watch the layers again, so the new act
  // can be completed in its turn.
  levelCompleteSequence->state = 0;
  levelCompleteSequence->blocksInput = false;
  // If another scene has been requested, this one is not prepared for the new act, and no
  // conversation or act movie starts in it.
  if (!nextSceneRequested) {
    HideAllLayers();
    ActivateCurrentLayer();
    StartPreSceneConversation();
    if (vpCHOGGameLevel* level = vpCHOGGameLevel::Find()) level->PlayActMovie();
  }
  OnActFinished();
}

// The key uses the act that is ending: leaving act 2 looks up ACT2NextLev and then makes act 3.
// Without an entry no scene change is requested, and the next act is played in this same scene.
void vpCEntityManager::GoToNextLevel() {
  const EngineString key = EngineString::Format("ACT%uNextLev", act);
  ++act;
  newActStarted = true;
  auto found = nextLevels.find(key);
  if (found == nextLevels.end()) return;
  nextSceneRequested = true;
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(found->second);
}

// Cuts the folder first and the extension second, each at its last separator, so a dot in a folder
// name does no harm: "scenes/v1.2/hall.xml" gives "hall".
EngineString vpCEntityManager::ConversationBaseName() const {
  EngineString name = sceneName;
  const int slash = name.Find("/", EngineString::kBackwards);
  if (slash >= 0) name = name.SubString(slash + 1);
  const int dot = name.Find(".", EngineString::kBackwards);
  if (dot >= 0) name = name.Left(dot);
  return name;
}

// For a scene "hall", act 2 gives "ACT2-hall-pre", while acts 0 and 1 give "hall-pre".
EngineString vpCEntityManager::PreSceneConversationName() const {
  const EngineString name = ConversationBaseName() + "-pre";
  return act > 1 ? EngineString::Format("ACT%u-%s", act, name.c_str()) : name;
}

// The order is a preference, since StartPostSceneConversation opens the first name that exists. In
// act 2 of "hall" that means "ACT2-hall" and then "ACT2-hall-post".
std::vector<EngineString> vpCEntityManager::PostSceneConversationNames() const {
  EngineString name = ConversationBaseName();
  if (act > 1) name = EngineString::Format("ACT%u-%s", act, name.c_str());
  return {name, name + "-post"};
}

void vpCEntityManager::StartPreSceneConversation() {
  // Load clears this flag when it resumes the saved act, so coming back to a scene in the middle
  // of an act does not repeat its opening conversation.
  if (!newActStarted) return;
  const EngineString name = PreSceneConversationName();
  if (HasConversation(name)) OpenConversation(name);
}

void vpCEntityManager::StartPostSceneConversation() {
  for (const EngineString& name : PostSceneConversationNames()) {
    if (!HasConversation(name)) continue;
    OpenConversation(name);
    return;
  }
}

// ---- Saved state ----

void vpCEntityManager::Save(EngineString& text) {
  // The order here is the format: extra data, the sequence, one line of numbers, the next levels
  // and finally the entities. Load takes the parts off the front in the same order, so a change on
  // one side needs the same change on the other.
  SaveExtra(text);
  if (levelCompleteSequence) levelCompleteSequence->Save(text);
  // The open layer is stored only if it has been cleared. Saving in an unfinished close-up with
  // key 3 writes key 0, and the player comes back in the main room; a cleared one writes 3 and 1,
  // and the return to the room is completed after loading.
  text += EngineString::Format("%u,%u,%u,%u\n", GetSavedAct(), layerCleared ? currentKey : 0u,
                               layerCleared ? 1u : 0u, randomWord);
  for (const auto& [key, value] : nextLevels) {
    text += key;
    text += "\n";
    text += value;
    text += "\n";
  }
  text += "nextLevEnd\n";
  vpCHOGEntityActions::FncEnitySave save(&text);
  for (const auto& layer : layers) layer->ForEachEntity(save);
}

void vpCEntityManager::Load(EngineString& text) {
  LoadExtra(text);
  if (levelCompleteSequence) {
    levelCompleteSequence->Load(text);
    // The end of a sequence saved as finished was carried out before the save.
    m_sequenceEndHandled = levelCompleteSequence->state == vpCLevelCompleteSequence::kDone;
  }
  if (!text.IsEmpty()) {
    const uint32_t savedAct = StrPopToken(text, ",").ToULong();
    // A scene built for act 2 with 3 in its save goes on in act 3, and the act does not count as
    // new. Built for act 3 with 2 in its save, it stays in act 3 and starts it afresh. The middle
    // branch covers act 1 with a saved 0, which is taken over but counts as new.
    if (savedAct >= act) {
      act = savedAct;
      newActStarted = false;
    } else if (act == 1) {
      act = savedAct;
      newActStarted = true;
    } else {
      // Entered with a later act than it was saved in: the lists are drawn anew, and the
      // sequence that ended the earlier act is idle again, so this act can end too.
      reRandomisePending = true;
      newActStarted = true;
      if (levelCompleteSequence) {
        levelCompleteSequence->state = vpCLevelCompleteSequence::kIdle;
        levelCompleteSequence->skipped = false;
        m_sequenceEndHandled = false;
      }
    }
  }
  currentKey = StrPopToken(text, ",").ToULong();
  layerCleared = StrPopToken(text, ",").ToULong() == 1;
  randomWord = StrPopToken(text, "\n").ToULong();
  if (!text.IsEmpty()) {
    EngineString key = StrPopToken(text, "\n");
    // Reads pairs up to the marker. The second test ends the loop on text that stops early;
    // without it, empty pairs would be read for ever.
    while (key != "nextLevEnd" && !(key.IsEmpty() && text.IsEmpty())) {
      EngineString value = StrPopToken(text, "\n");
      nextLevels.emplace(key, value);
      key = StrPopToken(text, "\n");
    }
  }
  // The layers come into being here, so the check of currentKey below has to follow it.
  LoadEntities(text);
  // A key from the text that names no layer is not followed.
  if (!GetCurrentLayer()) {
    currentKey = 0;
    layerCleared = false;
  }
}

void vpCEntityManager::LoadEntities(EngineString& text) {
  uint32_t counter = 0;
  // The records are found in one pass: popping each off the front of a long scene text
  // would copy its rest for every entity.
  ForEachEntityRecord(text, [this, &counter](EngineString& record) {
    auto* entity = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEmptyEntity());
    // The entity starts out empty, so its name can be read only after the record has been loaded
    // into it.
    LoadEntityComponents(record, entity);
    // The same test as when the scene was made: every name holding "Background" after
    // the first layer opens the next one, so sub-scenes stay apart.
    const bool background = GetEntityName(entity).Find("Background") >= 0;
    // The first record opens layer 0 whatever its name. Records named "Background", "chair",
    // "deskBackground" and "key" give layer 0 with the first two and layer 1 with the others, so
    // the order of the saved records must be kept.
    if (!layers.empty() && !background) {
      layers.back()->AddEntity(entity);
      return;
    }
    // The first layer keeps key 0 and each later one gets the next number, so keys and positions
    // agree when loading starts with no layers.
    if (!layers.empty()) ++counter;
    layers.push_back(std::make_unique<vpCEntityLayer>(counter, entity));
  });
  text.Clear();
}

// The name passes through the same hook as at creation and then loses its markers, so that it can
// be compared with the names of the entities in the layers. Null means that neither the exact nor
// the looser pass found one.
vpCHOGEntity* vpCEntityManager::FindSpritelessEntity(const EngineString& recordName,
                                                     const EngineString& folder) {
  EngineString name = recordName;
  PrepareSceneEntityName(name, folder);
  StripEntityNameMarkers(name);
  // Exact names first over every layer; the tail fallback only after that.
  for (bool exactOnly : {true, false}) {
    vpCHOGEntityActions::FncSpriteLessEntGet match(name, exactOnly);
    for (const auto& layer : layers)
      if (vpCHOGEntity* found = layer->FindEntity(match)) return found;
  }
  return nullptr;
}

void vpCEntityManager::GetInventorySaveData(EngineString& inventory, EngineString& pending,
                                            EngineString& presenting) {
  inventoryManager->GetInventoryData(inventory, pending, presenting);
}

// ---- Hints and locks ----

void vpCEntityManager::UseHint() {
  vpCWindow* button =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("GUIHintButton") : nullptr;
  // The charge is spent and the sound played only if the hint locater found something to show, so
  // a hint without a target costs the player nothing. The button may be null here.
  if (!hintLocater->Locate(button)) return;
  CloseHintDialogue();
  if (auto* charging = dynamic_cast<vpCDelayedTextButton*>(button)) charging->charge = 0;
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->PlaySound("audio/sfx/hint.ogg", false, false, 0);
}

void vpCEntityManager::AwardLockCollect(const EngineString& name) {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (name.IsEmpty() || !layer) return;
  // Entities are matched against the name with a leading hyphen, so "gem" looks for "-gem". An
  // empty name is turned away above, as it would leave just the hyphen to match.
  vpCHOGEntityActions::FncLockCollectEntityAward award(inventoryManager.get(), gui, EngineString("-") + name);
  layer->ForEachEntity(award);
}
