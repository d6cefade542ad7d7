// Misclick counting and decay, the thresholds of normal and casual play, the crazy
// cursor's shake and the cursor reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/vpCGame.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCCursorPF.h"
#include "play/vpCCursorManager.h"

namespace {

// A game whose play time the test sets.
class ClockGame : public vpCGame {
 public:
  // Each read gives the value the test last wrote, so no real time passes and window edges can be
  // hit to the millisecond.
  int64_t GetPlayTime() override { return now; }
  void Draw() override {}
  int64_t now = 0;
};

// The manager reaches its clock and settings through globals, so the fixture points those at its
// own game and profile manager and clears them again before its members die.
class CursorManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests running side by side do not share one; it is
    // emptied first in case an aborted run left files behind.
    m_userDir =
        std::filesystem::temp_directory_path() /
        (std::string("pelmora-cursor-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_userDir);
    std::filesystem::create_directories(m_userDir);
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    TFile::SetUserRoot(m_userDir);
    // Made after both roots are set, so whatever it reads or writes stays in the test's folder.
    vpNGlobals::profileManager = new vpCProfileManager;
    vpNGlobals::game = &m_game;
  }
  void TearDown() override {
    vpNGlobals::game = nullptr;
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    TFile::SetUserRoot({});
    std::filesystem::remove_all(m_userDir);
  }
  // The clock moves first, because a counted misclick is stamped with the current play time.
  void MisclickAt(vpCCursorManager& cursors, int64_t time) {
    m_game.now = time;
    cursors.RegisterMisclick();
  }
  ClockGame m_game;
  std::filesystem::path m_userDir;
};

TEST_F(CursorManagerTest, ThresholdsFollowThePlayersCasualMode) {
  struct Case {
    bool casual;
    uint32_t windowMs, threshold, maximum;
  };
  // In both modes the maximum lies five above the threshold: 3 + 5 = 8 and 6 + 5 = 11.
  for (const Case& c : {Case{false, 950, 3, 8}, Case{true, 650, 6, 11}}) {
    vpNGlobals::profileManager->GetUserSettings()->casualMode = c.casual;
    vpCCursorManager cursors;
    EXPECT_EQ(cursors.GetMisclickWindowMs(), c.windowMs);
    EXPECT_EQ(cursors.GetThreshold(), c.threshold);
    EXPECT_EQ(cursors.GetMaximumCount(), c.maximum);
    EXPECT_EQ(cursors.GetMisclickCount(), 0u);
  }
}

TEST_F(CursorManagerTest, CountStopsAtTheMaximumAndDecaysOneStepPerWindow) {
  vpCCursorManager cursors;
  // The stamps run from 1000 to 1007, so decay is measured from 1007.
  for (int i = 0; i < 8; ++i) MisclickAt(cursors, 1000 + i);
  EXPECT_EQ(cursors.GetMisclickCount(), 8u);
  // Had this one been stamped, the count could not drop at 1958 as it does below.
  MisclickAt(cursors, 1500);  // at the maximum: neither counted nor stamped
  EXPECT_EQ(cursors.GetMisclickCount(), 8u);

  m_game.now = 1007 + 950;  // exactly one window after the last counted misclick: not yet
  cursors.DecayMisclicks();
  EXPECT_EQ(cursors.GetMisclickCount(), 8u);
  // 1958 - 1007 = 951 is more than the window of 950, so one step is taken.
  m_game.now = 1007 + 951;
  cursors.DecayMisclicks();
  EXPECT_EQ(cursors.GetMisclickCount(), 7u);
  cursors.DecayMisclicks();  // the next step needs another whole window
  EXPECT_EQ(cursors.GetMisclickCount(), 7u);

  // From 7 the steps give 6, 5 and 4; the next would reach the threshold of 3, and the count is
  // cleared to 0 instead.
  const uint32_t expected[] = {6, 5, 4, 0};  // at the threshold the run ends
  for (uint32_t count : expected) {
    m_game.now += 951;
    cursors.DecayMisclicks();
    EXPECT_EQ(cursors.GetMisclickCount(), count);
  }
  MisclickAt(cursors, m_game.now + 10);
  EXPECT_EQ(cursors.GetMisclickCount(), 1u);
}

TEST_F(CursorManagerTest, SlowMisclicksDecayBeforeTheNextCounts) {
  vpCCursorManager cursors;
  MisclickAt(cursors, 100);
  // Without this decay the misclick at 2000 would bring the count to 2.
  m_game.now = 100 + 951;
  cursors.DecayMisclicks();
  EXPECT_EQ(cursors.GetMisclickCount(), 0u);
  MisclickAt(cursors, 2000);
  EXPECT_EQ(cursors.GetMisclickCount(), 1u);
}

TEST_F(CursorManagerTest, CrazyCursorShakesWithTheExcessCount) {
  vpCCursorManager cursors;
  auto* cursor = static_cast<vpCCursorPF*>(cursors.GetCursor());
  // Eight misclicks reach the maximum, 8 - 3 = 5 above the threshold.
  for (int i = 0; i < 8; ++i) MisclickAt(cursors, 10);

  // At 50 ms both waves are non-zero, so an unwanted shake would show as (50, 25).
  m_game.now = 50;
  cursors.ShakeScene();  // not the crazy cursor: no shake
  EXPECT_EQ(cursor->GetPosition(), vpPoint(0, 0));

  cursors.SetCursorKind(vpICursor::kCrazyKind);
  struct Case {
    int64_t time;
    vpPoint at;
  };
  // Excess 5: horizontal wave 10 at 50 ms and -5 at 175 ms, vertical 5 and 17.5 there.
  for (const Case& c : {Case{50, vpPoint(50, 25)}, Case{175, vpPoint(-25, 87)}, Case{200, vpPoint(0, 100)}}) {
    // Each wave is multiplied by the excess and cut to a whole number: at 175 ms, 5 * -5 = -25 and
    // 5 * 17.5 = 87.5, which becomes 87.
    m_game.now = c.time;
    cursors.ShakeScene();
    EXPECT_EQ(cursor->GetPosition(), c.at) << c.time;
  }

  cursors.ResetCursor();  // the crazy kind stays
  EXPECT_EQ(cursor->GetKind(), vpICursor::kCrazyKind);
  cursors.ResetMisclickCrack();
  EXPECT_EQ(cursors.GetMisclickCount(), 0u);
  EXPECT_EQ(cursor->GetPosition(), vpPoint(0, 0));
  // A kind other than the crazy one is needed here to see the reset fall back to 0.
  cursors.SetCursorKind(vpICursor::kCollectKind);
  cursors.ResetCursor();
  EXPECT_EQ(cursor->GetKind(), 0u);
  EXPECT_EQ(cursors.hoveredEntity, nullptr);
}

TEST(CursorAdapterTest, CustomCursorHidesAndShowsTheSystemCursorAroundTheWindow) {
  vpCCursorPF cursor;
  // The two arguments are added, 7 + 2 = 9, so the call with 9 and 0 below names the same kind.
  cursor.SetKind(7, 2);
  EXPECT_EQ(cursor.GetKind(), 9u);
  cursor.SetKind(9, 0);
  EXPECT_EQ(cursor.GetKind(), 9u);

  cursor.SetCustomCursor(true);
  EXPECT_TRUE(cursor.IsCustom());
  EXPECT_FALSE(cursor.IsSystemCursorShown());
  cursor.OnPointerLeft();
  EXPECT_TRUE(cursor.IsSystemCursorShown());
  // Any move counts as the pointer being back, and the negative coordinate is kept as given.
  cursor.MoveTo(vpPoint(30, -40));
  EXPECT_FALSE(cursor.IsSystemCursorShown());
  EXPECT_EQ(cursor.GetPosition(), vpPoint(30, -40));

  cursor.SetCustomCursor(false);
  cursor.OnPointerLeft();  // only the custom cursor cares about leaving
  EXPECT_FALSE(cursor.IsSystemCursorShown());
}

}  // namespace
