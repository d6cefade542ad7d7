// The game's scene flow behind the screen fade: taking requests, the two menu
// pseudo-scenes, the main menu holding a scene back, and the end of the game.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <vector>

#include "app/CGameSpecificGame.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScreenFade.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCPublisherNULL.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpSettings.h"
#include "tests/support/ServiceFixture.h"

namespace {

// Keeps the keepMusic argument of each StopSounds call in call order, so one comparison of the
// vector checks both how many stops happened and whether each one spared the music. An empty
// vector means no stop at all.
class StopNotingAudio : public SilentAudio {
 public:
  void StopSounds(bool keepMusic) override { stops.push_back(keepMusic); }
  std::vector<bool> stops;
};

// Notes its own end in a flag the test keeps.
class NotingWindow : public vpCWindow {
 public:
  explicit NotingWindow(bool* goneFlag) : vpCWindow(false), gone(goneFlag) {}
  ~NotingWindow() override { *gone = true; }
  bool* gone;
};

// The real game with two openings for the tests: the scene slot can be filled directly, without a
// request passing through TakePendingScene, and the making of the scene window can be replaced or
// made to fail. The rest of the flow stays that of the base class.
class FlowGame : public CGameSpecificGame {
 public:
  void SetSceneToEnter(const EngineString& scene) { sceneToEnter = scene; }
  // With a holder set, each new scene window stands in for the real one, made under it.
  void CreateLevel() override {
    // Checked first, so it wins even when a holder is set.
    if (noLevel) {
      level = nullptr;  // as when the scene window cannot be made
      return;
    }
    if (!levelHolder) return CGameSpecificGame::CreateLevel();
    // The flag is added before the window is made, because the window takes the address of its own
    // flag and writes true there when it is destroyed.
    levelGone.push_back(false);
    level = new NotingWindow(&levelGone.back());
    vpCWindow::AttachChild(levelHolder, level);
  }
  vpCWindow* levelHolder = nullptr;
  bool noLevel = false;
  // A deque, because push_back leaves the addresses of its elements valid: the first window's
  // pointer still holds after the second flag is added. A vector could move its elements, and
  // vector<bool> has no real bool to point to.
  std::deque<bool> levelGone;
};

class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);

    vpNGlobals::audioManager = &m_audio;
    vpNGlobals::publisher = &m_publisher;
    vpNGlobals::textureManager = new vpCTextureManager;
    vpNGlobals::profileManager = new vpCProfileManager;
    m_player = new vpCUserSettings("");
    m_player->Open("user00");
    vpNGlobals::profileManager->ReplaceUserSettings(m_player);
    CreateWindowManager();
    m_fade = new vpCHOGScreenFade;
    // The fixture never hands the fade to the game; it only gives it this name and a place under
    // the root window.
    m_fade->SetName("ScreenFadeWindow");
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_fade);
    m_core = vpCHOGCore::GetInstance();
    ASSERT_NE(m_core, nullptr);
    // The game is a member of the fixture, not a heap object, so TearDown clears this pointer
    // without deleting it.
    vpNGlobals::game = &m_game;
  }
  void TearDown() override {
    // Comes first, while the audio manager, publisher and profile manager are still in place for
    // whatever the shutdown calls.
    m_game.Shutdown();  // window manager, texture cache and core go with the game
    vpNGlobals::game = nullptr;
    // The core went with the game, so the next test's SetUp needs leave to get a fresh one from
    // GetInstance.
    vpCHOGCore::AllowNewInstance();
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    vpNGlobals::audioManager = nullptr;
    vpNGlobals::publisher = nullptr;
  }

  StopNotingAudio m_audio;
  vpCPublisherNULL m_publisher;
  FlowGame m_game;
  vpCUserSettings* m_player = nullptr;
  vpCHOGScreenFade* m_fade = nullptr;
  vpCHOGCore* m_core = nullptr;
  // Members are built before SetUp runs, so the folder is there before the player "user00" is
  // opened, and it lasts until after TearDown.
  TempUserFolder m_folder{"flow"};
};

TEST_F(SceneFlowTest, RequestWaitsForTheFadeAndThenForAnEmptySlot) {
  m_fade->running = true;
  m_core->pendingScene = "scenes/first.txt";
  m_game.TakePendingScene();
  EXPECT_TRUE(m_game.GetSceneToEnter().IsEmpty());
  EXPECT_EQ(m_core->pendingScene, "scenes/first.txt");

  m_fade->running = false;
  m_game.TakePendingScene();
  EXPECT_EQ(m_game.GetSceneToEnter(), "scenes/first.txt");
  EXPECT_TRUE(m_core->pendingScene.IsEmpty());

  // The fade is idle now, so only the filled slot can hold this request back. It must stay in the
  // core and not overwrite the first.
  m_core->pendingScene = "scenes/second.txt";
  m_game.TakePendingScene();  // the first one is still waiting to start
  EXPECT_EQ(m_game.GetSceneToEnter(), "scenes/first.txt");
  EXPECT_EQ(m_core->pendingScene, "scenes/second.txt");
}

TEST_F(SceneFlowTest, MenuPseudoScenesOpenTheirMenuAndFadeBackToClear) {
  struct Case {
    int startLevel;
    bool runs;
  };
  for (const char* pseudo : {"gameTypeMenu", "welcomeMessageMenu"}) {
    // The fade is sent to level 0 in both cases. From 400 it has a way to go, so it runs and
    // blocks input; from 0 it is already there, so it must do neither.
    for (const Case& c : {Case{400, true}, Case{0, false}}) {
      m_fade->level = c.startLevel;
      m_fade->target = 400;
      // Target and hold count start away from 0 so that their reset shows. Each round sets every
      // field again, as all four rounds share one fade and one core.
      m_fade->holdCount = 3;
      m_fade->running = false;
      m_fade->blocksInput = false;
      m_core->pendingScene = pseudo;
      m_game.TakePendingScene();
      EXPECT_TRUE(m_game.GetSceneToEnter().IsEmpty()) << pseudo;
      EXPECT_EQ(m_fade->target, 0) << pseudo;
      EXPECT_EQ(m_fade->holdCount, 0) << pseudo;
      EXPECT_EQ(m_fade->running, c.runs) << pseudo << " from " << c.startLevel;
      EXPECT_EQ(m_fade->blocksInput, c.runs) << pseudo << " from " << c.startLevel;
    }
  }
}

TEST_F(SceneFlowTest, TheMainMenuHoldsAPendingSceneBack) {
  auto* mainMenu = new vpCWindow(false);
  mainMenu->SetName("MainMenuWindow");
  vpCWindow::AttachChild(vpNGlobals::rootWindow, mainMenu);
  m_game.SetSceneToEnter("scenes/first.txt");
  EXPECT_FALSE(m_game.StartPendingScene());
  EXPECT_EQ(m_game.GetSceneToEnter(), "scenes/first.txt");
  EXPECT_TRUE(m_audio.stops.empty());

  // Set before the menu goes, so the next refusal can come only from the fade.
  m_fade->running = true;
  // Detached before the delete, so the root keeps no pointer to a dead window.
  vpCWindow::RemoveChild(vpNGlobals::rootWindow, mainMenu);
  delete mainMenu;
  EXPECT_FALSE(m_game.StartPendingScene());  // the fade still runs
  EXPECT_EQ(m_game.GetSceneToEnter(), "scenes/first.txt");

  // Without a scene window the request is dropped, said in the log, and nothing started.
  m_game.noLevel = true;
  m_fade->running = false;
  m_core->sameMusic = true;
  EXPECT_FALSE(m_game.StartPendingScene());
  EXPECT_TRUE(m_game.GetSceneToEnter().IsEmpty());
  // One entry for three attempts: the two held back stopped nothing, while the dropped one had
  // already stopped the sounds. Its value is true because sameMusic was set.
  EXPECT_EQ(m_audio.stops, (std::vector<bool>{true}));
  EXPECT_EQ(m_game.GetLevel(), nullptr);
}

TEST_F(SceneFlowTest, AStartedSceneHangsUnderTheRootAndReplacesTheLastOne) {
  auto* holder = new vpCWindow(false);
  vpCWindow::AttachChild(vpNGlobals::rootWindow, holder);
  m_game.levelHolder = holder;

  m_game.SetSceneToEnter("scenes/first.txt");
  EXPECT_TRUE(m_game.StartPendingScene());
  vpCWindow* first = m_game.GetLevel();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent, vpNGlobals::rootWindow);  // taken away from where it was made
  EXPECT_TRUE(holder->children.empty());
  EXPECT_EQ(m_player->GetCurrentLocation(), "scenes/first.txt");
  EXPECT_TRUE(m_game.GetSceneToEnter().IsEmpty());

  m_game.SetSceneToEnter("scenes/second.txt");
  EXPECT_TRUE(m_game.StartPendingScene());
  EXPECT_TRUE(m_game.levelGone.front());  // the first scene window is gone
  ASSERT_NE(m_game.GetLevel(), nullptr);
  EXPECT_EQ(m_game.GetLevel()->parent, vpNGlobals::rootWindow);
  EXPECT_EQ(m_player->GetCurrentLocation(), "scenes/second.txt");
  // One stop for each started scene, both with keepMusic false, as this test leaves sameMusic
  // alone.
  EXPECT_EQ(m_audio.stops, (std::vector<bool>{false, false}));
  EXPECT_FALSE(m_game.StartPendingScene());  // nothing waits
}

TEST_F(SceneFlowTest, GameEndResetsProgressOrMovesThePlayerOn) {
  m_player->SetCurrentLocation("scenes/last.txt");
  // Gives the player some progress, so that the reset below has something to clear.
  m_player->GetDataMap()->SetString("score", "1200");

  SetSetting(m_core->appSettings, "nextSceneAfterGameComplete", "");
  m_game.SetSceneToEnter("highScoreScreen");
  m_game.CheckGameComplete();
  EXPECT_TRUE(m_game.GetSceneToEnter().IsEmpty());
  EXPECT_TRUE(m_player->GetCurrentLocation().IsEmpty());
  EXPECT_TRUE(m_player->GetValue("score").IsEmpty());

  SetSetting(m_core->appSettings, "nextSceneAfterGameComplete", "scenes/epilogue.txt");
  // The second name that counts as the end of the game. This time the player is not left without a
  // location but moved to the scene from the setting, and the map's new level becomes a marker
  // word instead of a scene.
  m_game.SetSceneToEnter("mainMenu");
  m_game.CheckGameComplete();
  EXPECT_TRUE(m_game.GetSceneToEnter().IsEmpty());
  EXPECT_EQ(m_player->GetCurrentLocation(), "scenes/epilogue.txt");
  EXPECT_EQ(m_player->GetMapNewLevel(), "thereAreNoMoreNewLevels");

  // Any other scene name is not the end of the game.
  m_game.SetSceneToEnter("scenes/other.txt");
  m_game.CheckGameComplete();
  EXPECT_EQ(m_game.GetSceneToEnter(), "scenes/other.txt");
}

TEST_F(SceneFlowTest, BackToMenuWaitsForTheFadeThenStopsAllSounds) {
  m_core->backToMenu = true;
  m_fade->running = true;
  m_game.ReturnToMainMenu();
  // The request stays set while the fade runs, so a later call can still carry it out.
  EXPECT_TRUE(m_core->backToMenu);
  EXPECT_TRUE(m_audio.stops.empty());

  m_fade->running = false;
  m_game.ReturnToMainMenu();
  EXPECT_FALSE(m_core->backToMenu);
  // A single entry shows that the first call stopped nothing; false means the music goes too.
  EXPECT_EQ(m_audio.stops, (std::vector<bool>{false}));
}

}  // namespace
