// The real program, headless, with a damaged save in its user folder: past the splash, the
// demo's first screen shows the "savecorrupt" info box; closing it repairs the save, so the
// next start shows no box and finds the player again.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "persistence/vpCProfileManager.h"
#include "tests/persistence/ProfileTestSupport.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class CorruptSaveHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    vpNGlobals::threadManager = new vpCThreadManager();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  }
  void TearDown() override {
    DeleteAndClear(vpNGlobals::threadManager);
    TFile::SetAssetRoot({});
  }

  // A player saved by the real profile manager, as a first session would leave it.
  void AddPlayer(const char* name) {
    vpCProfileManager profiles;
    ASSERT_TRUE(profiles.AddPlayer(name, true, false));
  }

  ProgramRun Play(const std::string& events, int frames) {
    std::ofstream(m_temp.path / "events.txt", std::ios::trunc) << events;
    return RunHeadless("--assets '" + std::string(PELMORA_ASSET_DIR) + "' --user-dir '" +
                       m_temp.user.string() + "' --step 16 --frames " + std::to_string(frames) +
                       " --dump-windows --events '" + (m_temp.path / "events.txt").string() +
                       "' --screenshot '" + (m_temp.path / "shot.png").string() + "'");
  }

  // The screen size the display chose, from the last run's picture.
  void ReadScreenSize() {
    SDL_Surface* shot = IMG_Load((m_temp.path / "shot.png").string().c_str());
    ASSERT_NE(shot, nullptr);
    m_width = shot->w;
    m_height = shot->h;
    SDL_FreeSurface(shot);
  }

  // Three taps close the splash by tick 80; the screen's fade-in is over by tick 260.
  std::string PastTheSplash() const {
    return SceneClick(45, 0, 0, m_width, m_height) + SceneClick(60, 0, 0, m_width, m_height) +
           SceneClick(75, 0, 0, m_width, m_height);
  }

  static std::string DumpLine(const std::string& output, const std::string& window) {
    const size_t dump = output.find("[windows]");
    if (dump == std::string::npos) return "";
    const size_t at = output.find(" " + window + " ", dump);
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
  }

  bool UserFileExists(const std::string& name) const { return fs::exists(m_temp.user / name); }

  TempUserFolder m_temp{"corrupt-save", "user"};
  int m_width = 1024;
  int m_height = 768;
};

}  // namespace

TEST_F(CorruptSaveHeadless, TheDemoScreenShowsTheBoxAndClosingItRepairsTheSave) {
  Play("", 2);
  ReadScreenSize();
  AddPlayer("Ann");
  FlipFileByte(m_temp.user / "globalValues.dat", 10);

  // The box stands over the demo screen until it is closed, also in a run that ends with it open.
  const ProgramRun open = Play(PastTheSplash(), 300);
  EXPECT_EQ(open.exitCode, 0) << open.output;
  EXPECT_NE(open.output.find("globalValues.dat"), std::string::npos) << open.output;
  EXPECT_NE(DumpLine(open.output, "InfoBoxWindow").find("vpCHOGInfoBoxMenu 0,0 visible"), std::string::npos)
      << open.output;
  EXPECT_NE(DumpLine(open.output, "MainMenuWindow").find("visible"), std::string::npos) << open.output;
  EXPECT_FALSE(UserFileExists("globalValues.dat.bad")) << open.output;

  // Its button (below the message) closes it; the repair keeps the damaged file aside.
  const ProgramRun closed = Play(PastTheSplash() + SceneClick(260, 0, 100, m_width, m_height), 300);
  EXPECT_EQ(closed.exitCode, 0) << closed.output;
  EXPECT_EQ(DumpLine(closed.output, "InfoBoxWindow"), "") << closed.output;
  EXPECT_NE(DumpLine(closed.output, "MainMenuWindow").find("visible"), std::string::npos) << closed.output;
  EXPECT_TRUE(UserFileExists("globalValues.dat.bad")) << closed.output;

  // The next start finds an intact save: no box, no message, and the player is listed again.
  const ProgramRun again = Play(PastTheSplash(), 300);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(DumpLine(again.output, "InfoBoxWindow"), "") << again.output;
  EXPECT_EQ(again.output.find("damaged"), std::string::npos) << again.output;
  EXPECT_NE(DumpLine(again.output, "MainMenuWindow").find("visible"), std::string::npos) << again.output;
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  EXPECT_EQ(Names(restarted), (std::vector<std::string>{"Ann@user00"}));
}

TEST_F(CorruptSaveHeadless, AnIntactSaveShowsNoBox) {
  Play("", 2);
  ReadScreenSize();
  AddPlayer("Ann");
  const ProgramRun run = Play(PastTheSplash(), 300);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(DumpLine(run.output, "InfoBoxWindow"), "") << run.output;
  EXPECT_NE(DumpLine(run.output, "MainMenuWindow").find("visible"), std::string::npos) << run.output;
}
