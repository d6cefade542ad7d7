/*
 * Checks that rooms leave no transparent gap and that the listed surfaces and map places lie
 * inside the 1024 x 768 scene. The gap check samples every seventh pixel of a smaller rendering.
 */
#include <gtest/gtest.h>

#include "art/Rooms.h"

namespace {

TEST(ArtRooms, EveryRoomCoversTheWholeScene) {
  for (const std::string& name : art::RoomNames()) {
    const art::Canvas room = art::RenderRoom(name, 256, 192);
    for (int y = 0; y < 192; y += 7)
      for (int x = 0; x < 256; x += 7)
        ASSERT_EQ(room.Pixel(x, y) & 0xff, 0xffu) << name << " " << x << "," << y;
  }
  EXPECT_FALSE(art::PaintRoom("no-such-room", art::Canvas(8, 8).cr(), 8, 8));
}

TEST(ArtRooms, SurfacesAndPlacesLieInsideTheScene) {
  for (const std::string& name : art::RoomNames())
    for (const art::Surface& s : art::RoomSurfaces(name)) {
      EXPECT_LT(s.x0, s.x1) << name << " " << s.name;
      EXPECT_GE(s.x0, 0);
      EXPECT_LE(s.x1, 1024);
      EXPECT_GT(s.y, 0);
      EXPECT_LE(s.y, 768);
    }
  ASSERT_EQ(art::MapPlaces().size(), 3u);
  for (const art::MapPlace& p : art::MapPlaces()) {
    // 100 and 924 keep a place more than 100 pixels from either side of the 1024.
    EXPECT_GT(p.x, 100) << p.name;
    EXPECT_LT(p.x, 924) << p.name;
  }
}

}  // namespace
