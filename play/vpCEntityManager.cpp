/*
 * Owns one scene's entities, grouped into layers, together with the services that play it:
 * mini-games, hints, tutorials, camera and inventory. Entities arrive either one at a time through
 * CreateSceneEntity and InitLastSceneEntity or from saved text through Load; later steps
 * initialise them, attach their sprites and set up the view. The first layer is the main scene and
 * the others are sub-scenes found by key, with currentKey naming the one in play. Most work on
 * entities is a function object passed to a layer, which applies it or searches with it. The
 * constructor publishes the manager and several services as globals, and the destructor withdraws
 * them.
 */
#include "play/vpCEntityManager.h"

#include "core/vpCTokenCursor.h"
#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "effects/vpCParticleSpritePool.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "minigames/vpCMiniGameLogic.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIParticleSprite.h"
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

// ReadNextLevelSettings tries the keys ACT0NextLev to ACT29NextLev; a setting for act 30 or above
// is not read.
constexpr int kActsWithNextLevels = 30;

vpCUserSettings* CurrentPlayer() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

}  // namespace

// Reached through the global lockCollectAction, which lets code without a manager pointer award an
// item by name.
void vpCEntityManager::FnrLockCollectAction::operator()(const EngineString& name) {
  if (m_manager) m_manager->AwardLockCollect(name);
}

// The services are built before the global entityManager is set, so their constructors have to
// work from the pointer they are given and cannot count on the global naming this manager.
vpCEntityManager::vpCEntityManager(const EngineString& scene, vpCGUI* display, vpSettingsMap* settings,
                                   vpCCursorManager* cursors, uint32_t sceneAct)
    : sceneSettings(settings), sceneName(scene), gui(display), cursorManager(cursors), act(sceneAct) {
  map = std::make_unique<vpCHOGMap>(this, 0, 0);
  miniGameLogic = std::make_unique<vpCMiniGameLogic>(this);
  vpNGlobals::miniGameLogic = miniGameLogic.get();
  auto sequence = std::make_unique<vpCLevelCompleteSequence>(this);
  // This bare pointer is used from here on, whoever owns the sequence: the window tree when a game
  // level exists, else m_unattachedSequence.
  levelCompleteSequence = sequence.get();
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
  vpNGlobals::componentEvents = this;
}

// The order matters: mini-games are reset and layers hidden while the entities still exist, and
// only then are the layers freed.
vpCEntityManager::~vpCEntityManager() {
  if (resetMiniGamesOnExit && miniGameLogic) miniGameLogic->ResetAll(true);
  tutorialManager.reset();
  HideAllLayers();
  layers.clear();
  // A global is cleared only if it still names this manager's object. When the next scene's
  // manager is created before this one goes, its own globals survive.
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
  if (debugParticle) {
    // Taken off its parent before it goes back to the pool, so a sprite waiting for reuse is not
    // left hanging in the scene.
    if (debugParticle->parent) vpISpriteBase::RemoveChild(debugParticle->parent, debugParticle);
    if (vpNGlobals::particleSpritePool) vpNGlobals::particleSpritePool->Release(debugParticle);
    debugParticle.reset();
  }
  hitMask.reset();
  // The window tree deletes an attached sequence; it must not reach this manager then.
  if (levelCompleteSequence) levelCompleteSequence->owner = nullptr;
  if (vpNGlobals::entityManager == this) vpNGlobals::entityManager = nullptr;
  if (vpNGlobals::componentEvents == this) vpNGlobals::componentEvents = nullptr;
}

// ---- Hooks and the small virtual steps ----

void vpCEntityManager::PrepareSceneEntityName(EngineString&, const EngineString&) {}
void vpCEntityManager::OnLevelCompleteStarted() {}
void vpCEntityManager::OnActFinished() {}
void vpCEntityManager::OnUpdate(int) {}
void vpCEntityManager::SaveExtra(EngineString&) {}
void vpCEntityManager::LoadExtra(EngineString&) {}
void vpCEntityManager::OnScenePrepared() {}
// Save writes this value as the act, so an override changes the saved act without touching the act
// being played.
uint32_t vpCEntityManager::GetSavedAct() const { return act; }

void vpCEntityManager::OnSceneExit() {
  if (inventoryManager && inventoryManager->heldEntity) {
    // A held item is first offered to the mini-game as a jigsaw piece; if it is not taken, the
    // inventory releases it. Either way the scene is not left with an item still in hand.
    if (!miniGameLogic || !miniGameLogic->DropJigsawPiece(inventoryManager->heldEntity, true))
      inventoryManager->ReleaseHeld(false);
  }
  // Stays false when there are no layers. The mini-games are reset only if no work is left and the
  // closing sequence has reached its end, so leaving halfway keeps their progress.
  bool workLeft = false;
  if (!layers.empty()) HasWorkLeft(workLeft);
  if (!workLeft && levelCompleteSequence && levelCompleteSequence->state == vpCLevelCompleteSequence::kDone &&
      miniGameLogic)
    miniGameLogic->ResetAll(true);
}

// ---- Creating the scene entities ----

vpCHOGEntity* vpCEntityManager::CreateSceneEntity(const EngineString& sceneEntityName, uint32_t key,
                                                  const EngineString& folder) {
  // Works on a copy, because PrepareSceneEntityName may rewrite the name and the caller's string
  // is const.
  EngineString name = sceneEntityName;
  PrepareSceneEntityName(name, folder);
  if (!vpNGlobals::entityFactory) return nullptr;
  auto* entity = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntity(name));
  if (!entity) return nullptr;
  // Only the last layer's key is compared, so entities must arrive grouped by key: keys 0, 0, 1, 1
  // give two layers, while 0, 1, 0 would give three, two of them with key 0.
  if (!layers.empty() && layers.back()->key == key)
    layers.back()->AddEntity(entity);
  else
    layers.push_back(std::make_unique<vpCEntityLayer>(key, entity));
  return entity;
}

// Takes the last entity of the last layer, so it has to follow the matching CreateSceneEntity
// before another entity is created. The name goes through the same preparation so that both steps
// see the same one.
void vpCEntityManager::InitLastSceneEntity(const EngineString& sceneEntityName, const EngineString& folder) {
  EngineString name = sceneEntityName;
  PrepareSceneEntityName(name, folder);
  if (layers.empty() || layers.back()->GetEntityCount() == 0) return;
  InitSceneEntity(layers.back()->GetEntity(layers.back()->GetEntityCount() - 1), name, folder);
}

// ---- Layers ----

vpCEntityLayer* vpCEntityManager::GetCurrentLayer() const {
  // Returns null when no layer carries currentKey; Load relies on that to reject a saved key that
  // names nothing.
  for (const auto& layer : layers)
    if (layer->key == currentKey) return layer.get();
  return nullptr;
}

vpCEntityLayer* vpCEntityManager::GetMainLayer() const {
  return layers.empty() ? nullptr : layers.front().get();
}

vpCEntityLayer* vpCEntityManager::GetLayerAt(int64_t index) const {
  // The negative test comes before the cast, which would otherwise turn -1 into a huge unsigned
  // number.
  if (index < 0 || static_cast<uint64_t>(index) >= layers.size()) return nullptr;
  return layers[static_cast<size_t>(index)].get();
}

// The pointers are borrowed and become invalid once a layer is removed.
std::vector<vpCEntityLayer*> vpCEntityManager::GetLayers() const {
  std::vector<vpCEntityLayer*> result;
  result.reserve(layers.size());
  for (const auto& layer : layers) result.push_back(layer.get());
  return result;
}

// Works in the current layer alone and does nothing without one. Changing the order does not by
// itself update the drawing, hence the refresh.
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

void vpCEntityManager::HideAllLayers() {
  for (const auto& layer : layers) HideLayer(layer.get());
  // The lists are cleared along with the pictures, so the display does not go on naming items of a
  // scene that is hidden.
  if (gui) gui->ClearShoppingLists();
}

bool vpCEntityManager::SubSceneHasListItems(vpCSubSceneComponent* subScene, uint32_t) {
  if (!subScene || subScene->GetKey() < 0) return false;
  // Starts at 1 because the main layer is not a sub-scene. The first layer with the key settles
  // the answer and later ones are not looked at.
  for (size_t i = 1; i < layers.size(); ++i) {
    if (layers[i]->key != static_cast<uint32_t>(subScene->GetKey())) continue;
    vpCHOGEntityActions::FncEntityInShoppingList listed(act);
    return layers[i]->FindEntity(listed) != nullptr;
  }
  return false;
}

bool vpCEntityManager::IsSubSceneActive(vpCSubSceneComponent* subScene, int64_t layerKey) {
  if (!subScene) return false;
  // Key 0 counts as active without looking at any entity; the other keys need list work or a
  // useable entity in their layer.
  if (subScene->GetKey() == 0) return true;
  if (subScene->GetKey() < 0) return false;  // names no layer
  // When the question is asked for layer 0 while another layer is in play, the answer is no.
  if (layerKey == 0 && GetCurrentLayer() != GetMainLayer()) return false;
  for (size_t i = 1; i < layers.size(); ++i) {
    vpCEntityLayer* layer = layers[i].get();
    if (layer->key != static_cast<uint32_t>(subScene->GetKey())) continue;
    // List work is tested first, and the search for a useable entity runs only when there is none.
    if (LayerHasListWork(layer)) return true;
    vpCHOGEntityActions::FncEntityUseable useable(layer->key, act, this);
    return layer->FindEntity(useable) != nullptr;
  }
  return false;
}

bool vpCEntityManager::SubSceneHasInvOrLockWeHaveKeyFor(vpCSubSceneComponent* subScene) {
  // Unlike IsSubSceneActive, key 0 is refused here as well as negative keys.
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
  // Every layer is reset against the same main layer and the same sceneOrigin, which keeps the
  // sub-scenes lined up with the room.
  vpCEntityLayer* main = GetMainLayer();
  for (const auto& layer : layers) {
    vpCHOGEntityActions::FncResetOriginToScreenCentre reset(layer.get(), main, &sceneOrigin);
    layer->ForEachEntity(reset);
  }
}

void vpCEntityManager::InitView() {
  vpCEntityLayer* main = GetMainLayer();
  vpCSpriteComponent* background = nullptr;
  // The scene takes its size from the main background's picture. Without one the camera keeps the
  // size it had, while the zoom limits below are set in either case.
  if (main && GetComponent(main->GetBackground(), background) && background && background->GetSprite()) {
    camera->sceneWidth = static_cast<int32_t>(background->GetSprite()->GetWidth());
    camera->sceneHeight = static_cast<int32_t>(background->GetSprite()->GetHeight());
  }
  camera->minZoom = 1.0f;
  camera->maxZoom = 2.0f;
  camera->zoom = 1.0f;
}

void vpCEntityManager::StoreOriginalOrder() {
  // A copy of the order as it stands now, so it has to be taken before BringEntityToFront or
  // SendEntityToBack moves anything.
  for (const auto& layer : layers) layer->initialOrder = layer->GetEntities();
  static const vpSettingsMap kNoSettings;
  miniGameLogic->ApplyLinkedProperty(GetCurrentLayer(), sceneSettings ? *sceneSettings : kNoSettings);
}

void vpCEntityManager::BuildCollectionList() {
  vpCCollectionListBuilder builder;
  builder.Build(GetLayers(), act);
}

void vpCEntityManager::InitEntitiesFromSettings() {
  // ReadSettings and the calls below take a reference, so an empty map serves a scene that has no
  // settings.
  static const vpSettingsMap kNoSettings;
  const vpSettingsMap& settings = sceneSettings ? *sceneSettings : kNoSettings;
  ReadNextLevelSettings();
  miniGameLogic->ReadSettings(settings);
  for (const auto& layer : layers) {
    // Within a layer the entities are initialised before the mini-game sets up its pieces from
    // them. PostLoadEntities keeps the same order and passes true instead of false.
    vpCHOGEntityActions::FncEnityInitLua initLua(&settings, layer->key);
    layer->ForEachEntity(initLua);
    miniGameLogic->SetUpPieces(settings, false, layer.get());
  }
}

void vpCEntityManager::ReadNextLevelSettings() {
  for (int k = 0; k < kActsWithNextLevels; ++k) {
    const EngineString key = EngineString::Format("ACT%dNextLev", k);
    const EngineString value = GetSetting(sceneSettings, key);
    // emplace does not overwrite, so a next level already in the table, for example one read by
    // Load, wins over the setting.
    if (!value.IsEmpty()) nextLevels.emplace(key, value);
  }
}

void vpCEntityManager::PostInitEntities() {
  vpCHOGEntityActions::FncEntityPostInit postInit;
  for (const auto& layer : layers) layer->ForEachEntity(postInit);
}

void vpCEntityManager::PostLoadEntities() {
  static const vpSettingsMap kNoSettings;
  // The inventory is restored before any entity's post-load step runs, so those steps meet it in
  // its restored state.
  inventoryManager->RestoreAfterLoad();
  vpCHOGEntityActions::FncEntityPostLoad postLoad;
  for (const auto& layer : layers) {
    layer->ForEachEntity(postLoad);
    miniGameLogic->SetUpPieces(sceneSettings ? *sceneSettings : kNoSettings, true, layer.get());
  }
}

void vpCEntityManager::PrepareTutorialsAndHints() {
  // The hook runs first, so changes a derived scene makes to its entities are in place before
  // tutorials and hints are gathered.
  OnScenePrepared();
  tutorialManager->GatherTutorialEntities(GetLayers());
  for (const auto& layer : layers) {
    vpCHOGEntityActions::FncSubSceneComponentHintsSet hints(this, layer->key);
    layer->ForEachEntity(hints);
  }
}

void vpCEntityManager::AttachLayerSprites(const std::shared_ptr<vpISpriteBase>& parent) {
  if (layers.empty()) return;
  // Only the first layer hangs under the given parent; without a parent the layers are still
  // joined to each other and given their draw order.
  if (parent) parent->AddChild(layers.front()->rootSprite);
  // The sub-scenes hang under the main layer after its own pictures, so a close-up is
  // drawn over the room it opens from.
  for (size_t i = 0; i < layers.size(); ++i) {
    if (i > 0) layers.front()->rootSprite->AddChild(layers[i]->rootSprite);
    vpCHOGEntityActions::FncDrawOrderSet drawOrder(layers[i].get());
    layers[i]->ForEachEntity(drawOrder);
  }
}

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
  // Copies the camera's zoom and offset to the main layer's root sprite. The other view methods
  // change the camera and then call this, so a camera change made elsewhere stays unseen until it
  // runs.
  if (vpCEntityLayer* main = GetMainLayer()) {
    main->rootSprite->SetScale(camera->zoom);
    main->rootSprite->SetPosition(camera->GetOffset());
  }
  // The picture has shifted under a pointer that did not move, so the held item is placed again at
  // the last pointer point.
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

void vpCEntityManager::ToggleZoom() {
  // The exact comparison of floats works because zoom is assigned from these same two fields. From
  // 1.0 it goes to 2.0 and back; a value in between, such as 1.5, goes to 2.0 first.
  if (camera->zoomAllowed) camera->zoom = camera->zoom == camera->maxZoom ? camera->minZoom : camera->maxZoom;
  ApplyView();
}

// ---- Saved state ----

void vpCEntityManager::Save(EngineString& text) {
  // Load consumes the text in exactly this order: extra data, sequence, the line of four numbers,
  // next levels, entity records. A change to one method needs the same change in the other.
  SaveExtra(text);
  if (levelCompleteSequence) levelCompleteSequence->Save(text);
  // Act 2 with layer 3 cleared and a random word of 57 gives "2,3,1,57"; with no layer cleared it
  // gives "2,0,0,57", so the current layer is saved only when cleared.
  text += EngineString::Format("%u,%u,%u,%u\n", GetSavedAct(), layerCleared ? currentKey : 0u,
                               layerCleared ? 1u : 0u, randomWord);
  for (const auto& [key, value] : nextLevels) {
    text += key;
    text += "\n";
    text += value;
    text += "\n";
  }
  // The table has no count, so this marker is what tells Load where the entity records begin.
  text += "nextLevEnd\n";
  vpCHOGEntityActions::FncEnitySave save(&text);
  for (const auto& layer : layers) layer->ForEachEntity(save);
}

// Each step cuts what it has read off the front of the text, so the steps cannot be reordered or
// skipped.
void vpCEntityManager::Load(EngineString& text) {
  LoadExtra(text);
  if (levelCompleteSequence) {
    levelCompleteSequence->Load(text);
    // The end of a sequence saved as finished was carried out before the save.
    m_sequenceEndHandled = levelCompleteSequence->state == vpCLevelCompleteSequence::kDone;
  }
  if (!text.IsEmpty()) {
    const uint32_t savedAct = StrPopToken(text, ",").ToULong();
    // Entered as act 2 with a save from act 3, play goes on in act 3 and no new act starts. An
    // equal act is handled the same way.
    if (savedAct >= act) {
      act = savedAct;
      newActStarted = false;
    } else if (act == 1) {
      // Entered as act 1 with a save from act 0: the saved act is taken over, yet it counts as
      // newly started.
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
    // One pass over the table's lines, and one cut of the text after it.
    vpCTokenCursor lines(text);
    EngineString key = lines.Pop('\n');
    // Ends at the marker, or at an empty key once the text has run out, so a text cut short cannot
    // loop for ever.
    while (key != "nextLevEnd" && !(key.IsEmpty() && lines.AtEnd())) {
      EngineString value = lines.Pop('\n');
      nextLevels.emplace(key, value);
      key = lines.Pop('\n');
    }
    // The remainder is taken out before text is overwritten, because the cursor was made over that
    // same text.
    EngineString rest = lines.Rest();
    text = std::move(rest);
  }
  // Has to come before the key check below, which needs the layers these records create.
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
    // The components are loaded before the name is asked for, since the entity is created empty
    // and the name decides its layer.
    LoadEntityComponents(record, entity);
    // The same test as when the scene was made: every name holding "Background" after
    // the first layer opens the next one, so sub-scenes stay apart.
    const bool background = GetEntityName(entity).Find("Background") >= 0;
    if (!layers.empty() && !background) {
      layers.back()->AddEntity(entity);
      return;
    }
    // The first record opens layer 0 whatever its name. Each later background adds one, so three
    // backgrounds give the keys 0, 1 and 2, in the order of the records.
    if (!layers.empty()) ++counter;
    layers.push_back(std::make_unique<vpCEntityLayer>(counter, entity));
  });
  text.Clear();
}

vpCHOGEntity* vpCEntityManager::FindSpritelessEntity(const EngineString& recordName,
                                                     const EngineString& folder) {
  EngineString name = recordName;
  PrepareSceneEntityName(name, folder);
  // The name gets the same preparation as at creation and then loses its markers before the
  // search.
  StripEntityNameMarkers(name);
  // Exact names first over every layer; the tail fallback only after that.
  for (bool exactOnly : {true, false}) {
    vpCHOGEntityActions::FncSpriteLessEntGet match(name, exactOnly);
    for (const auto& layer : layers)
      if (vpCHOGEntity* found = layer->FindEntity(match)) return found;
  }
  return nullptr;
}

// Deletes entities without a sprite and returns how many went, so entity pointers kept from before
// may be dead afterwards.
size_t vpCEntityManager::DropUnplacedEntities() {
  size_t dropped = 0;
  for (const auto& layer : layers) {
    dropped += layer->DeleteEntitiesWhere([](vpCHOGEntity* entity) {
      vpCSpriteComponent* sprite = nullptr;
      return !GetComponent(entity, sprite) || !sprite || !sprite->GetSprite();
    });
  }
  // A layer in the middle stays, even empty: the layers' keys are their places.
  while (!layers.empty() && layers.back()->GetEntityCount() == 0) layers.pop_back();
  return dropped;
}

vpCWindow* vpCEntityManager::DetachLevelCompleteSequence() {
  // Null when the manager itself holds the sequence or when it hangs under no window.
  if (!levelCompleteSequence || m_unattachedSequence || !levelCompleteSequence->parent) return nullptr;
  vpCWindow::RemoveChild(levelCompleteSequence->parent, levelCompleteSequence);
  // levelCompleteSequence still points to the detached window and the destructor writes to it, so
  // the window has to outlive this manager.
  return levelCompleteSequence;
}

bool vpCEntityManager::HasEntities() const {
  // Layers that DropUnplacedEntities left empty do not count.
  for (const auto& layer : layers)
    if (layer->GetEntityCount() > 0) return true;
  return false;
}

void vpCEntityManager::GetInventorySaveData(EngineString& inventory, EngineString& pending,
                                            EngineString& presenting) {
  inventoryManager->GetInventoryData(inventory, pending, presenting);
}

// ---- Hints and locks ----

void vpCEntityManager::UseHint() {
  vpCWindow* button =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("GUIHintButton") : nullptr;
  // A hint that finds nothing costs nothing: the dialogue stays, the button keeps its charge and
  // no sound plays. The button may be null here.
  if (!hintLocater->Locate(button)) return;
  if (vpNGlobals::screens) vpNGlobals::screens->CloseHintDialogue();
  // Charging starts again from zero, and only for a button of the delayed kind; another kind of
  // window, or none, is passed over.
  if (auto* charging = dynamic_cast<vpCDelayedTextButton*>(button)) charging->charge = 0;
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->PlaySound("audio/sfx/hint.ogg", false, false, 0);
}

void vpCEntityManager::AwardLockCollect(const EngineString& name) {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (name.IsEmpty() || !layer) return;
  // The action looks for the name with a leading hyphen, so "key" is sought as "-key", and in the
  // current layer only.
  vpCHOGEntityActions::FncLockCollectEntityAward award(inventoryManager.get(), gui, EngineString("-") + name);
  layer->ForEachEntity(award);
}
