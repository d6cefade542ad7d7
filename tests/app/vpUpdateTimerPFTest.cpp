// Pacing of the game tick on the engine's virtual clock, and the render callback's
// advance of the engine window manager in update frames only.
#include <gtest/gtest.h>

#include <vector>

#include "app/vpCGame.h"
#include "app/vpProgram.h"
#include "app/vpUpdateTimerPF.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TTask.h"
#include "engine/TWindowManager.h"
#include "platform/vpCHOGCore.h"

namespace {

// A game that only notes the elapsed times it is handed.
class TickRecordingGame : public vpCGame {
 public:
  // Replaces the whole tick, so the timer can be tested without window, input or audio services.
  // It returns true, as a tick does while no quit is asked for.
  bool Update(uint32_t elapsedMs) override {
    ticks.push_back(elapsedMs);
    return true;
  }
  void Draw() override {}
  std::vector<uint32_t> ticks;
};

class UpdatePacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    // The virtual clock moves only when a test advances it. It is switched on before a test builds
    // its timer, because the timer measures from the moment it is built.
    TPlatform::SetVirtualClock(true);
    TPlatform::ResetQuit();
    vpNGlobals::game = &m_game;
  }
  void TearDown() override {
    vpNGlobals::game = nullptr;
    // Each test starts without a core, as the program does.
    delete vpNGlobals::core;
    vpCHOGCore::AllowNewInstance();
    TPlatform::ResetQuit();
    TPlatform::SetVirtualClock(false);
  }
  TickRecordingGame m_game;
};

TEST_F(UpdatePacingTest, FramesTenMsApartTickEverySecondFrameWithTwentyMs) {
  vpUpdateTimerPF timer;
  struct Frame {
    uint32_t lastElapsed;
    size_t ticks;
  };
  // At 10 ms too little time has passed for a tick. The time is carried over, so the next frame
  // ticks with 20 ms and the count starts again. In a frame without a tick the last elapsed time
  // reads 0, not the value of the tick before.
  const Frame expected[] = {{0, 0}, {20, 1}, {0, 1}, {20, 2}, {0, 2}, {20, 3}};
  for (const Frame& frame : expected) {
    TPlatform::AdvanceVirtualClock(10);
    EXPECT_TRUE(timer.Run());
    EXPECT_EQ(timer.GetLastElapsedMs(), frame.lastElapsed);
    EXPECT_EQ(m_game.ticks.size(), frame.ticks);
  }
  EXPECT_EQ(m_game.ticks, (std::vector<uint32_t>{20, 20, 20}));
}

// A gap of 16 ms is enough for a tick. The 5000 ms after it arrive as one tick, neither capped nor
// split into smaller ones.
TEST_F(UpdatePacingTest, LongStallIsHandedOverWhole) {
  vpUpdateTimerPF timer;
  TPlatform::AdvanceVirtualClock(16);
  timer.Run();
  TPlatform::AdvanceVirtualClock(5000);
  timer.Run();
  EXPECT_EQ(m_game.ticks, (std::vector<uint32_t>{16, 5000}));
  EXPECT_EQ(timer.GetLastElapsedMs(), 5000u);
}

TEST_F(UpdatePacingTest, ElapsedTimeSurvivesClockWrap) {
  // The clock goes from 0xFFFFFFF0 to 0x00000010. Unsigned subtraction wraps the same way, so the
  // difference is still 0x20, or 32 ms.
  TPlatform::SetVirtualTimeMs(0xFFFFFFF0u);
  vpUpdateTimerPF timer;
  TPlatform::AdvanceVirtualClock(32);  // wraps past zero
  timer.Run();
  EXPECT_EQ(m_game.ticks, (std::vector<uint32_t>{32}));
}

TEST_F(UpdatePacingTest, RunsOnlyInTheFramePhaseAndQuitsOnTheCoreFlag) {
  vpUpdateTimerPF timer;
  EXPECT_TRUE(timer.IsReady(TTask::kPhaseFrame));
  EXPECT_FALSE(timer.IsReady(TTask::kPhaseAdvance));
  EXPECT_FALSE(timer.IsReady(0));

  timer.Run();
  EXPECT_FALSE(TPlatform::IsQuitting());
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  ASSERT_NE(core, nullptr);
  core->quit = true;
  TPlatform::AdvanceVirtualClock(5);  // no tick in this frame, the quit is still asked
  timer.Run();
  EXPECT_TRUE(m_game.ticks.empty());
  EXPECT_TRUE(TPlatform::IsQuitting());
  EXPECT_EQ(TPlatform::GetExitCode(), 0);
}

TEST_F(UpdatePacingTest, RenderCallbackAdvancesEngineWindowsOnlyInUpdateFrames) {
  TPlatform::ClearTasks();
  vpNGlobals::updateTask = new vpUpdateTimerPF;
  TPlatform::AddTask(vpNGlobals::updateTask);
  TWindowManager* engineWindows = TWindowManager::Get();
  // The engine's window manager is shared by the whole program and its total may include earlier
  // advances, so the test compares differences.
  const double before = engineWindows->GetTotalAdvanceSeconds();

  TPlatform::AdvanceVirtualClock(10);
  OnDraw();
  EXPECT_TRUE(m_game.ticks.empty());
  EXPECT_DOUBLE_EQ(engineWindows->GetTotalAdvanceSeconds(), before);

  // The second 10 ms bring the time to 20 ms, so this frame ticks, and the engine's windows
  // advance by the same 0.02 seconds.
  TPlatform::AdvanceVirtualClock(10);
  OnDraw();
  EXPECT_EQ(m_game.ticks, (std::vector<uint32_t>{20}));
  EXPECT_FLOAT_EQ(engineWindows->GetLastAdvanceSeconds(), 0.02f);
  EXPECT_NEAR(engineWindows->GetTotalAdvanceSeconds() - before, 0.02, 1e-6);

  TPlatform::ClearTasks();
  vpNGlobals::updateTask = nullptr;
}

}  // namespace
