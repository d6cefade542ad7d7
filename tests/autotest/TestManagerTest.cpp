// The test manager's log and test start, the test-logic factory, and the idle recorder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "autotest/vpCTestInputManagerPF.h"
#include "autotest/vpCTestLogicFactory.h"
#include "autotest/vpCTestManager.h"
#include "autotest/vpITestLogic.h"
#include "core/vpCHOGCore.h"
#include "core/vpNGlobals.h"
#include "core/vpTypeId.h"
#include "engine/EngineEvent.h"
#include "engine/TFile.h"
#include "tests/support/ServiceFixture.h"

namespace {

class CountingLogic : public vpITestLogic {
 public:
  explicit CountingLogic(int number) : tag(number) {}
  void Update(int) override {}
  bool IsFinished() override { return false; }
  int tag;
};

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
    std::ofstream old(m_folder.user / "autoTestLog.txt");
    old << "an old run";
  }
  CreateTestManager();
  ASSERT_TRUE(vpNGlobals::testManager);
  ASSERT_TRUE(vpNGlobals::testLogicFactory);
  EXPECT_EQ(GetTestManager(), vpNGlobals::testManager);
  EXPECT_EQ(GetTestLogicFactory(), vpNGlobals::testLogicFactory);
  EXPECT_TRUE(vpNGlobals::testManager->log);
  EXPECT_FALSE(vpNGlobals::testManager->testLogic);  // the demo tree names no test

  vpNGlobals::testManager->WriteLog("auto loading : scene\r\n");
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
  factory.Register("vpCTestLoadLevels", [] { return std::make_shared<CountingLogic>(1); });
  factory.Register("vpCTestLoadLevels", [] { return std::make_shared<CountingLogic>(2); });

  auto byName = std::dynamic_pointer_cast<CountingLogic>(factory.CreateByName("vpCTestLoadLevels"));
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->tag, 1);
  auto byId = std::dynamic_pointer_cast<CountingLogic>(factory.CreateById(HashString("vpCTestLoadLevels")));
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->tag, 1);
  EXPECT_NE(byName, byId);  // every call makes a new test

  EXPECT_FALSE(factory.CreateByName("vpctestloadlevels"));
  EXPECT_FALSE(factory.CreateByName(""));
  EXPECT_FALSE(factory.CreateById(12345));
}

TEST_F(TestManagerTest, PlayerNamesStartOnlyTheirOwnTest) {
  CreateTestManager();
  vpNGlobals::testLogicFactory->Register("vpCTestPlayLevels",
                                         [] { return std::make_shared<CountingLogic>(7); });
  vpCTestManager& manager = *vpNGlobals::testManager;

  struct Case {
    const char* name;
    bool starts;
  };
  const Case cases[] = {
      {"vpplt", false}, {"vpPLT ", false}, {"Anna", false}, {"vpLLT", false}, {"vpPLT", true}};
  for (const Case& c : cases) {
    manager.testLogic.reset();
    EXPECT_EQ(StartTestByPlayerName(c.name, manager), c.starts) << c.name;
    EXPECT_EQ(static_cast<bool>(manager.testLogic), c.starts) << c.name;
  }

  std::weak_ptr<vpITestLogic> running = manager.testLogic;
  StopTestLogic(manager.testLogic);
  EXPECT_FALSE(manager.testLogic);
  EXPECT_TRUE(running.expired());
}

TEST(IdleInputRecorderTest, RecordsNothingPlaysNothingAndHandsTheSeedThrough) {
  for (const char* setting : {"", "record", "events-20260101.txt"}) {
    vpCTestInputManagerPF recorder(setting);
    EXPECT_EQ(recorder.GetMode(), vpCTestInputManagerPF::kOff) << setting;
    EngineEvent live;
    live.type = kEventLeftDown;
    live.x = 10;
    recorder.RecordEvent(live);
    EXPECT_FALSE(recorder.IsEventDue());

    EngineEvent replayed;
    recorder.PopEvent(replayed);
    EXPECT_EQ(replayed.type, -1);  // left untouched
    EXPECT_EQ(replayed.x, 0);

    EXPECT_EQ(recorder.ExchangeSeed(0xDEADBEEFu), 0xDEADBEEFu);
    EXPECT_EQ(recorder.ExchangeSeed(42u), 42u);
    EXPECT_EQ(recorder.GetSeed(), 42u);
  }
}

}  // namespace
