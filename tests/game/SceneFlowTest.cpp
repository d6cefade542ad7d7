// The game's scene flow behind the screen fade: taking requests, the two menu
// pseudo-scenes, the main menu holding a scene back, and the end of the game.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <vector>

#include "core/vpCHOGCore.h"
#include "core/vpNGlobals.h"
#include "core/vpSettings.h"
#include "engine/TFile.h"
#include "game/CGameSpecificGame.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScreenFade.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCPublisherNULL.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpIAudioManager.h"
#include "tests/support/ServiceFixture.h"

namespace {

class StopNotingAudio : public SilentAudio {
 public:
  void StopSounds(bool keepMusic) override { stops.push_back(keepMusic); }
  std::vector<bool> stops;
};

// Notes its own end in a flag the test keeps.
class NotingWindow : public vpCWindow {
 public:
  explicit NotingWindow(bool* gone) : vpCWindow(false), gone(gone) {}
  ~NotingWindow() override { *gone = true; }
  bool* gone;
};

class FlowGame : public CGameSpecificGame {
 public:
  void SetSceneToEnter(const EngineString& scene) { sceneToEnter = scene; }
  // With a holder set, each new scene window stands in for the real one, made under it.
  void CreateLevel() override {
    if (!levelHolder) return CGameSpecificGame::CreateLevel();
    levelGone.push_back(false);
    level = new NotingWindow(&levelGone.back());
    vpCWindow::AttachChild(levelHolder, level);
  }
  vpCWindow* levelHolder = nullptr;
  std::deque<bool> levelGone;
};

class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);

    vpNGlobals::audioManager = &audio;
    vpNGlobals::publisher = &publisher;
    vpNGlobals::textureManager = new vpCTextureManager;
    vpNGlobals::profileManager = new vpCProfileManager;
    player = new vpCUserSettings("");
    player->Open("user00");
    vpNGlobals::profileManager->ReplaceUserSettings(player);
    CreateWindowManager();
    fade = new vpCHOGScreenFade;
    fade->SetName("ScreenFadeWindow");
    vpCWindow::AttachChild(vpNGlobals::rootWindow, fade);
    core = vpCHOGCore::GetInstance();
    ASSERT_NE(core, nullptr);
    vpNGlobals::game = &game;
  }
  void TearDown() override {
    game.Shutdown();  // window manager, texture cache and core go with the game
    vpNGlobals::game = nullptr;
    vpCHOGCore::AllowNewInstance();
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    vpNGlobals::audioManager = nullptr;
    vpNGlobals::publisher = nullptr;
  }

  StopNotingAudio audio;
  vpCPublisherNULL publisher;
  FlowGame game;
  vpCUserSettings* player = nullptr;
  vpCHOGScreenFade* fade = nullptr;
  vpCHOGCore* core = nullptr;
  TempUserFolder folder{"flow"};
};

TEST_F(SceneFlowTest, RequestWaitsForTheFadeAndThenForAnEmptySlot) {
  fade->running = true;
  core->pendingScene = "scenes/first.txt";
  game.TakePendingScene();
  EXPECT_TRUE(game.GetSceneToEnter().IsEmpty());
  EXPECT_EQ(core->pendingScene, "scenes/first.txt");

  fade->running = false;
  game.TakePendingScene();
  EXPECT_EQ(game.GetSceneToEnter(), "scenes/first.txt");
  EXPECT_TRUE(core->pendingScene.IsEmpty());

  core->pendingScene = "scenes/second.txt";
  game.TakePendingScene();  // the first one is still waiting to start
  EXPECT_EQ(game.GetSceneToEnter(), "scenes/first.txt");
  EXPECT_EQ(core->pendingScene, "scenes/second.txt");
}

TEST_F(SceneFlowTest, MenuPseudoScenesOpenTheirMenuAndFadeBackToClear) {
  struct Case {
    int startLevel;
    bool runs;
  };
  for (const char* pseudo : {"gameTypeMenu", "welcomeMessageMenu"}) {
    for (const Case& c : {Case{400, true}, Case{0, false}}) {
      fade->level = c.startLevel;
      fade->target = 400;
      fade->holdCount = 3;
      fade->running = false;
      fade->blocksInput = false;
      core->pendingScene = pseudo;
      game.TakePendingScene();
      EXPECT_TRUE(game.GetSceneToEnter().IsEmpty()) << pseudo;
      EXPECT_EQ(fade->target, 0) << pseudo;
      EXPECT_EQ(fade->holdCount, 0) << pseudo;
      EXPECT_EQ(fade->running, c.runs) << pseudo << " from " << c.startLevel;
      EXPECT_EQ(fade->blocksInput, c.runs) << pseudo << " from " << c.startLevel;
    }
  }
}

TEST_F(SceneFlowTest, TheMainMenuHoldsAPendingSceneBack) {
  auto* mainMenu = new vpCWindow(false);
  mainMenu->SetName("MainMenuWindow");
  vpCWindow::AttachChild(vpNGlobals::rootWindow, mainMenu);
  game.SetSceneToEnter("scenes/first.txt");
  EXPECT_FALSE(game.StartPendingScene());
  EXPECT_EQ(game.GetSceneToEnter(), "scenes/first.txt");
  EXPECT_TRUE(audio.stops.empty());

  fade->running = true;
  vpCWindow::RemoveChild(vpNGlobals::rootWindow, mainMenu);
  delete mainMenu;
  EXPECT_FALSE(game.StartPendingScene());  // the fade still runs
  EXPECT_EQ(game.GetSceneToEnter(), "scenes/first.txt");

  // Without a scene window the request is dropped, said on stderr, and nothing started.
  fade->running = false;
  core->sameMusic = true;
  EXPECT_FALSE(game.StartPendingScene());
  EXPECT_TRUE(game.GetSceneToEnter().IsEmpty());
  EXPECT_EQ(audio.stops, (std::vector<bool>{true}));
  EXPECT_EQ(game.GetLevel(), nullptr);
}

TEST_F(SceneFlowTest, AStartedSceneHangsUnderTheRootAndReplacesTheLastOne) {
  auto* holder = new vpCWindow(false);
  vpCWindow::AttachChild(vpNGlobals::rootWindow, holder);
  game.levelHolder = holder;

  game.SetSceneToEnter("scenes/first.txt");
  EXPECT_TRUE(game.StartPendingScene());
  vpCWindow* first = game.GetLevel();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent, vpNGlobals::rootWindow);  // taken away from where it was made
  EXPECT_TRUE(holder->children.empty());
  EXPECT_EQ(player->GetCurrentLocation(), "scenes/first.txt");
  EXPECT_TRUE(game.GetSceneToEnter().IsEmpty());

  game.SetSceneToEnter("scenes/second.txt");
  EXPECT_TRUE(game.StartPendingScene());
  EXPECT_TRUE(game.levelGone.front());  // the first scene window is gone
  ASSERT_NE(game.GetLevel(), nullptr);
  EXPECT_EQ(game.GetLevel()->parent, vpNGlobals::rootWindow);
  EXPECT_EQ(player->GetCurrentLocation(), "scenes/second.txt");
  EXPECT_EQ(audio.stops, (std::vector<bool>{false, false}));
  EXPECT_FALSE(game.StartPendingScene());  // nothing waits
}

TEST_F(SceneFlowTest, GameEndResetsProgressOrMovesThePlayerOn) {
  player->SetCurrentLocation("scenes/last.txt");
  player->GetDataMap()->SetString("score", "1200");

  SetSetting(core->appSettings, "nextSceneAfterGameComplete", "");
  game.SetSceneToEnter("highScoreScreen");
  game.CheckGameComplete();
  EXPECT_TRUE(game.GetSceneToEnter().IsEmpty());
  EXPECT_TRUE(player->GetCurrentLocation().IsEmpty());
  EXPECT_TRUE(player->GetValue("score").IsEmpty());

  SetSetting(core->appSettings, "nextSceneAfterGameComplete", "scenes/epilogue.txt");
  game.SetSceneToEnter("mainMenu");
  game.CheckGameComplete();
  EXPECT_TRUE(game.GetSceneToEnter().IsEmpty());
  EXPECT_EQ(player->GetCurrentLocation(), "scenes/epilogue.txt");
  EXPECT_EQ(player->GetMapNewLevel(), "thereAreNoMoreNewLevels");

  // Any other scene name is not the end of the game.
  game.SetSceneToEnter("scenes/other.txt");
  game.CheckGameComplete();
  EXPECT_EQ(game.GetSceneToEnter(), "scenes/other.txt");
}

TEST_F(SceneFlowTest, BackToMenuWaitsForTheFadeThenStopsAllSounds) {
  core->backToMenu = true;
  fade->running = true;
  game.ReturnToMainMenu();
  EXPECT_TRUE(core->backToMenu);
  EXPECT_TRUE(audio.stops.empty());

  fade->running = false;
  game.ReturnToMainMenu();
  EXPECT_FALSE(core->backToMenu);
  EXPECT_EQ(audio.stops, (std::vector<bool>{false}));
}

}  // namespace
