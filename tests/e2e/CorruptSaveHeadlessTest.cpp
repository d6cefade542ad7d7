// The real program, headless, with a damaged save in its user folder: past the splash, the
// demo's first screen shows the "savecorrupt" info box; closing it repairs the save, so the
// next start shows no box and finds the player again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "persistence/vpCProfileManager.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/persistence/ProfileTestSupport.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class CorruptSaveHeadless : public ::testing::Test {
 protected:
  // The players are made in this process, in the user folder the program runs on.
  void SetUp() override {
    vpNGlobals::threadManager = new vpCThreadManager();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    TFile::SetUserRoot(m_game.UserDir());
  }
  void TearDown() override {
    DeleteAndClear(vpNGlobals::threadManager);
    TFile::SetAssetRoot({});
    TFile::SetUserRoot({});
  }

  // A player saved by the real profile manager, as a first session would leave it.
  void AddPlayer(const char* name) {
    vpCProfileManager profiles;
    ASSERT_TRUE(profiles.AddPlayer(name, true, false));
  }

  GameRun Play(const std::string& events, int frames) { return m_game.Play(events, frames); }

  // Three taps close the splash by tick 80; the screen's fade-in is over by tick 260.
  std::string PastTheSplash() const {
    return m_game.Click(45, 0, 0) + m_game.Click(60, 0, 0) + m_game.Click(75, 0, 0);
  }

  bool UserFileExists(const std::string& name) const { return fs::exists(m_game.UserDir() / name); }

  HeadlessGame m_game{"corrupt-save"};
};

}  // namespace

TEST_F(CorruptSaveHeadless, TheDemoScreenShowsTheBoxAndClosingItRepairsTheSave) {
  Play("", 2);
  AddPlayer("Ann");
  FlipFileByte(m_game.UserDir() / "globalValues.dat", 10);

  // The box stands over the demo screen until it is closed, also in a run that ends with it open.
  const GameRun open = Play(PastTheSplash(), 300);
  EXPECT_EQ(open.exitCode, 0) << open.output;
  EXPECT_NE(open.output.find("globalValues.dat"), std::string::npos) << open.output;
  EXPECT_NE(open.Window("InfoBoxWindow").find("vpCHOGInfoBoxMenu 0,0 visible"), std::string::npos)
      << open.output;
  EXPECT_NE(open.Window("MainMenuWindow").find("visible"), std::string::npos) << open.output;
  EXPECT_FALSE(UserFileExists("globalValues.dat.bad")) << open.output;

  // Its button (below the message) closes it; the repair keeps the damaged file aside.
  const GameRun closed = Play(PastTheSplash() + m_game.Click(260, 0, 100), 300);
  EXPECT_EQ(closed.exitCode, 0) << closed.output;
  EXPECT_EQ(closed.Window("InfoBoxWindow"), "") << closed.output;
  EXPECT_NE(closed.Window("MainMenuWindow").find("visible"), std::string::npos) << closed.output;
  EXPECT_TRUE(UserFileExists("globalValues.dat.bad")) << closed.output;

  // The next start finds an intact save: no box, no message, and the player is listed again.
  const GameRun again = Play(PastTheSplash(), 300);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.Window("InfoBoxWindow"), "") << again.output;
  EXPECT_EQ(again.output.find("damaged"), std::string::npos) << again.output;
  EXPECT_NE(again.Window("MainMenuWindow").find("visible"), std::string::npos) << again.output;
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  EXPECT_EQ(Names(restarted), (std::vector<std::string>{"Ann@user00"}));
}

TEST_F(CorruptSaveHeadless, AnIntactSaveShowsNoBox) {
  Play("", 2);
  AddPlayer("Ann");
  const GameRun run = Play(PastTheSplash(), 300);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Window("InfoBoxWindow"), "") << run.output;
  EXPECT_NE(run.Window("MainMenuWindow").find("visible"), std::string::npos) << run.output;
}
