/*
 * Checks the menu pictures and the cursors by reading single pixels at known places. Pixel gives
 * 0xRRGGBBAA, so the lowest byte is alpha and the upper three are colour. Buttons are judged by
 * the mask that HitMask makes of them, where white takes a click and zero does not. Looks are
 * compared by colour at one point, and cursors by how much is painted around the hot spot.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/Cursors.h"
#include "art/MenuKit.h"

namespace {

using art::menu::Look;

TEST(ArtMenuKit, NonRectangularButtonsTakeClicksOnlyOnTheirShape) {
  for (Look look : {Look::Up, Look::Over, Look::Down}) {
    const art::Canvas round = art::menu::HitMask(art::menu::RoundButton(64, look));
    EXPECT_EQ(round.Pixel(32, 32), 0xffffffffu);
    // The centre is at (32, 32), so (6, 6) lies about 37 pixels away, beyond the radius of 32.
    EXPECT_EQ(round.Pixel(6, 6), 0u) << "the corner beside a round button takes no click";
    const art::Canvas plaque = art::menu::HitMask(art::menu::PlaqueButton(280, 64, look));
    EXPECT_EQ(plaque.Pixel(140, 32), 0xffffffffu);
    EXPECT_EQ(plaque.Pixel(10, 10), 0u) << "beside the plaque's point";
    EXPECT_EQ(plaque.Pixel(8, 32), 0xffffffffu) << "the point itself";
  }
}

TEST(ArtMenuKit, LooksDifferAndKeepTheirSize) {
  const art::Canvas up = art::menu::Button(240, 56, Look::Up), over = art::menu::Button(240, 56, Look::Over),
                    down = art::menu::Button(240, 56, Look::Down);
  EXPECT_EQ(up.Width(), 240);
  EXPECT_EQ(down.Height(), 56);
  auto brightness = [](const art::Canvas& c) {
    const uint32_t p = c.Pixel(120, 28);
    // Sums red, green and blue, 0 to 765, and leaves alpha out of the comparison.
    return (p >> 24) + (p >> 16 & 0xff) + (p >> 8 & 0xff);
  };
  EXPECT_GT(brightness(over), brightness(up));
  EXPECT_LT(brightness(down), brightness(up));
  EXPECT_NE(art::menu::CheckBox(true, false).Pixel(20, 20), art::menu::CheckBox(false, false).Pixel(20, 20));
  EXPECT_NE(art::menu::RadioButton(true, false).Pixel(20, 20),
            art::menu::RadioButton(false, false).Pixel(20, 20));
}

TEST(ArtMenuKit, MessageBoxIsOpaqueInsideAndFilesHaveDistinctPaths) {
  const art::Canvas box = art::menu::MessageBox(720, 320);
  for (int y = 40; y < 280; y += 10)
    for (int x = 40; x < 680; x += 10) ASSERT_EQ(box.Pixel(x, y) & 0xff, 0xffu) << x << "," << y;
  std::set<std::string> paths;
  // insert reports false for a path already in the set, so two files that would overwrite each
  // other fail here by name.
  for (const auto& f : art::menu::MenuKitFiles()) EXPECT_TRUE(paths.insert(f.path).second) << f.path;
  EXPECT_TRUE(paths.count("gui/graphics/menu/round_up_hit.png"));
}

TEST(ArtCursors, SixteenKindsWithHotSpotsOnTheirPicture) {
  const auto& kinds = art::cursors::CursorKinds();
  ASSERT_EQ(kinds.size(), 16u);
  EXPECT_EQ(kinds.front(), "default");
  EXPECT_EQ(kinds.back(), "into");
  for (const std::string& kind : kinds) {
    const art::Canvas c = art::cursors::RenderCursor(kind, 48);
    const art::cursors::HotSpot h = art::cursors::CursorHotSpot(kind, 48);
    ASSERT_TRUE(h.x >= 0 && h.y >= 0 && h.x < 48 && h.y < 48) << kind;
    // something is drawn within a few pixels of the hot spot, so the player sees where it points
    int near = 0;
    // Counts solid pixels in a 9 x 9 window. A hot spot at y = 3 starts it at y = -1, so Pixel has
    // to accept coordinates off the canvas.
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) near += (c.Pixel(h.x + dx, h.y + dy) & 0xff) > 128;
    EXPECT_GT(near, 3) << kind;
  }
  const std::string reg = art::cursors::RegPoints(48);
  EXPECT_NE(reg.find("defaultRegX=4\ndefaultRegY=3\n"), std::string::npos);
  EXPECT_NE(reg.find("northWestRegX=24\n"), std::string::npos);
  EXPECT_EQ(art::cursors::CursorHotSpot("no-such-kind").x, 0);
}

}  // namespace
