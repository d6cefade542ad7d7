// The level menus' pictures of the demo's puzzles, as the built tree paints them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "tests/e2e/ScreenPixels.h"

namespace {

namespace fs = std::filesystem;

template <typename Test>
int CountPixels(const ScreenPixels& picture, Test test) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const uint32_t p = picture.At(x, y);
      if (test(int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff))) ++count;
    }
  return count;
}

// The pixels as light as a card's face: the baize is dark green and a card's back dark
// brown with a gilt star, so only the faces are this light all through.
int LightPixels(const ScreenPixels& picture) {
  return CountPixels(picture, [](int r, int g, int b) { return r > 200 && g > 190 && b > 160; });
}

// The pixels of the dots' cream sheet: light and warm (the butterfly's spots are white, its
// wings orange, the lake behind it dark).
int SheetPixels(const ScreenPixels& picture) {
  return CountPixels(
      picture, [](int r, int g, int b) { return r > 200 && g > 185 && b > 150 && r - b > 20 && r - b < 75; });
}

TEST(LevelPictures, ACompletedPairsLevelShowsItsCardsFaceUp) {
  const fs::path others = fs::path(PELMORA_ASSET_DIR) / "gui/gameLevelMenu/others";
  const ScreenPixels start(others / "pairsPanel.png");
  const ScreenPixels completed(others / "pairsDone.png");
  ASSERT_GT(start.Width(), 0);
  ASSERT_GT(completed.Width(), 0);
  const int area = completed.Width() * completed.Height();
  // Sixteen cards cover about a third of the picture; their faces are mostly light.
  EXPECT_GT(LightPixels(completed), area / 8) << "the completed pairs show their backs";
  EXPECT_LT(LightPixels(start), area / 100) << "the pairs as they start show their faces";
}

TEST(LevelPictures, ACompletedJoinTheDotsLevelShowsTheButterflyUncovered) {
  const fs::path others = fs::path(PELMORA_ASSET_DIR) / "gui/gameLevelMenu/others";
  const ScreenPixels start(others / "jointhedotsPanel.png");
  const ScreenPixels completed(others / "jointhedotsDone.png");
  ASSERT_GT(start.Width(), 0);
  ASSERT_GT(completed.Width(), 0);
  const int area = completed.Width() * completed.Height();
  // The sheet fills the gilt frame, about half the picture, until the last dot lifts it.
  EXPECT_GT(SheetPixels(start), area / 4) << "the dots as they start lie on their sheet";
  EXPECT_LT(SheetPixels(completed), area / 100) << "the completed dots still show their sheet";
}

}  // namespace
