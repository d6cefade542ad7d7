#pragma once
// The core singleton: the two program-wide settings maps, the quit and back-to-menu flags
// and the pending scene request that the game object carries out behind the screen fade.
#include "engine/EngineString.h"
#include "platform/vpSettings.h"

class vpCHOGCore {
 public:
  // The core, made on the first call (both settings files are read then) and kept in
  // vpNGlobals::core. Once the registered core has been destroyed at shut-down this
  // gives null instead of making a new one.
  static vpCHOGCore* GetInstance();
  // Lets GetInstance make a core again after a shut-down (a second run of the game in
  // the same process, as tests do).
  static void AllowNewInstance() { shutDown = false; }

  // Reads "appSettings.txt" and "debugSettings.txt" from the asset tree.
  vpCHOGCore();
  vpCHOGCore(const vpCHOGCore&) = delete;
  vpCHOGCore& operator=(const vpCHOGCore&) = delete;
  virtual ~vpCHOGCore();

  // Requests the application setting "firstScene" behind a full screen fade.
  void StartFirstScene();
  // Requests the scene behind a full screen fade; only the effects fade when the scene
  // plays the music that is playing now.
  void GoToScene(const EngineString& scene);
  // The pending scene, cleared from the core; empty when none.
  EngineString TakePendingScene();
  // Sets sameMusic for the pending scene.
  void CheckMusicChange();

  bool quit = false;
  bool backToMenu = false;
  EngineString pendingScene;
  bool sameMusic = false;
  vpSettingsMap* appSettings = nullptr;
  vpSettingsMap* debugSettings = nullptr;

 private:
  void StartScreenFade(bool effectsOnly);
  static EngineString CurrentMusic();

  static bool shutDown;
};
