// The real program, started headless on the demo tree: it starts up, ticks and shuts down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/HeadlessGame.h"

namespace {

TEST(HeadlessRunTest, StartsTicksAndShutsDownCleanly) {
  HeadlessGame game("run");
  const GameRun run = game.Play("", 120);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The test manager opens its log at every start, in the user folder.
  EXPECT_TRUE(std::filesystem::exists(game.UserDir() / "autoTestLog.txt")) << run.err;
  EXPECT_GT(run.screenWidth, 0) << run.err;
}

TEST(HeadlessRunTest, DumpsTheWindowTreeBeforeShutDown) {
  HeadlessGame game("dump");
  const GameRun run = game.Play("", 30);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.windows.empty()) << run.out;
  EXPECT_EQ(run.windows.front().rfind("RootWindow Window 0,0 visible", 0), 0u) << run.out;
  // The fade is loaded before the splash but sorted above every ordinary window.
  const size_t fade = run.out.find("  ScreenFadeWindow vpCHOGScreenFade");
  const size_t splash = run.out.find("  SplashScreensWindow");
  ASSERT_NE(fade, std::string::npos) << run.out;
  ASSERT_NE(splash, std::string::npos) << run.out;
  EXPECT_GT(fade, splash) << run.out;
}

}  // namespace
