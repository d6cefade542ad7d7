/*
 * Loads, runs and closes down one played scene. LoadScene turns the requested name into a file
 * path, which then locates the texture pages and the settings and serves as the key of the saved
 * state. The display is made before the level logic, and the logic before the entities, since each
 * is handed to the next. Whether a saved state was found decides between setting the entities up
 * anew and resuming them. When an act movie starts, effects volume, music and the opening
 * conversation wait for Update, by way of afterMovieStartPending. SaveSceneState needs a live
 * levelLogic, so the destructor calls it before letting the logic go.
 */
#include "play/vpCHOGGameLevel.h"

#include "core/vpIScreenFade.h"
#include "core/vpIScreens.h"
#include "core/vpITestLogic.h"
#include "core/vpITestManager.h"
#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "engine/EngineLog.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCMoviePanel.h"
#include "gui/vpCWindowManager.h"
#include "minigames/vpCMiniGameLogic.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCMovieList.h"
#include "platform/vpCPlatformPF.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpICursor.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIFont.h"
#include "play/SplitImages.h"
#include "play/vpCCursorManager.h"
#include "play/vpCEntityManager.h"
#include "play/vpCGUI.h"
#include "play/vpCInventoryManager.h"
#include "play/vpCSceneCamera.h"

namespace {

// The random tunes counted in this run; -1 until the first count.
int64_t g_randomTuneCount = -1;

// Null when there is no test manager or it has no test, so callers test the result before each
// use.
vpITestLogic* RunningTest() {
  return vpNGlobals::testManager ? vpNGlobals::testManager->GetTestLogic() : nullptr;
}

// Gives null for a missing player as well as for missing data, so one test covers both cases.
vpCDataMap* PlayerData(const vpCUserSettings* player) { return player ? player->GetDataMap() : nullptr; }

}  // namespace

vpCHOGGameLevel::vpCHOGGameLevel(vpCUserSettings* player) : vpCWindow(false), userSettings(player) {
  if (vpNGlobals::keyInputHandler) vpNGlobals::keyInputHandler->AddListener(this);
  // Find looks the window up by this exact name, so the two strings must change together.
  SetName("vpCHOGGameLevel");
  if (const vpIDisplayController* display = vpNGlobals::displayController)
    SetSize(static_cast<int>(display->GetSceneWidth()), static_cast<int>(display->GetSceneHeight()));
}

// The order matters: the test, the scene exit and the save all work on a live levelLogic, and only
// then are the members released.
vpCHOGGameLevel::~vpCHOGGameLevel() {
  if (vpNGlobals::screens) vpNGlobals::screens->CloseHintDialogue();
  if (vpITestLogic* test = RunningTest()) test->OnLevelDestroyed();
  if (levelLogic) levelLogic->OnSceneExit();
  SaveSceneState();
  // The test manager holds a plain pointer. It is cleared only if it still points at this window's
  // logic, so that a logic registered by another level is left in place.
  if (vpNGlobals::testManager && vpNGlobals::testManager->GetLevelLogic() == levelLogic.get())
    vpNGlobals::testManager->SetLevelLogic(nullptr);
  // The logic and the display write into the player's data as they go (the visited scene,
  // the hint button's charge, the inventory strip's first slot), so the save comes after them.
  levelLogic.reset();
  // The logic was given plain pointers to the settings and the display when it was made, so both
  // are released after it.
  sceneSettings.reset();
  hudFacade.reset();
  // Going back to the menu, closing the window and quitting all keep the player's progress.
  const vpCHOGCore* core = vpNGlobals::core;
  if (core && (core->backToMenu || core->quit) && vpNGlobals::profileManager)
    vpNGlobals::profileManager->SaveAll(true);
  if (vpNGlobals::textureManager) vpNGlobals::textureManager->ClearSceneTextures();
  listFont.reset();
  // The hovered entity is gone with the scene.
  if (cursorManager) cursorManager->hoveredEntity = nullptr;
}

vpCHOGGameLevel* vpCHOGGameLevel::Find() {
  if (!vpNGlobals::windowManager) return nullptr;
  // The cast gives null if the window found under that name is of another class.
  return dynamic_cast<vpCHOGGameLevel*>(vpNGlobals::windowManager->FindWindowByName("vpCHOGGameLevel"));
}

void vpCHOGGameLevel::Pause() { ++paused; }

void vpCHOGGameLevel::Resume() {
  // A Resume without a matching Pause is ignored. A negative count would swallow the next Pause
  // and leave the scene running under an open screen.
  if (paused > 0) --paused;
}

// ---- Loading ----

void vpCHOGGameLevel::SplitSceneName(const EngineString& requested, EngineString& scene, int32_t& act) {
  scene = requested;
  act = 1;
  // For "forest-ACT12" the tag is found at 6, the scene is the 6 characters before it, and the
  // number is read from position 10, just after the four characters of "-ACT".
  const int at = requested.Find("-ACT");
  if (at < 0) return;
  scene = requested.Left(at);
  act = StringToInt(requested.SubString(at + 4));
  // Only digits count: "-ACTx" is act 0, and a sign is not a digit.
  const uint32_t first = requested.CharAt(at + 4);
  if (first < '0' || first > '9') act = 0;
}

// "forest" is tried as a file first, then as "scenes/forest/forest.txt". The ".lua" path is
// returned without a check, so a result is no proof that the file exists; LoadScene tests that
// itself and logs it.
EngineString vpCHOGGameLevel::ResolveScenePath(const EngineString& scene) {
  if (!scene.IsEmpty() && FileExists(scene, false)) return scene;
  const EngineString text = EngineString::Format("scenes/%s/%s.txt", scene.c_str(), scene.c_str());
  if (FileExists(text, false)) return text;
  return EngineString::Format("scenes/%s/%s.lua", scene.c_str(), scene.c_str());
}

// Keeps the player's "new level" on the map: a "map->forest" request records "forest", and a later
// request for exactly that name clears it. The comparison uses the whole requested name, act tag
// included.
void vpCHOGGameLevel::NoteMapDestination(const EngineString& requested) {
  if (requested.StartsWith("map->")) {
    scenePath = "map";
    if (userSettings) {
      // The scene before the map stays the one the map's way back leads to; the request's
      // "map->..." name, made current by the scene change, is no place to go back to.
      const EngineString cameFrom = userSettings->previousLocation;
      userSettings->SetCurrentLocation("map");
      if (userSettings->previousLocation.StartsWith("map->")) userSettings->previousLocation = cameFrom;
      // A new level that is still waiting is not overwritten by a later map request. The 5 skips
      // the length of "map->".
      if (userSettings->GetMapNewLevel().IsEmpty()) userSettings->SetMapNewLevel(requested.SubString(5));
    }
    return;
  }
  if (userSettings && !userSettings->GetMapNewLevel().IsEmpty() &&
      requested == userSettings->GetMapNewLevel())
    userSettings->SetMapNewLevel("");
}

// For "map->forest-ACT2", NoteMapDestination changes scenePath to "map", the first split sets
// actNumber to 2, and the second leaves "map" as it is. The second split's act goes into pathAct
// and is dropped, because "map" has no tag and would reset the act to 1.
void vpCHOGGameLevel::ParseSceneName(const EngineString& requested) {
  scenePath = requested;
  NoteMapDestination(requested);
  // The act is the requested name's, also when it asked for the map ("map->forest-ACT2").
  EngineString scene;
  SplitSceneName(requested, scene, actNumber);
  int32_t pathAct = 1;
  SplitSceneName(scenePath, scene, pathAct);
  scenePath = scene;
}

void vpCHOGGameLevel::LoadTexturePages() {
  const EngineString base = ResolveSplitFolder(scenePath) + "texturePage";
  // Pages are numbered from 0 without gaps: the first missing number ends the loop, so a
  // texturePage3.txt is not reached when texturePage2.txt is absent.
  for (int n = 0;; ++n) {
    const EngineString page = EngineString::Format("%s%d.txt", base.c_str(), n);
    if (!FileExists(page, false)) break;
    if (vpNGlobals::textureManager) vpNGlobals::textureManager->LoadTexturePages(page);
  }
}

void vpCHOGGameLevel::ApplyItemCountOverride() {
  const int count = GetSettingInt(sceneSettings.get(), "numHogItems", 0);
  // A missing, zero or negative setting leaves the global value as it was.
  if (count > 0) vpNGlobals::itemCountOverride = count;
}

void vpCHOGGameLevel::CreateGUI(vpCCursorManager* cursors) {
  ApplyItemCountOverride();
  const EngineString layout = GetSetting(sceneSettings.get(), "GUI");
  // A scene without a "GUI" setting has no display: hudFacade stays null, which its users must
  // allow for, and GUICreatedHook is not called.
  if (layout.IsEmpty()) return;
  hudFacade = std::make_unique<vpCGUI>(layout, listFont);
  hudFacade->SetSceneName(scenePath);
  GUICreatedHook(cursors);
}

// Can run twice in one load, because KeepRestoredEntities calls it again for a fresh start. An
// override must therefore cope with a second call and leave its result in levelLogic; LoadScene
// stops early if that is null.
void vpCHOGGameLevel::CreateLevelLogic(vpCCursorManager* cursors) {
  levelLogic = std::make_unique<vpCEntityManager>(scenePath, hudFacade.get(), sceneSettings.get(), cursors,
                                                  static_cast<uint32_t>(actNumber));
  if (vpNGlobals::testManager) vpNGlobals::testManager->SetLevelLogic(levelLogic.get());
  if (vpITestLogic* test = RunningTest()) {
    test->OnLevelLogicCreated();
    test->OnLevelStarted();
  }
}

// Fills the logic's inventory from three stored lists. They are kept apart from the scene's own
// state, so they are loaded on a first visit too and once more after the logic is remade.
void vpCHOGGameLevel::LoadInventoryLists() {
  if (levelLogic && userSettings)
    levelLogic->inventoryManager->LoadInventoryData(userSettings->GetInvData(inventoryKey),
                                                    userSettings->GetPendInvData(inventoryKey),
                                                    userSettings->GetPresentingInvData(inventoryKey));
}

bool vpCHOGGameLevel::KeepRestoredEntities(vpCCursorManager* cursors) {
  const size_t dropped = levelLogic->DropUnplacedEntities();
  if (dropped > 0)
    EngineLog::Writef("scene \"%s\": %zu saved objects that the scene does not have are left out",
                      scenePath.c_str(), dropped);
  if (levelLogic->HasEntities()) return true;
  // Nothing of the scene in its state: its other words are not taken either (an empty scene
  // would count as finished at once), and the scene starts as on a first visit.
  EngineLog::Write("scene \"" + scenePath.ToStd() +
                   "\": its saved state holds none of its objects; it starts afresh");
  // The sequence window is taken out of the logic before the logic is destroyed. From here this
  // method owns it and has to delete it.
  vpCWindow* sequence = levelLogic->DetachLevelCompleteSequence();
  // The old logic goes before the new one is made. Plain assignment in CreateLevelLogic would
  // build the second while the first still existed.
  levelLogic.reset();
  delete sequence;
  CreateLevelLogic(cursors);
  LoadInventoryLists();
  return false;
}

// False means that the scene must be set up as new, either because there is no logic or because
// the player has no state under this path. The inventory lists are loaded in both of the cases
// where a logic exists.
bool vpCHOGGameLevel::RestoreSceneState() {
  if (!levelLogic) return false;
  LoadInventoryLists();
  // The key is the resolved path without the act tag, so "forest" and "forest-ACT2" share one
  // saved state.
  EngineString saved = userSettings ? userSettings->GetValue(scenePath) : EngineString();
  if (saved.IsEmpty()) return false;
  levelLogic->Load(saved);
  return true;
}

void vpCHOGGameLevel::LoadSceneEntities(bool restored) {
  // Searching backwards finds the extension's dot even if a folder name has one:
  // "scenes/forest/forest.txt" becomes "scenes/forest/forest.psd".
  const int dot = scenePath.Find(".", EngineString::kBackwards);
  const EngineString coordsName = (dot < 0 ? scenePath : scenePath.Left(dot)) + ".psd";
  LoadSplitCoords(coordsName, levelLogic.get(), restored);
}

void vpCHOGGameLevel::LoadScene(const EngineString& requested, vpCCursorManager* cursors) {
  cursorManager = cursors;
  // Nothing of an earlier scene stays under the pointer.
  if (cursorManager) cursorManager->hoveredEntity = nullptr;
  ParseSceneName(requested);
  // From here on scenePath is the full file path. Texture pages, settings, coordinates and the
  // saved state are all looked up by it, so this must come before them.
  scenePath = ResolveScenePath(scenePath);
  LoadTexturePages();
  listFont = GetFont("fonts/HOGList.ttf", 24);
  sceneSettings.reset(NewStringMap());
  LoadSettingsFile(sceneSettings.get(), scenePath);
  if (!FileExists(scenePath, false))
    EngineLog::Write("scene \"" + scenePath.ToStd() + "\": no such scene file");
  CreateGUI(cursors);
  CreateLevelLogic(cursors);
  if (!levelLogic) return;
  // The state is loaded before the entities are placed. LoadSceneEntities is told about it, and
  // KeepRestoredEntities can judge what is left over only after the placing.
  bool restored = RestoreSceneState();
  // Building the entities plays no sound.
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->SetGroupVolume(0.0f, 0);
  LoadSceneEntities(restored);
  if (restored && !KeepRestoredEntities(cursors)) {
    restored = false;
    // The logic has just been remade and is empty, so the records are placed a second time, now as
    // for a first visit.
    LoadSceneEntities(false);
  }
  levelLogic->ResetOriginsToScreenCentre();
  levelLogic->InitView();
  levelLogic->StoreOriginalOrder();
  if (!restored) {
    levelLogic->BuildCollectionList();
    // The generator's state is stored in the logic ahead of the entity set-up. A restored scene
    // seeds the generator from this same field in the other branch.
    levelLogic->randomWord = vpNGlobals::randomState;
    levelLogic->InitEntitiesFromSettings();
    levelLogic->PostInitEntities();
    // The hint count starts again only with a fresh scene; a restored one keeps its count.
    if (vpCDataMap* data = PlayerData(userSettings)) data->SetInt("hints", 0);
  } else {
    SetRandomSeed(levelLogic->randomWord);
    levelLogic->miniGameLogic->ReadSettings(*sceneSettings);
    levelLogic->PostLoadEntities();
  }
  levelLogic->PrepareTutorialsAndHints();
  levelLogic->AttachLayerSprites(GetSprite());
  levelLogic->HideAllLayers();
  levelLogic->ActivateCurrentLayer();
  levelLogic->StartDebugParticleTest();
  const vpCHOGCore* core = vpNGlobals::core;
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->StopSounds(core && core->sameMusic);
  // A restored scene skips its act movie. If a movie does start, the three steps inside are left
  // to Update; running them here as well would play music under the movie.
  if (restored || !PlayActMovie()) {
    RestoreEffectsVolume();
    StartSceneMusic();
    levelLogic->StartPreSceneConversation();
  }
  ApplyMiniGameGUISettings();
  if (cursorManager && cursorManager->GetCursor())
    cursorManager->GetCursor()->SetKind(vpICursor::kDefaultKind, 0);
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeIn();
  // The default is -1 because 0 is a valid entry number.
  const int journalEntry = GetSettingInt(sceneSettings.get(), "journalEntryUnlock", -1);
  if (journalEntry >= 0 && userSettings) userSettings->AddJournalEntry(journalEntry);
  SceneLoadedHook(requested, cursors);
  // The state is stored and written out as soon as the scene stands, so that the fresh set-up or
  // the restored scene is already in the profile before the player does anything.
  SaveSceneState();
  if (vpNGlobals::profileManager) vpNGlobals::profileManager->SaveAll(true);
}

void vpCHOGGameLevel::SaveSceneState() {
  // Without a logic or a player there is nothing to store, so a window whose load stopped early
  // leaves the earlier saved state untouched.
  if (!levelLogic || !PlayerData(userSettings)) return;
  EngineString text;
  levelLogic->Save(text);
  PlayerData(userSettings)->SetString(scenePath, text);
  EngineString inventory, pending, presenting;
  levelLogic->GetInventorySaveData(inventory, pending, presenting);
  userSettings->SetInvData(inventory, inventoryKey);
  userSettings->SetPendInvData(pending, inventoryKey);
  userSettings->SetPresentingInvData(presenting, inventoryKey);
  // The hint button's charge goes with the scene's state, so a save now keeps it too.
  if (hudFacade) hudFacade->SaveHintCharge();
}

// Undoes the zero volume that LoadScene sets while building entities. With muteAll set it returns
// at once and the volume stays at zero. sfxVol counts in thousandths, so 750, used without a
// player, gives 0.75.
void vpCHOGGameLevel::RestoreEffectsVolume() {
  if (!vpNGlobals::audioManager || (userSettings && userSettings->muteAll)) return;
  const int32_t volume = userSettings ? userSettings->sfxVol : 750;
  vpNGlobals::audioManager->SetGroupVolume(static_cast<float>(volume) / 1000.0f, 0);
}

// ---- Music and movies ----

void vpCHOGGameLevel::StartSceneMusic() {
  if (!vpNGlobals::audioManager) return;
  const EngineString music = GetSetting(sceneSettings.get(), "music");
  if (!music.IsEmpty())
    vpNGlobals::audioManager->PlayMusic(music);
  else
    PlayRandomMusic();
  // The ambient sound is independent of the music: it is added to the scene's own tune and to a
  // random one alike.
  const EngineString ambient = GetSetting(sceneSettings.get(), "ambient");
  if (!ambient.IsEmpty()) vpNGlobals::audioManager->PlaySound(ambient, true, true, 0);
}

// Counts up to the first gap: with random1, random2 and random4 present the answer is 2. A count
// of 0 is remembered as well, since only a negative value means not yet counted.
uint32_t vpCHOGGameLevel::CountRandomTunes() {
  if (g_randomTuneCount < 0) {
    uint32_t n = 0;
    while (FileExists(EngineString::Format("audio/music/random%u.ogg", n + 1), false)) ++n;
    g_randomTuneCount = n;
  }
  return static_cast<uint32_t>(g_randomTuneCount);
}

void vpCHOGGameLevel::ForgetRandomTuneCount() { g_randomTuneCount = -1; }

uint32_t vpCHOGGameLevel::ChooseRandomTune(uint32_t count, uint32_t last) {
  if (count == 0) return 0;
  if (last > count) last = 0;
  // With a single tune that was also the last one, the loop below could only draw the same number
  // again and would not end.
  if (count == 1 && last != 0) return last;
  // With 3 tunes and last 3, a drawn 3 is thrown away and the draw repeated until it gives 1 or 2.
  // With last 0 the first draw is accepted, as tunes are numbered from 1.
  uint32_t chosen = last;
  while (chosen == last) chosen = RandomNumber(count) + 1;
  return chosen;
}

void vpCHOGGameLevel::PlayRandomMusic() {
  const uint32_t count = CountRandomTunes();
  if (count == 0) return;
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  // The last tune is kept among the profile manager's global values, not in a player's data, so
  // changing players does not bring the same tune twice running.
  const uint32_t last = profiles ? profiles->GetGlobalValue("randomTuneNum").ToULong() : 0;
  const uint32_t chosen = ChooseRandomTune(count, last);
  if (vpNGlobals::audioManager)
    vpNGlobals::audioManager->PlayMusic(EngineString::Format("audio/music/random%u.ogg", chosen));
  if (profiles && profiles->GetGlobalValues()) profiles->GetGlobalValues()->SetInt("randomTuneNum", chosen);
}

// Tries "movie", "movie2", "movie3" and so on, and the first that fits the act wins. With movie
// "intro-ACT1" and movie2 "storm-ACT2-ACT3", act 3 passes over the first, finds "-ACT3-" in
// "-ACT2-ACT3-" and returns "storm".
EngineString vpCHOGGameLevel::ChooseActMovie(const vpSettingsMap* settings, int32_t act) {
  for (int n = 1;; ++n) {
    const EngineString key = n == 1 ? EngineString("movie") : EngineString::Format("movie%d", n);
    const EngineString value = GetSetting(settings, key);
    // An empty or ".swf" value ends the whole search instead of being skipped, so the keys must be
    // numbered without gaps and nothing after such a value is read.
    if (value.IsEmpty() || value.Find(".swf") >= 0) return EngineString();
    // The first "-" starts the tags, so a movie's own name must not contain one: "sea-cave" would
    // be read as "sea" with a tag that fits no act.
    const int dash = value.Find("-");
    bool ours;
    if (dash < 0) {
      ours = act == 1;
    } else {
      // The tag with a "-" appended, so that "-ACT1-" is not found in "-ACT12".
      const EngineString tags = value.SubString(dash) + "-";
      ours = tags.Find(EngineString::Format("-ACT%d-", act)) >= 0;
    }
    if (ours) return dash < 0 ? value : value.Left(dash);
  }
}

bool vpCHOGGameLevel::PlayActMovie() {
  // The act being played: the one the scene was entered in, or the next after an act that
  // ended in this scene.
  const int32_t act = levelLogic ? static_cast<int32_t>(levelLogic->act) : actNumber;
  const EngineString movie = ChooseActMovie(sceneSettings.get(), act);
  if (movie.IsEmpty() || !PlayMovieInPanel(movie)) return false;
  // Tells Update to start the volume, music and conversation once no exclusive movie is playing.
  afterMovieStartPending = true;
  return true;
}

// Sounds are stopped before anything can fail, so after a false the caller must start the music
// itself, as LoadScene does. Each failure after the screen has opened closes it again, so that no
// empty movie screen stays over the scene.
bool vpCHOGGameLevel::PlayMovieInPanel(const EngineString& movie) {
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->StopSounds(false);
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return false;
  vpCWindow* screen = windows->LoadLayout(vpCResourceFileName("gui/layouts/misc/moviePanel.txt").GetPath(),
                                          true, vpNGlobals::rootWindow);
  if (!screen) return false;
  vpCWindow* panel = screen->FindChildByName("MoviePanelPanelBackground");
  if (!panel) {
    EngineLog::Write("movie \"" + movie.ToStd() + "\": the movie screen has no MoviePanelPanelBackground");
    windows->CloseWindow(screen, false);
    return false;
  }
  auto* moviePanel = dynamic_cast<vpCMoviePanel*>(panel);
  if (!moviePanel) {
    EngineLog::Write("movie \"" + movie.ToStd() + "\": MoviePanelPanelBackground is no movie panel");
    windows->CloseWindow(screen, false);
    return false;
  }
  // The panel closes its screen when the movie ends.
  moviePanel->PlayMovie(movie, true);
  return true;
}

bool vpCHOGGameLevel::PlayOutroMovie() {
  const EngineString movie = GetSetting(sceneSettings.get(), "outroMovie");
  if (movie.IsEmpty() || movie.Find(".swf") >= 0) return false;
  if (!PlayMovieInPanel(movie)) return false;
  // The scene and the display are hidden only once the movie has really started; after a failure
  // they stay visible. The display's window has a sprite of its own and is hidden separately.
  if (GetSprite()) GetSprite()->SetVisible(false);
  if (hudFacade && hudFacade->GetWindow() && hudFacade->GetWindow()->GetSprite())
    hudFacade->GetWindow()->GetSprite()->SetVisible(false);
  return true;
}

bool vpCHOGGameLevel::HasExclusiveMovie() const {
  return vpNGlobals::movieList && vpNGlobals::movieList->exclusiveMovie;
}

void vpCHOGGameLevel::ApplyMiniGameGUISettings() {
  if (vpNGlobals::screens)
    vpNGlobals::screens->SetPuzzleHelp(GetSetting(sceneSettings.get(), "helpText"),
                                       GetSetting(sceneSettings.get(), "completedJigPanel"));
}

// ---- Running ----

void vpCHOGGameLevel::Update(int ms) {
  // Movies advance even while one of them holds the scene, otherwise it could not reach its end. A
  // negative time is taken as 0, because the unsigned conversion would turn it into a huge step.
  if (!IsPaused() && vpNGlobals::movieList) UpdateMovies(vpNGlobals::movieList, ms > 0 ? unsigned(ms) : 0u);
  if (!HasExclusiveMovie()) {
    // This stands outside the pause test, so the postponed start also happens while a screen holds
    // the scene paused. The flag is cleared so that it runs once per movie.
    if (afterMovieStartPending) {
      RestoreEffectsVolume();
      StartSceneMusic();
      if (levelLogic) levelLogic->StartPreSceneConversation();
      afterMovieStartPending = false;
    }
    if (!IsPaused()) {
      if (levelLogic) levelLogic->Update(ms);
      vpCWindow::Update(ms);
    }
  }
  // Called in every update, also during a pause or an exclusive movie; an override has to test for
  // those itself.
  UpdateHook(ms);
}

void vpCHOGGameLevel::UpdateHook(int) {}
bool vpCHOGGameLevel::PointerMoveHook(const vpPoint&) { return true; }
void vpCHOGGameLevel::SceneLoadedHook(const EngineString&, vpCCursorManager*) {}
void vpCHOGGameLevel::GUICreatedHook(vpCCursorManager*) {}

bool vpCHOGGameLevel::OnPointerMove(const vpPoint& p) {
  if (!levelLogic) return PointerMoveHook(p);
  // While the window manager has a hot element, the scene gets no hover: the hovered entity is
  // cleared and the cursor returns to its default, except for kCrazyKind, which is left alone.
  // PointerMoveHook is not called in this case.
  if (vpNGlobals::windowManager && vpNGlobals::windowManager->hotElement) {
    if (cursorManager) {
      cursorManager->hoveredEntity = nullptr;
      vpICursor* cursor = cursorManager->GetCursor();
      if (cursor && cursor->GetKind() != vpICursor::kCrazyKind) cursor->SetKind(vpICursor::kDefaultKind, 0);
    }
    return true;
  }
  levelLogic->UpdateHover(p);
  return PointerMoveHook(p);
}

bool vpCHOGGameLevel::OnTap(const vpPoint& p, int kind, int count) {
  // Only single taps count. A refused tap returns false and is not used up here, while the drag
  // handlers return true even when they ignore the drag.
  if (inputBlocked || !levelLogic || count != 1) return false;
  if (kind == 1)
    levelLogic->HandleClick(p);
  else if (kind == 2)
    levelLogic->ToggleZoom();
  return true;
}

bool vpCHOGGameLevel::OnDragBegin(const vpPoint& p) {
  if (levelLogic && !inputBlocked) levelLogic->HandleDragBegin(p);
  return true;
}

bool vpCHOGGameLevel::OnDragMove(const vpPoint& p) {
  if (levelLogic && !inputBlocked) levelLogic->HandleDragMove(p);
  return true;
}

bool vpCHOGGameLevel::OnDragEnd(const vpPoint& p) {
  if (!levelLogic || inputBlocked) return true;
  // A drag ends in one of two ways: a held item is dropped at the point, or let go if nothing
  // takes it, and without a held item the drag was the camera's.
  if (levelLogic->inventoryManager->heldEntity) {
    if (!levelLogic->DropHeldItem(p, true)) levelLogic->inventoryManager->ReleaseHeld(false);
  } else {
    levelLogic->camera->DragEnd(p);
  }
  return true;
}

bool vpCHOGGameLevel::OnGestureBegin() {
  if (levelLogic) levelLogic->HandleGestureBegin();
  return true;
}

bool vpCHOGGameLevel::OnGesture(const vpPoint& panDelta, float zoomDelta) {
  if (levelLogic && levelLogic->camera->panAllowed) {
    // Both deltas are added to what is already there, so several gesture events add up. A
    // zoomDelta of 50 adds 0.25.
    levelLogic->camera->dragDelta = levelLogic->camera->dragDelta + panDelta;
    levelLogic->camera->zoomDelta += zoomDelta / 200.0f;
  }
  return true;
}

bool vpCHOGGameLevel::OnGestureEnd() {
  if (levelLogic && levelLogic->camera->panAllowed) levelLogic->camera->gestureActive = false;
  return true;
}

bool vpCHOGGameLevel::OnKey(uint8_t key) {
  // Without a logic the camera is null, both flags are false and each key is passed on.
  vpCSceneCamera* camera = levelLogic ? levelLogic->camera.get() : nullptr;
  const bool zoom = camera && camera->zoomAllowed;
  const bool pan = camera && camera->panAllowed;
  // A camera key that moves nothing goes on to the buttons: the letters of a box over the
  // scene (the map panel's Later, the pause menu's Help) stay theirs.
  switch (key) {
    case 'H':
      if (zoom) camera->zoomSpeed = -1.0f;
      return zoom;
    case 'Y':
      if (zoom) camera->zoomSpeed = 1.0f;
      return zoom;
    case 'I':
      if (pan) camera->panSpeedY = -1.0f;
      return pan;
    case 'K':
      if (pan) camera->panSpeedY = 1.0f;
      return pan;
    case 'J':
      if (pan) camera->panSpeedX = -1.0f;
      return pan;
    case 'L':
      if (pan) camera->panSpeedX = 1.0f;
      return pan;
    default:
      return false;
  }
}
