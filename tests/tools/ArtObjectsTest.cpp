/*
 * Checks the painted objects and their icons by measuring alpha, comparing raw bytes and sampling
 * colours. Coverage tells whether an object is neither faint nor a full tile, and SameBytes
 * whether painting is repeatable. The other tests read chosen pixels, with alpha in the lowest
 * byte and red in the highest.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "art/Objects.h"

namespace {

// Share of the picture's pixels that are more than half opaque.
double Coverage(const art::Canvas& c) {
  // A canvas without pixels would divide zero by zero, so callers pass one with an area.
  int solid = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) solid += (c.Pixel(x, y) & 0xff) > 128;
  return double(solid) / double(c.Width() * c.Height());
}

bool SameBytes(const art::Canvas& a, const art::Canvas& b) {
  // Cairo may hold drawing back, so both surfaces are flushed before their memory is read. The
  // size check comes first and stops memcmp from running past the smaller picture.
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(cairo_image_surface_get_data(a.surface()), cairo_image_surface_get_data(b.surface()),
                     size_t(cairo_image_surface_get_stride(a.surface())) * size_t(a.Height())) == 0;
}

TEST(ArtObjects, EveryObjectFillsItsBoxButLeavesTheCornersClear) {
  ASSERT_GE(art::ObjectNames().size(), 36u);
  for (const std::string& name : art::ObjectNames()) {
    const art::Canvas c = art::RenderObject(name, 96, 96);
    const double cover = Coverage(c);
    // Of the 96 x 96 = 9216 pixels, at least 461 and at most 7833 may be solid.
    EXPECT_GT(cover, 0.05) << name << " is too small or faint";
    EXPECT_LT(cover, 0.85) << name << " fills its box like a tile";
    for (auto [x, y] : {std::pair{0, 0}, {95, 0}, {0, 95}, {95, 95}})
      EXPECT_EQ(c.Pixel(x, y) & 0xff, 0u) << name << " corner " << x << "," << y;
  }
}

TEST(ArtObjects, PaintingTwiceGivesTheSameBytes) {
  for (const char* name : {"key", "quill", "mapfragment", "teapot"})
    EXPECT_TRUE(SameBytes(art::RenderObject(name, 80, 64), art::RenderObject(name, 80, 64))) << name;
}

TEST(ArtObjects, UnknownNamePaintsNothingAndSaysSo) {
  art::Canvas c(32, 32);
  EXPECT_FALSE(art::PaintObject("no-such-thing", c.cr(), 32, 32));
  EXPECT_FALSE(art::HasObject("no-such-thing"));
  // The canvas was never painted on before, so even one solid pixel would come from the refused
  // call.
  EXPECT_EQ(Coverage(c), 0.0);
}

TEST(ArtObjects, AWideBoxCentresTheObjectAndKeepsItsShape) {
  // A tall object in a wide box is centred: the outer thirds stay empty.
  const art::Canvas c = art::RenderObject("bottle", 300, 100);
  for (int y = 0; y < 100; ++y)
    for (int x : {0, 60, 239, 299}) EXPECT_EQ(c.Pixel(x, y) & 0xff, 0u) << x << "," << y;
  EXPECT_GT(c.Pixel(150, 60) & 0xff, 200u);
}

TEST(ArtObjects, IconsHaveABackdropAndTheObject) {
  const art::Canvas icon = art::RenderIcon("apple", 64);
  EXPECT_EQ(icon.Width(), 64);
  EXPECT_EQ(icon.Pixel(0, 0) & 0xff, 0u);      // round: corners clear
  EXPECT_GT(icon.Pixel(32, 4) & 0xff, 100u);   // backdrop near the top edge
  const uint32_t middle = icon.Pixel(30, 36);  // the red apple in the middle
  // Red has to lead green by more than 60, which a grey or yellow pixel would not do.
  EXPECT_GT(middle >> 24, (middle >> 16 & 0xff) + 60) << std::hex << middle;
}

}  // namespace
