// The real program, headless, on the demo's study scene: the demo screen's button opens it,
// a click collects a bonus coin, and leaving saves the scene into the player's file; the
// next run restores the scene from that text (the coin stays collected, though the scene's
// records alone would bring it back) and saves the very same text again.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/TFile.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "persistence/vpCDataMap.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSceneKey = "scenes/study/study.txt";
// The bonus coin on the rug: its picture's top-left corner is (560, 664), 34 pixels wide,
// so its centre lies at (577, 681) in the scene picture, (65, 297) from the scene centre.
constexpr int kCoinX = 65, kCoinY = 297;

class StudySceneHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("pelmora-study-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "user");
    // One player, "Tester", whose progress the scene saves.
    TFile::SetUserRoot(m_dir / "user");
    {
      vpCDataMap globals("globalValues");
      globals.SetString("profile0", "Tester");
      globals.SetString("profileFn0", "user00");
      globals.SetString("lastProfile", "0");
      ASSERT_TRUE(globals.Save());
      vpCDataMap player("user00");
      player.SetString("pName", "Tester");
      ASSERT_TRUE(player.Save());
    }
    TFile::SetUserRoot({});
  }
  void TearDown() override { fs::remove_all(m_dir); }

  ProgramRun Play(const std::string& events, int frames, bool screenshot = false) {
    std::ofstream(m_dir / "events.txt", std::ios::trunc) << events;
    std::string flags = "--assets '" + std::string(PELMORA_ASSET_DIR) + "' --user-dir '" +
                        (m_dir / "user").string() + "' --step 16 --frames " + std::to_string(frames) +
                        " --dump-windows --events '" + (m_dir / "events.txt").string() + "'";
    if (screenshot) flags += " --screenshot '" + (m_dir / "shot.png").string() + "'";
    return RunHeadless(flags);
  }

  // The screen size the display chose, from a first picture.
  void MeasureScreen() {
    const ProgramRun first = Play("", 2, true);
    SDL_Surface* shot = IMG_Load((m_dir / "shot.png").string().c_str());
    ASSERT_NE(shot, nullptr) << first.output;
    m_width = shot->w;
    m_height = shot->h;
    SDL_FreeSurface(shot);
  }

  std::string Click(int frame, int sceneX, int sceneY) const {
    return SceneClick(frame, sceneX, sceneY, m_width, m_height);
  }
  // Past the splash pictures by three taps, the main menu's Demo button, then the demo
  // screen's Study scene button.
  std::string ToTheStudy() const {
    return Click(45, 0, 0) + Click(60, 0, 0) + Click(75, 0, 0) + Click(260, 400, 330) + Click(320, 0, 120);
  }

  // What the player's file holds now.
  std::string Saved(const char* key) const {
    TFile::SetUserRoot(m_dir / "user");
    vpCDataMap player("user00");
    TFile::SetUserRoot({});
    return player.GetString(key).ToStd();
  }

  // The collected line of the first saved entity of that name ("1" or "0"), "" when absent.
  static std::string CollectedLine(const std::string& text, const std::string& fullName,
                                   uint32_t typeId = vpCCollectableComponent::StaticTypeID()) {
    const size_t at = text.find("\n" + fullName + ",");
    if (at == std::string::npos) return "";
    const size_t end = text.find("*ENT*", at);
    const std::string section = "\n" + std::to_string(typeId) + "\n";
    const size_t found = text.find(section, at);
    if (found == std::string::npos || found > end) return "";
    const size_t line = found + section.size();
    return text.substr(line, text.find('\n', line) - line);
  }

  fs::path m_dir;
  int m_width = 0;
  int m_height = 0;
};

TEST_F(StudySceneHeadless, ACollectedCoinIsSavedOnLeavingAndRestoredFromTheText) {
  MeasureScreen();
  const ProgramRun first = Play(ToTheStudy() + Click(480, kCoinX, kCoinY), 540);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("\n  vpCHOGGameLevel Window"), std::string::npos) << first.output;
  for (const char* trouble : {"no such scene", "no \"scenes/", "cannot open", "is not name,x,y"})
    EXPECT_EQ(first.output.find(trouble), std::string::npos) << trouble << "\n" << first.output;
  const std::string left = Saved(kSceneKey);
  ASSERT_FALSE(left.empty()) << first.output;
  EXPECT_EQ(CollectedLine(left, "BNS-coin"), "1") << left;
  EXPECT_EQ(CollectedLine(left, "HDN-hat", vpCCollectionListComponent::StaticTypeID()), "0") << left;
  EXPECT_EQ(Saved("currentLocation"), "study");

  // The next run enters the study again, untouched: it comes back from the text.
  const ProgramRun second = Play(ToTheStudy(), 500);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  const std::string again = Saved(kSceneKey);
  EXPECT_EQ(again, left) << "the restored scene saves what it was given, byte for byte";
  EXPECT_EQ(CollectedLine(again, "BNS-coin"), "1");
}

}  // namespace
