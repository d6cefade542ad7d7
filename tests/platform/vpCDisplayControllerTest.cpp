// Display modes: the aspect test, the mode choice over fake mode lists, the switch between
// window and full screen, and the screen-to-scene conversion.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/TDisplayModeList.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCDisplayControllerPF.h"
#include "platform/vpCEmptySpritePF.h"

namespace {

// Runs the display controller on invented mode lists and scene sizes and checks the sizes, flags
// and points it gives back. Entries go into an engine mode list, the controller takes them over
// through AddModes and hands them back filtered and sorted, and the static mode choice works on
// that result. The conversion tests set the scene sizes first and the mode second, because a
// converted point depends on both. Full-screen state is read from the controller and from
// TPlatform, whose flag is shared by the whole process, so each test that checks it first sets the
// mode itself.
struct ModeEntry {
  unsigned w, h, depth;
};

// Returns raw pointers to the controller's modes, which is why the controller comes from the
// caller: in both tests it outlives the returned vector.
std::vector<vpCScreenMode*> SortedModes(vpCDisplayControllerPF& controller,
                                        const std::vector<ModeEntry>& entries) {
  TDisplayModeList list;
  for (const ModeEntry& m : entries) list.Add({m.w, m.h, m.depth});
  controller.AddModes(list);
  return controller.GetModes();
}

}  // namespace

// The limit must lie between 4:3 (1024x768 and 1152x864, about 1.33) and 16:10 (1280x800, 1.6).
// The 0x0 row requires a plain false when there is no height to divide by.
TEST(DisplayController, WideAspect) {
  struct Case {
    unsigned w, h;
    bool wide;
  } cases[] = {{1024, 768, false}, {1280, 800, true},  {1280, 1024, false}, {1366, 768, true},
               {800, 600, false},  {1920, 1080, true}, {1152, 864, false},  {0, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(IsWideAspect(c.w, c.h), c.wide) << c.w << "x" << c.h;
}

// Six modes go in and five come out: the 16-bit one is dropped, while 24 bits is deep enough to
// stay. Height decides first, so 1280x768 comes before 1280x1024; among the 768-high modes width
// decides, and for the two 1024x768 modes depth puts 24 before 32.
TEST(DisplayController, ModeListDropsShallowModesAndSortsByHeightWidthDepth) {
  vpCDisplayControllerPF controller;
  auto modes = SortedModes(
      controller,
      {{1280, 1024, 32}, {1024, 768, 16}, {1024, 768, 32}, {1024, 768, 24}, {1280, 768, 32}, {800, 600, 32}});
  std::vector<ModeEntry> expected = {
      {800, 600, 32}, {1024, 768, 24}, {1024, 768, 32}, {1280, 768, 32}, {1280, 1024, 32}};
  // Must stop the test on a mismatch, since the loop below indexes expected by the size of modes.
  ASSERT_EQ(modes.size(), expected.size());
  for (size_t i = 0; i < modes.size(); ++i) {
    EXPECT_EQ(modes[i]->width, expected[i].w) << i;
    EXPECT_EQ(modes[i]->height, expected[i].h) << i;
    EXPECT_EQ(modes[i]->depth, expected[i].depth) << i;
  }
  // Index 3 is 1280x768, a ratio of about 1.67, so AddModes has to set the wide flag too.
  EXPECT_TRUE(modes[3]->wide);
}

TEST(DisplayController, ModeChoiceTable) {
  struct Case {
    const char* what;
    std::vector<ModeEntry> modes;
    // Inputs of the choice: the normal scene, the wide scene and the desktop. A wide scene of 0x0
    // means that no wide mode is wanted, even if the list holds one.
    unsigned normalW, normalH, wideW, wideH, desktopW, desktopH;
    // Expected results. The window normally keeps the scene size and shrinks only when the chosen
    // full-screen mode is smaller, as with a 1024x768 scene on a lone 800x600 mode.
    unsigned fullW, fullH, windowW, windowH;
    bool wideAvailable;
  } cases[] = {
      {"smallest fitting 4:3 mode",
       {{800, 600, 32}, {1024, 768, 32}, {1280, 1024, 32}},
       1024,
       768,
       0,
       0,
       1920,
       1080,
       1024,
       768,
       1024,
       768,
       false},
      {"largest mode when none fits, window cut to it",
       {{800, 600, 32}, {1024, 768, 32}, {1280, 1024, 32}},
       1400,
       1050,
       0,
       0,
       1920,
       1080,
       1280,
       1024,
       1280,
       1024,
       false},
      {"16-bit modes never count",
       {{1024, 768, 16}, {1280, 1024, 32}},
       1024,
       768,
       0,
       0,
       1920,
       1080,
       1280,
       1024,
       1024,
       768,
       false},
      {"wide mode large enough for the wide scene",
       {{1024, 768, 32}, {1280, 800, 32}, {1366, 768, 32}, {1920, 1080, 32}},
       1024,
       768,
       1366,
       768,
       1920,
       1080,
       1366,
       768,
       1366,
       768,
       true},
      {"wide modes too small: the 4:3 kind",
       {{1024, 768, 32}, {1280, 720, 32}},
       1024,
       768,
       1366,
       768,
       1920,
       1080,
       1024,
       768,
       1024,
       768,
       false},
      {"no mode of the wanted kind: the desktop size",
       {{1920, 1080, 32}},
       1024,
       768,
       0,
       0,
       1920,
       1080,
       1920,
       1080,
       1024,
       768,
       false},
      {"no mode and no desktop size: the scene size", {}, 1024, 768, 0, 0, 0, 0, 1024, 768, 1024, 768, false},
      {"only a smaller mode: window cut to it",
       {{800, 600, 32}},
       1024,
       768,
       0,
       0,
       1920,
       1080,
       800,
       600,
       800,
       600,
       false},
  };
  for (const Case& c : cases) {
    // A new controller for each row keeps the modes of one row out of the next.
    vpCDisplayControllerPF controller;
    auto modes = SortedModes(controller, c.modes);
    // Works on the filtered list, so in the 16-bit row 1024x768x16 is already gone: full screen
    // moves up to 1280x1024 while the window stays at 1024x768. In the wide row 1280x800 is
    // narrower than the 1366 scene, so 1366x768 is the first that fits.
    vpSModeChoice choice = vpCDisplayControllerPF::ChooseModesFrom(modes, c.normalW, c.normalH, c.wideW,
                                                                   c.wideH, c.desktopW, c.desktopH);
    EXPECT_EQ(choice.fullWidth, c.fullW) << c.what;
    EXPECT_EQ(choice.fullHeight, c.fullH) << c.what;
    EXPECT_EQ(choice.windowWidth, c.windowW) << c.what;
    EXPECT_EQ(choice.windowHeight, c.windowH) << c.what;
    EXPECT_EQ(choice.wideAvailable, c.wideAvailable) << c.what;
  }
}

TEST(DisplayController, ZeroSceneSizeFallsBackTo1024x768) {
  vpCDisplayControllerPF controller;
  // One zero is enough to replace the pair; the height of 768 alone would be valid.
  controller.SetSceneSizes(0, 768, 0, 0);
  EXPECT_EQ(controller.GetNormalSceneWidth(), 1024u);
  EXPECT_EQ(controller.GetNormalSceneHeight(), 768u);
  controller.SetMode(800, 600, false);
  // Each axis is multiplied by scene size over screen size: 400 * 1024 / 800 = 512 and 300 * 768 /
  // 600 = 384.
  vpPoint p = controller.ScreenToGame(vpPoint(400, 300));
  EXPECT_EQ(p, vpPoint(512, 384));
}

// Negative input counts as much as positive: -7 * 1024 / 2048 is -3.5 and must become -3, where
// rounding down would give -4.
TEST(DisplayController, ScreenToGameScalesEachAxis) {
  struct Case {
    unsigned screenW, screenH;
    vpPoint in, out;
  } cases[] = {{1024, 768, {-512, -384}, {-512, -384}},
               {2048, 1536, {-512, -384}, {-256, -192}},
               {2048, 768, {-7, 7}, {-3, 7}},  // truncation toward zero, x alone scaled
               {512, 384, {10, -10}, {20, -20}}};
  for (const Case& c : cases) {
    vpCDisplayControllerPF controller;
    controller.SetSceneSizes(1024, 768, 0, 0);
    controller.SetMode(c.screenW, c.screenH, false);
    EXPECT_EQ(controller.ScreenToGame(c.in), c.out) << c.screenW << "x" << c.screenH;
    // The centre is in screen pixels and does not depend on the scene size.
    EXPECT_EQ(controller.GetScreenCentre(),
              vpPoint(static_cast<int>(c.screenW / 2), static_cast<int>(c.screenH / 2)));
  }
}

// With equal sizes, a switch that only compared the old and new width and height would find
// nothing to do, so the full-screen flag has to count as a change in itself.
TEST(DisplayController, ToggleSwitchesEvenWhenBothSizesAreEqual) {
  vpCDisplayControllerPF controller;
  controller.SetSceneSizes(1024, 768, 0, 0);
  controller.ChooseInitialMode(true);
  // Checks the premise of the test; with different sizes the switches below would prove nothing
  // about the equal case.
  ASSERT_EQ(controller.GetFullScreenWidth(), controller.GetWindowedWidth());
  ASSERT_EQ(controller.GetFullScreenHeight(), controller.GetWindowedHeight());
  EXPECT_TRUE(controller.IsFullScreen());
  EXPECT_TRUE(TPlatform::IsFullScreen());

  controller.SetFullScreen(false);
  EXPECT_FALSE(controller.IsFullScreen());
  EXPECT_FALSE(TPlatform::IsFullScreen());
  controller.SetFullScreen(true);
  EXPECT_TRUE(controller.IsFullScreen());
  EXPECT_TRUE(TPlatform::IsFullScreen());
}

TEST(DisplayController, RootSpriteIsScaledAndWideIsDecidedOnce) {
  vpCDisplayControllerPF controller;
  controller.SetSceneSizes(1024, 768, 1366, 768);
  // The mode is set before the root sprite is attached, so the sprite is scaled for a 1366-wide
  // screen showing a 1366-wide scene, which gives a scale of 1.
  controller.SetMode(1366, 768, true);
  auto root = MakeEmptySprite();
  root->Create();
  controller.AttachRootSprite(root);
  EXPECT_TRUE(controller.IsWide());
  EXPECT_EQ(controller.GetSceneWidth(), 1366u);
  EXPECT_FLOAT_EQ(root->GetScale(), 1.0f);
  // Half of 1366x768: the top sprite sits in the middle of the screen.
  EXPECT_EQ(controller.GetTopSprite()->GetPosition(), vpPoint(683, 384));

  controller.SetMode(1024, 768, false);  // a later mode change keeps the wide decision
  EXPECT_TRUE(controller.IsWide());
  // The scene is still 1366 wide, now on a 1024-wide screen: 100 * 1366 / 1024 = 133.4, cut to
  // 133. The heights are equal, so y stays 100.
  EXPECT_EQ(controller.ScreenToGame(vpPoint(100, 100)), vpPoint(133, 100));
}

TEST(DisplayController, TheFirstModeIsTheOneTheCallerChose) {
  // Both values run in one test so that the second pass starts from the opposite TPlatform state
  // left by the first.
  for (bool full : {false, true}) {
    vpCDisplayControllerPF controller;
    controller.SetSceneSizes(1024, 768, 0, 0);
    controller.ChooseInitialMode(full);
    EXPECT_EQ(controller.IsFullScreen(), full);
    EXPECT_EQ(TPlatform::IsFullScreen(), full);
    if (!full) {
      EXPECT_EQ(controller.GetScreenWidth(), controller.GetWindowedWidth());
    }
  }
}
