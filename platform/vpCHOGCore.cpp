#include "platform/vpCHOGCore.h"

#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "engine/EngineHarness.h"
#include "engine/EngineLog.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIAudioManager.h"

bool vpCHOGCore::shutDown = false;

vpCHOGCore* vpCHOGCore::GetInstance() {
  if (vpNGlobals::core == nullptr && !shutDown) vpNGlobals::core = new vpCHOGCore();
  return vpNGlobals::core;
}

vpCHOGCore::vpCHOGCore() : appSettings(NewStringMap()), debugSettings(NewStringMap()) {
  LoadSettingsFile(appSettings, "appSettings.txt");
  LoadSettingsFile(debugSettings, "debugSettings.txt");
  // "logDetails = 1," lets the engine log what only a game maker wants to read.
  EngineLog::SetDetails(GetSettingInt(debugSettings, "logDetails", 0) == 1);
  // The command line's test and input flags stand for these two settings.
  const std::string autoTest = EngineHarness::GetGameFlag("--autotest");
  if (!autoTest.empty()) (*debugSettings)["autoTest"] = EngineString(autoTest);
  const std::string input = EngineHarness::GetGameFlag("--input");
  if (!input.empty()) (*appSettings)["input"] = EngineString(input);
}

vpCHOGCore::~vpCHOGCore() {
  delete appSettings;
  delete debugSettings;
  appSettings = nullptr;
  debugSettings = nullptr;
  pendingScene.Clear();
  if (vpNGlobals::core == this) {
    // A window destroyed after the core must not bring a new one to life.
    vpNGlobals::core = nullptr;
    shutDown = true;
  }
}

void vpCHOGCore::StartFirstScene() {
  pendingScene = GetSetting(appSettings, "firstScene");
  // No music check here: a flag left from an earlier request would keep the menu's
  // music playing into the first scene.
  sameMusic = false;
  StartScreenFade(false);
}

void vpCHOGCore::GoToScene(const EngineString& scene) {
  pendingScene = scene;
  CheckMusicChange();
  StartScreenFade(sameMusic);
}

EngineString vpCHOGCore::TakePendingScene() {
  EngineString scene = pendingScene;
  pendingScene.Clear();
  return scene;
}

void vpCHOGCore::CheckMusicChange() {
  // A scene that cannot be found, or whose music differs, changes the music: a stale
  // flag from an earlier request would otherwise keep the old music playing.
  sameMusic = false;
  EngineString scene = pendingScene;
  const int dash = StrFind(scene, "-");
  if (dash >= 0) scene = scene.SubString(0, dash);
  if (StrIsEmpty(scene) || !FileExists(scene, false)) return;
  vpSettingsMap* sceneSettings = NewStringMap();
  LoadSettingsFile(sceneSettings, scene);
  const EngineString music = GetSetting(sceneSettings, "music");
  delete sceneSettings;
  sameMusic = !StrIsEmpty(music) && music == CurrentMusic();
}

void vpCHOGCore::StartScreenFade(bool effectsOnly) {
  // Towards fully covered, without a hold; with effects only the music keeps playing
  // into a scene with the same music.
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeOut(effectsOnly);
}

EngineString vpCHOGCore::CurrentMusic() {
  return vpNGlobals::audioManager != nullptr ? vpNGlobals::audioManager->GetCurrentMusic() : EngineString();
}
