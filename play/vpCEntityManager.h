#pragma once
// The level logic of one scene: it owns the scene's entities in layers (the main scene
// and its sub-scenes), creates them from the scene's split-image records or rebuilds them
// from the saved scene text, updates them every frame, decides when the current layer and
// the whole scene are finished, moves on to the next act or scene, and creates and drives
// the scene's companions: mini-game logic, level-complete sequence, hint locater, tutorial
// manager, inventory manager, scene camera and map markers. The game derives
// CGameSpecificEntityManager from it and fills the hooks.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "entity/vpIComponentEvents.h"
#include "entity/vpIFnrComponentAction.h"
#include "platform/vpSettings.h"

class vpCCursorManager;
class vpCEntityLayer;
class vpCGUI;
class vpCHOGEntity;
class vpCHOGMap;
class vpCHintLocater;
class vpCInventoryManager;
class vpCLevelCompleteSequence;
class vpCMiniGameLogic;
class vpCSceneCamera;
class vpCSubSceneComponent;
class vpCTutorialManager;
class vpCWindow;
class vpICursor;
class vpIParticleSprite;
class vpISprite;
class vpISpriteBase;

class vpCEntityManager : public vpIComponentEvents {
 public:
  // Forwards a lock's award to the manager.
  class FnrLockCollectAction : public vpIFnrComponentAction {
   public:
    explicit FnrLockCollectAction(vpCEntityManager* manager) : m_manager(manager) {}
    void operator()(const EngineString& name) override;

   private:
    vpCEntityManager* m_manager;
  };

  vpCEntityManager(const EngineString& sceneName, vpCGUI* gui, vpSettingsMap* sceneSettings,
                   vpCCursorManager* cursorManager, uint32_t act);
  vpCEntityManager(const vpCEntityManager&) = delete;
  vpCEntityManager& operator=(const vpCEntityManager&) = delete;

  // Run by the scene window's destructor before the state is saved: a held item goes
  // back, and a finished scene is left with its mini-games reset.
  virtual void OnSceneExit();
  virtual void Update(int elapsedMs);
  // The saved scene text, consumed from its start.
  virtual void Load(EngineString& text);
  // Appends the scene text.
  virtual void Save(EngineString& text);
  // The layer step: shows the current layer and fills its list.
  virtual void ActivateCurrentLayer();
  // Run before a scene entity is created, set up or looked up; empty here.
  virtual void PrepareSceneEntityName(EngineString& name, const EngineString& folder);
  // Creates the entity of a split record into the layer of the key (the last layer when
  // its key matches, else a new one); null when the factory makes none.
  virtual vpCHOGEntity* CreateSceneEntity(const EngineString& name, uint32_t key, const EngineString& folder);
  // Sets up the entity CreateSceneEntity made last.
  virtual void InitLastSceneEntity(const EngineString& name, const EngineString& folder);
  virtual ~vpCEntityManager();
  // Hooks, empty here.
  virtual void OnLevelCompleteStarted();
  virtual void OnActFinished();
  virtual void OnUpdate(int elapsedMs);
  virtual void SaveExtra(EngineString& text);
  virtual void LoadExtra(EngineString& text);
  virtual void OnScenePrepared();
  // The act written into the saved text (the live act here).
  virtual uint32_t GetSavedAct() const;
  // The misclick crack and the cursor kind are reset.
  void OnMapInfoShown() override;
  // The scene window's input is blocked (the entity actions let it go when it has played).
  void OnCollectAnimationStarted() override;

  // Layers.
  vpCEntityLayer* GetCurrentLayer() const;
  vpCEntityLayer* GetMainLayer() const;
  // The layer at that position of the list, or null.
  vpCEntityLayer* GetLayerAt(int64_t index) const;
  std::vector<vpCEntityLayer*> GetLayers() const;
  size_t GetLayerCount() const { return layers.size(); }
  void BringEntityToFront(vpCHOGEntity* entity);
  void SendEntityToBack(vpCHOGEntity* entity);
  void ShowLayer(vpCEntityLayer* layer);
  void HideLayer(vpCEntityLayer* layer);
  void HideAllLayers();

  // Sub-scene queries of the hint and action code.
  bool SubSceneHasListItems(vpCSubSceneComponent* subScene, uint32_t layerKey);
  // layerKey -1: from wherever the player is.
  bool IsSubSceneActive(vpCSubSceneComponent* subScene, int64_t layerKey);
  // Whether the sub-scene holds an item or a lock the player can use now.
  bool SubSceneHasInvOrLockWeHaveKeyFor(vpCSubSceneComponent* subScene);

  // The scene-load steps, in the order the scene window calls them.
  void ResetOriginsToScreenCentre();
  void InitView();
  void StoreOriginalOrder();
  void BuildCollectionList();
  void InitEntitiesFromSettings();
  void ReadNextLevelSettings();
  void PostInitEntities();
  void PostLoadEntities();
  void PrepareTutorialsAndHints();
  void AttachLayerSprites(const std::shared_ptr<vpISpriteBase>& parent);
  void StartDebugParticleTest();

  // View.
  void ApplyView();
  void ResetZoom();
  void ResetMainView();
  void ToggleZoom();

  // Pointer input from the scene window.
  vpCHOGEntity* EntityAt(const vpPoint& point);
  void UpdateHover(const vpPoint& point);
  void HandleClick(const vpPoint& point);
  // What a click does to the entity it hit (also the automated play test's click).
  void ClickSceneEntity(vpCHOGEntity* entity);
  void HandleDragBegin(const vpPoint& point);
  void HandleDragMove(const vpPoint& point);
  bool DropHeldItem(const vpPoint& point, bool fromDrag);
  // Takes an item from the bar, a jigsaw piece or an instant tool under the point.
  bool TryTakeAt(const vpPoint& point, bool fromClick);
  bool UseHeldItemOnLayer(vpCEntityLayer* layer, bool fromDrag);
  // 2 a lock opened, 3 a covering hot entity clicked, 1 a lock took a key, 0 nothing.
  int ResolveHeldItemUse(vpCEntityLayer* layer);
  void HandleGestureBegin();
  void MoveHeldItem(const vpPoint& point);
  bool IsMisclick(const vpPoint& point);

  // Layer progress, lists and acts.
  void UpdateLayerProgress(int elapsedMs);
  void FillShoppingList(vpCEntityLayer* layer);
  std::vector<vpCHOGEntity*> GatherListCandidates(vpCEntityLayer* layer);
  // Required, hidden and task items first; with shuffle, the candidates after the first
  // plain one are shuffled with the shared random generator.
  static void OrderListCandidates(std::vector<vpCHOGEntity*>& candidates, bool shuffle);
  void RecolourLockedItems();
  bool IsLayerSmallerThanScreen(vpCEntityLayer* layer);
  bool IsCollectQueueDone();
  bool LayerHasWorkLeft(vpCEntityLayer* layer, bool listOnly);
  bool LayerHasListWork(vpCEntityLayer* layer);
  void UpdateLayerCleared();
  void HasWorkLeft(bool& out);
  bool IsLevelComplete();
  bool RebuildCollectionList();
  void SkipLevel();
  void StartLevelComplete();
  void NotifyLevelResult(vpCEntityLayer* layer);
  void PauseEffectSounds();
  void FinishAct();
  void GoToNextLevel();
  void StartPreSceneConversation();
  void StartPostSceneConversation();
  // The scene's name without its folders and extension.
  EngineString ConversationBaseName() const;
  // "<base>-pre" in act 1, "ACT<n>-<base>-pre" later.
  EngineString PreSceneConversationName() const;
  // The names tried after the scene, in order: "<base>" then "<base>-post" (with "ACT<n>-"
  // after act 1).
  std::vector<EngineString> PostSceneConversationNames() const;

  // Saved state.
  void LoadEntities(EngineString& text);
  vpCHOGEntity* FindSpritelessEntity(const EngineString& name, const EngineString& folder);
  // After a restore has placed the scene's records: drops the restored objects that no record
  // placed (objects the scene does not have, which would be kept and saved again), and the
  // layers at the end that are left empty; gives how many objects went.
  size_t DropUnplacedEntities();
  // Whether any layer holds an entity.
  bool HasEntities() const;
  // Takes the level-complete sequence out of the window tree and gives it (null when it is in
  // none), for a level logic given up before its scene starts: the tree would keep the
  // sequence of a logic that is gone.
  vpCWindow* DetachLevelCompleteSequence();
  void GetInventorySaveData(EngineString& inventory, EngineString& pending, EngineString& presenting);

  void UseHint();
  // Collects the current layer's entities named "...-<award>" when a lock opens.
  void AwardLockCollect(const EngineString& name);

  // The fields, in the order of their description.
  bool reRandomisePending = false;
  // Owned by the scene window's tree once attached under it.
  vpCLevelCompleteSequence* levelCompleteSequence = nullptr;
  std::unique_ptr<vpCMiniGameLogic> miniGameLogic;
  vpSettingsMap* sceneSettings;  // the scene window's
  EngineString sceneName;
  uint32_t currentKey = 0;
  bool nextSceneRequested = false;
  bool layerCleared = false;
  vpCGUI* gui;                      // borrowed, may be null
  vpCCursorManager* cursorManager;  // borrowed, may be null
  std::unique_ptr<vpCInventoryManager> inventoryManager;
  std::unique_ptr<vpCTutorialManager> tutorialManager;
  std::unique_ptr<vpCSceneCamera> camera;
  std::unique_ptr<vpCHOGMap> map;
  uint32_t act;
  bool newActStarted = true;  // an act began whose pre-scene conversation is still to open
  bool resetMiniGamesOnExit = true;
  bool readyItemsUnlocked = false;
  std::map<EngineString, EngineString> nextLevels;
  std::vector<std::unique_ptr<vpCEntityLayer>> layers;
  std::shared_ptr<vpIParticleSprite> debugParticle;
  uint32_t randomWord = 0;
  vpPoint lastPointerPoint;
  std::shared_ptr<vpISprite> hitMask;

  std::unique_ptr<vpCHintLocater> hintLocater;
  // The main background's position before the origins were reset.
  vpPoint sceneOrigin;

 private:
  // The cursor of the cursor manager, either may be missing.
  static vpICursor* CursorOf(vpCCursorManager* cursors);
  static bool CrackCursorShows(vpCCursorManager* cursors);

  // The sequence when no scene window took it.
  std::unique_ptr<vpCLevelCompleteSequence> m_unattachedSequence;
  std::unique_ptr<FnrLockCollectAction> m_lockCollectAction;
  // The end of the finished sequence has been carried out (once per completion).
  bool m_sequenceEndHandled = false;
  // The main list is laid out once, at the scene's start.
  bool m_listLaidOut = false;
  // Where a dragged jigsaw piece lies from the pointer.
  vpPoint m_heldOffset;
};
