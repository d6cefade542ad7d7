// The real program, headless, driven by scripted input through the real window tree: a
// first start without a player, making one, the welcome, the choice of a puzzle, its
// difficulty and level menu; a second start that finds the player again and goes back to
// the main menu. And screenshots of the main menu and of a level menu with its stars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/e2e/ScreenPixels.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class GameFlowHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size the display chose, from a first picture: clicks are placed on it.
    const GameRun first = m_game.Play("", 2);
    ASSERT_GT(first.screenWidth, 0) << first.output;
  }

  std::string Click(int frame, int x, int y) const { return m_game.Click(frame, x, y); }
  static bool Visible(const GameRun& run, const std::string& window) {
    return run.Window(window).find(" visible") != std::string::npos;
  }
  static bool Below(const GameRun& run, const std::string& child, const std::string& parent) {
    for (size_t i = 0; i < run.windows.size(); ++i) {
      const std::string& line = run.windows[i];
      if (line.find(" " + child + " ") == std::string::npos && line.rfind(child + " ", 0) != 0) continue;
      const size_t depth = line.find_first_not_of(' ');
      for (size_t j = i; j-- > 0;)
        if (run.windows[j].find_first_not_of(' ') < depth)
          return run.windows[j].compare(run.windows[j].find_first_not_of(' '), parent.size() + 1,
                                        parent + " ") == 0;
    }
    return false;
  }

  // The value of a key in one of the user folder's data files.
  std::string Saved(const char* file, const char* key) {
    TFile::SetUserRoot(m_game.UserDir());
    const vpCDataMap data{EngineString(file)};
    TFile::SetUserRoot({});
    return data.GetString(key).ToStd();
  }
  void SaveState(const char* file, const char* key, const char* value) {
    TFile::SetUserRoot(m_game.UserDir());
    {
      vpCDataMap data{EngineString(file)};
      data.SetString(key, value);
      EXPECT_TRUE(data.Save());
    }
    TFile::SetUserRoot({});
  }

  static int R(uint32_t p) { return int(p >> 16 & 0xff); }
  static int G(uint32_t p) { return int(p >> 8 & 0xff); }
  static int B(uint32_t p) { return int(p & 0xff); }

  HeadlessGame m_game{"game-flow"};
};

// Scene positions of the controls the runs press (the demo tree's layouts).
constexpr int kOkX = -164, kOkY = 228;  // the new player's OK
constexpr int kNewGameY = -62;          // the main menu's New Game
constexpr int kPlayY = 228;             // the welcome's button
constexpr int kJigsawX = -300, kJigsawY = -40;
constexpr int kEasyY = -150;
constexpr int kOthersX = 300, kOthersY = -40;
constexpr int kLevelY = -20;  // the first level button of the jigsaws
constexpr int kLevelX = -150;
constexpr int kBackY = 300;                        // Back on the game type menu
constexpr int kChoosePlayerY = 14;                 // the main menu's Choose player
constexpr int kPlayerNewX = 0, kPlayerNewY = 230;  // New on the player list

TEST_F(GameFlowHeadless, AFirstPlayerIsMadeFindsTheWayToALevelMenuAndIsKnownNextTime) {
  m_game.ClearUserDir();
  const GameRun toLevels =
      m_game.Play(m_game.PastTheSplash() + "150 text Ann\n" + Click(170, kOkX, kOkY) + Click(260, 0, kPlayY) +
                      Click(290, kJigsawX, kJigsawY) + Click(310, 0, kEasyY),
                  340);
  ASSERT_EQ(toLevels.exitCode, 0) << toLevels.output;
  // The level menu of the easy jigsaws over its difficulty over the game type menu.
  EXPECT_TRUE(Below(toLevels, "GameDifficultyWindow", "GameTypeWindow")) << toLevels.out;
  EXPECT_TRUE(Below(toLevels, "GameLevelWindow", "GameDifficultyWindow")) << toLevels.out;
  EXPECT_TRUE(Visible(toLevels, "GameLevelButton1")) << toLevels.out;
  EXPECT_TRUE(Visible(toLevels, "GameLevelButton2")) << toLevels.out;
  // Never played: no stars. The main menu and the new-player menu have gone.
  EXPECT_FALSE(toLevels.Lists("GameLevelStar1"));
  EXPECT_FALSE(toLevels.Lists("MainMenuWindow"));
  EXPECT_FALSE(toLevels.Lists("NewPlayerMenuWindow"));
  // The player was made and saved.
  EXPECT_EQ(Saved("globalValues", "profile0"), "Ann");
  EXPECT_EQ(Saved("globalValues", "lastProfile"), "0");
  EXPECT_EQ(Saved("user00", "pName"), "Ann");

  // The second start: no new-player menu, the main menu of "Ann" with New Game, the way to
  // the puzzles again and Back from there to the main menu.
  const GameRun again = m_game.Play(
      m_game.PastTheSplash() + Click(150, 0, kNewGameY) + Click(240, 0, kPlayY) + Click(270, 0, kBackY), 320);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_FALSE(again.Lists("NewPlayerMenuWindow")) << again.out;
  EXPECT_FALSE(again.Lists("GameTypeWindow")) << again.out;
  EXPECT_TRUE(Visible(again, "MainMenuNewGameButton")) << again.out;
  EXPECT_TRUE(Visible(again, "MainMenuQuitButton")) << again.out;
  EXPECT_FALSE(Visible(again, "MainMenuContinueButton")) << again.out;
  // Leaving the puzzles entered the (empty) score: the table was written, with its defaults.
  EXPECT_EQ(Saved("globalValues", "highScore0"), "2500");
}

TEST_F(GameFlowHeadless, ReturnInTheNameFieldMakesThePlayerAsOkDoes) {
  m_game.ClearUserDir();
  // Return with nothing typed only starts the caret: no nameless player.
  const GameRun empty = m_game.Play(m_game.PastTheSplash() + "150 key 13\n", 200);
  ASSERT_EQ(empty.exitCode, 0) << empty.output;
  EXPECT_TRUE(Visible(empty, "NewPlayerMenuWindow")) << empty.out;
  EXPECT_EQ(Saved("globalValues", "profile0"), "");

  // The name and Return in one frame, as a fast typist's are: the player, then the welcome.
  const GameRun made = m_game.Play(m_game.PastTheSplash() + "150 text Bo\n150 key 13\n", 240);
  ASSERT_EQ(made.exitCode, 0) << made.output;
  EXPECT_FALSE(made.Lists("NewPlayerMenuWindow")) << made.out;
  EXPECT_TRUE(Visible(made, "WelcomeMessageWindow")) << made.out;
  EXPECT_EQ(Saved("globalValues", "profile0"), "Bo");
  EXPECT_EQ(Saved("user00", "pName"), "Bo");

  // A name already taken, by Return from the player list's New: refused with the info box.
  const GameRun taken = m_game.Play(m_game.PastTheSplash() + Click(150, 0, kChoosePlayerY) +
                                        Click(180, kPlayerNewX, kPlayerNewY) + "200 text Bo\n210 key 13\n",
                                    260);
  ASSERT_EQ(taken.exitCode, 0) << taken.output;
  EXPECT_TRUE(Below(taken, "InfoBoxWindow", "NewPlayerMenuWindow")) << taken.out;
  EXPECT_EQ(Saved("globalValues", "profile1"), "");
}

TEST_F(GameFlowHeadless, ALevelStartedFromItsMenuIsBegunNextTime) {
  m_game.ClearUserDir();
  SeedPlayer(m_game.UserDir(), "Ann");
  // More puzzles, the study: never played, so its button starts the scene at once.
  const std::string toOthers = m_game.PastTheSplash() + Click(150, 0, kNewGameY) + Click(240, 0, kPlayY) +
                               Click(270, kOthersX, kOthersY);
  const auto [studyX, studyY] = m_game.LevelButtonPlace("others", 0);
  const GameRun played = m_game.Play(toOthers + Click(300, studyX, studyY), 400);
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_TRUE(played.Lists("vpCHOGGameLevel")) << played.out;
  EXPECT_FALSE(played.Lists("GameTypeWindow")) << played.out;
  EXPECT_EQ(Saved("user00", "currentLocation"), "study");
  EXPECT_EQ(Saved("user00", "scenes/study/study.txt").substr(0, 4), "0,0,");

  // The next start: Continue; the study carries a silver star, and its button opens the
  // level information (no completed picture to view yet) instead of the scene.
  const GameRun again = m_game.Play(m_game.PastTheSplash() + Click(150, 0, kNewGameY) +
                                        Click(180, kOthersX, kOthersY) + Click(210, studyX, studyY),
                                    240);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Visible(again, "GameLevelStar1")) << again.out;
  EXPECT_TRUE(Below(again, "GameLevelInfoWindow", "GameLevelWindow")) << again.out;
  EXPECT_FALSE(Visible(again, "GameLevelInfoWindowViewButton")) << again.out;
  EXPECT_FALSE(again.Lists("vpCHOGGameLevel")) << again.out;
}

TEST_F(GameFlowHeadless, ACompletedLevelRaisesTheScoreAndShowsGoldAlsoAfterARestart) {
  // The first easy jigsaw is, in this copy of the demo tree, a scene completed by finding
  // one coin; its end goes back to the puzzles.
  const auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  m_game.WriteAsset("scenes/jig_bench_E0001/jig_bench_E0001.txt", "ACT1NextLev = gameTypeMenu,\n");
  m_game.WriteAsset("scenes/jig_bench_E0001/split/coords.txt",
                    "Background.png,0,0\nCMN-BNS-coin.png,480,520\n");
  m_game.WriteAsset("scenes/jig_bench_E0001/split/Background.png",
                    bytes(fs::path(PELMORA_ASSET_DIR) / "pictures/puzzles/flowers.png"));
  std::string levels = bytes(fs::path(PELMORA_ASSET_DIR) / "gui/gameLevelMenu/jigsaw/easy/layout.txt");
  levels.replace(levels.find("jig_flowers_E0001"), 17, "jig_bench_E0001");
  m_game.WriteAsset("gui/gameLevelMenu/jigsaw/easy/layout.txt", levels);
  m_game.ClearUserDir();
  // The 34 x 34 coin's centre, in scene units from the centre of the 1024 x 768 picture.
  const int coinX = 480 + 17 - 512, coinY = 520 + 17 - 384;

  // A first start: the player, the welcome, jigsaw, easy, the level; the coin found.
  const std::string toLevels = Click(260, 0, kPlayY) + Click(290, kJigsawX, kJigsawY) + Click(310, 0, kEasyY);
  const GameRun played = m_game.Play(m_game.PastTheSplash() + "150 text Ann\n" + Click(170, kOkX, kOkY) +
                                         toLevels + Click(340, kLevelX, kLevelY) + Click(420, coinX, coinY) +
                                         // after the level-complete sequence (its pause and the
                                         // well-done screen), back on the puzzles: jigsaw, easy again
                                         Click(1000, kJigsawX, kJigsawY) + Click(1020, 0, kEasyY),
                                     1060);
  ASSERT_EQ(played.exitCode, 0) << played.output;
  EXPECT_FALSE(played.Lists("vpCHOGGameLevel")) << played.out;
  EXPECT_TRUE(Visible(played, "GameLevelStar1")) << played.out;
  EXPECT_EQ(Saved("user00", "score"), "100");
  EXPECT_EQ(Saved("user00", "scenes/jig_bench_E0001/jig_bench_E0001.txt").substr(0, 4), "1,1,");
  const ScreenPixels shot(played.screenshot);
  const uint32_t star = shot.AtScene(kLevelX - 106, kLevelY - 82);
  EXPECT_GT(R(star) - B(star), 70) << std::hex << star;  // gold, not silver

  // The next start: the player (Continue), the gold star and the score are all there.
  const GameRun again = m_game.Play(m_game.PastTheSplash() + Click(150, 0, kNewGameY) +
                                        Click(180, kJigsawX, kJigsawY) + Click(200, 0, kEasyY),
                                    240);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_TRUE(Visible(again, "GameLevelStar1")) << again.out;
  EXPECT_FALSE(again.Lists("NewPlayerMenuWindow"));
  const uint32_t starAgain = ScreenPixels(again.screenshot).AtScene(kLevelX - 106, kLevelY - 82);
  EXPECT_GT(R(starAgain) - B(starAgain), 70) << std::hex << starAgain;
  EXPECT_EQ(Saved("user00", "score"), "100");
}

TEST_F(GameFlowHeadless, TheMainMenuAndALevelMenuLookTheirPart) {
  m_game.ClearUserDir();
  SeedPlayer(m_game.UserDir(), "Ann");
  // The first easy jigsaw completed, the second begun.
  SaveState("user00", "scenes/jig_flowers_E0001/jig_flowers_E0001.txt", "1,1,");
  SaveState("user00", "scenes/jig_fruit_E0002/jig_fruit_E0002.txt", "0,0,");
  const fs::path mainShot = m_game.Folder() / "main.png";
  const GameRun run = m_game.Play(m_game.PastTheSplash() + "140 screenshot " + mainShot.string() + "\n" +
                                      Click(150, 0, kNewGameY) + Click(240, 0, kPlayY) +
                                      Click(270, kJigsawX, kJigsawY) + Click(290, 0, kEasyY),
                                  340);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* trouble : {"cannot be read", "no \"", "passed over", "not defined", "gui/"})
    EXPECT_EQ(run.output.find(trouble), std::string::npos) << trouble << "\n" << run.output;

  // The main menu: the gilt title on dark walnut, the plaques' white labels.
  const ScreenPixels main(mainShot);
  int gold = 0, white = 0;
  for (int x = -300; x < 300; x += 3) {
    const uint32_t p = main.AtScene(x, -274);
    if (R(p) > 170 && G(p) > 110 && B(p) < 110 && R(p) > B(p) + 80) ++gold;
  }
  for (int x = -80; x < 80; ++x) {
    const uint32_t p = main.AtScene(x, kNewGameY);
    if (R(p) > 220 && G(p) > 220 && B(p) > 220) ++white;
  }
  EXPECT_GT(gold, 20);   // the title's letters
  EXPECT_GT(white, 10);  // the "New game" label
  const uint32_t wood = main.AtScene(-420, 0);
  EXPECT_GT(R(wood), B(wood));
  EXPECT_LT(R(wood) + G(wood) + B(wood), 400);

  // The level menu: a gold star on the completed level's top-left corner, a silver one on
  // the begun level's (the buttons stand at x -150 and 150, y -20, 212 x 164).
  EXPECT_TRUE(Visible(run, "GameLevelStar1")) << run.out;
  EXPECT_TRUE(Visible(run, "GameLevelStar2")) << run.out;
  const ScreenPixels levels(run.screenshot);
  const uint32_t goldStar = levels.AtScene(-150 - 106, -20 - 82);
  const uint32_t silverStar = levels.AtScene(150 - 106, -20 - 82);
  EXPECT_GT(R(goldStar), 180) << std::hex << goldStar;
  EXPECT_GT(R(goldStar) - B(goldStar), 70) << std::hex << goldStar;
  EXPECT_GT(R(silverStar), 150) << std::hex << silverStar;
  EXPECT_LT(std::abs(R(silverStar) - B(silverStar)), 40) << std::hex << silverStar;
  // Each button shows its own level's picture.
  EXPECT_NE(levels.AtScene(-150, -20), levels.AtScene(150, -20));
}

}  // namespace
