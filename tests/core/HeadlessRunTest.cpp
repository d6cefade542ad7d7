// The real program, started headless on the demo tree: it starts up, ticks and shuts down.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ServiceFixture.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir / "user"); }

  RunResult Run(const std::string& flags) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                PELMORA_BINARY + "' --assets '" + PELMORA_ASSET_DIR + "' --user-dir '" +
                                (dir / "user").string() + "' --headless " + flags + " >'" +
                                (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    RunResult result;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(dir / "out.txt");
    result.err = ReadFile(dir / "err.txt");
    return result;
  }

  TestFolder temp{"run"};
  const std::filesystem::path& dir = temp.path;
};

TEST_F(HeadlessRunTest, StartsTicksAndShutsDownCleanly) {
  const RunResult run = Run("--frames 120 --step 16");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The test manager opens its log at every start, in the user folder.
  EXPECT_TRUE(std::filesystem::exists(dir / "user" / "autoTestLog.txt")) << run.err;
}

TEST_F(HeadlessRunTest, DumpsTheWindowTreeBeforeShutDown) {
  const RunResult run = Run("--frames 30 --step 16 --dump-windows");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("RootWindow Window 0,0 visible"), std::string::npos) << run.out;
  // The fade is loaded before the splash but sorted above every ordinary window.
  const size_t fade = run.out.find("  ScreenFadeWindow vpCHOGScreenFade");
  const size_t splash = run.out.find("  SplashScreensWindow");
  ASSERT_NE(fade, std::string::npos) << run.out;
  ASSERT_NE(splash, std::string::npos) << run.out;
  EXPECT_GT(fade, splash) << run.out;
}

}  // namespace
