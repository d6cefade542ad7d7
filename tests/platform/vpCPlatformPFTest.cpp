// The platform adapter: its fixed answers, the date-time seed hash and the seed passing
// through the input recorder.
#include <gtest/gtest.h>

#include <memory>

#include "core/vpITestInputManager.h"
#include "core/vpNGlobals.h"
#include "platform/vpCPlatformPF.h"

namespace {

// Hands back a recorded seed, as a recorder does while it plays a recording.
class ReplayingRecorder : public vpITestInputManager {
 public:
  bool IsEventDue() override { return false; }
  void PopEvent(EngineEvent&) override {}
  void RecordEvent(const EngineEvent&) override {}
  uint32_t ExchangeSeed(uint32_t seed) override {
    given = seed;
    return 4242;
  }
  uint32_t given = 0;
};

}  // namespace

TEST(PlatformAdapter, DateTimeHash) {
  EXPECT_EQ(vpCPlatformPF::HashDateTimeText(""), 0u);
  EXPECT_EQ(vpCPlatformPF::HashDateTimeText("abc"), 807782471u);
  // Bytes above 0x7f count as negative values.
  uint32_t h = static_cast<uint32_t>(-1);
  EXPECT_EQ(vpCPlatformPF::HashDateTimeText("\xff"), h ^ (h >> 16));
}

TEST(PlatformAdapter, SeedPassesThroughTheRecorder) {
  auto saved = vpNGlobals::inputRecorder;
  vpNGlobals::inputRecorder.reset();
  SetRandomSeed(77);
  EXPECT_EQ(vpNGlobals::randomState, 77u);

  auto recorder = std::make_shared<ReplayingRecorder>();
  vpNGlobals::inputRecorder = recorder;
  SetRandomSeed(77);
  EXPECT_EQ(recorder->given, 77u);
  EXPECT_EQ(vpNGlobals::randomState, 4242u);
  vpNGlobals::inputRecorder = saved;
}

TEST(PlatformAdapter, FixedAnswers) {
  vpCPlatformPF platform;
  EXPECT_FALSE(platform.AllowsZoomToggle());
  EXPECT_FALSE(platform.AllowsCameraDrag());
  EXPECT_TRUE(platform.CanStart());
  EXPECT_EQ(platform.GetPlatformKind(), 2);
  EXPECT_TRUE(platform.IsStorageReady());
  EXPECT_EQ(platform.GetMinSavingMessageMs(), 0);
  EXPECT_EQ(platform.GetSavingMessageText(), "");
  EXPECT_TRUE(platform.AllowsClickToTake());
  EXPECT_FALSE(platform.IsTouchInput());
  EXPECT_TRUE(platform.ShowSplashAtStart());
  EXPECT_TRUE(platform.IsReadyForSplash());
  EXPECT_TRUE(platform.AfterDraw());
  EXPECT_EQ(platform.MapValue(-9), -9);
  EXPECT_EQ(platform.GetInfoText(), "TO DO!");
  int coordinate = 17;
  platform.AdjustLayoutCoordinate(&coordinate);
  EXPECT_EQ(coordinate, 17);
}
