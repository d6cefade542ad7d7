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
  void SetUp() override { std::filesystem::create_directories(m_dir / "user"); }

  RunResult Run(const std::string& flags) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                PELMORA_BINARY + "' --assets '" + PELMORA_ASSET_DIR + "' --user-dir '" +
                                (m_dir / "user").string() + "' --headless " + flags + " >'" +
                                (m_dir / "out.txt").string() + "' 2>'" + (m_dir / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    RunResult result;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(m_dir / "out.txt");
    result.err = ReadFile(m_dir / "err.txt");
    return result;
  }

  TestFolder m_temp{"run"};
  const std::filesystem::path& m_dir = m_temp.path;
};

TEST_F(HeadlessRunTest, StartsTicksAndShutsDownCleanly) {
  const RunResult run = Run("--frames 120 --step 16");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The test manager opens its log at every start, in the user folder.
  EXPECT_TRUE(std::filesystem::exists(m_dir / "user" / "autoTestLog.txt")) << run.err;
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
