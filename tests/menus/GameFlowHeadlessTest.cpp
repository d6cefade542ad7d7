// The real program, headless, driven by scripted input through the real window tree: a
// first start without a player, making one, the welcome, the choice of a puzzle, its
// difficulty and level menu, back to the main menu; then a second start that finds the
// player again. And screenshots of the main menu and of a level menu with its stars.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class GameFlowHeadless : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(user); }

  ProgramRun Play(const std::string& events, int frames, const std::string& shot = "") {
    std::ofstream(folder.path / "events.txt", std::ios::trunc) << events;
    std::string flags = "--assets '" + std::string(PELMORA_ASSET_DIR) + "' --user-dir '" + user.string() +
                        "' --step 16 --frames " + std::to_string(frames) + " --dump-windows --events '" +
                        (folder.path / "events.txt").string() + "'";
    if (!shot.empty()) flags += " --screenshot '" + (folder.path / shot).string() + "'";
    return RunHeadless(flags);
  }
  // The headless screen is 1366 x 768, as the wide scene: scene units are pixels.
  static std::string Click(int frame, int x, int y) { return SceneClick(frame, x, y, 1366, 768); }
  static std::string PastTheSplash() { return Click(45, 0, 0) + Click(60, 0, 0) + Click(75, 0, 0); }

  static std::string Dump(const std::string& output) {
    const size_t at = output.find("[windows]");
    return at == std::string::npos ? std::string() : output.substr(at);
  }
  // The dump line of a window ("" when it is not listed).
  static std::string Line(const std::string& output, const std::string& window) {
    const std::string dump = Dump(output);
    const size_t at = dump.find(" " + window + " ");
    return at == std::string::npos ? "" : dump.substr(at, dump.find('\n', at) - at);
  }
  static bool Visible(const std::string& output, const std::string& window) {
    return Line(output, window).find(" visible") != std::string::npos;
  }

  // The value of a key in one of the user folder's data files.
  std::string Saved(const char* file, const char* key) {
    TFile::SetUserRoot(user);
    vpCDataMap data{EngineString(file)};
    TFile::SetUserRoot({});
    return data.GetString(key).ToStd();
  }
  void SaveState(const char* file, const char* key, const char* value) {
    TFile::SetUserRoot(user);
    {
      vpCDataMap data{EngineString(file)};
      data.SetString(key, value);
      ASSERT_TRUE(data.Save());
    }
    TFile::SetUserRoot({});
  }

  // The pixel at screen (x, y) of a screenshot, as 0xRRGGBB (each picture read once).
  uint32_t Pixel(const std::string& shot, int x, int y) {
    std::vector<uint32_t>& pixels = m_shots[shot];
    if (pixels.empty()) {
      SDL_Surface* loaded = IMG_Load((folder.path / shot).string().c_str());
      EXPECT_NE(loaded, nullptr) << shot;
      if (!loaded) return 0;
      SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
      SDL_FreeSurface(loaded);
      m_width = rgb->w;
      for (int row = 0; row < rgb->h; ++row)
        for (int column = 0; column < rgb->w; ++column)
          pixels.push_back(static_cast<uint32_t*>(rgb->pixels)[row * (rgb->pitch / 4) + column] >> 8);
      SDL_FreeSurface(rgb);
    }
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
  }
  static int R(uint32_t p) { return int(p >> 16 & 0xff); }
  static int G(uint32_t p) { return int(p >> 8 & 0xff); }
  static int B(uint32_t p) { return int(p & 0xff); }

  std::map<std::string, std::vector<uint32_t>> m_shots;
  int m_width = 0;
  TestFolder folder{"game-flow"};
  const fs::path user = folder.path / "user";
};

// Scene positions of the controls the runs press (the demo tree's layouts).
constexpr int kOkX = -164, kOkY = 228;  // the new player's OK
constexpr int kPlayY = 228;             // the welcome's button
constexpr int kJigsawX = -300, kJigsawY = -40;
constexpr int kEasyY = -150;
constexpr int kBackY = 300;  // Back on the game type menu and on the level menu

TEST_F(GameFlowHeadless, AFirstPlayerIsMadeAndFindsTheWayToALevelMenuAndIsKnownNextTime) {
  const std::string events = PastTheSplash() + "150 text Ann\n" + Click(170, kOkX, kOkY) +
                             Click(260, 0, kPlayY) + Click(290, kJigsawX, kJigsawY) + Click(310, 0, kEasyY);
  const ProgramRun toLevels = Play(events, 340);
  ASSERT_EQ(toLevels.exitCode, 0) << toLevels.output;
  // The way there: the level menu of easy jigsaws over its difficulty over the type menu.
  EXPECT_NE(Dump(toLevels.output).find("  GameTypeWindow CGameTypeMenu"), std::string::npos)
      << toLevels.output;
  EXPECT_NE(Dump(toLevels.output).find("    GameDifficultyWindow CGameDifficultyMenu"), std::string::npos);
  EXPECT_NE(Dump(toLevels.output).find("      GameLevelWindow CGameLevelMenu"), std::string::npos);
  EXPECT_TRUE(Visible(toLevels.output, "GameLevelButton1")) << toLevels.output;
  EXPECT_TRUE(Visible(toLevels.output, "GameLevelButton2")) << toLevels.output;
  // A level never played carries no star; the main menu and the new-player menu are gone.
  EXPECT_EQ(Line(toLevels.output, "GameLevelStar1"), "");
  EXPECT_EQ(Line(toLevels.output, "MainMenuWindow"), "");
  EXPECT_EQ(Line(toLevels.output, "NewPlayerMenuWindow"), "");
  // The player was made and saved.
  EXPECT_EQ(Saved("globalValues", "profile0"), "Ann");
  EXPECT_EQ(Saved("globalValues", "lastProfile"), "0");
  EXPECT_EQ(Saved("user00", "pName"), "Ann");

  // The second start: no new-player menu, the main menu of "Ann" with New Game; the way to
  // the puzzles again, and Back from there to the main menu.
  const ProgramRun again = Play(PastTheSplash() + Click(150, 0, -62) + Click(240, 0, kPlayY), 280);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(Line(again.output, "NewPlayerMenuWindow"), "") << again.output;
  EXPECT_TRUE(Visible(again.output, "GameTypeWindow")) << again.output;
  const ProgramRun back =
      Play(PastTheSplash() + Click(150, 0, -62) + Click(240, 0, kPlayY) + Click(270, 0, kBackY), 320);
  ASSERT_EQ(back.exitCode, 0) << back.output;
  EXPECT_EQ(Line(back.output, "GameTypeWindow"), "") << back.output;
  EXPECT_TRUE(Visible(back.output, "MainMenuNewGameButton")) << back.output;
  EXPECT_TRUE(Visible(back.output, "MainMenuQuitButton")) << back.output;
  EXPECT_FALSE(Visible(back.output, "MainMenuContinueButton")) << back.output;
  // Leaving the puzzles entered the (empty) score: the table was written with the defaults.
  EXPECT_EQ(Saved("globalValues", "highScore0"), "2500");
}

TEST_F(GameFlowHeadless, TheMainMenuAndALevelMenuLookTheirPart) {
  SeedPlayer(user, "Ann");
  // The first easy jigsaw completed, the second begun.
  SaveState("user00", "scenes/jig_flowers_E0001/jig_flowers_E0001.txt", "1,1,");
  SaveState("user00", "scenes/jig_fruit_E0002/jig_fruit_E0002.txt", "0,0,");
  const std::string toLevels = Click(150, 0, -62) + Click(240, 0, kPlayY) + Click(270, kJigsawX, kJigsawY) +
                               Click(290, 0, kEasyY) + "330 screenshot " +
                               (folder.path / "levels.png").string() + "\n";
  const ProgramRun run =
      Play(PastTheSplash() + "140 screenshot " + (folder.path / "main.png").string() + "\n" + toLevels, 340);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* trouble : {"cannot be read", "no \"", "passed over", "not defined", "gui/"})
    EXPECT_EQ(run.output.find(trouble), std::string::npos) << trouble << "\n" << run.output;

  // The main menu: the gilt title above dark walnut, plaques with white labels. (The
  // headless screen is 1366 x 768, the wide scene's size: scene units are pixels.)
  Pixel("main.png", 0, 0);
  ASSERT_EQ(m_width, 1366);
  int gold = 0, white = 0;
  for (int x = 380; x < 990; x += 3) {
    const uint32_t p = Pixel("main.png", x, 110);
    if (R(p) > 170 && G(p) > 110 && B(p) < 110 && R(p) > B(p) + 80) ++gold;
  }
  for (int x = 600; x < 770; ++x) {
    const uint32_t p = Pixel("main.png", x, 384 - 62);
    if (R(p) > 220 && G(p) > 220 && B(p) > 220) ++white;
  }
  EXPECT_GT(gold, 20);   // the title's letters
  EXPECT_GT(white, 10);  // the "New game" label
  const uint32_t wood = Pixel("main.png", 100, 400);
  EXPECT_GT(R(wood), B(wood));
  EXPECT_LT(R(wood) + G(wood) + B(wood), 400);

  // The level menu: a gold star on the completed level's top-left corner, a silver one on
  // the begun level's; the button centres show their pictures.
  EXPECT_TRUE(Visible(run.output, "GameLevelStar1")) << run.output;
  EXPECT_TRUE(Visible(run.output, "GameLevelStar2")) << run.output;
  const uint32_t goldStar = Pixel("levels.png", 683 - 150 - 106, 384 - 20 - 82);
  const uint32_t silverStar = Pixel("levels.png", 683 + 150 - 106, 384 - 20 - 82);
  EXPECT_GT(R(goldStar), 180);
  EXPECT_GT(R(goldStar) - B(goldStar), 70) << std::hex << goldStar;
  EXPECT_GT(R(silverStar), 150);
  EXPECT_LT(std::abs(R(silverStar) - B(silverStar)), 40) << std::hex << silverStar;
  EXPECT_NE(Pixel("levels.png", 683 - 150, 384 - 20), Pixel("levels.png", 683 + 150, 384 - 20));
}

}  // namespace
