// The level menus' pictures of the demo's puzzles, as the built tree paints them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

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

// A mini-game ends looking other than it starts: a colour only one of its two pictures shows
// (the level information's as it starts, the level menu's completed one).
struct StartAndEnd {
  const char* puzzle;
  int (*count)(const ScreenPixels&);
  bool shownWhenCompleted;
  int shareOfArea;  // the shown picture holds at least area / shareOfArea such pixels
  const char* fault;
};

TEST(LevelPictures, ACompletedMiniGameLevelShowsTheGameAsItEnds) {
  const fs::path others = fs::path(PELMORA_ASSET_DIR) / "gui/gameLevelMenu/others";
  const StartAndEnd cases[] = {
      // Sixteen cards cover about a third of the picture; their faces are mostly light.
      {"pairs", LightPixels, true, 8, "the completed pairs show their backs"},
      // The sheet fills the gilt frame, about half the picture, until the last dot lifts it.
      {"jointhedots", SheetPixels, false, 4, "the completed dots still lie on their sheet"},
  };
  for (const StartAndEnd& c : cases) {
    SCOPED_TRACE(c.puzzle);
    const ScreenPixels start(others / (std::string(c.puzzle) + "Panel.png"));
    const ScreenPixels completed(others / (std::string(c.puzzle) + "Done.png"));
    ASSERT_GT(start.Width(), 0);
    ASSERT_GT(completed.Width(), 0);
    const int area = completed.Width() * completed.Height();
    const ScreenPixels& shown = c.shownWhenCompleted ? completed : start;
    const ScreenPixels& gone = c.shownWhenCompleted ? start : completed;
    EXPECT_GT(c.count(shown), area / c.shareOfArea) << c.fault;
    EXPECT_LT(c.count(gone), area / 100) << c.fault;
  }
}

}  // namespace
