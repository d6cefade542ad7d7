// One game tick over real window, input and job services: the running test logic, the
// delayed splash, the play time and the tick's result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/vpCGame.h"
#include "autotest/vpCTestManager.h"
#include "core/vpCThreadManager.h"
#include "core/vpDeleteAndClear.h"
#include "core/vpITestLogic.h"
#include "core/vpNGlobals.h"
#include "effects/vpCParticleSpritePF.h"
#include "effects/vpCParticleSpritePool.h"
#include "engine/TFile.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCRawInputManagerPF.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuRegistration.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCPlatformPF.h"
#include "platform/vpCPublisherNULL.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIDisplayController.h"
#include "tests/support/ServiceFixture.h"

namespace {

// Keeps the elapsed time of each audio update, which lets a test compare what the tick passed on
// with what it was given.
class TickNotingAudio : public SilentAudio {
 public:
  void Update(unsigned elapsedMs) override { ticks.push_back(elapsedMs); }
  std::vector<unsigned> ticks;
};

// Finishes after a given number of updates and notes the elapsed times it saw.
class ShortTest : public vpITestLogic {
 public:
  // The times go into a vector owned by the test, which must outlive the logic.
  ShortTest(int updates, std::vector<int>* times) : left(updates), seen(times) {}
  void Update(int elapsedMs) override {
    seen->push_back(elapsedMs);
    --left;
  }
  // With two updates asked for, the counter goes 2, 1, 0 and this turns true after the second one.
  // A count of zero or less is finished from the start.
  bool IsFinished() override { return left <= 0; }
  int left;
  std::vector<int>* seen;
};

// Counts occurrences, overlapping ones included, because each search resumes one character after
// the last hit: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class GameTickTest : public ::testing::Test {
 protected:
  // Puts the services a tick needs into the globals. The display and the audio are members of the
  // fixture and only lent by address, while the platform, profile and thread managers are
  // allocated here and have to be deleted in TearDown.
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    vpNGlobals::platform = new vpCPlatformPF;
    vpNGlobals::displayController = &m_display;
    CreateHOGInputManager();
    CreateRawInputManager();
    vpNGlobals::audioManager = &m_audio;
    vpNGlobals::profileManager = new vpCProfileManager;
    vpNGlobals::threadManager = new vpCThreadManager;
    CreateWindowServices(RegisterHOGMenus);
    vpNGlobals::testManager = std::make_shared<vpCTestManager>();
    vpNGlobals::game = &m_game;
  }
  // Takes the services down roughly in reverse of SetUp, the raw input before the game input it
  // feeds. The display and audio globals are only set to null, since deleting a fixture member
  // would be an error.
  void TearDown() override {
    vpNGlobals::game = nullptr;
    vpNGlobals::testManager.reset();
    DeleteWindowServices();
    DeleteAndClear(vpNGlobals::threadManager);
    DeleteAndClear(vpNGlobals::profileManager);
    vpNGlobals::audioManager = nullptr;
    DeleteAndClear(vpNGlobals::rawInputManager);
    DeleteAndClear(vpNGlobals::gameInputManager);
    vpNGlobals::displayController = nullptr;
    DeleteAndClear(vpNGlobals::platform);
    // A core exists only if something in the test asked for one; deleting a null pointer does
    // nothing, so both cases pass through here.
    delete vpNGlobals::core;
    vpCHOGCore::AllowNewInstance();
  }
  FixedDisplay m_display;
  TickNotingAudio m_audio;
  vpCGame m_game;
  TempUserFolder m_folder{"tick"};
};

// The logic gets the ticks of 20 and 35 ms and is released within the second, not one tick later.
// The third tick of 16 ms therefore reaches the audio but not the logic, and the play time adds up
// all three: 20 + 35 + 16 = 71.
TEST_F(GameTickTest, TestLogicRunsEachTickAndEndsInTheTickItFinishes) {
  std::vector<int> seen;
  GetTestManager()->testLogic = std::make_shared<ShortTest>(2, &seen);
  // A weak pointer does not keep the logic alive, so its expiry shows that the game and the test
  // manager have both let go of it.
  std::weak_ptr<vpITestLogic> logic = GetTestManager()->testLogic;

  EXPECT_TRUE(m_game.Update(20));
  EXPECT_TRUE(vpNGlobals::testManager->GetTestLogic());
  EXPECT_TRUE(m_game.Update(35));
  EXPECT_FALSE(vpNGlobals::testManager->GetTestLogic());
  EXPECT_TRUE(logic.expired());
  EXPECT_TRUE(m_game.Update(16));

  EXPECT_EQ(seen, (std::vector<int>{20, 35}));
  EXPECT_EQ(m_audio.ticks, (std::vector<unsigned>{20, 35, 16}));
  EXPECT_EQ(m_game.GetPlayTime(), 71);
}

// The first tick opens the splash; the second must not open another, which the count of one window
// in the dumped tree proves. Once the core's quit flag is set, the tick returns false.
TEST_F(GameTickTest, DelayedSplashStartsOnceAndTheTickReportsTheQuitFlag) {
  ASSERT_FALSE(m_game.IsSplashStarted());
  m_game.Update(16);
  EXPECT_TRUE(m_game.IsSplashStarted());
  m_game.Update(16);
  EXPECT_EQ(Count(vpNGlobals::windowManager->DumpWindowTree(), "SplashScreensWindow"), 1u);

  vpCHOGCore::GetInstance()->quit = true;
  EXPECT_FALSE(m_game.Update(16));
}

// The logic only has to be present. No tick runs in this test, so its count of 100 is never used
// up.
TEST_F(GameTickTest, SplashWithATestRunningAndNoPlayerMakesTheAutoTestPlayer) {
  std::vector<int> seen;
  GetTestManager()->testLogic = std::make_shared<ShortTest>(100, &seen);
  ASSERT_EQ(vpNGlobals::profileManager->GetProfileCount(), 0);
  m_game.ShowSplash();
  ASSERT_EQ(vpNGlobals::profileManager->GetProfileCount(), 1);
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileName(0), "AutoTest");
  // The last player is stored as the profile's index in text form, here the index of the profile
  // just made.
  EXPECT_EQ(vpNGlobals::profileManager->GetGlobalValue("lastProfile"), "0");
  const vpCUserSettings* player = vpNGlobals::profileManager->GetUserSettings();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->pName, "AutoTest");
  EXPECT_TRUE(player->casualMode);
  EXPECT_FALSE(player->maleCharacter);
  // Automated runs play nearly silent.
  EXPECT_EQ(player->sfxVol, 1);
  EXPECT_EQ(player->musicVol, 1);
  // The volumes are checked twice, as fields of the settings and as stored values, because setting
  // just one of them would leave the two out of step.
  EXPECT_EQ(player->GetValue("sfxVol"), "1");
  EXPECT_EQ(player->GetValue("musicVol"), "1");
  EXPECT_EQ(Count(vpNGlobals::windowManager->DumpWindowTree(), "SplashScreensWindow"), 1u);

  // With a player there already, the splash adds none.
  m_game.ShowSplash();
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileCount(), 1);
}

TEST_F(GameTickTest, SceneFlowStepsRunInOrderWithinOneTick) {
  // The publisher and the texture manager live on the stack and are only lent to the globals,
  // which is why both globals are cleared at the end of the test.
  vpCPublisherNULL publisher;
  vpNGlobals::publisher = &publisher;
  vpCTextureManager textures;
  vpNGlobals::textureManager = &textures;
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  ASSERT_NE(core, nullptr);
  // A finished game's pseudo-scene is taken and carried out in the same tick, and never
  // started as a scene.
  core->pendingScene = "highScoreScreen";
  EXPECT_TRUE(m_game.Update(16));
  EXPECT_TRUE(core->pendingScene.IsEmpty());
  EXPECT_TRUE(m_game.GetSceneToEnter().IsEmpty());
  vpCWindow* mainMenu = vpNGlobals::windowManager->FindWindowByName("MainMenuWindow");
  ASSERT_NE(mainMenu, nullptr);
  // The menu from the first half is removed, so the one found after the next tick must have been
  // newly opened.
  delete mainMenu;

  // The return to the menu comes first; the scene asked for in the same tick is taken
  // but waits behind the main menu it opened.
  core->backToMenu = true;
  core->pendingScene = "scenes/next.txt";
  EXPECT_TRUE(m_game.Update(16));
  EXPECT_FALSE(core->backToMenu);
  EXPECT_NE(vpNGlobals::windowManager->FindWindowByName("MainMenuWindow"), nullptr);
  EXPECT_EQ(m_game.GetSceneToEnter(), "scenes/next.txt");
  vpNGlobals::publisher = nullptr;
  vpNGlobals::textureManager = nullptr;
}

// Three sprites cover the cases: one still held by its user, one given back to the pool, and one
// whose user let go without giving it back. Starting a scene empties both pool lists, so the last
// two die and the held one lives on through its user's pointer.
TEST_F(GameTickTest, ASceneStartedFromTheMenusLetsGoOfEveryPooledEffectNoUserHolds) {
  vpCTextureManager textures;
  vpNGlobals::textureManager = &textures;
  vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
  std::shared_ptr<vpIParticleSprite> held = pool->Acquire("particles/fire.lua");
  std::weak_ptr<vpIParticleSprite> released, dropped;
  {
    // Both pointers end with this block. Afterwards the released sprite can live only through the
    // free list and the other one only through the in-use list, so the expiry checks below test
    // the lists themselves.
    std::shared_ptr<vpIParticleSprite> a = pool->Acquire("particles/fire.lua");
    std::shared_ptr<vpIParticleSprite> b = pool->Acquire("particles/hog.lua");
    pool->Release(a);
    released = a;
    dropped = b;
  }
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  ASSERT_NE(core, nullptr);
  core->pendingScene = "scenes/next.txt";
  m_game.Update(16);
  EXPECT_TRUE(pool->freeList.empty());
  EXPECT_TRUE(pool->inUseList.empty());
  EXPECT_TRUE(released.expired());
  EXPECT_TRUE(dropped.expired());
  EXPECT_FALSE(held->IsDone()) << "a sprite its user still holds plays on";
  // The pool has already forgotten this sprite, so giving it back must not put it on the free list
  // again.
  pool->Release(held);
  EXPECT_TRUE(pool->freeList.empty()) << "and goes back to no list";
  // The last sprite goes before the pool, and the pool before the texture manager is withdrawn
  // from the globals.
  held.reset();
  DeleteAndClear(vpNGlobals::particleSpritePool);
  vpNGlobals::textureManager = nullptr;
}

}  // namespace
