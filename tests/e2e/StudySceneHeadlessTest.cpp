// The real program, headless, on the demo's study scene: the demo screen's button opens it,
// a click collects a bonus coin, and leaving saves the scene into the player's file; the
// next run restores the scene from that text (the coin stays collected, though the scene's
// records alone would bring it back) and saves the very same text again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/TFile.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/e2e/SplitPictures.h"
#include "tests/support/ServiceFixture.h"

namespace {

constexpr const char* kSceneKey = "scenes/study/study.txt";
// The bonus coin on the rug, by its picture.
constexpr const char* kCoin = "CMN-BNS-coin-m1.png";

class StudySceneHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.UserDir(), "Tester");
    // The screen size the display chose, from a first picture.
    const GameRun first = m_game.Play("", 2);
    ASSERT_GT(first.screenWidth, 0) << first.output;
  }

  std::string Click(int frame, int sceneX, int sceneY) const { return m_game.Click(frame, sceneX, sceneY); }
  std::string Click(int frame, const vpPoint& at) const { return m_game.Click(frame, at.x, at.y); }

  // What the player's file holds now.
  std::string Saved(const char* key) const {
    TFile::SetUserRoot(m_game.UserDir());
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

  HeadlessGame m_game{"study-scene"};
};

TEST_F(StudySceneHeadless, ACollectedCoinIsSavedOnLeavingAndRestoredFromTheText) {
  const GameRun first = m_game.Play(
      m_game.IntoTheStudy() + Click(420, SplitPictures(m_game.Assets(), "study").PointOn(kCoin)), 480);
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(first.Lists("vpCHOGGameLevel")) << first.output;
  EXPECT_FALSE(first.Lists("MainMenuWindow")) << first.output;
  for (const char* trouble : {"no such scene", "no \"scenes/", "cannot open", "is not name,x,y"})
    EXPECT_EQ(first.output.find(trouble), std::string::npos) << trouble << "\n" << first.output;
  const std::string left = Saved(kSceneKey);
  ASSERT_FALSE(left.empty()) << first.output;
  EXPECT_EQ(CollectedLine(left, "BNS-coin"), "1") << left;
  EXPECT_EQ(CollectedLine(left, "PCK-hat", vpCCollectionListComponent::StaticTypeID()), "0") << left;
  EXPECT_EQ(Saved("currentLocation"), "study");

  // The next run enters the study again, untouched: it comes back from the text.
  const GameRun second = m_game.Play(m_game.IntoTheStudy(), 440);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  const std::string again = Saved(kSceneKey);
  EXPECT_EQ(again, left) << "the restored scene saves what it was given, byte for byte";
  EXPECT_EQ(CollectedLine(again, "BNS-coin"), "1");
}

}  // namespace
