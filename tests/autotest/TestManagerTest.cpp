// The test manager's log and test start, the test-logic factory and the test logics' own steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autotest/vpCTestExitGracefully.h"
#include "autotest/vpCTestLoadLevels.h"
#include "autotest/vpCTestLogicFactory.h"
#include "autotest/vpCTestManager.h"
#include "autotest/vpCTestPlayLevels.h"
#include "autotest/vpCTestRatings.h"
#include "core/vpITestLogic.h"
#include "core/vpNGlobals.h"
#include "core/vpTypeId.h"
#include "engine/TFile.h"
#include "platform/vpCHOGCore.h"
#include "tests/support/ServiceFixture.h"

namespace {

class CountingLogic : public vpITestLogic {
 public:
  explicit CountingLogic(int number) : tag(number) {}
  void Update(int) override {}
  bool IsFinished() override { return false; }
  int tag;
};

// The test manager, the factory and the core are reached through globals, so they would leak into
// the next test. TearDown also runs when an ASSERT has left the test body early, which makes it
// the right place to destroy them.
class TestManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { TFile::SetAssetRoot(PELMORA_ASSET_DIR); }
  void TearDown() override {
    DestroyTestManager();
    delete vpNGlobals::core;
    vpCHOGCore::AllowNewInstance();
  }
  TempUserFolder m_folder{"autotest"};
};

TEST_F(TestManagerTest, CreateOpensTheLogInTheUserFolderAndDestroyReleasesBoth) {
  {
    // An older log is put in place first, so that the last check can tell replacing from
    // appending. The inner block closes this stream before the manager opens the same file.
    std::ofstream old(m_folder.user / "autoTestLog.txt");
    old << "an old run";
  }
  CreateTestManager();
  ASSERT_TRUE(vpNGlobals::testManager);
  ASSERT_TRUE(vpNGlobals::testLogicFactory);
  EXPECT_EQ(GetTestManager(), vpNGlobals::testManager);
  EXPECT_EQ(GetTestLogicFactory(), vpNGlobals::testLogicFactory);
  EXPECT_TRUE(GetTestManager()->log);
  EXPECT_FALSE(vpNGlobals::testManager->GetTestLogic());  // the demo tree names no test

  GetTestManager()->WriteLog("auto loading : scene\r\n");
  // The manager has to be destroyed before the log is read back, since that releases the open log
  // and its text is then in the file.
  DestroyTestManager();
  EXPECT_FALSE(vpNGlobals::testManager);
  EXPECT_FALSE(vpNGlobals::testLogicFactory);

  std::ifstream in(m_folder.user / "autoTestLog.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "auto loading : scene\r\n");  // the old log was replaced
}

TEST_F(TestManagerTest, FactoryKeepsTheFirstRegistrationAndKnowsNamesAndIds) {
  vpCTestLogicFactory factory;
  // Both makers go under one name and differ in their tag. Tag 1 from either lookup shows that the
  // second registration was dropped and that the id, the hash of the name, leads to the same
  // maker.
  factory.Register("vpCTestLoadLevels", [] { return std::make_shared<CountingLogic>(1); });
  factory.Register("vpCTestLoadLevels", [] { return std::make_shared<CountingLogic>(2); });

  auto byName = std::dynamic_pointer_cast<CountingLogic>(factory.CreateByName("vpCTestLoadLevels"));
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->tag, 1);
  auto byId = std::dynamic_pointer_cast<CountingLogic>(factory.CreateById(HashString("vpCTestLoadLevels")));
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->tag, 1);
  EXPECT_NE(byName, byId);  // every call makes a new test

  // Names are compared with their case, and an unknown name or id gives an empty pointer.
  EXPECT_FALSE(factory.CreateByName("vpctestloadlevels"));
  EXPECT_FALSE(factory.CreateByName(""));
  EXPECT_FALSE(factory.CreateById(12345));
}

TEST_F(TestManagerTest, TheFactoryHoldsTheFourTestsUnderTheirNamesAndIds) {
  CreateTestManager();
  vpCTestLogicFactory& factory = *vpNGlobals::testLogicFactory;
  // The factory returns the base type, so the casts are what prove which class was really made.
  EXPECT_TRUE(
      std::dynamic_pointer_cast<vpCTestExitGracefully>(factory.CreateByName("vpCTestExitGracefully")));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<vpCTestLoadLevels>(factory.CreateById(vpCTestLoadLevels::StaticTypeID())));
  EXPECT_TRUE(std::dynamic_pointer_cast<vpCTestRatings>(factory.CreateByName("vpCTestRatings")));
  auto play = factory.CreateById(HashString("vpCTestPlayLevels"));
  ASSERT_TRUE(std::dynamic_pointer_cast<vpCTestPlayLevels>(play));
  EXPECT_FALSE(std::dynamic_pointer_cast<vpCTestRatings>(play));
  EXPECT_EQ(vpCTestRatings::StaticTypeID(), TypeIdHash("vpCTestRatings"));
  // A later registration under a known name is dropped.
  factory.Register("vpCTestPlayLevels", [] { return std::make_shared<CountingLogic>(7); });
  EXPECT_TRUE(std::dynamic_pointer_cast<vpCTestPlayLevels>(factory.CreateByName("vpCTestPlayLevels")));
}

TEST_F(TestManagerTest, PlayerNamesStartOnlyTheirOwnTestAndItStaysInTheGameWhenDone) {
  CreateTestManager();
  vpCTestManager& manager = *GetTestManager();

  struct Case {
    const char* name;
    bool starts;
  };
  // A player name must match exactly: "vpplt" differs in case, and "vpPLT " and " vpLLT" show that
  // spaces are not trimmed. The row order matters, because the checks after the loop expect the
  // test started by the last row, vpRAT.
  const Case cases[] = {{"vpplt", false}, {"vpPLT ", false}, {" vpLLT", false}, {"Anna", false},
                        {"vpLLT", true},  {"vpPLT", true},   {"vpRAT", true}};
  for (const Case& c : cases) {
    // The pointer is cleared first, or a test left by an earlier row would hide that a name
    // started nothing.
    manager.testLogic.reset();
    EXPECT_EQ(StartTestByPlayerName(c.name, manager), c.starts) << c.name;
    EXPECT_EQ(static_cast<bool>(manager.testLogic), c.starts) << c.name;
  }
  auto* ratings = dynamic_cast<vpCTestRatings*>(manager.testLogic.get());
  ASSERT_TRUE(ratings);
  // A test started by a player name leaves the game running at its end, unlike a play test made
  // directly, whose quitWhenDone starts as true.
  EXPECT_FALSE(ratings->quitWhenDone);
  ASSERT_TRUE(StartTestByPlayerName("vpLLT", manager));
  auto* load = dynamic_cast<vpCTestLoadLevels*>(manager.testLogic.get());
  ASSERT_TRUE(load);
  EXPECT_FALSE(load->quitWhenDone);

  // The weak pointer does not keep the test alive, so its expiry shows that the manager held the
  // last reference and that stopping really destroyed the test. The raw pointers taken above must
  // not be used after this.
  std::weak_ptr<vpITestLogic> running = manager.testLogic;
  StopTestLogic(manager.testLogic);
  EXPECT_FALSE(manager.testLogic);
  EXPECT_TRUE(running.expired());

  // Each start wrote its "Loaded" line; the ratings test writes the play test's name.
  DestroyTestManager();
  std::ifstream in(m_folder.user / "autoTestLog.txt", std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  // The opening line is 30 characters long: two line ends of 2, "Loaded : " with 9 and the name
  // with 17.
  EXPECT_EQ(text.substr(0, 30), "\r\nLoaded : vpCTestLoadLevels\r\n");
  size_t plays = 0;
  // The starts were vpLLT, vpPLT, vpRAT and vpLLT again. The play test's name is written by vpPLT
  // and vpRAT, hence 2. Searching on from at + 1 steps past the match just counted.
  for (size_t at = text.find("Loaded : vpCTestPlayLevels\r\n\r\n"); at != std::string::npos;
       at = text.find("Loaded : vpCTestPlayLevels", at + 1))
    ++plays;
  EXPECT_EQ(plays, 2u);
  EXPECT_EQ(text.find("vpCTestRatings"), std::string::npos);
}

TEST_F(TestManagerTest, APlayTestWaitsForTheMainMenuAndCountsItsWaitDown) {
  CreateTestManager();
  vpCTestPlayLevels play;
  EXPECT_TRUE(play.quitWhenDone);
  // No main menu: it stays in Starting, whatever the time.
  play.Update(1000);
  EXPECT_EQ(play.state, vpCTestPlayLevels::kStarting);
  // The wait falls by the time passed to Update: 400 less 150 leaves 250, and a further 250 brings
  // it to exactly 0.
  play.wait = 400;
  play.Update(150);
  EXPECT_EQ(play.wait, 250);
  play.Update(250);
  EXPECT_EQ(play.wait, 0);
  // The wait is random, so a run of draws is checked against its bounds: 300 to 499 for the play
  // test, 2000 to 2999 for the ratings test.
  for (int i = 0; i < 50; ++i) {
    play.SetRandomWait();
    EXPECT_GE(play.wait, 300);
    EXPECT_LE(play.wait, 499);
  }
  vpCTestRatings ratings;
  for (int i = 0; i < 50; ++i) {
    ratings.SetRandomWait();
    EXPECT_GE(ratings.wait, 2000);
    EXPECT_LE(ratings.wait, 2999);
  }
  // The level menus of the demo tree are its plan, in menu order; every level has a scene.
  const auto levels = vpCTestPlayLevels::ReadLevelMenus();
  // This must stop the test when the list is empty, because front() and back() on an empty vector
  // are undefined.
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front().typeName.ToStd(), "jigsaw");
  EXPECT_EQ(levels.back().typeName.ToStd(), "others");
  for (const auto& level : levels) EXPECT_FALSE(level.scene.IsEmpty()) << level.typeName.ToStd();
}

}  // namespace
