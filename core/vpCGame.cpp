/*
 * Runs the game's life cycle: Start sets up the test manager, input recorder and key handler,
 * Update advances one frame, and Shutdown frees the core and key handler. Many steps called on the
 * way have empty bodies here. A scene name passes from the core into sceneToEnter before
 * StartPendingScene is called in the same frame.
 */
#include "core/vpCGame.h"

#include <cstdio>

#include "autotest/vpCTestInputManagerPF.h"
#include "autotest/vpCTestManager.h"
#include "autotest/vpITestLogic.h"
#include "core/vpCHOGCore.h"
#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "core/vpProgram.h"
#include "core/vpSettings.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindow.h"

vpCGame::vpCGame() = default;

vpCGame::~vpCGame() = default;

void vpCGame::CreatePlatform() {
  vpNGlobals::threadManager = new vpCThreadManager;
}

// The core must exist before this call, because the recorder is built from its settings.
void vpCGame::Start() {
  OnStart();
  CreateTestManager();
  vpNGlobals::inputRecorder =
      std::make_shared<vpCTestInputManagerPF>(GetSetting(vpCHOGCore::GetInstance()->appSettings, "input"));
  Init();
}

void vpCGame::Init() {
  CreateKeyInputHandler();
  CreateFactories();
  level = nullptr;
  playTimeMs = 0;
}

bool vpCGame::Update(uint32_t elapsedMs) {
  if (vpNGlobals::testManager && vpNGlobals::testManager->testLogic) {
    vpNGlobals::testManager->testLogic->Update(static_cast<int>(elapsedMs));
    if (vpNGlobals::testManager->testLogic->IsFinished()) StopTestLogic(vpNGlobals::testManager->testLogic);
  }
  playTimeMs += elapsedMs;
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  if (vpNGlobals::threadManager) vpNGlobals::threadManager->ReapFinished();
  ReturnToMainMenu();
  TakePendingScene();
  CheckGameComplete();
  // A scene that starts ends the frame before quit is read, so the request waits for a later
  // frame. Without a core the game keeps running.
  if (StartPendingScene()) return true;
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  return !(core && core->quit);
}

void vpCGame::Draw() {}

void vpCGame::ShowSplash() {}

void vpCGame::CreateLevel() {}

// A name already held is kept; the core is asked again only once sceneToEnter is empty.
void vpCGame::TakePendingScene() {
  if (!sceneToEnter.IsEmpty()) return;
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) sceneToEnter = core->TakePendingScene();
}

void vpCGame::CreateFactories() {}

bool vpCGame::StartPendingScene() { return false; }

void vpCGame::ShowMainMenu() {}

void vpCGame::ShowQuitMenu() {}

void vpCGame::ReturnToMainMenu() {}

void vpCGame::CheckGameComplete() {}

void vpCGame::LoadButtonGraphics() { OnButtonGraphicsLoaded(); }

void vpCGame::LoadScreenFade() {}

void vpCGame::StartAutoTestPlayer() {}

void vpCGame::DestroyLevel() {
  delete level;
  level = nullptr;
}

// Update must not run after this, as it uses the key handler every frame.
void vpCGame::Shutdown() {
  delete vpNGlobals::core;
  vpNGlobals::core = nullptr;
  delete vpNGlobals::keyInputHandler;
  vpNGlobals::keyInputHandler = nullptr;
}
