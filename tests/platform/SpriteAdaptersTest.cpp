// The sprite adapters: the tree, hit tests and masks, textures and pages, colours, fonts,
// text placement and animating sprites.
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TClock.h"
#include "engine/TFile.h"
#include "engine/TSprite.h"
#include "engine/TTextSprite.h"
#include "engine/TTexture.h"
#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCFontCache.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"

namespace {

// The display's top sprite and the root window's sprite, which screen positions leave out.
struct Screen {
  // Members are destroyed in reverse order, so root is released before top. Sprites that a test
  // declares after its Screen go before both.
  std::shared_ptr<vpCEmptySpritePF> top = MakeEmptySprite();
  std::shared_ptr<vpCEmptySpritePF> root = MakeEmptySprite();
  Screen() {
    top->Create();
    root->Create();
    // Neither this offset nor the scale below is neutral, so a screen position that counted either
    // of them would miss the values the tests expect.
    top->SetPosition(vpPoint(512, 384));  // the screen centre
    root->SetScale(2.0f);                 // screen-to-scene scale
    top->AddChild(root);
  }
};

// Returns a sprite that has no parent yet. The caller must keep the pointer for as long as the
// sprite should exist: a parent lists its children by plain pointer and does not keep them alive.
std::shared_ptr<vpCSpritePF> Picture(const char* name, vpPoint at, bool withMask) {
  auto sprite = MakeSprite();
  // The flag both asks for the "_hit" companion and is passed on to LoadImage. With false, hit
  // tests still work from the picture's own pixels, as the corners4 tests rely on.
  if (withMask) sprite->LoadHitMask(name);
  sprite->LoadImage(name, withMask);
  sprite->SetPosition(at);
  return sprite;
}

class SpriteAdaptersTest : public ::testing::Test {
 protected:
  // The asset root is static state shared by the whole test program, so it is set again before
  // each test of this fixture, ahead of the first relative file name.
  void SetUp() override { TFile::SetAssetRoot(PELMORA_ASSET_DIR); }
};

}  // namespace

TEST_F(SpriteAdaptersTest, ReparentingMovesTheChildAndScreenPositionsSkipTheTopTwo) {
  Screen screen;
  auto a = MakeEmptySprite();
  auto b = MakeEmptySprite();
  auto child = MakeEmptySprite();
  for (auto& s : {a, b, child}) s->Create();
  EXPECT_EQ(child->GetWidth(), 0u);
  EXPECT_EQ(child->GetScale(), 1.0f);
  EXPECT_EQ(child->GetPosition(), vpPoint(0, 0));
  screen.root->AddChild(a);
  screen.root->AddChild(b);
  a->AddChild(child);
  auto other = MakeEmptySprite();
  other->Create();
  b->AddChild(other);
  b->AddChild(child);  // moves it
  EXPECT_TRUE(a->children.empty());
  EXPECT_TRUE(a->GetEngineNode()->GetChildren().empty());
  // The moved child is appended behind the one added earlier, so it is the last entry.
  ASSERT_EQ(b->children.size(), 2u);
  EXPECT_EQ(b->children.back(), child.get());
  EXPECT_EQ(child->parent, b.get());
  EXPECT_EQ(child->GetEngineNode()->GetParent(), b->GetEngineNode().get());

  // Directly under the root window's sprite: its own translation.
  b->SetPosition(vpPoint(30, -40));
  EXPECT_EQ(b->GetScreenPosition(), vpPoint(30, -40));
  // Under a window sprite: transformed by that window's matrix only.
  b->SetScale(0.5f);
  child->SetPosition(vpPoint(10, 20));
  // The window scales the child's offset and then adds its own: 30 + 10 * 0.5 = 35 and -40 + 20 *
  // 0.5 = -30.
  EXPECT_EQ(child->GetScreenPosition(), vpPoint(35, -30));

  // Removing a sprite that is not a child still clears its link and engine attachment.
  vpISpriteBase::RemoveChild(a.get(), child);
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_EQ(b->children.size(), 2u) << "b still lists it; only a was asked";
  EXPECT_EQ(child->GetEngineNode()->GetParent(), b->GetEngineNode().get()) << "a's node never held it";
  // Naming the real holder repairs this. The entry in b's list is found even though the child's
  // parent link is already null.
  vpISpriteBase::RemoveChild(b.get(), child);
  EXPECT_EQ(b->children.size(), 1u);
  EXPECT_EQ(child->GetEngineNode()->GetParent(), nullptr);
  // Linked again, because the visibility checks below walk up through the parents.
  b->AddChild(child);

  // Visibility with parents; a destroyed parent leaves its children alive and unlinked.
  EXPECT_TRUE(child->IsVisibleWithParents());
  screen.root->SetVisible(false);
  // Hiding an ancestor leaves the child's own flag alone; the result changes only in the query
  // that includes the parents.
  EXPECT_TRUE(child->IsVisible());
  EXPECT_FALSE(child->IsVisibleWithParents());
  screen.root->SetVisible(true);
  vpISpriteBase::RemoveChild(screen.root.get(), b);
  // This was the last owning pointer, so b is destroyed here. Its two children live on through the
  // test's own pointers, and their links must be cleared or they would point at freed memory.
  b.reset();
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_EQ(other->parent, nullptr);
}

TEST_F(SpriteAdaptersTest, HitTestsOnAPictureWithTransparentCorners) {
  Screen screen;
  auto window = MakeEmptySprite();
  window->Create();
  screen.root->AddChild(window);
  auto sprite = Picture("tests/graphics/corners4.png", vpPoint(10, 20), false);
  window->AddChild(sprite);
  vpPoint tl, br;
  GetScreenRect(sprite.get(), tl, br);
  // The position is the picture's centre: a 4 x 4 picture at (10, 20) reaches 2 to each side. The
  // bottom-right corner is exclusive, which is why (12, 19) and (10, 22) miss in the cases below.
  EXPECT_EQ(tl, vpPoint(8, 18));
  EXPECT_EQ(br, vpPoint(12, 22));
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {
      {8, 18, false},  {9, 18, true},  {8, 19, true},   {11, 19, true}, {12, 19, false},
      {11, 21, false}, {10, 21, true}, {10, 22, false}, {7, 19, false}, {9, 17, false},
  };
  for (const Case& c : cases) EXPECT_EQ(sprite->HitTest(vpPoint(c.x, c.y), 1), c.hit) << c.x << "," << c.y;

  // Scaled by its window: the rectangle and the pixels scale with it; a point just left
  // of the rectangle stays outside.
  window->SetScale(2.0f);
  GetScreenRect(sprite.get(), tl, br);
  // The scale applies to the position as well as the size: the centre moves to (20, 40) and the
  // half size grows from 2 to 4.
  EXPECT_EQ(tl, vpPoint(16, 36));
  EXPECT_EQ(br, vpPoint(24, 44));
  EXPECT_FALSE(sprite->HitTest(vpPoint(16, 36), 1));
  // Each picture pixel now covers 2 x 2 points. (16, 36) falls in the clear corner pixel (0, 0),
  // and (18, 36) in pixel (1, 0), since (18 - 16) / 2 = 1.
  EXPECT_TRUE(sprite->HitTest(vpPoint(18, 36), 1));
  // (15 - 16) / 2 is -0.5, which a plain conversion to int would round to column 0. Pixel (0, 1)
  // is set, so the point would then count as a hit.
  EXPECT_FALSE(sprite->HitTest(vpPoint(15, 38), 1));
  EXPECT_FALSE(sprite->HitTest(vpPoint(24, 38), 1));

  sprite->SetVisible(false);
  EXPECT_FALSE(sprite->HitTest(vpPoint(18, 36), 1));
}

TEST_F(SpriteAdaptersTest, ExtremeScalesAndPositionsGiveAClampedScreenRectangle) {
  // Scales multiply down the tree; their product could leave the range of int.
  Screen screen;
  auto window = MakeEmptySprite();
  window->Create();
  screen.root->AddChild(window);
  window->SetScale(1e30f);
  // Each coordinate is within 1000 of the limit of int before any scaling. Times 1e30 it is about
  // 2.1e39, past even the largest float of about 3.4e38.
  auto sprite = Picture("tests/graphics/corners4.png", vpPoint(2147483000, -2147483000), false);
  window->AddChild(sprite);
  vpPoint tl, br;
  GetScreenRect(sprite.get(), tl, br);
  EXPECT_EQ(br.x, INT32_MAX);
  EXPECT_EQ(tl.y, INT32_MIN);
  // Equality is allowed because both edges may be clamped to the same limit.
  EXPECT_LE(tl.x, br.x);
  // Undefined behaviour in these conversions stops a sanitized run.
  EXPECT_FALSE(sprite->HitTest(vpPoint(0, 0), 1));
  // Infinity times zero is not a number, so an infinite scale can produce values that compare
  // false with everything. The edges must still come out in order.
  sprite->SetScale(std::numeric_limits<float>::infinity());
  GetScreenRect(sprite.get(), tl, br);
  EXPECT_LE(tl.x, br.x);
}

TEST_F(SpriteAdaptersTest, AHitCompanionDecidesTheHitsAndAHiddenSpriteNeverHits) {
  Screen screen;
  auto sprite = Picture("tests/graphics/masked4.png", vpPoint(0, 0), true);
  // An assertion rather than an expectation: without a mask the picture's own pixels would decide,
  // and the checks below would test something else.
  ASSERT_NE(sprite->hitMask, nullptr);
  screen.root->AddChild(sprite);
  EXPECT_TRUE(sprite->HitTest(vpPoint(-2, -2), 1));
  EXPECT_TRUE(sprite->HitTest(vpPoint(-1, -1), 1));
  EXPECT_FALSE(sprite->HitTest(vpPoint(0, 0), 1)) << "opaque in the picture, clear in the mask";
  EXPECT_FALSE(sprite->HitTest(vpPoint(1, 1), 1));
  // Visibility has to be checked before the mask, since the point (-2, -2) is still set in it.
  sprite->SetVisible(false);
  EXPECT_FALSE(sprite->HitTest(vpPoint(-2, -2), 1)) << "hidden, though the mask is set";

  // A picture without a companion has no mask; "_hit" goes before the last ".".
  auto plain = Picture("tests/graphics/corners4.png", vpPoint(0, 0), true);
  EXPECT_EQ(plain->hitMask, nullptr);
}

TEST_F(SpriteAdaptersTest, OverlapNeedsAPointWhereBothHit) {
  Screen screen;
  auto a = Picture("tests/graphics/corners4.png", vpPoint(0, 0), false);
  auto b = Picture("tests/graphics/corners4.png", vpPoint(10, 0), false);
  screen.root->AddChild(a);
  screen.root->AddChild(b);
  // The pictures reach from -2 to 2 and from 8 to 12 across, so their rectangles do not even
  // touch.
  EXPECT_FALSE(SpritesOverlap(a.get(), b));
  b->SetPosition(vpPoint(3, 3));  // only a's bottom-right and b's top-left corners meet
  // The rectangles share the single point (1, 1), which is pixel (3, 3) of a and pixel (0, 0) of
  // b, both clear. Crossing rectangles alone are therefore not an overlap.
  EXPECT_FALSE(SpritesOverlap(a.get(), b));
  b->SetPosition(vpPoint(2, 1));
  // Now there is a point that hits in both: (1, -1) is pixel (3, 1) of a and pixel (1, 0) of b,
  // both set.
  EXPECT_TRUE(SpritesOverlap(a.get(), b));
  b->SetVisible(false);
  EXPECT_FALSE(SpritesOverlap(a.get(), b));
}

TEST_F(SpriteAdaptersTest, MaskBitsRunRowByRowFromTheLowestBit) {
  vpCTexturePF three(vpCResourceFileName("tests/graphics/three3.png"), true);
  // Nine pixels take nine bits and so two bytes. Rows follow each other without padding: the bit
  // number is y * width + x, which puts pixel (2, 2) at 2 * 3 + 2 = 8, the first bit of the second
  // byte.
  ASSERT_EQ(three.GetHitMask().size(), 2u);
  EXPECT_EQ(three.GetHitMask()[0], 0x10);  // bit 4: pixel (1, 1)
  EXPECT_EQ(three.GetHitMask()[1], 0x01);  // bit 8: pixel (2, 2)
  EXPECT_EQ(three.GetHitValue(1, 1), 255);
  EXPECT_EQ(three.GetHitValue(2, 2), 255);
  EXPECT_EQ(three.GetHitValue(0, 0), 0);

  // A missing picture is a 1x1 transparent placeholder, never a zero size.
  vpCTexturePF missing(vpCResourceFileName("no/such/picture.png"), true);
  EXPECT_EQ(missing.GetWidth(), 1u);
  EXPECT_EQ(missing.GetHitValue(0, 0), 0);
  auto sprite = Picture("no/such/picture.png", vpPoint(0, 0), true);
  sprite->SetWidth(100);
  // The width is set through the scale, here 100 / 1. A picture width of zero would leave nothing
  // to divide by.
  EXPECT_EQ(sprite->GetScale(), 100.0f);
}

TEST_F(SpriteAdaptersTest, AMaskBuiltInOnePassHoldsEveryPixelThePixelTestSets) {
  // A page of 37 x 23 pixels (rows of odd length), about half of them transparent.
  const int w = 37, h = 23;
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  // A fixed seed gives the same pixels in each run, so a failure can be repeated. The unsigned
  // arithmetic wraps round by definition.
  uint32_t seed = 99;
  for (size_t i = 0; i < rgba.size(); i += 4) {
    seed = seed * 214013u + 2531011u;
    // Bit 16 decides whether the pixel is transparent. The "| 1" keeps the alpha of the others
    // from being 0 by chance, and it can be as faint as 1, where the mask and the pixel test must
    // still agree.
    rgba[i + 3] = (seed >> 16) & 1 ? uint8_t(seed >> 24) | 1 : 0;
  }
  auto page = std::make_shared<vpCTexturePF>(w, h);
  page->FillFromRGBA(rgba.data());
  struct Rect {
    int x, y, w, h;
  };
  // The page itself, a cell inside it, one reaching over its right and bottom edges, one
  // over its left and top edges and one wider than the page.
  for (const Rect& r : {Rect{0, 0, w, h}, Rect{5, 3, 17, 11}, Rect{30, 18, 12, 9}, Rect{-4, -2, 10, 8},
                        Rect{-3, 4, w + 6, 5}}) {
    // Cells may reach outside the page. The one at (30, 18) leaves it from its column 7 and row 5
    // on, as 30 + 7 = 37 and 18 + 5 = 23; the one at (-4, -2) starts four columns and two rows
    // before it.
    vpCTexturePF cell(r.x, r.y, page, r.w, r.h);
    cell.BuildHitMask();
    // The bits are rounded up to whole bytes: 17 x 11 = 187 pixels take (187 + 7) / 8 = 24.
    ASSERT_EQ(cell.GetHitMask().size(), (size_t(r.w) * r.h + 7) / 8);
    cell.Lock();
    for (int y = 0; y < r.h; ++y) {
      for (int x = 0; x < r.w; ++x) {
        // Bits are counted with the cell's width, not the page's. In the 37-wide cell, row 1
        // starts at bit 37, in the middle of byte 4, so a mask that aligned its rows to bytes
        // would fail here.
        const size_t bit = size_t(y) * r.w + x;
        const bool set = (cell.GetHitMask()[bit / 8] >> (bit % 8)) & 1;
        ASSERT_EQ(set, cell.IsPixelSet(x, y)) << r.x << "," << r.y << " at " << x << "," << y;
      }
    }
    cell.Unlock();
  }
}

TEST_F(SpriteAdaptersTest, TexturePageListsWithEveryLineEnding) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"CRLF", "demo/pages/page0.png\r\nred,0,0,32,32\r\ngreen,32,0,32,32\r\nstar,32,32,32,32\r\n"},
      {"LF", "demo/pages/page0.png\nred,0,0,32,32\ngreen,32,0,32,32\nstar,32,32,32,32\n"},
      {"no final newline", "demo/pages/page0.png\r\nred,0,0,32,32\ngreen,32,0,32,32\nstar,32,32,32,32"},
      {"blank lines",
       "demo/pages/page0.png\r\n\nred,0,0,32,32\n\ngreen,32,0,32,32\nstar,32,32,32,32\n\r\n\n"},
  };
  for (const Case& c : cases) {
    vpCTextureManager manager;
    manager.LoadTexturePagesFromText(c.text, c.name);
    // The page line is not an entry, and neither is a blank line, whether it stands after the page
    // name, between entries or at the end.
    EXPECT_EQ(manager.GetSceneCount(), 3u) << c.name;
    auto star = std::dynamic_pointer_cast<vpCTexturePF>(manager.FindSceneTexture("star"));
    ASSERT_NE(star, nullptr) << c.name;
    EXPECT_EQ(star->GetOffsetX(), 32);
    EXPECT_EQ(star->GetWidth(), 32u);
    ASSERT_NE(star->GetEngineTexture(), nullptr) << c.name;
    // Cutting a character off the line regardless of its ending would turn "page0.png" into
    // "page0.pn" in the LF list, and a missing picture loads as a placeholder instead of failing.
    EXPECT_FALSE(star->GetEngineTexture()->IsPlaceholder()) << c.name << ": the page name lost a letter";
    // A sub-texture's hit value is the page's at its offset.
    vpCTexturePF page(vpCResourceFileName("demo/pages/page0.png"), true);
    auto red = manager.FindSceneTexture("red");
    for (int y = 0; y < 32; y += 5)
      for (int x = 0; x < 32; x += 5) {
        ASSERT_EQ(star->GetHitValue(x, y), page.GetHitValue(x + 32, y + 32));
        ASSERT_EQ(red->GetHitValue(x, y), page.GetHitValue(x, y));
      }
  }
}

TEST_F(SpriteAdaptersTest, PageEntriesOutsideTheirPagePictureAreSkippedNamingListAndLine) {
  std::vector<std::string> log;
  // The sink is shared by the whole program and holds a reference to the local log, so it has to
  // be reset before this test returns.
  EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
  vpCTextureManager manager;
  // Against a 64 x 64 page, "in" ends exactly at 64 and is kept. "wide" ends at 40 + 32 = 72,
  // "below" at 60 + 8 = 68, and "left" starts at -1. For "far", x + width does not fit in an int;
  // a sum that wrapped to -2 would seem to lie inside.
  manager.LoadTexturePagesFromText(
      "demo/pages/page0.png\nin,32,32,32,32\nwide,40,0,32,8\nbelow,0,60,8,8\nleft,-1,0,8,8\n"
      "far,2147483647,0,2147483647,1\n",
      "demo/pages/texturePage9.txt");
  EngineLog::SetSink(nullptr);
  EXPECT_EQ(manager.GetSceneCount(), 1u);
  EXPECT_NE(manager.FindSceneTexture("in"), nullptr);
  ASSERT_EQ(log.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(log[size_t(i)].rfind("demo/pages/texturePage9.txt:" + std::to_string(i + 3) + ": ", 0), 0u)
        << log[size_t(i)];
  EXPECT_NE(log[0].find("is not inside the page picture 'demo/pages/page0.png' (64x64)"), std::string::npos)
      << log[0];
}

TEST_F(SpriteAdaptersTest, TheDemoPageCellsKeepClearOfTheirEdges) {
  // A picture reaching into a neighbour's cell would show at that neighbour's edge.
  vpCTextureManager manager;
  manager.LoadTexturePages("demo/pages/texturePage0.txt");
  ASSERT_EQ(manager.GetSceneCount(), 4u);
  for (const char* name : {"gem_red", "gem_green", "gem_blue", "star"}) {
    auto cell = manager.FindSceneTexture(name);
    ASSERT_NE(cell, nullptr) << name;
    const int w = int(cell->GetWidth()), h = int(cell->GetHeight());
    // Coordinates are the cell's own, so w - 1 and h - 1 are its last column and row wherever it
    // lies on the page.
    for (int x = 0; x < w; ++x) {
      EXPECT_EQ(cell->GetHitValue(x, 0), 0) << name << " top " << x;
      EXPECT_EQ(cell->GetHitValue(x, h - 1), 0) << name << " bottom " << x;
    }
    for (int y = 0; y < h; ++y) {
      EXPECT_EQ(cell->GetHitValue(0, y), 0) << name << " left " << y;
      EXPECT_EQ(cell->GetHitValue(w - 1, y), 0) << name << " right " << y;
    }
  }
}

TEST_F(SpriteAdaptersTest, TheCacheLooksInTheSceneMapFirst) {
  vpCTextureManager manager;
  manager.PreloadTexture("tests/graphics/corners4.png");
  auto first = manager.GetTexture(vpCResourceFileName("tests/graphics/corners4.png"), false);
  // Preloading fills the permanent map, which the scene count leaves out. A name found in neither
  // map is loaded into the scene map, as the next picture shows.
  EXPECT_EQ(manager.GetSceneCount(), 0u) << "found in the permanent map";
  auto scene = manager.GetTexture(vpCResourceFileName("tests/graphics/three3.png"), false);
  EXPECT_EQ(manager.GetSceneCount(), 1u);
  // The flag differs from the first request, yet the same object comes back: the name alone picks
  // the cached texture.
  EXPECT_EQ(manager.GetTexture(vpCResourceFileName("tests/graphics/three3.png"), true), scene);
  manager.ClearSceneTextures();
  EXPECT_EQ(scene->GetWidth(), 3u) << "a holder keeps its texture";
  // The test still holds the old texture, so a newly loaded one cannot reuse its address and the
  // comparison is reliable.
  EXPECT_NE(manager.GetTexture(vpCResourceFileName("tests/graphics/three3.png"), false), scene);
  // Clearing the scene leaves the permanent map as it was.
  EXPECT_EQ(manager.GetTexture(vpCResourceFileName("tests/graphics/corners4.png"), false), first);

  // A name in both maps: the scene map's texture (here a page cell) wins.
  manager.LoadTexturePagesFromText("demo/pages/page0.png\r\ntests/graphics/corners4.png,32,0,32,32\n",
                                   "both");
  auto cell = manager.GetTexture(vpCResourceFileName("tests/graphics/corners4.png"), false);
  EXPECT_NE(cell, first);
  EXPECT_EQ(cell->GetWidth(), 32u);
  EXPECT_EQ(cell->GetOffsetX(), 32);
}

// The text is read as one hexadecimal number whose lowest byte is alpha. Six digits are therefore
// not an opaque colour in the usual order: "ffffff" is 0x00ffffff, with red 0. Leading spaces and
// "0x" are accepted, reading stops at the first other character, and text without digits gives 0
// throughout.
TEST(ColourTest, ParsesEightHexDigitsAsRedGreenBlueAlpha) {
  struct Case {
    const char* text;
    float r, g, b, a;
  } cases[] = {
      {"ffffffff", 1, 1, 1, 1},
      {"ff000080", 1, 0, 0, 128.0f / 255},
      {"ffffff", 0, 1, 1, 1},
      {"  0x00ff00ff", 0, 1, 0, 1},
      {"garbage", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},
      {"11223344zz", 0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f},
  };
  for (const Case& c : cases) {
    auto colour = ParseColour(c.text);
    EXPECT_FLOAT_EQ(colour->GetRed(), c.r) << c.text;
    EXPECT_FLOAT_EQ(colour->GetGreen(), c.g) << c.text;
    EXPECT_FLOAT_EQ(colour->GetBlue(), c.b) << c.text;
    EXPECT_FLOAT_EQ(colour->GetAlpha(), c.a) << c.text;
  }
}

TEST_F(SpriteAdaptersTest, FontCacheGivesOneObjectPerNameAndSize) {
  auto a = GetFont("fonts/HOGList.ttf", 20);
  auto b = GetFont("fonts/HOGList.ttf", 20);
  auto c = GetFont("fonts/HOGList.ttf", 24);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a->GetFileName(), "fonts/HOGList.mvec");
  EXPECT_EQ(c->GetLineSize(), 24);
  // The name is cut at its first ".", not its last, so a dot in a folder name loses the rest of
  // the path.
  EXPECT_EQ(GetFont("fonts.v2/HOGList.ttf", 20)->GetFileName(), "fonts.mvec");
  EXPECT_NE(GetFont("fonts/hoglist.ttf", 20), a) << "names compare byte for byte";
  const size_t before = vpNGlobals::fontCache->GetCount();
  ClearFontCache();
  EXPECT_EQ(vpNGlobals::fontCache->GetCount(), 0u);
  // A lower bound, because the cache is global and fonts from other tests may still be in it. The
  // four distinct requests above are certain to be there.
  EXPECT_GE(before, 4u);
  // The variable a outlives the clearing, so the new font must be a different object at a
  // different address.
  EXPECT_NE(GetFont("fonts/HOGList.ttf", 20), a);
}

TEST_F(SpriteAdaptersTest, TextSpritesPlaceTheirOriginByAlignment) {
  struct Case {
    int alignment;
    int expectX;
  } cases[] = {{0, 70}, {1, 100}, {2, 130}};
  for (const Case& c : cases) {
    TextSpriteSetup setup;
    setup.font = GetFont("fonts/HOGList.ttf", 18);
    setup.colour = MakeColour(1, 1, 1, 1);
    setup.width = 60;
    setup.height = 20;
    setup.alignment = c.alignment;
    setup.text = "Vase";
    auto text = MakeTextSprite(setup);
    text->SetPosition(vpPoint(100, 0));
    // The position read back is not the one set. It is shifted by half the setup's width per
    // alignment step: 100 - 30 for 0, no shift for 1, 100 + 30 for 2.
    EXPECT_EQ(text->GetPosition(), vpPoint(c.expectX, 0)) << c.alignment;
    EXPECT_EQ(text->GetHeight(), 40u) << "the engine box is twice the setup's height";
    // The engine node's value carries an extra bit 4 on top of the setup's alignment: 0, 1 and 2
    // become 4, 5 and 6.
    EXPECT_EQ(text->GetTextNode()->GetAlignment(), c.alignment | 4);
    EXPECT_GT(text->GetTextWidth(), 10);
    EXPECT_LT(text->GetTextWidth(), 60);
  }
  TextSpriteSetup setup;
  setup.font = GetFont("fonts/HOGList.ttf", 18);
  setup.width = 60;
  setup.alignment = 2;
  auto text = MakeTextSprite(setup);
  text->SetAlignment(1);
  // The new alignment replaces the old one: 1 | 4 = 5. Adding it to the earlier 2 would give 7.
  EXPECT_EQ(text->GetTextNode()->GetAlignment(), 5);
  EXPECT_EQ(text->GetTextWidth(), 0);
}

TEST_F(SpriteAdaptersTest, AnimatingSpritesShareOneClockAndZoomFromTheirFirstPlacement) {
  uint32_t now = 5000;
  // The clock now reads the local variable, so time moves only where the test adds to it. The
  // source refers to that local and has to be removed before the test ends.
  TClock::SetTimeSource([&now] { return now; });
  Screen screen;
  auto window = MakeEmptySprite();
  window->Create();
  screen.root->AddChild(window);
  auto loop = MakeAnimatingSprite("demo/anim/spinner.xml");
  auto once = MakeAnimatingSprite("diff/miss.xml");
  window->AddChild(loop);
  window->AddChild(once);
  EXPECT_TRUE(loop->IsLooping());
  EXPECT_FALSE(once->IsLooping());
  EXPECT_EQ(loop->GetWidth(), 32u);
  loop->SetVisible(true);
  once->Restart();
  now += 250;
  EXPECT_EQ(loop->GetFrame(), 2);
  // Pausing one sprite stops the shared clock, so the next 1000 ms count for neither of them.
  once->SetActive(false);  // pauses both
  now += 1000;
  EXPECT_EQ(loop->GetFrame(), 2);
  EXPECT_FALSE(once->IsDone());
  loop->SetActive(true);
  now += 400;
  // Resuming through the other sprite is enough. The running time is 250 + 400 = 650 ms without
  // the pause; the one-shot has ended by then, while the loop has no end.
  EXPECT_TRUE(once->IsDone());
  EXPECT_FALSE(loop->IsDone());
  loop->SetVisible(true);  // showing again starts over
  EXPECT_EQ(loop->GetFrame(), 0);

  // Hit test and centre of the frame shown, in the parent's space.
  loop->SetPosition(vpPoint(40, 10));
  EXPECT_EQ(loop->GetCentre(), vpPoint(40, 10));
  EXPECT_TRUE(loop->HitTest(vpPoint(40, 0), 1)) << "on the ring";
  EXPECT_FALSE(loop->HitTest(vpPoint(40, 10), 1)) << "the ring's hole";
  loop->SetVisible(false);
  EXPECT_FALSE(loop->HitTest(vpPoint(40, 0), 1));

  once->SetPosition(vpPoint(100, 50));
  once->SetZoom(2.0f, 10, 0);
  // The zoom multiplies the placement and then adds the offset: 100 * 2 + 10 = 210 and 50 * 2 + 0
  // = 100.
  EXPECT_EQ(once->GetPosition(), vpPoint(210, 100));
  EXPECT_EQ(once->GetScale(), 2.0f);
  // The first placement stays the base for zooming. This later one does not replace it, so zoom 1
  // without an offset leads back to (100, 50).
  once->SetPosition(vpPoint(7, 7));
  once->SetZoom(1.0f, 0, 0);
  EXPECT_EQ(once->GetPosition(), vpPoint(100, 50));
  EXPECT_EQ(once->GetScale(), 1.0f);
  TClock::SetTimeSource(nullptr);
}

TEST_F(SpriteAdaptersTest, AZoomedOrScaledAnimatingSpriteStaysPlacedUnderItsWindow) {
  Screen screen;
  auto window = MakeEmptySprite();
  window->Create();
  window->SetPosition(vpPoint(100, 0));
  screen.root->AddChild(window);
  // Zoomed by 2 around its placement: its own offset doubles, the window's does not.
  auto zoomed = MakeAnimatingSprite("demo/anim/spinner.xml");
  window->AddChild(zoomed);
  zoomed->SetPosition(vpPoint(10, 20));
  zoomed->SetZoom(2.0f, 0, 0);
  EXPECT_EQ(zoomed->GetPosition(), vpPoint(20, 40));
  // The window's 100 is added after the zoom: 100 + 20 = 120. Zooming the window's offset as well
  // would give 220.
  EXPECT_EQ(zoomed->GetScreenPosition(), vpPoint(120, 40));
  // Scaled before it was ever placed: it sits at its window's origin.
  auto scaled = MakeAnimatingSprite("demo/anim/spinner.xml");
  window->AddChild(scaled);
  scaled->SetScale(0.5f);
  EXPECT_EQ(scaled->GetScreenPosition(), vpPoint(100, 0));
  // The world matrix does include the top two sprites: 512 + 2 * (100 + 0) = 712.
  EXPECT_EQ(scaled->GetEngineNode()->GetWorldMatrix().GetTranslation().x, 712.0f) << "drawn where it stands";
}

TEST_F(SpriteAdaptersTest, ImageSpritesChangeCopyAndLeaveTheEngineTreeWhenGone) {
  Screen screen;
  auto window = MakeEmptySprite();
  window->Create();
  screen.root->AddChild(window);
  window->SetScale(3.0f);
  auto sprite = Picture("tests/graphics/corners4.png", vpPoint(5, 6), false);
  sprite->SetScale(0.5f);
  window->AddChild(sprite);
  // 3 * 0.5 = 1.5; counting the root's scale of 2 would give 3.
  EXPECT_FLOAT_EQ(sprite->GetWorldScale(), 1.5f) << "the top two sprites' scales are left out";

  // ChangeImage keeps the attached node and its place in the engine tree.
  auto node = sprite->GetEngineNode();
  sprite->ChangeImage("tests/graphics/three3.png");
  EXPECT_EQ(sprite->GetEngineNode(), node);
  EXPECT_EQ(node->GetParent(), window->GetEngineNode().get());
  EXPECT_EQ(sprite->GetWidth(), 3u);

  auto copy = MakeSprite();
  copy->CopyFrom(sprite);
  EXPECT_EQ(copy->GetWidth(), 3u);
  EXPECT_EQ(copy->GetPosition(), vpPoint(5, 6));
  EXPECT_EQ(copy->GetEngineNode()->GetMatrix(), node->GetMatrix());
  EXPECT_EQ(copy->GetEngineNode()->GetParent(), nullptr) << "a copy starts outside the tree";
  // Copying into a sprite that is drawn takes its old node out of the engine tree, as a new
  // picture or a blank does, so the old picture does not go on drawing.
  window->AddChild(copy);
  // Holding the old node keeps it alive, so its parent can still be checked afterwards and the new
  // node cannot turn up at the same address.
  const auto replaced = copy->GetEngineNode();
  ASSERT_EQ(replaced->GetParent(), window->GetEngineNode().get());
  copy->CopyFrom(sprite);
  EXPECT_NE(copy->GetEngineNode(), replaced);
  EXPECT_EQ(replaced->GetParent(), nullptr);
  // Taken out again so that the count below concerns the original sprite.
  vpISpriteBase::RemoveChild(window.get(), copy);

  // "_hit" goes before the last "."; when that "." is in a folder name the companion is
  // looked for there (and here not found).
  auto dotted = MakeSprite();
  // The last "." is the one in the folder name, so the name tried is
  // "tests_hit.dir/graphics/picture".
  dotted->LoadHitMask("tests.dir/graphics/picture");
  EXPECT_EQ(dotted->hitMask, nullptr);

  const size_t before = window->GetEngineNode()->GetChildren().size();
  // Destroys the sprite, while the variable node still holds its engine node. The sprite itself
  // must therefore take that node out of the engine tree; waiting for the node's own end would
  // leave it drawing.
  sprite.reset();
  EXPECT_EQ(window->GetEngineNode()->GetChildren().size(), before - 1);
  EXPECT_TRUE(window->children.empty());
}
