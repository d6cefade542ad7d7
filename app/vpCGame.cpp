#include "app/vpCGame.h"

#include "app/vpProgram.h"
#include "autotest/vpCTestInputManagerPF.h"
#include "autotest/vpCTestManager.h"
#include "core/vpCThreadManager.h"
#include "core/vpDeleteAndClear.h"
#include "core/vpIScreenFade.h"
#include "core/vpITestLogic.h"
#include "core/vpITestManager.h"
#include "core/vpNGlobals.h"
#include "effects/vpCParticleOperatorFactory.h"
#include "effects/vpCParticleSpritePool.h"
#include "engine/EngineLog.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCRawInputManagerPF.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCScreens.h"
#include "menus/vpNHighScores.h"
#include "menus/vpNMenuRegistration.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCAdvertManagerNULL.h"
#include "platform/vpCDisplayControllerPF.h"
#include "platform/vpCFontCache.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCMovieList.h"
#include "platform/vpCPlatformPF.h"
#include "platform/vpCPublisherNULL.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCStringTablePF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpICursor.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIGameInputManager.h"
#include "platform/vpNScreenInfo.h"
#include "platform/vpSettings.h"
#include "play/vpCCursorManager.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCHOGScoreManager.h"
#include "play/vpCScenePauseHold.h"

namespace {

vpCUserSettings* CurrentPlayer() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

vpCWindow* LoadUnderRoot(const char* layout, bool modal) {
  if (!vpNGlobals::windowManager) return nullptr;
  return vpNGlobals::windowManager->LoadLayout(vpCResourceFileName(layout).GetPath(), modal,
                                               vpNGlobals::rootWindow);
}

}  // namespace

namespace {

vpCCursorManager* GameCursorManager() {
  return vpNGlobals::game ? vpNGlobals::game->GetCursorManager() : nullptr;
}

}  // namespace

vpCGame* vpCGame::FromGlobals() { return dynamic_cast<vpCGame*>(vpNGlobals::game); }

vpCGame::vpCGame() {
  // The pointer notices of the screen info reach the cursor manager of the game in the
  // service globals, whichever that is when they come.
  vpNScreenInfo::CursorHooks hooks;
  hooks.pointerMoved = [](const vpPoint& screenPos) {
    if (vpCCursorManager* cursors = GameCursorManager()) cursors->FollowPointer(screenPos);
  };
  hooks.pointerLeft = [] {
    if (vpCCursorManager* cursors = GameCursorManager()) cursors->OnPointerLeft();
  };
  hooks.showDefaultCursor = [] {
    if (vpCCursorManager* cursors = GameCursorManager()) cursors->ShowDefaultCursor();
  };
  vpNScreenInfo::SetCursorHooks(hooks);
}

vpCGame::~vpCGame() {
  sceneToEnter.Clear();
  ReleaseScreens();
}

void vpCGame::CreatePlatform() {
  auto* platform = new vpCPlatformPF;
  // A browser that took the focus for an opened page pauses the game as a deactivation does.
  platform->pageOpenedHook = [] { SetActive(false); };
  vpNGlobals::platform = platform;
  CreateDisplayController();
  CreateHOGInputManager();
  CreateRawInputManager();
  vpNGlobals::publisher = new vpCPublisherNULL;
  vpNGlobals::publisher->Startup();
  vpNGlobals::audioManager = CreateAudioManager();
  CreateProfileManager();
  vpNGlobals::threadManager = new vpCThreadManager;
  vpNGlobals::displayController->ChooseInitialMode(StartsFullScreen());
}

void vpCGame::Start() {
  OnStart();
  CreateTestManager();
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  vpNGlobals::inputRecorder =
      std::make_shared<vpCTestInputManagerPF>(core ? GetSetting(core->appSettings, "input") : EngineString());
  vpNGlobals::advertManager = new vpCAdvertManagerNULL;
  Init();
  if (!vpNGlobals::platform->CanStart()) {
    if (core) core->quit = true;
    SwitchCustomCursorOff();
  }
}

void vpCGame::Init() {
  m_screens = std::make_unique<vpCScreens>();
  vpNGlobals::screens = m_screens.get();
  CreateKeyInputHandler();
  vpNGlobals::platform->SeedRandomFromDateTime();
  CreateFactories();
  delete vpNGlobals::textureManager;
  vpNGlobals::textureManager = new vpCTextureManager;
  delete vpNGlobals::particleSpritePool;
  vpNGlobals::particleSpritePool = new vpCParticleSpritePool;
  level = nullptr;
  if (!vpNGlobals::stringTable) {
    vpNGlobals::stringTable = new vpCStringTablePF(vpNGlobals::platform->GetStringTable());
    // The language chosen last time (0, the table's own, needs nothing).
    if (const int language = vpNGlobals::profileManager->GetGlobalValues()->GetInt("language"))
      vpNGlobals::stringTable->SetLanguage(language, 2);
  }
  CreateWindowManager();
  CreateMovieList();
  LoadButtonGraphics();
  LoadScreenFade();
  splashStarted = vpNGlobals::platform->ShowSplashAtStart();
  if (splashStarted) ShowSplash();
  playTimeMs = 0;
  cursorManager = new vpCCursorManager;
  const vpCUserSettings* player = CurrentPlayer();
  cursorManager->GetCursor()->SetCustomCursor(player && player->customCursor);
  vpCDelayedTextButton::scenePausedQuery = &vpCScenePauseHold::IsScenePaused;
  // Every layout load starts with a fresh misclick count and no crack.
  vpCWindowManager::layoutLoadHook = [this]() {
    if (cursorManager) cursorManager->ResetMisclickCrack();
  };
}

bool vpCGame::Update(uint32_t elapsedMs) {
  const int elapsed = static_cast<int>(elapsedMs);
  vpNGlobals::displayController->Update();
  vpNGlobals::rawInputManager->Update();
  vpNGlobals::gameInputManager->Update();
  if (vpITestManager* tests = vpNGlobals::testManager.get()) {
    if (vpITestLogic* test = tests->GetTestLogic()) {
      test->Update(elapsed);
      // The update may have ended or replaced the test.
      test = tests->GetTestLogic();
      if (test && test->IsFinished()) tests->StopTestLogic();
    }
  }
  if (std::shared_ptr<vpCTestManager> tests = GetTestManager(); tests && tests->restorePending)
    tests->RestorePlayerBefore();
  if (!splashStarted) {
    vpNGlobals::platform->PreSplashUpdate();
    if (vpNGlobals::platform->IsReadyForSplash()) {
      ShowSplash();
      splashStarted = true;
    }
  }
  playTimeMs += elapsedMs;
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  vpNGlobals::rootWindow->GetSprite()->UpdateRecursive(elapsed);
  vpNGlobals::windowManager->Update(elapsed);
  vpNGlobals::audioManager->Update(elapsed);
  vpNGlobals::threadManager->ReapFinished();
  ReturnToMainMenu();
  TakePendingScene();
  CheckGameComplete();
  if (StartPendingScene()) return true;
  const vpCHOGCore* core = vpCHOGCore::GetInstance();
  return !(core && core->quit);
}

void vpCGame::Draw() {
  if (auto top = vpNGlobals::displayController->GetTopSprite()) top->Draw();
  vpNGlobals::platform->AfterDraw();
}

void vpCGame::ShowSplash() {
  if (vpNGlobals::testManager && vpNGlobals::testManager->GetTestLogic() &&
      vpNGlobals::profileManager->GetProfileCount() == 0) {
    StartAutoTestPlayer();
  }
  LoadUnderRoot("gui/layouts/misc/splashSequence.txt", true);
}

void vpCGame::CreateLevel() { level = new vpCHOGGameLevel(CurrentPlayer()); }

void vpCGame::TakePendingScene() {
  if (!sceneToEnter.IsEmpty()) return;
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) sceneToEnter = core->TakePendingScene();
}

void vpCGame::CreateFactories() {
  InstallFactories(new vpCHOGMenuFactory, new vpCWindowElementFactory);
  // The framework's own scoring; the game's factory step leaves it out.
  delete vpNGlobals::scoreManager;
  vpNGlobals::scoreManager = new vpCHOGScoreManager;
  vpNGlobals::scoreManager->LoadSettings();
}

void vpCGame::InstallFactories(vpCHOGMenuFactory* menus, vpCWindowElementFactory* elements) {
  vpNGlobals::componentFactory = new vpCHOGComponentFactory;
  vpNGlobals::componentFactory->RegisterComponents();
  vpNGlobals::entityFactory = new vpCHOGEntityFactory;
  vpNGlobals::menuFactory = menus;
  RegisterHOGMenus();
  vpNGlobals::windowElementFactory = elements;
  vpNGlobals::windowElementFactory->RegisterElementTypes();
  CreateParticleOperatorFactory();
}

bool vpCGame::StartPendingScene() {
  if (sceneToEnter.IsEmpty() || IsScreenFadeRunning()) return false;
  if (vpNGlobals::windowManager->FindWindowByName("MainMenuWindow")) return false;
  const vpCHOGCore* core = vpCHOGCore::GetInstance();
  vpNGlobals::audioManager->StopSounds(core && core->sameMusic);
  if (level) {
    DestroyLevel();
  } else {
    // Coming from the menus: the last scene's textures go, and the pooled effects.
    vpNGlobals::textureManager->ClearSceneTextures();
    vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
    pool->ClearList(pool->freeList);
    pool->ClearList(pool->inUseList);
  }
  CreateLevel();
  if (!level) {
    EngineLog::Writef("scene \"%s\": no scene window to show it in", sceneToEnter.c_str());
    sceneToEnter.Clear();
    return false;
  }
  if (vpCUserSettings* player = CurrentPlayer()) player->SetCurrentLocation(sceneToEnter);
  if (level->parent) vpCWindow::RemoveChild(level->parent, level);
  vpCWindow::AttachChild(vpNGlobals::rootWindow, level);
  if (cursorManager) cursorManager->ResetMisclickCrack();
  if (auto* scene = dynamic_cast<vpCHOGGameLevel*>(level)) scene->LoadScene(sceneToEnter, cursorManager);
  sceneToEnter.Clear();
  return true;
}

void vpCGame::ShowMainMenu() { LoadUnderRoot("gui/layouts/menus/mainMenu.txt", true); }

void vpCGame::ShowQuitMenu() {
  if (vpNGlobals::windowManager->FindWindowByName("QuitGameMenuWindow")) return;
  LoadUnderRoot("gui/layouts/menus/quitGameMenu.txt", true);
}

void vpCGame::ReturnToMainMenu() {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  if (!core || !core->backToMenu || IsScreenFadeRunning()) return;
  core->backToMenu = false;
  vpNGlobals::audioManager->StopSounds(false);
  DestroyLevel();
  SubmitHighScore();
  // The scene's state and the score reach the disk now, not at some later save.
  if (vpNGlobals::profileManager && vpNGlobals::threadManager) vpNGlobals::profileManager->SaveAll(true);
  ShowMainMenu();
}

void vpCGame::CheckGameComplete() {
  if (sceneToEnter != "highScoreScreen" && sceneToEnter != "mainMenu") return;
  DestroyLevel();
  SubmitHighScore();
  const vpCHOGCore* core = vpCHOGCore::GetInstance();
  const EngineString next =
      core ? GetSettingOr(core->appSettings, "nextSceneAfterGameComplete", "") : EngineString();
  if (vpCUserSettings* player = CurrentPlayer()) {
    if (next.IsEmpty()) {
      player->ResetProgress();
    } else {
      player->SetCurrentLocation(next);
      player->SetMapNewLevel("thereAreNoMoreNewLevels");
    }
  }
  ShowMainMenu();
  if (sceneToEnter == "highScoreScreen") {
    LoadUnderRoot("gui/layouts/menus/highScores.txt", true);
    vpNGlobals::publisher->OnHighScoresShown();
  }
  sceneToEnter.Clear();
}

void vpCGame::LoadButtonGraphics() {
  vpNGlobals::textureManager->PreloadTexture("gui/graphics/buttons/generic/buttondown.png");
  vpNGlobals::textureManager->PreloadTexture("gui/graphics/buttons/generic/buttonup.png");
  vpNGlobals::textureManager->PreloadTexture("gui/graphics/buttons/generic/buttonrollover.png");
  OnButtonGraphicsLoaded();
}

void vpCGame::LoadScreenFade() {
  vpCWindow* fade = LoadUnderRoot("gui/layouts/misc/screenFade.txt", false);
  if (!fade) return;
  fade->GetSprite()->SetLayer(2);
  fade->SetLayer(2);
  if (vpNGlobals::rootWindow) vpNGlobals::rootWindow->SortChildren();
}

void vpCGame::StartAutoTestPlayer() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  // The test's own player, made once and chosen again on later test runs beside real players.
  if (!profiles->PlayerNameExists("AutoTest")) profiles->AddPlayer("AutoTest", true, false);
  profiles->SaveAll(false);
  int index = 0;
  for (int i = 0; i < profiles->GetProfileCount(); ++i)
    if (profiles->GetProfileName(i) == "AutoTest") index = i;
  profiles->SelectPlayer(index, false, true);
  vpCUserSettings* player = profiles->GetUserSettings();
  if (!player) return;
  player->ApplyVolumes();
  player->sfxVol = 1;
  player->musicVol = 1;
  if (vpCDataMap* data = player->GetDataMap()) {
    data->SetInt("sfxVol", 1);
    data->SetInt("musicVol", 1);
  }
  player->ApplyVolumes();
}

void vpCGame::DestroyLevel() { DeleteAndClear(level); }

void vpCGame::Shutdown() {
  DestroyLevel();
  vpCWindowManager::layoutLoadHook = nullptr;
  vpCDelayedTextButton::scenePausedQuery = nullptr;
  DeleteAndClear(cursorManager);
  DeleteAndClear(vpNGlobals::movieList);
  DeleteAndClear(vpNGlobals::core);
  DeleteAndClear(vpNGlobals::stringTable);
  if (vpNGlobals::fontCache) vpNGlobals::fontCache->Clear();
  DeleteAndClear(vpNGlobals::fontCache);
  // The window manager also deletes the root window and the element factory.
  DeleteAndClear(vpNGlobals::windowManager);
  vpNGlobals::rootWindow = nullptr;
  vpNGlobals::windowElementFactory = nullptr;
  DeleteAndClear(vpNGlobals::componentFactory);
  DeleteAndClear(vpNGlobals::entityFactory);
  DeleteAndClear(vpNGlobals::menuFactory);
  DeleteAndClear(vpNGlobals::particleSpritePool);
  DeleteAndClear(vpNGlobals::particleOperatorFactory);
  DeleteAndClear(vpNGlobals::keyInputHandler);
  DeleteAndClear(vpNGlobals::scoreManager);
  DeleteAndClear(vpNGlobals::textureManager);
  ReleaseScreens();
}

void vpCGame::ReleaseScreens() {
  if (vpNGlobals::screens == m_screens.get()) vpNGlobals::screens = nullptr;
  m_screens.reset();
}
