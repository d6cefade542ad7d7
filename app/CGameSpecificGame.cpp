#include "app/CGameSpecificGame.h"

#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "game/CGameSpecificEntityManager.h"
#include "game/CGameSpecificGameLevel.h"
#include "game/CGameSpecificHOGMenuFactory.h"
#include "game/CGameSpecificUserSettings.h"
#include "game/CGameSpecificWindowElementFactory.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCResourceFileName.h"

CGameSpecificGame::CGameSpecificGame() = default;

CGameSpecificGame::~CGameSpecificGame() { sceneToEnter.Clear(); }

void CGameSpecificGame::OnStart() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  const int index = profiles->GetGlobalValue("lastProfile").ToInt();
  profiles->ReplaceUserSettings(new CGameSpecificUserSettings(profiles->GetProfileFileName(index)));
}

void CGameSpecificGame::CreateLevel() {
  level = new CGameSpecificGameLevel(
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr);
}

void CGameSpecificGame::TakePendingScene() {
  if (IsScreenFadeRunning() || !sceneToEnter.IsEmpty()) return;
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  if (!core) return;
  sceneToEnter = ResumeAct(core->TakePendingScene());
  const char* layout = nullptr;
  if (sceneToEnter == "gameTypeMenu") layout = "gui/gameTypeMenu/gameTypeMenu.txt";
  if (sceneToEnter == "welcomeMessageMenu") layout = "gui/welcomeMessageMenu/welcomeMessageMenu.txt";
  if (!layout) return;  // a real scene, started by StartPendingScene
  DestroyLevel();
  sceneToEnter.Clear();
  if (vpCWindowManager* windows = vpNGlobals::windowManager)
    windows->LoadLayout(vpCResourceFileName(layout).GetPath(), true, vpNGlobals::rootWindow);
  // Back towards clear; a fade that is clear already stays still.
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeIn();
}

EngineString CGameSpecificGame::ResumeAct(const EngineString& scene) {
  if (scene.IsEmpty() || scene.Find("-ACT") >= 0 || scene.StartsWith("map->")) return scene;
  const vpCUserSettings* player = CurrentPlayerSettings();
  if (!player) return scene;
  const uint32_t act =
      player->GetValue(CGameSpecificEntityManager::ResumedActKey(vpCHOGGameLevel::ResolveScenePath(scene)))
          .ToULong();
  return act > 1 ? EngineString::Format("%s-ACT%u", scene.c_str(), act) : scene;
}

void CGameSpecificGame::CreateFactories() {
  // The game's own menu and element factories; no score manager.
  InstallFactories(new CGameSpecificHOGMenuFactory, new CGameSpecificWindowElementFactory);
}

bool CGameSpecificGame::StartPendingScene() {
  const bool waiting = !sceneToEnter.IsEmpty();
  if (vpCGame::StartPendingScene()) return true;
  // The request was taken but no scene window came of it: the screen stays covered.
  if (waiting && sceneToEnter.IsEmpty() && !level) {
    if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene("gameTypeMenu");
  }
  return false;
}
