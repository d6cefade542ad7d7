// The real program, headless, on the demo panel: scripted clicks on the vase, whose hit
// mask leaves out the handle and the transparent corners, run its action only on the body.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/HeadlessGame.h"

namespace {

class DemoPanelHeadless : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The demo tree with the demo panel as the first screen the game opens.
    game = new HeadlessGame("demo-panel");
    game->WriteAsset("gui/layouts/misc/splashSequence.txt", "include=gui/layouts/demo/demoPanel.txt\n");
    // The screen size the display chose, from a first picture.
    const GameRun first = game->Play("", 2);
    ASSERT_GT(first.screenWidth, 0) << first.output;
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }

  static GameRun Play(const std::string& events, int frames) { return game->Play(events, frames); }
  static std::string Click(int frame, int sceneX, int sceneY) { return game->Click(frame, sceneX, sceneY); }

  static inline HeadlessGame* game = nullptr;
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
  EXPECT_NE(run.Window("DemoClickedMark").find("visible"), std::string::npos) << run.output;
  EXPECT_NE(run.Window("DemoVaseButton").find("Button 0,-150 visible"), std::string::npos) << run.output;
}

TEST_F(DemoPanelHeadless, ClicksOffTheMaskRunNothing) {
  const GameRun run = Play(Click(100, kCornerX, kCornerY) + Click(110, kHandleX, kHandleY), 140);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("clicked"), std::string::npos) << run.output;
  EXPECT_NE(run.Window("DemoClickedMark").find("hidden"), std::string::npos) << run.output;
}

TEST_F(DemoPanelHeadless, TheShortcutOpensTheNameBoxWhoseFieldTakesTheLetters) {
  // "O" is the OK button's shortcut; in the name box the typed "o" goes into the field.
  const GameRun run = Play("100 key 79\n110 text Bob\n120 key 79\n", 150);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: DemoOkButton clicked (1)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: name \"Bob\""), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("clicked (2)"), std::string::npos) << run.output;
  EXPECT_NE(run.Window("DemoNameField").find("TextButton"), std::string::npos) << run.output;
}

TEST_F(DemoPanelHeadless, BackspaceAndReturnEditAndConfirmTheNameField) {
  // Keys as a player presses them: Backspace takes the last letter, Return runs the
  // field's action, which closes the box.
  const GameRun run = Play("100 key 79\n110 text Bob\n120 key 8\n130 key 13\n", 160);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: name \"Bo\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: DemoNameField clicked (1)"), std::string::npos) << run.output;
  EXPECT_EQ(run.Window("DemoNameField"), "") << run.output;
}

}  // namespace
