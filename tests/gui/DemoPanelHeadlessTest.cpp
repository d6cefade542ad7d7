// The real program, headless, on the demo panel: scripted clicks on the vase, whose hit
// mask leaves out the handle and the transparent corners, run its action only on the body.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

using GameRun = ProgramRun;

class DemoPanelHeadless : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The demo tree with the demo panel as the first screen the game opens.
    dir = fs::temp_directory_path() / ("pelmora-demo-panel-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "user");
    fs::copy(PELMORA_ASSET_DIR, dir / "assets", fs::copy_options::recursive);
    std::ofstream(dir / "assets/gui/layouts/misc/splashSequence.txt", std::ios::trunc)
        << "include=gui/layouts/demo/demoPanel.txt\n";
    // The screen size the display chose, from a first picture.
    Play("", 2, true);
    SDL_Surface* shot = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_NE(shot, nullptr);
    width = shot->w;
    height = shot->h;
    SDL_FreeSurface(shot);
  }
  static void TearDownTestSuite() { fs::remove_all(dir); }

  static GameRun Play(const std::string& events, int frames, bool screenshot = false) {
    std::ofstream(dir / "events.txt", std::ios::trunc) << events;
    std::string flags = "--assets '" + (dir / "assets").string() + "' --user-dir '" +
                        (dir / "user").string() + "' --step 16 --frames " + std::to_string(frames) +
                        " --dump-windows --events '" + (dir / "events.txt").string() + "'";
    if (screenshot) flags += " --screenshot '" + (dir / "shot.png").string() + "'";
    return RunHeadless(flags);
  }

  static std::string Click(int frame, int sceneX, int sceneY) {
    return SceneClick(frame, sceneX, sceneY, width, height);
  }

  static std::string DumpLine(const std::string& output, const std::string& window) {
    const size_t dump = output.find("[windows]");
    if (dump == std::string::npos) return "";
    const size_t at = output.find(" " + window + " ", dump);
    if (at == std::string::npos) return "";
    return output.substr(at, output.find('\n', at) - at);
  }

  static inline fs::path dir;
  static inline int width = 0;
  static inline int height = 0;
};

// The vase button stands at (0, -150); its 64 x 96 picture spans x -32..32, y -198..-102.
constexpr int kBodyX = 0, kBodyY = -136;        // the round body: in the mask
constexpr int kCornerX = -30, kCornerY = -196;  // a transparent corner of the picture
constexpr int kHandleX = 31, kHandleY = -154;   // painted, but left out of the mask

TEST_F(DemoPanelHeadless, AClickOnTheMaskedBodyRunsTheActionAndTheRestDoesNot) {
  const GameRun run = Play(Click(100, kCornerX, kCornerY) + Click(110, kHandleX, kHandleY) +
                               Click(120, kBodyX, kBodyY) + Click(130, kCornerX, kCornerY),
                           160);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: DemoVaseButton clicked (1)"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("clicked (2)"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "DemoClickedMark").find("visible"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "DemoVaseButton").find("Button 0,-150 visible"), std::string::npos)
      << run.output;
}

TEST_F(DemoPanelHeadless, ClicksOffTheMaskRunNothing) {
  const GameRun run = Play(Click(100, kCornerX, kCornerY) + Click(110, kHandleX, kHandleY), 140);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("clicked"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "DemoClickedMark").find("hidden"), std::string::npos) << run.output;
}

TEST_F(DemoPanelHeadless, TheShortcutOpensTheNameBoxWhoseFieldTakesTheLetters) {
  // "O" is the OK button's shortcut; in the name box the typed "o" goes into the field.
  const GameRun run = Play("100 key 79\n110 text Bob\n120 key 79\n", 150);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: DemoOkButton clicked (1)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: name \"Bob\""), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("clicked (2)"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "DemoNameField").find("TextButton"), std::string::npos) << run.output;
}

TEST_F(DemoPanelHeadless, BackspaceAndReturnEditAndConfirmTheNameField) {
  // Keys as a player presses them: Backspace takes the last letter, Return runs the
  // field's action, which closes the box.
  const GameRun run = Play("100 key 79\n110 text Bob\n120 key 8\n130 key 13\n", 160);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: name \"Bo\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: DemoNameField clicked (1)"), std::string::npos) << run.output;
  EXPECT_EQ(DumpLine(run.output, "DemoNameField"), "") << run.output;
}

}  // namespace
