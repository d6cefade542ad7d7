#include "game/CGameSpecificEntityManager.h"

#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCTutorialComponent.h"
#include "game/vpNGameScenes.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "minigames/vpCMiniGameLogic.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"

namespace {

// How far the replay's shuffle starts from where the generator stands (see OnSceneExit).
constexpr uint32_t kReplayShuffleGap = 1u << 16;

vpCUserSettings* CurrentPlayer() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

// A picked mask is put back: "picked" clears and "hidden" flips; every entity gets its
// scene name back as its name.
void ResetPickedMask(vpCHOGEntity* entity) {
  vpCAttributeComponent* attributes = nullptr;
  if (GetComponent(entity, attributes) && attributes && attributes->GetBool("picked")) {
    attributes->SetBool("picked", false);
    attributes->SetBool("hidden", !attributes->GetBool("hidden"));
  }
  vpCNameComponent* name = nullptr;
  if (GetComponent(entity, name) && name) {
    name->SetFullName(name->GetSceneName());
    name->UpdateShortName();
  }
}

}  // namespace

CGameSpecificEntityManager::~CGameSpecificEntityManager() = default;

void CGameSpecificEntityManager::GetSceneKind(int& kind, int& difficulty) const {
  vpNGameScenes::SceneKind(vpNGameScenes::BareSceneName(sceneName), kind, difficulty);
}

int CGameSpecificEntityManager::LevelBonus() const {
  return static_cast<int>(vpNGameScenes::SceneBonus(sceneName));
}

void CGameSpecificEntityManager::OnLevelCompleteStarted() {
  vpCUserSettings* player = CurrentPlayer();
  const uint32_t score = (player ? player->GetScore() : 0u) + static_cast<uint32_t>(LevelBonus());
  // The well-done screen tells the player what the level gave, and says when only an act is
  // done and the room goes on with the next, so its end is not read as the room's.
  const bool goesOnHere = NextActStaysInRoom(act);
  if (sceneSettings) {
    SetSetting(sceneSettings, "levelBonus", EngineString::Format("%d", LevelBonus()));
    SetSetting(sceneSettings, "levelActDone", goesOnHere ? EngineString::Format("%u", act) : EngineString());
  }
  if (vpCDataMap* data = player ? player->GetDataMap() : nullptr)
    data->SetString("score", EngineString::Format("%d", static_cast<int>(score)));
  ShowScore(score);
  if (!goesOnHere && !LaterActNamed(act)) ShowGoalDone();
}

bool CGameSpecificEntityManager::LaterActNamed(uint32_t ending) const {
  for (const auto& [key, value] : nextLevels)
    if (key.StartsWith("ACT") && key.SubString(3).ToULong() > ending) return true;
  return false;
}

bool CGameSpecificEntityManager::NextActStaysInRoom(uint32_t ending) const {
  // With no next level for the act the room plays on in the next one, when one is named.
  const auto next = nextLevels.find(EngineString::Format("ACT%uNextLev", ending));
  if (next == nextLevels.end()) return LaterActNamed(ending);
  return next->second.Find("-ACT") >= 0 &&
         RequestedScene(next->second) == vpNGameScenes::BareSceneName(sceneName);
}

void CGameSpecificEntityManager::ShowGoalDone() {
  // A room whose display states its goal says it is reached (the scene's "goalDone" names
  // the text), rather than leave the task on screen over the room's end.
  const EngineString label = sceneSettings ? GetSetting(sceneSettings, "goalDone") : EngineString();
  if (label.IsEmpty() || !vpNGlobals::windowManager) return;
  if (vpCWindow* goal = vpNGlobals::windowManager->FindWindowByName("HOGGUIGoalText"))
    SetMenuText(goal, MenuText(label.c_str()));
}

void CGameSpecificEntityManager::ShowScore(uint32_t score) {
  vpCWindow* window =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("score") : nullptr;
  if (!window) return;
  SetMenuText(window, EngineString::Format("%d", static_cast<int>(score)));
}

void CGameSpecificEntityManager::OnActFinished() {
  // The act just ended was the room's last when it leads out of the room and the room names
  // no next level for a later act (a story that comes back for a later act names one), or
  // when it stays and holds nothing for the act that follows.
  const uint32_t ended = act > 0 ? act - 1 : 0u;
  const auto next = nextLevels.find(EngineString::Format("ACT%uNextLev", ended));
  if (nextSceneRequested && next != nextLevels.end()) {
    lastActEnded = lastActEnded || (!LaterActNamed(ended) &&
                                    RequestedScene(next->second) != vpNGameScenes::BareSceneName(sceneName));
  } else {
    lastActEnded = lastActEnded || IsLevelComplete();
  }
  if (!levelCompleteSequence) return;
  levelCompleteSequence->state = vpCLevelCompleteSequence::kDone;
  levelCompleteSequence->skipped = false;
  levelCompleteSequence->blocksInput = false;
}

EngineString CGameSpecificEntityManager::ResumedActKey(const EngineString& scenePath) {
  return EngineString("sceneAct") + scenePath;
}

EngineString CGameSpecificEntityManager::RequestedScene(const EngineString& request) {
  EngineString scene = request.StartsWith("map->") ? request.SubString(5) : request;
  const int actAt = scene.Find("-ACT");
  if (actAt >= 0) scene = scene.Left(actAt);
  return vpNGameScenes::BareSceneName(scene);
}

void CGameSpecificEntityManager::OnUpdate(int) {}

void CGameSpecificEntityManager::SaveExtra(EngineString& text) {
  text += EngineString::Format("%u,%u,", levelCompleted ? 1u : 0u, completeOnExit ? 1u : 0u);
}

void CGameSpecificEntityManager::LoadExtra(EngineString& text) {
  levelCompleted = StrPopToken(text, ",").ToULong() == 1;
  completeOnExit = StrPopToken(text, ",").ToULong() == 1;
}

uint32_t CGameSpecificEntityManager::GetSavedAct() const { return 1; }

void CGameSpecificEntityManager::OnScenePrepared() {
  vpCUserSettings* player = CurrentPlayer();
  ShowScore(player ? player->GetScore() : 0u);
  if (sceneSettings) SetSetting(sceneSettings, "congratsLayoutFile", "gui/layouts/game/wellDone.txt");
}

void CGameSpecificEntityManager::OnSceneExit() {
  // A room is done when its last act has ended, never merely because nothing is left to find
  // when it is left: a room left after its last find but before its act ends (the find still
  // flying, the sequence not yet run) is begun, and ends its act when it is entered again.
  const bool complete = layers.empty() || lastActEnded;
  completeOnExit = complete;
  // The saved text always says act 1, so the act a room is left in is kept beside it: the
  // room asked for by its bare name (an arrow, a pin, the level menu) resumes that act.
  if (vpCDataMap* data = CurrentPlayer() ? CurrentPlayer()->GetDataMap() : nullptr) {
    const EngineString key = ResumedActKey(sceneName);
    if (!complete && act > 1)
      data->SetString(key, EngineString::Format("%u", act));
    else if (!data->GetString(key).IsEmpty())
      data->SetString(key, EngineString());
  }
  if (complete) {
    levelCompleted = true;
    layerCleared = false;
    if (levelCompleteSequence) {
      levelCompleteSequence->state = vpCLevelCompleteSequence::kIdle;
      levelCompleteSequence->skipped = false;
      levelCompleteSequence->blocksInput = false;
    }
    // A restored visit draws again from the word saved before its puzzle was shuffled, and a
    // shuffle that retries its draws falls back into step with one begun a few draws
    // earlier: the replay would often be the puzzle just solved. Its shuffle starts 2^16
    // draws on (a draw of a few values reads low bits that repeat only every 2^17 draws or
    // more), and the scene keeps the state after it, so the next visit draws past it.
    SkipRandomDraws(kReplayShuffleGap);
    if (miniGameLogic) miniGameLogic->ResetAll(true);
    ResetCollectables();
    // The replay is the first act again (the saved text says act 1), so its list is drawn for
    // it: the list left from the last act's end holds only that act's things, or none, and a
    // room of several acts would come back with nothing to find.
    act = 1;
    BuildCollectionList();
    randomWord = vpNGlobals::randomState;
  }
  vpCEntityManager::OnSceneExit();
}

void CGameSpecificEntityManager::ResetCollectables() {
  // Every layer starts afresh: the finds of a close-up too.
  for (const auto& layer : layers) {
    layer->ForEachEntity([](vpCHOGEntity* entity) {
      if (entity->GetComponent(vpCTutorialComponent::StaticTypeID())) return;
      for (vpIComponent* component : GetComponentsImplementingInterface<vpCCollectableComponent>(entity))
        static_cast<vpCCollectableComponent*>(component)->Uncollect();
    });
    layer->ForEachEntity(ResetPickedMask);
  }
}
