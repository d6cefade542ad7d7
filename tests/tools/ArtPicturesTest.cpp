/*
 * Checks the puzzle pictures, the pair of pictures with differences and the composed scenes. The
 * first two are scanned pixel by pixel for contrast and for changes outside the listed regions.
 * The scene tests tie the three results of ComposeScene together: the background, the cut-out
 * pieces with their positions, and the composite. They convert between scene and piece coordinates
 * by subtracting the piece's x and y.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/Pictures.h"
#include "art/Rooms.h"
#include "art/Scene.h"

namespace {

TEST(ArtPictures, EveryPuzzlePictureIsOpaqueAndNotFlat) {
  for (const std::string& name : art::PuzzleNames()) {
    const art::Canvas p = art::RenderPuzzle(name, 128, 96);
    // The limits start reversed, so the first sample sets both. After it highest is never below
    // lowest, and the unsigned subtraction further down cannot wrap.
    uint32_t lowest = 255, highest = 0;
    for (int y = 0; y < 96; y += 3)
      for (int x = 0; x < 128; x += 3) {
        const uint32_t px = p.Pixel(x, y);
        ASSERT_EQ(px & 0xff, 0xffu) << name;
        const uint32_t green = px >> 16 & 0xff;
        lowest = std::min(lowest, green);
        highest = std::max(highest, green);
      }
    EXPECT_GT(highest - lowest, 80u) << name << " has too little contrast for a puzzle";
  }
}

// The pair differs in the five known regions and nowhere else.
TEST(ArtPictures, SpotTheDifferenceChangesExactlyTheFiveRegions) {
  const art::Canvas a = art::RenderSpotDifference(false), b = art::RenderSpotDifference(true);
  const auto& regions = art::SpotDifferenceRegions();
  ASSERT_EQ(regions.size(), 5u);
  std::vector<int> changedIn(regions.size(), 0);
  int stray = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
      bool inside = false;
      for (size_t i = 0; i < regions.size(); ++i) {
        const art::Region& r = regions[i];
        // Regions are half open: with x = 10 and w = 5 the columns 10 to 14 belong. A pixel in two
        // overlapping regions would count for both but be stray for neither.
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
          ++changedIn[i];
          inside = true;
        }
      }
      stray += !inside;
    }
  EXPECT_EQ(stray, 0);
  for (size_t i = 0; i < regions.size(); ++i)
    EXPECT_GT(changedIn[i], 200) << regions[i].what << " is hardly visible";
}

TEST(ArtPictures, ComposedSceneAgreesWithItsSplitImages) {
  const art::ComposedScene scene = art::ComposeScene(
      "drawer", {{"key", 300, 300, 120, 90, 0.3, ""}, {"coin", 600, 400, 80, 72, 0, "Coin1.png"}});
  ASSERT_EQ(scene.pieces.size(), 2u);
  // The coin has to come out exactly where it was placed, while the key's position is taken from
  // its piece.
  EXPECT_EQ(art::SplitCoords(scene), "Background.png,0,0\nkey.png," + std::to_string(scene.pieces[0].x) +
                                         "," + std::to_string(scene.pieces[0].y) + "\nCoin1.png,600,400\n");
  // where a piece is opaque the composite shows the piece, elsewhere the background
  const art::SplitPiece& coin = scene.pieces[1];
  // The coin lies at (600, 400), so its pixel (40, 30) is the scene's (640, 430).
  const uint32_t middle = coin.picture.Pixel(40, 30);
  ASSERT_EQ(middle & 0xff, 0xffu);
  EXPECT_EQ(scene.composite.Pixel(640, 430), middle);
  EXPECT_EQ(scene.composite.Pixel(10, 10), scene.background.Pixel(10, 10));
}

TEST(ArtPictures, ARoomFrontLeftOutCutsNothingOutOfTheThings) {
  // A chest under the drawer's cloth: cut where the cloth lies in front of it, whole when the
  // scene lays its own background and leaves the cloth out.
  const std::vector<art::Placement> chest = {art::Place("box", 290, 220, 150, 0.0, "chest.png")};
  const art::ComposedScene cut = art::ComposeScene("drawer", chest);
  const art::ComposedScene whole = art::ComposeScene("drawer", chest, 1024, 768, art::RoomFront::kLeftOut);
  ASSERT_EQ(cut.pieces.size(), 1u);
  ASSERT_EQ(whole.pieces.size(), 1u);
  const art::SplitPiece& piece = whole.pieces[0];
  // The scene point (350, 290) lies on the cloth. The offset comes from the whole piece and is
  // used on the cut one too, so both must have the same origin.
  const int clothX = 350 - piece.x, clothY = 290 - piece.y;
  EXPECT_EQ(cut.pieces[0].picture.Pixel(clothX, clothY) & 0xff, 0u);
  EXPECT_EQ(piece.picture.Pixel(clothX, clothY) & 0xff, 0xffu);
  // and nothing of the cloth is painted over the room
  art::Canvas room(1024, 768);
  art::PaintRoom("drawer", room.cr(), 1024, 768);
  EXPECT_EQ(whole.background.Pixel(350, 290), room.Pixel(350, 290));
  EXPECT_NE(cut.background.Pixel(350, 290), whole.background.Pixel(350, 290));
}

}  // namespace
