// The real program, headless, past the splash pictures and the main menu (with a player
// made before) onto the demo screen, which its Demo button opens: the screen comes by time
// or by taps, holds the demo panel and the box buttons, and scripted clicks open and close
// the info box and the confirm box and still reach the demo panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/HeadlessGame.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class DemoMainMenuHeadless : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game = new HeadlessGame("demo-main-menu");
    SeedPlayer(game->Folder() / "player", "Ann");
    // The screen size the display chose, from a first picture.
    const GameRun first = Play("", 2);
    ASSERT_GT(first.screenWidth, 0) << first.output;
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }

  // Every run starts from the user folder the seeded player left.
  static GameRun Play(const std::string& events, int frames, HeadlessGame* on = game) {
    on->ClearUserDir();
    fs::copy(game->Folder() / "player", on->UserDir(), fs::copy_options::recursive);
    return on->Play(events, frames);
  }

  // A press and release at a scene position (origin at the scene centre, 768 units high).
  static std::string Click(int frame, int sceneX, int sceneY) { return game->Click(frame, sceneX, sceneY); }

  static std::string Dump(const std::string& output) {
    const size_t at = output.find("[windows]");
    return at == std::string::npos ? std::string() : output.substr(at);
  }

  // The dump line of a window ("" when it is not listed).
  static std::string DumpLine(const std::string& output, const std::string& window) {
    const std::string dump = Dump(output);
    const size_t at = dump.find(" " + window + " ");
    if (at == std::string::npos) return "";
    return dump.substr(at, dump.find('\n', at) - at);
  }

  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  static inline HeadlessGame* game = nullptr;
};

// Scene positions of the controls (mainMenu.txt and the included demo panel).
constexpr int kInfoX = -280, kInfoY = -150;
constexpr int kConfirmX = 280, kConfirmY = -150;
constexpr int kVaseX = 0, kVaseY = -136;
constexpr int kInfoOkX = 0, kInfoOkY = 100;
constexpr int kNoX = 130, kNoY = 110;

TEST_F(DemoMainMenuHeadless, TheSplashGivesWayToTheDemoScreenWithItsControls) {
  struct Case {
    const char* name;
    GameRun run;
  } cases[] = {// Without a tap the splash pictures take about 12 s of game time (750 ticks of 16 ms).
               {"by time", Play("800 key 68\n", 1000)},
               {"by taps", Play(game->ToTheDemoScreen(), 200)}};
  for (const Case& c : cases) {
    const std::string& out = c.run.output;
    EXPECT_EQ(c.run.exitCode, 0) << c.name << "\n" << out;
    EXPECT_EQ(Dump(out).find("SplashScreensWindow"), std::string::npos) << c.name << "\n" << out;
    EXPECT_NE(DumpLine(out, "DemoScreenWindow").find("vpCDemoScreen 0,0 visible"), std::string::npos)
        << c.name << "\n"
        << out;
    // The demo panel is a child of the screen, the screen a child of the main menu, and
    // the panel's controls are shown.
    EXPECT_NE(Dump(out).find("\n      DemoPanelWindow vpCDemoPanelMenu"), std::string::npos) << c.name << "\n"
                                                                                             << out;
    for (const char* control : {"DemoVaseButton", "DemoOkButton", "DemoInfoButton", "DemoConfirmButton"})
      EXPECT_NE(DumpLine(out, control).find("visible"), std::string::npos) << c.name << " " << control << "\n"
                                                                           << out;
    EXPECT_NE(DumpLine(out, "DemoClickedMark").find("hidden"), std::string::npos) << c.name << "\n" << out;
    // Every picture, font, layout and text of the screen was found.
    for (const char* trouble : {"demo/", "mainMenu.txt", "demoScreen.txt", "fonts/", "audio/",
                                "missing label", "DemoPanelWindow\""})
      EXPECT_EQ(out.find(trouble), std::string::npos) << c.name << " " << trouble << "\n" << out;
  }
}

TEST_F(DemoMainMenuHeadless, TheInfoButtonOpensTheInfoBoxAndItsButtonClosesIt) {
  const GameRun open = Play(game->ToTheDemoScreen() + Click(260, kInfoX, kInfoY), 300);
  EXPECT_EQ(open.exitCode, 0) << open.output;
  EXPECT_NE(open.output.find("demo: info box opened"), std::string::npos) << open.output;
  EXPECT_NE(DumpLine(open.output, "InfoBoxWindow").find("vpCHOGInfoBoxMenu 0,0 visible"), std::string::npos)
      << open.output;
  // Over the demo screen, not instead of it.
  EXPECT_NE(DumpLine(open.output, "DemoScreenWindow").find("visible"), std::string::npos) << open.output;

  // A second click on the info button, which the open box covers, opens nothing more;
  // the box's own button closes it and leaves the one demo screen.
  const GameRun closed = Play(game->ToTheDemoScreen() + Click(260, kInfoX, kInfoY) +
                                  Click(280, kInfoX, kInfoY) + Click(300, kInfoOkX, kInfoOkY),
                              340);
  EXPECT_EQ(closed.exitCode, 0) << closed.output;
  EXPECT_EQ(Count(closed.output, "demo: info box opened"), 1u) << closed.output;
  EXPECT_EQ(Dump(closed.output).find("InfoBoxWindow"), std::string::npos) << closed.output;
  EXPECT_EQ(Count(Dump(closed.output), " DemoScreenWindow "), 1u) << closed.output;
}

TEST_F(DemoMainMenuHeadless, BackReturnsToTheMainMenu) {
  // "B" is the Back button's shortcut.
  const GameRun run = Play(game->ToTheDemoScreen() + "260 key 66\n", 300);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: demo screen closed"), std::string::npos) << run.output;
  EXPECT_EQ(Dump(run.output).find("DemoScreenWindow"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "MainMenuDemoButton").find("visible"), std::string::npos) << run.output;
}

TEST_F(DemoMainMenuHeadless, TheConfirmBoxOpensByItsShortcutAndNoClosesIt) {
  // "C" is the confirm button's shortcut.
  const GameRun run = Play(game->ToTheDemoScreen() + "260 key 67\n" + Click(300, kNoX, kNoY), 340);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: confirm box opened"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: confirm box answered no"), std::string::npos) << run.output;
  EXPECT_EQ(Dump(run.output).find("ConfirmMenuWindow"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "DemoScreenWindow").find("visible"), std::string::npos) << run.output;

  const GameRun open = Play(game->ToTheDemoScreen() + Click(260, kConfirmX, kConfirmY), 300);
  EXPECT_NE(DumpLine(open.output, "ConfirmMenuWindow").find("visible"), std::string::npos) << open.output;
  EXPECT_NE(DumpLine(open.output, "ConfirmYesButton").find("visible"), std::string::npos) << open.output;
}

TEST_F(DemoMainMenuHeadless, OnlyTheVaseBodyTakesTheClick) {
  // The handle lies outside the vase's hit mask, the corner is transparent: both clicks reach
  // the screen behind, which says so; the body clicks the vase.
  const GameRun run = Play(
      game->ToTheDemoScreen() + Click(260, 30, -154) + Click(280, -27, -184) + Click(300, kVaseX, kVaseY),
      330);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "demo: click on no control"), 2u) << run.output;
  EXPECT_EQ(Count(run.output, "DemoVaseButton clicked"), 1u) << run.output;
  EXPECT_LT(run.output.find("demo: click on no control"), run.output.find("DemoVaseButton clicked"))
      << run.output;
}

TEST_F(DemoMainMenuHeadless, TheBoxesCloseByTheKeysTheirButtonsShow) {
  // I opens the info box, whose "&OK" makes O its key: O closes the box and does not also
  // open the demo panel's name box (the panel's OK button has O too). C and Y: the confirm
  // box answers yes.
  const GameRun run = Play(game->ToTheDemoScreen() + "260 key 73\n280 key 79\n300 key 67\n320 key 89\n", 340);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: info box opened"), std::string::npos) << run.output;
  EXPECT_EQ(Dump(run.output).find("InfoBoxWindow"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("DemoOkButton clicked"), std::string::npos) << run.output;
  EXPECT_EQ(Dump(run.output).find("DemoNameBox"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: confirm box answered yes"), std::string::npos) << run.output;
  EXPECT_EQ(Dump(run.output).find("ConfirmMenuWindow"), std::string::npos) << run.output;

  const GameRun no = Play(game->ToTheDemoScreen() + "260 key 67\n280 key 78\n", 300);
  EXPECT_NE(no.output.find("demo: confirm box answered no"), std::string::npos) << no.output;
  EXPECT_EQ(Dump(no.output).find("ConfirmMenuWindow"), std::string::npos) << no.output;
}

TEST_F(DemoMainMenuHeadless, TheDemoPanelStillTakesTheVaseTheShortcutAndTheName) {
  // The name box lies over the box buttons: the click on the info button behind it does nothing.
  const GameRun run = Play(game->ToTheDemoScreen() + Click(260, kVaseX, kVaseY) +
                               "280 key 79\n290 text Ann\n" + Click(300, kInfoX, kInfoY),
                           330);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("demo: DemoVaseButton clicked (1)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: DemoOkButton clicked (2)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("demo: name \"Ann\""), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("info box opened"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "DemoClickedMark").find("visible"), std::string::npos) << run.output;
  EXPECT_NE(DumpLine(run.output, "DemoNameField").find("TextButton"), std::string::npos) << run.output;
}

TEST_F(DemoMainMenuHeadless, TheScreenAsksForItsMusicAndAClickForItsSound) {
  // Without the two sound files, the messages naming them show that they were asked for;
  // the screen goes on without them.
  HeadlessGame quietGame("demo-main-menu-quiet");
  quietGame.RemoveAsset("audio/music/mainmenumusic.ogg");
  quietGame.RemoveAsset("audio/sfx/click.ogg");
  const GameRun quiet = Play(game->ToTheDemoScreen(), 200, &quietGame);
  EXPECT_NE(quiet.output.find("audio/music/mainmenumusic.ogg"), std::string::npos) << quiet.output;
  EXPECT_EQ(quiet.output.find("audio/sfx/click.ogg"), std::string::npos) << quiet.output;
  const GameRun clicked = Play(game->ToTheDemoScreen() + Click(260, kVaseX, kVaseY), 300, &quietGame);
  EXPECT_EQ(clicked.exitCode, 0) << clicked.output;
  EXPECT_NE(clicked.output.find("audio/sfx/click.ogg"), std::string::npos) << clicked.output;
  EXPECT_NE(clicked.output.find("demo: DemoVaseButton clicked (1)"), std::string::npos) << clicked.output;
}

}  // namespace
