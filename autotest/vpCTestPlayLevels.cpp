#include "autotest/vpCTestPlayLevels.h"

#include <algorithm>
#include <climits>
#include <string>

#include "autotest/vpCTestManager.h"
#include "autotest/vpNRunningOrder.h"
#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "core/vpTypeId.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "game/CGameDifficultyMenu.h"
#include "game/CGameLevelInfoMenu.h"
#include "game/CGameLevelMenu.h"
#include "game/CGameSpecificUserSettings.h"
#include "game/CGameTypeMenu.h"
#include "gui/vpCButton.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "platform/vpSettings.h"
#include "play/vpCEntityManager.h"
#include "play/vpCGUI.h"
#include "play/vpCInventoryManager.h"
#include "play/vpCTutorialManager.h"

namespace {

const char* const kSkipTypeButtons[] = {"GUIMinigameSkipButton", "wellDonwWindowContinueButton"};

bool IsSkipType(const EngineString& name) {
  for (const char* skip : kSkipTypeButtons)
    if (name == skip) return true;
  return false;
}

// The first window of that name in the tree, the window itself first, depth first.
vpCWindow* FindInTree(vpCWindow* window, const EngineString& name) {
  if (!window) return nullptr;
  if (window->name == name) return window;
  for (vpCWindow* child : window->children)
    if (vpCWindow* found = FindInTree(child, name)) return found;
  return nullptr;
}

bool IsShown(const vpCWindow* window) {
  const std::shared_ptr<vpIEmptySprite> sprite = window->GetSprite();
  return sprite && sprite->IsVisibleWithParents();
}

EngineString FullName(const vpCHOGEntity* entity) {
  vpCNameComponent* name = nullptr;
  return GetComponent(entity, name) && name ? name->GetFullName() : EngineString();
}

bool ActTriggerAllows(const vpCHOGEntity* entity, uint32_t act) {
  vpCActTriggerComponent* trigger = nullptr;
  if (!GetComponent(entity, trigger) || !trigger || trigger->GetActList().IsEmpty()) return true;
  return trigger->IsActiveInAct(act);
}

bool TutorialRuns(const vpCTutorialManager* tutorial) {
  return tutorial && tutorial->active && !tutorial->steps.empty();
}

bool IsLevelCompleted(const EngineString& scene) {
  auto* player = dynamic_cast<CGameSpecificUserSettings*>(CurrentPlayerSettings());
  if (!player) return false;
  const int32_t levelState = player->GetLevelState(scene);
  return levelState == CGameSpecificUserSettings::kCompleted ||
         levelState == CGameSpecificUserSettings::kCompletedLeftUnfinished;
}

// Points over the entity's picture, nearest its position first: where a player would point.
std::vector<vpPoint> PointsOver(const vpCHOGEntity* entity) {
  vpCSpriteComponent* picture = nullptr;
  if (!GetComponent(entity, picture) || !picture || !picture->GetSprite() || !picture->IsVisible()) return {};
  const vpPoint at = picture->GetScreenPosition();
  const int w = static_cast<int>(picture->GetSprite()->GetWidth());
  const int h = static_cast<int>(picture->GetSprite()->GetHeight());
  std::vector<vpPoint> points;
  for (int fy = -4; fy <= 4; ++fy)
    for (int fx = -4; fx <= 4; ++fx) points.emplace_back(at.x + fx * w / 4, at.y + fy * h / 4);
  std::stable_sort(points.begin(), points.end(), [&at](const vpPoint& a, const vpPoint& b) {
    const auto d = [&at](const vpPoint& p) { return std::abs(p.x - at.x) + std::abs(p.y - at.y); };
    return d(a) < d(b);
  });
  return points;
}

// A point where the level logic's own hit test finds the scene entity on top; false when a
// player could not click it (hidden, covered, in another layer).
bool SceneHitPoint(vpCEntityManager* logic, vpCHOGEntity* entity, vpPoint& out) {
  for (const vpPoint& point : PointsOver(entity)) {
    if (logic->EntityAt(point) != entity) continue;
    out = point;
    return true;
  }
  return false;
}

// A point where the inventory bar finds the carried item.
bool BarHitPoint(vpCEntityManager* logic, vpCHOGEntity* item, vpPoint& out) {
  for (const vpPoint& point : PointsOver(item)) {
    if (logic->inventoryManager->FindItemAt(point) != item) continue;
    out = point;
    return true;
  }
  return false;
}

// A carried thing taken with the pointer at "from" and let go at "to", as a player's two clicks.
void CarryFromTo(vpCEntityManager* logic, const vpPoint& from, const vpPoint& to) {
  logic->UpdateHover(from);
  logic->HandleClick(from);
  logic->UpdateHover(to);
  logic->HandleClick(to);
}

bool IsLockOpen(const vpCHOGEntity* entity) {
  const vpCCollectableComponent* part = GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  return !part || part->IsCollected();
}

// The carried items on the bar: owned, not spent.
std::vector<vpCHOGEntity*> CarriedItems(const vpCEntityManager* logic) {
  std::vector<vpCHOGEntity*> items;
  for (const auto& owned : logic->inventoryManager->GetInventory()) {
    vpCHOGEntity* item = owned.get();
    vpCInventoryComponent* part = nullptr;
    if (item != logic->inventoryManager->heldEntity && GetComponent(item, part) && part && !part->used)
      items.push_back(item);
  }
  return items;
}

// Whether a dropped on b (or b on a) makes one thing, by the names the combination reads.
bool Combines(const vpCHOGEntity* a, const vpCHOGEntity* b) {
  const EngineString shortA = GetEntityShortName(a), shortB = GetEntityShortName(b);
  if (shortA.IsEmpty() || shortB.IsEmpty()) return false;
  return GetEntityName(a).Find(EngineString("-") + shortB) >= 0 ||
         GetEntityName(b).Find(EngineString("-") + shortA) >= 0;
}

bool IsMapScene(const vpCEntityManager* logic) { return logic->sceneName.Find("/map/") >= 0; }

// The map offers the player a scene waiting next (its panel with Travel).
bool MapOffersAScene() {
  const vpCUserSettings* player = CurrentPlayerSettings();
  const EngineString waiting = player ? player->GetMapNewLevel() : EngineString();
  return !waiting.IsEmpty() && waiting != "thereAreNoMoreNewLevels";
}

vpCButton* ButtonIn(vpCWindow* top, const char* name) {
  auto* button = dynamic_cast<vpCButton*>(FindInTree(top, name));
  return button && IsShown(button) ? button : nullptr;
}

}  // namespace

uint32_t vpCTestPlayLevels::StaticTypeID() {
  static const uint32_t id = TypeIdHash(StaticClassName());
  return id;
}

vpCTestPlayLevels::vpCTestPlayLevels() {
  startTime = GetTestPlayTime();
  InitKnownButtons();
  std::vector<EngineString> failures;
  levels = ReadLevelMenus(&failures);
  WriteTestLog(EngineString("\r\nLoaded : ") + "vpCTestPlayLevels" + "\r\n\r\n");
  for (PlannedLevel& level : levels) {
    if (NamesPlayableAct(level.scene)) continue;
    // Given up at once: it could only run until its time is out.
    level.starts = kMaxStarts;
    failures.push_back(EngineString::Format(
        "FAILED: level %s is not played: it names an act no scene has\r\n", level.scene.c_str()));
  }
  for (const EngineString& failure : failures) WriteTestLog(failure);
}

vpCTestPlayLevels::~vpCTestPlayLevels() = default;

void vpCTestPlayLevels::InitKnownButtons() {
  knownButtons = {"GUIMapContinueButton",  "wellDonwWindowContinueButton", "ConversatoinPanleDoneButton",
                  "GUIMinigameSkipButton", "HighScoresCloseButton",        "GUIEndScreenPauseButton",
                  "SkillGameStopButton",   "MoviePanelSkipMovieButton",    "CollectInventoryDoneButton",
                  "ScenePopupGoButton",    "StoryPanelDoneButton"};
}

std::vector<vpCTestPlayLevels::PlannedLevel> vpCTestPlayLevels::ReadLevelMenus(
    std::vector<EngineString>* failures) {
  std::vector<PlannedLevel> found;
  auto readMenu = [&](const EngineString& typeName, const EngineString& difficultyName) {
    // The levels as the menu shows them: a level the menu leaves out cannot be reached.
    const EngineString file = CGameLevelMenu::LevelFile(typeName, difficultyName);
    vpSettingsMap settings;
    CGameLevelMenu::ReadLevelFile(file, settings);
    bool more = false;
    const int count = CGameLevelMenu::CountLevels(settings, &more);
    for (int n = 0; n < count; ++n) {
      PlannedLevel level;
      level.typeName = typeName;
      level.difficultyName = difficultyName;
      level.scene = GetSetting(&settings, EngineString::Format("levelDest%d", n));
      found.push_back(level);
    }
    if (more && failures)
      failures->push_back(EngineString::Format(
          "FAILED: level %s is not played: %s lists more than the %d levels its menu shows\r\n",
          GetSetting(&settings, EngineString::Format("levelDest%d", count)).c_str(), file.c_str(),
          CGameLevelMenu::kMaxLevels));
  };
  for (const char* typeName : kGameTypeNames)
    for (const char* difficultyName : kDifficultyNames) readMenu(typeName, difficultyName);
  readMenu("others", "");
  return found;
}

bool vpCTestPlayLevels::NamesPlayableAct(const EngineString& scene) {
  // The digits after "-ACT" must make a number the scene's act can hold; a longer one would be
  // read as another act, whose play never leads anywhere.
  const int at = scene.Find("-ACT");
  if (at < 0) return true;
  const std::string digits = scene.SubString(at + 4).ToStd();
  uint64_t act = 0;
  for (size_t i = 0; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    act = act * 10u + static_cast<uint64_t>(digits[i] - '0');
    if (act > static_cast<uint64_t>(INT32_MAX)) return false;
  }
  return true;
}

vpCEntityManager* vpCTestPlayLevels::LevelLogic() const {
  return vpNGlobals::testManager ? vpNGlobals::testManager->GetLevelLogic() : nullptr;
}

void vpCTestPlayLevels::SetRandomWait() { wait = static_cast<int32_t>(RandomWord() % 200u + 300u); }

void vpCTestPlayLevels::OnLevelLogicCreated() {
  currentButton = nullptr;
  SetRandomWait();
  skipPressed = false;
}

EngineString vpCTestPlayLevels::MakeVisitKey() const {
  const vpCEntityManager* logic = LevelLogic();
  return EngineString("navHistory") + (logic ? logic->sceneName : EngineString());
}

void vpCTestPlayLevels::OnLevelStarted() {
  const vpCUserSettings* player = CurrentPlayerSettings();
  if (!player) return;
  EngineString text = player->GetValue(MakeVisitKey());
  while (!text.IsEmpty()) {
    const int comma = text.FindChar(',');
    if (comma < 0) break;
    const EngineString name = text.Left(comma);
    const int end = text.FindChar('\n', 0, comma);
    const EngineString count =
        end < 0 ? text.SubString(comma + 1) : text.SubString(comma + 1, end - comma - 1);
    visitList.emplace_back(name, count.ToInt());
    text = end < 0 ? EngineString() : text.SubString(end + 1);
  }
}

void vpCTestPlayLevels::OnLevelDestroyed() {
  vpCUserSettings* player = CurrentPlayerSettings();
  vpCDataMap* data = player ? player->GetDataMap() : nullptr;
  if (!data || !LevelLogic()) return;
  EngineString text;
  for (const VisitEntry& entry : visitList)
    text += EngineString::Format("%s,%d\n", entry.first.c_str(), entry.second);
  data->SetString(MakeVisitKey(), text);
}

void vpCTestPlayLevels::Update(int elapsedMs) {
  // A scene that does not end is given up, so one broken level cannot hold the whole run; the
  // time counts also while the fade stands, since a scene may stall behind it.
  if (const vpCEntityManager* logic = LevelLogic(); logic && state == kPlaying) {
    // The time counts for the level started from the menus, through all its scenes.
    currentScene = logic->sceneName;
    sceneTimeMs += static_cast<uint32_t>(std::max(elapsedMs, 0));
    size_t entities = 0;
    for (const vpCEntityLayer* layer : logic->GetLayers()) entities += layer ? layer->GetEntityCount() : 0;
    // A scene without entities (a missing scene file) has nothing to play.
    const uint32_t allowed = entities == 0 ? kEmptySceneMs : kMaxSceneMs;
    if (sceneTimeMs > allowed) {
      const EngineString level = m_playing ? m_playing->scene : currentScene;
      WriteTestLog(EngineString::Format("FAILED: level %s could not be finished in %u seconds (in %s)\r\n",
                                        level.c_str(), allowed / 1000u, currentScene.c_str()));
      LeaveStalledScene();
      return;
    }
  }
  if (!IsScreenFadeClear()) return;
  if (StillWaiting(wait, elapsedMs)) return;
  switch (state) {
    case kStarting:
      StartFromMainMenu();
      break;
    case kPlaying:
      Play();
      break;
    case kQuitting:
      RequestQuit();
      state = kFinished;
      break;
    case kFinished:
      break;
  }
}

void vpCTestPlayLevels::LeaveStalledScene() {
  // Back to the main menu as the pause menu's quit goes there (the scene window is deleted
  // even when the scene cannot move on), and from there on to the next level.
  sceneTimeMs = 0;
  currentScene.Clear();
  currentButton = nullptr;
  skipPressed = false;
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) {
    core->pendingScene.Clear();
    core->backToMenu = true;
  }
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeOut(false);
  state = kStarting;
  wait = 0;
}

void vpCTestPlayLevels::StartFromMainMenu() {
  vpCWindow* mainMenu = FindMenuWindow("MainMenuWindow");
  if (!mainMenu) return;
  const vpCHOGCore* constCore = vpCHOGCore::GetInstance();
  const EngineString scene = constCore ? GetSetting(constCore->appSettings, "firstScene") : EngineString();
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(scene);
  WriteTestLog(EngineString("auto loading : ") + scene + "\r\n");
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (windows && !windows->busy && vpNGlobals::screenFade && vpNGlobals::screenFade->IsCovering()) {
    windows->CancelDeferredAttach(mainMenu);
    vpCWindow::RemoveChild(mainMenu->parent, mainMenu);
    delete mainMenu;
  } else if (windows) {
    windows->CloseWindow(mainMenu, true);
  }
  state = kPlaying;
  SetRandomWait();
}

void vpCTestPlayLevels::Play() {
  if (FindMenuWindow("MainMenuWindow")) {
    Finish();
    return;
  }
  if (currentButton) {
    PressCurrentButton();
    return;
  }
  FindKnownButton();
  if (skipPressed || currentButton) return;
  vpCWindow* top = vpNGlobals::windowManager ? vpNGlobals::windowManager->FindTopModalWindow() : nullptr;
  if (HasKnownButton(top)) return;
  vpCEntityManager* logic = LevelLogic();
  if (!logic) return;
  if (logic->levelCompleteSequence && logic->levelCompleteSequence->state >= vpCLevelCompleteSequence::kBegin)
    return;
  if (ActOnScene()) SetRandomWait();
}

void vpCTestPlayLevels::FindKnownButton() {
  currentButton = nullptr;
  vpCWindow* top = vpNGlobals::windowManager ? vpNGlobals::windowManager->FindTopModalWindow() : nullptr;
  if (!top) return;
  // Skip asks first: the test that pressed it answers yes.
  if (skipPressed && top->name == "ConfirmMenuWindow") {
    auto* yes = dynamic_cast<vpCButton*>(FindInTree(top, "ConfirmYesButton"));
    if (yes && yes->action) {
      currentButton = yes;
      SetRandomWait();
      return;
    }
  }
  for (const EngineString& name : knownButtons) {
    auto* button = dynamic_cast<vpCButton*>(FindInTree(top, name));
    if (!button) continue;
    if (IsSkipType(name) && skipPressed) continue;
    if (!IsShown(button)) continue;
    currentButton = button;
    SetRandomWait();
    return;
  }
  if ((currentButton = FindMenuButton(top))) SetRandomWait();
}

bool vpCTestPlayLevels::HasKnownButton(vpCWindow* top) const {
  if (!top) return false;
  // The map's Travel stays hidden for good when no scene waits: the pins are played then.
  const bool offer = MapOffersAScene();
  for (const EngineString& name : knownButtons)
    if ((offer || name != "GUIMapContinueButton") && FindInTree(top, name)) return true;
  return false;
}

void vpCTestPlayLevels::PressCurrentButton() {
  if (!currentButton) return;
  // The button may have gone with its window during the wait.
  vpCWindow* top = vpNGlobals::windowManager ? vpNGlobals::windowManager->FindTopModalWindow() : nullptr;
  vpCWindow* still = top ? FindInTree(top, currentButton->name) : nullptr;
  if (still == currentButton && currentButton->action) {
    if (IsSkipType(currentButton->name)) {
      if (!skipPressed) {
        skipPressed = true;
        (*currentButton->action)();
      }
    } else {
      const bool startsLevel = currentButton->name.StartsWith("GameLevelButton") ||
                               currentButton->name == "GameLevelInfoWindowContinueButton";
      if (startsLevel) {
        if (m_starting) ++m_starting->starts;
        m_playing = m_starting;
        sceneTimeMs = 0;
      }
      (*currentButton->action)();
    }
  }
  currentButton = nullptr;
  SetRandomWait();
}

vpCTestPlayLevels::PlannedLevel* vpCTestPlayLevels::NextLevelToPlay() {
  for (PlannedLevel& level : levels)
    if (!level.scene.IsEmpty() && level.starts < kMaxStarts && !IsLevelCompleted(level.scene)) return &level;
  return nullptr;
}

vpCButton* vpCTestPlayLevels::FindMenuButton(vpCWindow*) {
  // The game's menus open over one another (a menu asked for by a scene opens on its own):
  // the one on top is the last of them in this order that is open.
  vpCWindow* top = nullptr;
  for (const char* menu : {"GameLevelInfoWindow", "GameLevelWindow", "GameDifficultyWindow", "GameTypeWindow",
                           "WelcomeMessageWindow"}) {
    if ((top = FindMenuWindow(menu))) break;
  }
  if (!top) return nullptr;
  m_starting = NextLevelToPlay();
  const PlannedLevel* next = m_starting;
  const EngineString& topName = top->name;
  if (topName == "WelcomeMessageWindow") return ButtonIn(top, "WelcomeMessageCloseButton");
  if (topName == "GameTypeWindow") {
    if (!next) return ButtonIn(top, "GameTypeWindowCloseButton");
    if (next->typeName == kGameTypeNames[0]) return ButtonIn(top, "GameTypeWindowJigsawButton");
    if (next->typeName == kGameTypeNames[1]) return ButtonIn(top, "GameTypeWindowRotateButton");
    return ButtonIn(top, "GameTypeWindowOthersButton");
  }
  if (auto* difficulty = dynamic_cast<CGameDifficultyMenu*>(top)) {
    static const char* const kButtons[] = {"GameDifficultyEasyButton", "GameDifficultyMediumButton",
                                           "GameDifficultyHardButton", "GameDifficultyExtremeButton"};
    const int32_t type = difficulty->gameType;
    if (next && type >= 0 && type < 2 && next->typeName == kGameTypeNames[type]) {
      for (int i = 0; i < 4; ++i)
        if (next->difficultyName == kDifficultyNames[i]) return ButtonIn(top, kButtons[i]);
    }
    return ButtonIn(top, "GameDifficultyWindowCloseButton");
  }
  if (auto* levelMenu = dynamic_cast<CGameLevelMenu*>(top)) {
    if (next) {
      for (size_t i = 0; i < levelMenu->levelActions.size(); ++i)
        if (levelMenu->levelActions[i]->destination == next->scene)
          return ButtonIn(top, EngineString::Format("GameLevelButton%zu", i + 1).c_str());
    }
    return ButtonIn(top, "GameLevelWindowCloseButton");
  }
  if (auto* info = dynamic_cast<CGameLevelInfoMenu*>(top)) {
    if (next && info->destination == next->scene) return ButtonIn(top, "GameLevelInfoWindowContinueButton");
    return ButtonIn(top, "GameLevelInfoWindowCloseButton");
  }
  return nullptr;
}

bool vpCTestPlayLevels::ActOnScene() {
  vpCEntityManager* logic = LevelLogic();
  if (!logic) return false;
  candidateList.clear();
  // A find still on its way to the list, or a cleared layer not yet taken up, is waited for as
  // a player would: a way out taken now would leave the act unfinished behind.
  if (logic->layerCleared || !logic->IsCollectQueueDone() || (logic->gui && logic->gui->IsShoppingListBusy()))
    return false;
  if (!TutorialRuns(logic->tutorialManager.get())) {
    if (UseHeldItem()) return true;
    // Things to carry come before the list: the list's last find ends the act, and what is
    // left behind (the study's small key) would be missing from the story later.
    for (vpCEntityLayer* layer : logic->GetLayers()) {
      if (!layer) continue;
      m_scanLayer = layer;
      if (layer->FindEntity([this](vpCHOGEntity* entity) { return TakeToCarry(entity); })) return true;
    }
    if (CombineCarried() || VisitMapOnce() || OpenLockWithCarried()) return true;
    // The list's entries come next, in every layer (a close-up is opened for them): a way out
    // taken while the list still has work in a close-up would leave the level unfinished.
    for (vpCEntityLayer* layer : logic->GetLayers()) {
      if (!layer) continue;
      m_scanLayer = layer;
      m_listOnly = true;
      vpCHOGEntity* clicked =
          layer->FindEntity([this](vpCHOGEntity* entity) { return ClickCollectable(entity); });
      m_listOnly = false;
      if (clicked) return true;
    }
    if (IsMapScene(logic) && TravelOnMap()) return true;
  }
  for (vpCEntityLayer* layer : logic->GetLayers()) {
    if (!layer) continue;
    m_scanLayer = layer;
    if (vpCTutorialManager* tutorial = logic->tutorialManager.get(); TutorialRuns(tutorial)) {
      // A mask step is done by a click anywhere.
      if (tutorial->IsStepDone())
        tutorial->FilterClick(nullptr);
      else
        layer->FindEntity([this](vpCHOGEntity* entity) { return ClickTutorialStep(entity); });
      return false;
    }
    if (layer->FindEntity([this](vpCHOGEntity* entity) { return ClickCollectable(entity); })) return true;
    if (layer->FindEntity([this](vpCHOGEntity* entity) { return VisitNewDestination(entity); })) return true;
    if (NavigateLeastVisited(layer)) return true;
  }
  return false;
}

vpCHOGEntity* vpCTestPlayLevels::ClickTutorialStep(vpCHOGEntity* entity) {
  vpCEntityManager* logic = LevelLogic();
  vpCTutorialManager* tutorial = logic ? logic->tutorialManager.get() : nullptr;
  if (!tutorial || !tutorial->IsCurrentStep(entity)) return nullptr;
  // The level logic's own click, as a player's: the tutorial's filter, the collect or the
  // piece's click, and the step's end.
  logic->ClickSceneEntity(entity);
  return entity;
}

vpCHOGEntity* vpCTestPlayLevels::ClickCollectable(vpCHOGEntity* entity) {
  vpCEntityManager* logic = LevelLogic();
  if (!logic || !entity) return nullptr;
  const vpCCollectableComponent* part = GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  // The first pass takes the list's own entries only (not a lock or a thing waiting for a tool).
  vpCCollectionListComponent* listPart = nullptr;
  if (m_listOnly && !(GetComponent(entity, listPart) && listPart)) return nullptr;
  // Things found already are not clicked again.
  const bool collectable = part && !part->IsCollected() && IsEntityUsableInAct(entity, logic->act) &&
                           (!logic->gui || logic->gui->IsInShoppingList(entity));
  vpCHotComponent* hotPart = nullptr;
  const bool hot = !collectable && !m_listOnly && GetComponent(entity, hotPart) && hotPart &&
                   (!part || !part->IsCollected()) && ActTriggerAllows(entity, logic->act);
  if (!collectable && !hot) return nullptr;
  if (!ReachLayer(m_scanLayer)) return nullptr;
  if (m_scanLayer == logic->GetCurrentLayer()) CollectEntity(entity);
  return entity;
}

bool vpCTestPlayLevels::ReachLayer(vpCEntityLayer* layer) {
  vpCEntityManager* logic = LevelLogic();
  vpCEntityLayer* current = logic ? logic->GetCurrentLayer() : nullptr;
  if (!layer || !current || layer == current) return layer != nullptr;
  // A close-up is opened by its way in from the layer shown; from a close-up the way back is
  // taken first. A layer no way in leads to from here is passed over.
  auto wayTo = [current](uint32_t key) {
    return current->FindEntity([key](vpCHOGEntity* entity) -> vpCHOGEntity* {
      vpCSubSceneComponent* subScene = nullptr;
      if (!GetComponent(entity, subScene) || !subScene || subScene->GetKey() < 0) return nullptr;
      return static_cast<uint32_t>(subScene->GetKey()) == key ? entity : nullptr;
    });
  };
  vpCHOGEntity* way = wayTo(layer->key);
  if (!way && logic->currentKey != 0) way = wayTo(0);
  if (!way) return false;
  logic->ClickSceneEntity(way);
  return true;
}

void vpCTestPlayLevels::CollectEntity(vpCHOGEntity* entity) {
  vpCEntityManager* logic = LevelLogic();
  if (!logic) return;
  // The level logic's own click: the collect, its flight, the inventory and the layer's progress.
  logic->ClickSceneEntity(entity);
  logic->UpdateLayerCleared();
}

vpCHOGEntity* vpCTestPlayLevels::TakeToCarry(vpCHOGEntity* entity) {
  vpCEntityManager* logic = LevelLogic();
  if (!logic || !entity) return nullptr;
  const bool carried = entity->GetComponent(vpCInventoryComponent::StaticTypeID()) ||
                       entity->GetComponent(vpCInstantToolComponent::StaticTypeID());
  const vpCCollectableComponent* part = GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  vpCAttributeComponent* attributes = nullptr;
  const bool hidden = GetComponent(entity, attributes) && attributes && attributes->GetBool("hidden");
  if (!carried || !part || part->IsCollected() || hidden || !IsEntityUsableInAct(entity, logic->act))
    return nullptr;
  if (m_scanLayer != logic->GetCurrentLayer()) return ReachLayer(m_scanLayer) ? entity : nullptr;
  // Taken only where a player can click it (not under a closed lock, say).
  vpPoint point;
  if (!SceneHitPoint(logic, entity, point)) return nullptr;
  logic->UpdateHover(point);
  logic->HandleClick(point);
  return entity;
}

bool vpCTestPlayLevels::UseHeldItem() {
  vpCEntityManager* logic = LevelLogic();
  vpCHOGEntity* held = logic ? logic->inventoryManager->heldEntity : nullptr;
  if (!held || !(held->GetComponent(vpCInventoryComponent::StaticTypeID()) ||
                 held->GetComponent(vpCInstantToolComponent::StaticTypeID())))
    return false;
  vpCEntityLayer* layer = logic->GetCurrentLayer();
  vpCHOGEntity* target = nullptr;
  vpPoint point;
  if (layer) {
    target = layer->FindLastEntity([logic, held, &point](vpCHOGEntity* entity) -> vpCHOGEntity* {
      vpCLockComponent* lock = nullptr;
      if (!GetComponent(entity, lock) || !lock || IsLockOpen(entity) || !lock->AcceptsItem(held))
        return nullptr;
      return SceneHitPoint(logic, entity, point) ? entity : nullptr;
    });
  }
  if (!target) {
    logic->inventoryManager->ReleaseHeld(false);
    return true;
  }
  logic->UpdateHover(point);
  logic->HandleClick(point);
  ++m_inventoryUses;
  return true;
}

bool vpCTestPlayLevels::OpenLockWithCarried() {
  vpCEntityManager* logic = LevelLogic();
  if (!logic) return false;
  const std::vector<vpCHOGEntity*> carried = CarriedItems(logic);
  for (vpCEntityLayer* layer : logic->GetLayers()) {
    if (!layer) continue;
    vpCHOGEntity* key = nullptr;
    vpCHOGEntity* lockEntity = layer->FindEntity([&](vpCHOGEntity* entity) -> vpCHOGEntity* {
      vpCLockComponent* lock = nullptr;
      if (!GetComponent(entity, lock) || !lock || IsLockOpen(entity) ||
          !IsEntityUsableInAct(entity, logic->act))
        return nullptr;
      for (vpCHOGEntity* item : carried)
        if (lock->AcceptsItem(item)) key = item;
      return key ? entity : nullptr;
    });
    if (!lockEntity) continue;
    if (layer != logic->GetCurrentLayer()) {
      if (ReachLayer(layer)) return true;
      continue;
    }
    vpPoint from, to;
    if (!BarHitPoint(logic, key, from) || !SceneHitPoint(logic, lockEntity, to)) continue;
    // Taken from the bar, carried over the lock and let go there.
    CarryFromTo(logic, from, to);
    ++m_inventoryUses;
    return true;
  }
  return false;
}

bool vpCTestPlayLevels::CombineCarried() {
  vpCEntityManager* logic = LevelLogic();
  if (!logic) return false;
  const std::vector<vpCHOGEntity*> carried = CarriedItems(logic);
  for (vpCHOGEntity* a : carried) {
    for (vpCHOGEntity* b : carried) {
      vpPoint from, to;
      if (a == b || !Combines(a, b) || !BarHitPoint(logic, a, from) || !BarHitPoint(logic, b, to)) continue;
      CarryFromTo(logic, from, to);
      ++m_inventoryUses;
      return true;
    }
  }
  return false;
}

bool vpCTestPlayLevels::VisitMapOnce() {
  vpCEntityManager* logic = LevelLogic();
  if (m_mapVisited || m_inventoryUses == 0 || !logic || logic->IsLevelComplete()) return false;
  vpCWindowManager* windows = vpNGlobals::windowManager;
  auto* button = dynamic_cast<vpCButton*>(windows ? windows->FindWindowByName("HOGGUIMapButton") : nullptr);
  if (!button || !button->action || !IsShown(button)) return false;
  m_mapVisited = true;
  (*button->action)();
  return true;
}

bool vpCTestPlayLevels::TravelOnMap() {
  vpCEntityManager* logic = LevelLogic();
  const vpCUserSettings* player = CurrentPlayerSettings();
  if (!logic || !player || MapOffersAScene()) return false;
  EngineString back = player->previousLocation;
  NormaliseSceneName(back);
  vpCEntityLayer* layer = logic->GetCurrentLayer();
  vpCHOGEntity* pin = layer ? layer->FindEntity([logic, &back](vpCHOGEntity* entity) -> vpCHOGEntity* {
    vpCNavigationComponent* navigation = nullptr;
    vpCSpriteComponent* picture = nullptr;
    if (!GetComponent(entity, navigation) || !navigation || !GetComponent(entity, picture) || !picture ||
        !picture->IsVisible() || FullName(entity).Find("NAVP-") != 0)
      return nullptr;
    EngineString destination = navigation->GetDestination(logic->act);
    NormaliseSceneName(destination);
    return destination == back ? entity : nullptr;
  })
                            : nullptr;
  if (!pin) return false;
  const EngineString name = FullName(pin);
  auto known = std::find_if(visitList.begin(), visitList.end(),
                            [&name](const VisitEntry& entry) { return entry.first == name; });
  if (known == visitList.end())
    visitList.emplace_back(name, 1);
  else
    ++known->second;
  // The pin opens its popup; its Go is a known button.
  Navigate(pin);
  return true;
}

vpCHOGEntity* vpCTestPlayLevels::VisitNewDestination(vpCHOGEntity* entity) {
  vpCEntityManager* logic = LevelLogic();
  vpCNavigationComponent* navigation = nullptr;
  if (!logic || !GetComponent(entity, navigation) || !navigation) return nullptr;
  vpCSpriteComponent* picture = nullptr;
  if (!GetComponent(entity, picture) || !picture || !picture->IsVisible()) return nullptr;
  if (!ActTriggerAllows(entity, logic->act)) return nullptr;
  const EngineString name = FullName(entity);
  auto known = std::find_if(visitList.begin(), visitList.end(),
                            [&name](const VisitEntry& entry) { return entry.first == name; });
  if (known == visitList.end()) {
    visitList.emplace_back(name, 1);
    Navigate(entity);
    return entity;
  }
  candidateList.push_back(*known);
  return nullptr;
}

bool vpCTestPlayLevels::NavigateLeastVisited(vpCEntityLayer* layer) {
  if (candidateList.empty() || !layer) return false;
  std::stable_sort(candidateList.begin(), candidateList.end(),
                   [](const VisitEntry& a, const VisitEntry& b) { return a.second < b.second; });
  const EngineString wanted = candidateList.front().first;
  vpCHOGEntity* entity =
      layer->FindEntity([&wanted](vpCHOGEntity* e) { return FullName(e) == wanted ? e : nullptr; });
  if (!entity) return false;
  Navigate(entity);
  for (VisitEntry& entry : visitList) {
    if (entry.first == wanted) {
      ++entry.second;
      break;
    }
  }
  return true;
}

void vpCTestPlayLevels::Navigate(vpCHOGEntity* entity) {
  vpCEntityManager* logic = LevelLogic();
  vpCNavigationComponent* navigation = nullptr;
  if (!logic || !GetComponent(entity, navigation) || !navigation) return;
  // The level logic's click opens the scene popup or travels (and starts the next act where
  // the way out says so).
  logic->ClickSceneEntity(entity);
}

void vpCTestPlayLevels::Finish() {
  if (!FindMenuWindow("MainMenuWindow")) return;
  // Every level of the level menus must have been completed; each one left is a failure.
  for (const PlannedLevel& level : levels)
    if (!level.scene.IsEmpty() && !IsLevelCompleted(level.scene))
      WriteTestLog(EngineString::Format("FAILED: level %s was not finished\r\n", level.scene.c_str()));
  const uint64_t seconds = (GetTestPlayTime() - startTime) / 1000u;
  WriteTestLog(EngineString::Format("\r\nFinished %s after %d seconds\r\n", "vpCTestPlayLevels",
                                    static_cast<int>(seconds)));
  state = quitWhenDone ? kQuitting : kFinished;
  wait = 3000;
}
