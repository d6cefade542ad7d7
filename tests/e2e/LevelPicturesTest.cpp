// The level menus' pictures of the demo's puzzles, as the built tree paints them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "tests/e2e/ScreenPixels.h"

namespace {

namespace fs = std::filesystem;

// The pixels as light as a card's face: the baize is dark green and a card's back dark
// brown with a gilt star, so only the faces are this light all through.
int LightPixels(const ScreenPixels& picture) {
  int light = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const uint32_t p = picture.At(x, y);
      if (((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) > 190 && (p & 0xff) > 160) ++light;
    }
  return light;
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

}  // namespace
