// The score manager's points from the application settings: the defaults when the settings
// name none, a value that a settings line gives, and the hook that runs once they are read.
#include <gtest/gtest.h>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpSettings.h"
#include "play/vpCHOGScoreManager.h"
#include "tests/support/ServiceFixture.h"

namespace {

// Notes what the points were when its hook ran.
class NotingScoreManager : public vpCHOGScoreManager {
 public:
  void OnSettingsLoaded() override {
    ++loads;
    itemPointsSeen = pointsPerHogItem;
  }
  int loads = 0;
  int32_t itemPointsSeen = 0;
};

class ScoreManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(m_assets.path);  // no "appSettings.txt": no entries
    m_savedCore = vpNGlobals::core;
    vpNGlobals::core = nullptr;
    vpCHOGCore::AllowNewInstance();
  }
  void TearDown() override {
    delete vpNGlobals::core;
    vpNGlobals::core = m_savedCore;
    vpCHOGCore::AllowNewInstance();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  }
  TestFolder m_assets{"score-assets"};
  vpCHOGCore* m_savedCore = nullptr;
};

TEST_F(ScoreManagerTest, PointsComeFromTheSettingsOrTheirDefaults) {
  struct Row {
    const char* what;
    const char* key;  // the one settings line, or none
    const char* value;
    int32_t item, task, miniGame;
  } rows[] = {
      {"no entries", nullptr, nullptr, 25, 50, 5000},
      {"an item is worth 10", "scoreHogItem", "10", 10, 50, 5000},
      {"a task is worth 75", "scoreTaskItem", "75", 25, 75, 5000},
      {"a mini-game is worth 900", "scoreMinigameComplete", "900", 25, 50, 900},
  };
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  ASSERT_NE(core, nullptr);
  for (const Row& row : rows) {
    core->appSettings->clear();
    if (row.key) SetSetting(core->appSettings, row.key, row.value);
    NotingScoreManager scores;
    scores.LoadSettings();
    EXPECT_EQ(scores.pointsPerHogItem, row.item) << row.what;
    EXPECT_EQ(scores.pointsPerTaskItem, row.task) << row.what;
    EXPECT_EQ(scores.pointsPerMiniGame, row.miniGame) << row.what;
    EXPECT_EQ(scores.settings, core->appSettings) << row.what;
    EXPECT_EQ(scores.loads, 1) << row.what;
    EXPECT_EQ(scores.itemPointsSeen, row.item) << "the hook runs once the points are read";
  }
}

}  // namespace
