#pragma once
// The play-levels test: plays the game unattended from the main menu, the way a player
// would. It presses the buttons that move the game on, takes the things to carry, uses them
// on the locks that want them and combines them on the bar (with the pointer, through the
// level logic's own hit tests), collects the items of a scene's list and walks through its
// ways out, preferring the ones it has not taken yet; once in a run it crosses the map from a
// scene's map button and back by the pin of the scene it came from. Between levels it goes
// through this game's own menus (welcome, game type, difficulty, level, level information)
// to the next level of the demo tree that is not completed yet, and back to the main menu
// once every level is done.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/vpITestLogic.h"
#include "engine/EngineString.h"

class vpCButton;
class vpCEntityLayer;
class vpCEntityManager;
class vpCHOGEntity;
class vpCWindow;

class vpCTestPlayLevels : public vpITestLogic {
 public:
  enum State { kStarting = 0, kPlaying = 1, kFinished = 2, kQuitting = 3 };
  using VisitEntry = std::pair<EngineString, int32_t>;

  // One level of the level menus: its kind, difficulty ("" for the other puzzles) and scene.
  struct PlannedLevel {
    EngineString typeName;
    EngineString difficultyName;
    EngineString scene;
    int32_t starts = 0;
  };

  // The random waits are 300-499 ms.
  vpCTestPlayLevels();
  ~vpCTestPlayLevels() override;

  static const char* StaticClassName() { return "vpCTestPlayLevels"; }
  static uint32_t StaticTypeID();

  void OnLevelStarted() override;
  void OnLevelDestroyed() override;
  void OnLevelLogicCreated() override;
  void Update(int elapsedMs) override;
  bool IsFinished() override { return state == kFinished; }
  void SetQuitWhenDone(bool quit) override { quitWhenDone = quit; }
  virtual void SetRandomWait();

  void InitKnownButtons();
  void StartFromMainMenu();
  void Play();
  void FindKnownButton();
  void PressCurrentButton();
  bool HasKnownButton(vpCWindow* top) const;
  // One action on the scene at most; true when something was done.
  bool ActOnScene();
  vpCHOGEntity* ClickTutorialStep(vpCHOGEntity* entity);
  vpCHOGEntity* ClickCollectable(vpCHOGEntity* entity);
  vpCHOGEntity* VisitNewDestination(vpCHOGEntity* entity);
  bool NavigateLeastVisited(vpCEntityLayer* layer);
  void Navigate(vpCHOGEntity* entity);
  // Makes the layer the one shown, or takes one step towards it; false when no way leads there.
  bool ReachLayer(vpCEntityLayer* layer);
  void CollectEntity(vpCHOGEntity* entity);
  // The carrying and the inventory, as a player does them with the pointer through the level
  // logic: a thing to carry (an inventory item, an instant tool) taken from the scene; the held
  // item used on a lock that wants it; a carried item taken from the bar to a lock that wants
  // it, or to a carried item it combines with. Each is one action; false when none applies.
  vpCHOGEntity* TakeToCarry(vpCHOGEntity* entity);
  bool UseHeldItem();
  bool OpenLockWithCarried();
  bool CombineCarried();
  // On the map: with a scene waiting, its pin (which shows the waiting scene's panel again);
  // without one, the pin of the scene the player came from, whose popup's Go travels there.
  bool TravelOnMap();
  // Once in a run, a scene with a map button that still has work opens the map (and the test
  // comes back by the pin of the scene it came from).
  bool VisitMapOnce();
  void Finish();
  // Gives up the scene shown: back to the main menu, and from there to the next level.
  void LeaveStalledScene();
  EngineString MakeVisitKey() const;

  // This game's menus: the button that leads to the next level to play, or null.
  vpCButton* FindMenuButton(vpCWindow* top);
  // The first level, in menu order, that is not completed and has not used up its starts.
  PlannedLevel* NextLevelToPlay();
  // Every level of the level menus of the asset tree, in menu order, as the menus show them;
  // a FAILED line for each menu that lists more levels than it shows goes to "failures".
  static std::vector<PlannedLevel> ReadLevelMenus(std::vector<EngineString>* failures = nullptr);
  // False when the scene name's act ("-ACT" and digits) is too large for any scene to have.
  static bool NamesPlayableAct(const EngineString& scene);

  int32_t wait = 0;
  std::vector<VisitEntry> candidateList;
  std::vector<VisitEntry> visitList;
  bool quitWhenDone = true;
  bool skipPressed = false;
  State state = kStarting;
  uint64_t startTime = 0;
  vpCButton* currentButton = nullptr;
  std::vector<EngineString> knownButtons;

  std::vector<PlannedLevel> levels;
  // The scene of the level logic seen last, and the play time spent in the level started last
  // (in all its scenes).
  EngineString currentScene;
  uint32_t sceneTimeMs = 0;

 protected:
  // The level logic when a scene window shows one, else null.
  vpCEntityManager* LevelLogic() const;

 private:
  PlannedLevel* m_starting = nullptr;
  PlannedLevel* m_playing = nullptr;      // the level started last from the menus
  vpCEntityLayer* m_scanLayer = nullptr;  // the layer ActOnScene is scanning
  bool m_listOnly = false;                // ClickCollectable takes the list's entries only
  int m_inventoryUses = 0;                // locks opened and items combined in this run
  bool m_mapVisited = false;              // the map was opened from a scene's map button
  // A level's starts before the test gives it up, and the play time a scene may take.
  static constexpr int32_t kMaxStarts = 1;
  static constexpr uint32_t kMaxSceneMs = 240000;
  static constexpr uint32_t kEmptySceneMs = 10000;
};
