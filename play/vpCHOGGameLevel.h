#pragma once
// The window in which one scene is played. The game object makes one for every scene
// change and calls LoadScene; the window reads the scene file, makes the heads-up display
// and the level logic, builds or restores the scene's entities, starts the music or the
// act movie, opens the screen fade and saves the scene state. While the scene runs it
// hands the pointer input to the level logic and the camera, turns the camera keys into
// camera speeds, and updates movies, logic and child windows once per game update. When
// it is destroyed it saves the scene state again, and the profile too when the game goes
// back to the menu or quits.
//
// Others find it by the name "vpCHOGGameLevel" (Find). The pause, quit and conversation
// screens pause it with Pause and let it go with Resume; the scene runs again once the
// last of them has closed.
#include <cstdint>
#include <memory>

#include "engine/EngineString.h"
#include "gui/vpCWindow.h"
#include "gui/vpIKeyListener.h"
#include "platform/vpSettings.h"

class vpCCursorManager;
class vpCEntityManager;
class vpCGUI;
class vpCUserSettings;
class vpIFont;

class vpCHOGGameLevel : public vpCWindow, public vpIKeyListener {
 public:
  explicit vpCHOGGameLevel(vpCUserSettings* userSettings);
  ~vpCHOGGameLevel() override;

  // The scene window in the window tree, or null.
  static vpCHOGGameLevel* Find();

  void Update(int ms) override;
  bool OnPointerMove(const vpPoint& p) override;
  bool OnTap(const vpPoint& p, int kind, int count) override;
  bool OnDragBegin(const vpPoint& p) override;
  bool OnDragMove(const vpPoint& p) override;
  bool OnDragEnd(const vpPoint& p) override;
  bool OnGestureBegin() override;
  bool OnGesture(const vpPoint& panDelta, float zoomDelta) override;
  bool OnGestureEnd() override;
  // Makes the level logic; the game makes its own.
  virtual void CreateLevelLogic(vpCCursorManager* cursorManager);
  // Hooks, empty here (PointerMoveHook answers true).
  virtual void UpdateHook(int ms);
  virtual bool PointerMoveHook(const vpPoint& p);
  virtual void SceneLoadedHook(const EngineString& requestedScene, vpCCursorManager* cursorManager);
  virtual void GUICreatedHook(vpCCursorManager* cursorManager);
  // The camera keys H, Y, I, K, J and L.
  bool OnKey(uint8_t key) override;

  // The whole load, right after construction.
  void LoadScene(const EngineString& requestedScene, vpCCursorManager* cursorManager);
  // Writes the scene state and the inventory lists into the player's data (not to disk).
  void SaveSceneState();
  // Plays the current act's movie; false when there is none.
  bool PlayActMovie();
  bool PlayOutroMovie();
  // Whether a movie plays that holds the scene (an act or outro movie).
  bool HasExclusiveMovie() const;

  // The pause counter: the scene stands still while any pauser holds it.
  void Pause();
  void Resume();
  bool IsPaused() const { return paused > 0; }

  // The load's steps, in their order.
  void ParseSceneName(const EngineString& requestedScene);
  void NoteMapDestination(const EngineString& requestedScene);
  void LoadTexturePages();
  void CreateGUI(vpCCursorManager* cursorManager);
  void ApplyItemCountOverride();
  bool RestoreSceneState();
  void LoadInventoryLists();
  void LoadSceneEntities(bool restored);
  // After a restore has placed the scene's records: drops the saved objects the scene does not
  // have; when none of its objects is left (a cut or emptied state), the level logic starts
  // again and the scene is built from its records as on a first visit. False then.
  bool KeepRestoredEntities(vpCCursorManager* cursorManager);
  void StartSceneMusic();
  void PlayRandomMusic();
  bool PlayMovieInPanel(const EngineString& movie);
  void ApplyMiniGameGUISettings();

  // The plain rules of the load, for the steps above and for tests.
  // "forest-ACT3" is scene "forest", act 3; no "-ACT" is act 1; no digits act 0.
  static void SplitSceneName(const EngineString& requested, EngineString& scene, int32_t& act);
  // The name itself when it is an asset file, else "scenes/%s/%s.txt", else ".lua".
  static EngineString ResolveScenePath(const EngineString& scene);
  // The movie of the act (its act tag cut off), or empty.
  static EngineString ChooseActMovie(const vpSettingsMap* settings, int32_t act);
  // The tune to play after the last one, drawn from the shared random generator; 0 for
  // none. A last tune above the count (tunes removed since) counts as none.
  static uint32_t ChooseRandomTune(uint32_t count, uint32_t last);
  // "audio/music/random%d.ogg" from 1 while they exist, counted once per run.
  static uint32_t CountRandomTunes();
  // Counts again at the next use (tests change the asset tree).
  static void ForgetRandomTuneCount();

  vpCEntityManager* GetLevelLogic() const { return levelLogic.get(); }
  vpSettingsMap* GetSceneSettings() const { return sceneSettings.get(); }
  vpCGUI* GetGUI() const { return hudFacade.get(); }

  std::unique_ptr<vpCEntityManager> levelLogic;
  std::unique_ptr<vpSettingsMap> sceneSettings;
  std::unique_ptr<vpCGUI> hudFacade;
  std::shared_ptr<vpIFont> listFont;
  int32_t actNumber = 1;
  EngineString scenePath;
  // The inventory lists are stored once per player: the suffix stays empty.
  EngineString inventoryKey;
  vpCUserSettings* userSettings;  // borrowed
  bool afterMovieStartPending = false;
  // How many screens hold the scene paused.
  int paused = 0;
  // Taps and drags are ignored while a collect animation must finish.
  bool inputBlocked = false;

 protected:
  vpCCursorManager* cursorManager = nullptr;  // borrowed from the game object

 private:
  void RestoreEffectsVolume();
};
