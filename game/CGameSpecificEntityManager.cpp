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
  // The well-done screen tells the player what the level gave.
  if (sceneSettings) SetSetting(sceneSettings, "levelBonus", EngineString::Format("%d", LevelBonus()));
  if (vpCDataMap* data = player ? player->GetDataMap() : nullptr)
    data->SetString("score", EngineString::Format("%d", static_cast<int>(score)));
  ShowScore(score);
}

void CGameSpecificEntityManager::ShowScore(uint32_t score) {
  vpCWindow* window =
      vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName("score") : nullptr;
  if (!window) return;
  SetMenuText(window, EngineString::Format("%d", static_cast<int>(score)));
}

void CGameSpecificEntityManager::OnActFinished() {
  if (!levelCompleteSequence) return;
  levelCompleteSequence->state = vpCLevelCompleteSequence::kDone;
  levelCompleteSequence->skipped = false;
  levelCompleteSequence->blocksInput = false;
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
  bool workLeft = false;
  if (!layers.empty()) HasWorkLeft(workLeft);
  // The last act's end leads back to the choice of puzzles: the level is done, whatever the
  // room still holds for acts it never plays.
  const auto last = nextLevels.find(EngineString::Format("ACT%uNextLev", act > 0 ? act - 1 : 0u));
  const bool endsInMenus = nextSceneRequested && last != nextLevels.end() && last->second == "gameTypeMenu";
  const bool complete = layers.empty() || !workLeft || endsInMenus;
  completeOnExit = complete;
  if (complete) {
    levelCompleted = true;
    layerCleared = false;
    if (levelCompleteSequence) {
      levelCompleteSequence->state = 0;
      levelCompleteSequence->skipped = false;
      levelCompleteSequence->blocksInput = false;
    }
    // A restored visit replays the draws of the visit before it, so the fresh shuffle could
    // repeat the one just solved; one draw more sets it apart.
    RandomWord();
    if (miniGameLogic) miniGameLogic->ResetAll(true);
    ResetCollectables();
  }
  vpCEntityManager::OnSceneExit();
}

void CGameSpecificEntityManager::ResetCollectables() {
  vpCEntityLayer* layer = GetCurrentLayer();
  if (!layer) return;
  layer->ForEachEntity([](vpCHOGEntity* entity) {
    if (entity->GetComponent(vpCTutorialComponent::StaticTypeID())) return;
    for (vpIComponent* component : GetComponentsImplementingInterface<vpCCollectableComponent>(entity))
      static_cast<vpCCollectableComponent*>(component)->Uncollect();
  });
  layer->ForEachEntity(ResetPickedMask);
}
