#include "app/vpProgram.h"

#include "app/CGameSpecificGame.h"
#include "app/vpCGame.h"
#include "app/vpUpdateTimerPF.h"
#include "autotest/vpCTestManager.h"
#include "core/vpCThreadManager.h"
#include "core/vpDeleteAndClear.h"
#include "core/vpITestInputManager.h"
#include "core/vpNGlobals.h"
#include "engine/EngineEvent.h"
#include "engine/EngineHarness.h"
#include "engine/TPlatform.h"
#include "engine/TRenderer.h"
#include "engine/TSettings.h"
#include "engine/TStringTable.h"
#include "engine/TWindowManager.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCRawInputManagerPF.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIAdvertManager.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpICursor.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIPlatform.h"
#include "platform/vpIPublisher.h"
#include "play/vpCCursorManager.h"

void SetEngineIdentity() {
  TSettings::Get()->Set("gamename", "Pelmora");
  TSettings::Get()->Set("publisher", "Quillmere");
}

bool pfInit() {
  TSettings::Get()->Set("windowtitle",
                        TPlatform::GetStringTable()->GetText("windowtitle", "", "", "", "", ""));
  vpCGame::CreatePlatform();
  vpNGlobals::updateTask = new vpUpdateTimerPF;
  TPlatform::AddTask(vpNGlobals::updateTask);
  CreateGame();
  vpCGame::FromGlobals()->Start();
  return true;
}

bool OnEvent(const EngineEvent& event) {
  if (vpNGlobals::inputRecorder) vpNGlobals::inputRecorder->RecordEvent(event);
  DispatchEngineEvent(event);
  return true;
}

void OnUpdate(float) {
  // The game keeps its own time; the engine's elapsed seconds are not used.
  if (!vpNGlobals::inputRecorder || !vpNGlobals::inputRecorder->IsEventDue()) return;
  EngineEvent event;  // type -1, every other field 0
  vpNGlobals::inputRecorder->PopEvent(event);
  DispatchEngineEvent(event);
  event.payload.reset();
}

void OnDraw() {
  TWindowManager::Get()->RunFrame();
  const uint32_t elapsed = vpNGlobals::updateTask ? vpNGlobals::updateTask->GetLastElapsedMs() : 0;
  if (elapsed != 0) TWindowManager::Get()->Advance(static_cast<float>(elapsed) / 1000.0f);
  // The game's update has run (it is a frame task). Headless, the picture may be left out:
  // the game still walks its drawing, so a frame left out plays as a drawn one does.
  TRenderer* renderer = TRenderer::Get();
  vpCGame* game = vpCGame::FromGlobals();
  if (!EngineHarness::IsFrameDrawn()) {
    if (!renderer || !game) return;
    renderer->SetDiscarding(true);
    game->Draw();
    renderer->SetDiscarding(false);
    return;
  }
  if (renderer) {
    renderer->BeginDraw();
    renderer->Begin2d();
  }
  if (game) game->Draw();
  if (renderer) {
    renderer->End2d();
    renderer->FinishFrame(1);
  }
}

void OnShutdown() { ShutdownServices(); }

void ToggleFullScreen(bool full) {
  vpIDisplayController* display = vpNGlobals::displayController;
  if (!display) return;
  const bool before = display->IsFullScreen();
  display->SetFullScreen(full);
  if (full == before) return;  // nothing switched, nothing to store
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  if (!player) return;
  player->fullScr = display->IsFullScreen();
  if (vpCDataMap* data = player->GetDataMap()) data->SetInt("fullScr", player->fullScr ? 1 : 0);
}

bool StartsFullScreen() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  if (!profiles || !profiles->GetGlobalValues() || !profiles->GetUserSettings()) return true;
  vpCDataMap* globals = profiles->GetGlobalValues();
  const bool player = !globals->GetString("lastProfile").IsEmpty() && globals->GetInt("lastProfile") != -1;
  if (!player || !profiles->GetUserSettings()->GetDataMap()) return true;
  return profiles->GetUserSettings()->fullScr;
}

void SetActive(bool active) {
  if (!active && vpNGlobals::windowManager) vpNGlobals::windowManager->hotElement = nullptr;
  if (vpNGlobals::rootWindow && vpNGlobals::rootWindow->GetSprite())
    vpNGlobals::rootWindow->GetSprite()->SetActiveRecursive(active);
}

void DispatchEngineEvent(const EngineEvent& event) {
  switch (event.type) {
    case kEventClose:
      if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->quit = true;
      SwitchCustomCursorOff();
      break;
    case kEventFullScreen:
      ToggleFullScreen(event.value != 0);
      break;
    case kEventActivate:
      SetActive(event.value == 1);
      break;
    default:
      if (vpNGlobals::rawInputManager) vpNGlobals::rawInputManager->HandleEvent(event);
      break;
  }
}

void CreateGame() {
  if (!vpNGlobals::game) vpNGlobals::game = new CGameSpecificGame;
}

void ShutdownServices() {
  if (vpNGlobals::game) {
    if (vpCGame* game = vpCGame::FromGlobals()) game->Shutdown();
    DeleteAndClear(vpNGlobals::game);
  }
  DestroyTestManager();
  vpNGlobals::inputRecorder.reset();
  DeleteAndClear(vpNGlobals::advertManager);
  DeleteAndClear(vpNGlobals::threadManager);
  // Nothing can try the last save again: when it fails the run fails too.
  if (vpNGlobals::profileManager && !vpNGlobals::profileManager->SaveAtShutdown())
    TPlatform::SetExitCode(kExitSaveFailed);
  DeleteAndClear(vpNGlobals::profileManager);
  DeleteAndClear(vpNGlobals::rawInputManager);
  DeleteAndClear(vpNGlobals::gameInputManager);
  DeleteAndClear(vpNGlobals::audioManager);
  if (vpNGlobals::publisher) vpNGlobals::publisher->Shutdown();
  DeleteAndClear(vpNGlobals::publisher);
  DeleteAndClear(vpNGlobals::displayController);
  // Deleted through its destructor like every other service.
  DeleteAndClear(vpNGlobals::platform);
  // The engine's task list owns and deletes the update task.
  vpNGlobals::updateTask = nullptr;
}
