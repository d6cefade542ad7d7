#pragma once
// The game object: creates the services that belong to the game, runs one game tick when
// the update task asks for it, moves the game between the menus and the scenes, and
// destroys its services at shut-down. One instance, held in vpNGlobals::game.
#include <cstdint>
#include <memory>

#include "core/vpIGame.h"
#include "engine/EngineString.h"

class vpCWindow;
class vpCCursorManager;
class vpCHOGMenuFactory;
class vpCWindowElementFactory;
class vpIScreens;

class vpCGame : public vpIGame {
 public:
  vpCGame();
  // The game object of the service globals, or null when there is none (or a stand-in).
  static vpCGame* FromGlobals();

  // Start-up, first half: the platform services, before any game object exists.
  static void CreatePlatform();
  // Start-up, second half: start hook, test manager, input recorder, advert service, Init.
  void Start();

  void Init();
  // One game tick with the elapsed engine milliseconds; virtual so that the pacing can be
  // watched on its own.
  virtual bool Update(uint32_t elapsedMs);
  void Shutdown();

  int64_t GetPlayTime() override { return playTimeMs; }
  virtual void Draw();
  virtual void OnStart() {}
  ~vpCGame() override;
  virtual void ShowSplash();
  virtual void CreateLevel();
  virtual void TakePendingScene();
  virtual void CreateFactories();
  virtual void OnButtonGraphicsLoaded() {}
  virtual bool StartPendingScene();

  void ShowMainMenu() override;
  void ShowQuitMenu() override;
  void ReturnToMainMenu();
  void CheckGameComplete();
  void LoadButtonGraphics();
  void LoadScreenFade();
  void StartAutoTestPlayer() override;

  // The scene window shown, or null on the menus (owned).
  vpCWindow* GetLevel() const override { return level; }
  vpCCursorManager* GetCursorManager() const override { return cursorManager; }
  const EngineString& GetSceneToEnter() const { return sceneToEnter; }
  bool IsSplashStarted() const { return splashStarted; }

 protected:
  // Destroys the scene window, if any, and forgets it.
  void DestroyLevel();
  // Components and entities, then the given menu factory with every menu registered, then
  // the given element factory with every element type; the globals take them over.
  void InstallFactories(vpCHOGMenuFactory* menus, vpCWindowElementFactory* elements);

  EngineString sceneToEnter;
  // The scene window (a vpCHOGGameLevel; tests stand other windows in), owned.
  vpCWindow* level = nullptr;
  vpCCursorManager* cursorManager = nullptr;
  int64_t playTimeMs = 0;
  bool splashStarted = false;

 private:
  void ReleaseScreens();

  // The menus' screens, in vpNGlobals::screens between Init and Shutdown.
  std::unique_ptr<vpIScreens> m_screens;
};
