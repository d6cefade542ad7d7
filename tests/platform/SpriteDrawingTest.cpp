// A small sprite tree drawn headless and compared with a stored picture: a picture with
// transparent parts, a tinted and a turned picture, an additive sub-texture, text and an
// animation frame. Set PELMORA_UPDATE_GOLDEN=1 to store a new picture after a deliberate
// change of the drawing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/vpNGlobals.h"
#include "engine/TClock.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"
#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpCTextureManager.h"

namespace {

// Kept in the source tree, not under the asset root, so storing a new picture changes the file
// that later runs compare with.
const char* const kGolden = PELMORA_SOURCE_DIR "/tests/platform/golden/sprite_tree.png";

// Converts to one pixel format, so both pictures can be read as 32-bit values with the same
// channel order, however their files store them. Returns null if the file cannot be read or
// converted; otherwise the caller frees the surface.
SDL_Surface* LoadArgb(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

}  // namespace

TEST(SpriteDrawingTest, HeadlessFrameMatchesTheStoredPicture) {
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_TRUE(TRenderer::Create(nullptr, true, 320, 240));
  uint32_t now = 100000;
  TClock::SetTimeSource([&now] { return now; });
  vpCTextureManager textures;
  // The global points at a local manager and must be cleared before the test ends. The page list
  // is loaded ahead of the sprites because "star" and "gem_red" are names of its cells, not of
  // picture files.
  vpNGlobals::textureManager = &textures;
  textures.LoadTexturePages("demo/pages/texturePage0.txt");
  {
    // The sprites live in this inner scope so that they are gone before the global manager pointer
    // is cleared and the renderer destroyed.
    auto top = MakeEmptySprite();
    auto root = MakeEmptySprite();
    auto window = MakeEmptySprite();
    for (auto& s : {top, root, window}) s->Create();
    top->SetPosition(vpPoint(160, 120));
    top->AddChild(root);
    root->AddChild(window);

    // The vase's mask as a tinted, half-transparent shadow behind it.
    auto shadow = MakeSprite();
    shadow->LoadImage("demo/graphics/vase_hit.png", false);
    shadow->SetColour(MakeColour(0.2f, 0.3f, 0.9f, 0.6f));
    shadow->SetPosition(vpPoint(-90, 28));
    shadow->SetLayer(-1);
    window->AddChild(shadow);

    auto vase = MakeSprite();
    vase->LoadHitMask("demo/graphics/vase.png");
    vase->LoadImage("demo/graphics/vase.png", true);
    vase->SetPosition(vpPoint(-100, 20));
    window->AddChild(vase);

    auto button = MakeSprite();
    button->LoadImage("gui/graphics/buttons/generic/buttonup.png", true);
    button->SetScale(0.6f);
    button->SetColour(MakeColour(1.0f, 0.6f, 0.3f, 0.8f));
    button->SetPosition(vpPoint(40, -80));
    window->AddChild(button);

    auto turned = MakeSprite();
    turned->LoadImage("star", false);
    turned->SetRotation(0.5f);
    turned->SetPosition(vpPoint(110, 30));
    window->AddChild(turned);

    auto glow = MakeSprite();
    glow->LoadImage("gem_red", false);
    glow->SetScale(1.5f);
    glow->SetDrawModeFlag(false);
    glow->SetPosition(vpPoint(-100, 40));
    window->AddChild(glow);

    TextSpriteSetup setup;
    setup.font = GetFont("fonts/HOGList.ttf", 18);
    setup.colour = ParseColour("ffee88ff");
    setup.width = 220;
    setup.height = 30;
    setup.alignment = 1;
    setup.text = "Pelmora <u>draws</u><br>text";
    auto text = MakeTextSprite(setup);
    text->SetPosition(vpPoint(40, 60));
    window->AddChild(text);

    auto spinner = MakeAnimatingSprite("demo/anim/spinner.xml");
    spinner->SetPosition(vpPoint(-20, -10));
    window->AddChild(spinner);
    spinner->SetVisible(true);
    auto miss = MakeAnimatingSprite("diff/miss.xml");
    miss->SetPosition(vpPoint(30, -10));
    window->AddChild(miss);
    miss->SetVisible(true);
    // Showing a sprite starts its animation at the current time, so the clock has to move after
    // both are visible and before the frame is drawn.
    now += 250;  // spinner frame 2; the miss cross half-way through its growth

    TRenderer::Get()->BeginDraw();
    TRenderer::Get()->Begin2d();
    top->Draw();
    TRenderer::Get()->End2d();
    TRenderer::Get()->FinishFrame(0);
    // One draw for each of the eight sprites with something to show; the three empty ones add
    // none.
    EXPECT_EQ(TRenderer::Get()->GetDrawCount(), 8);
    // Only the parentless top sprite draws its tree.
    window->Draw();
    root->Draw();
    EXPECT_EQ(TRenderer::Get()->GetDrawCount(), 8);
  }
  // The process number keeps test runs at the same time from overwriting each other's picture.
  const std::filesystem::path shot =
      std::filesystem::temp_directory_path() / ("pelmora-sprite-tree-" + std::to_string(getpid()) + ".png");
  // Has to come before the renderer is destroyed, since the frame is read from it.
  ASSERT_TRUE(TRenderer::Get()->SaveScreenshot(shot.string()));
  vpNGlobals::textureManager = nullptr;
  TClock::SetTimeSource(nullptr);
  TRenderer::Destroy();

  // Stores the new picture before the comparison, which then compares the frame with its own copy.
  // The value counts if its first character is 1.
  if (const char* update = std::getenv("PELMORA_UPDATE_GOLDEN"); update && *update == '1') {
    std::filesystem::copy_file(shot, kGolden, std::filesystem::copy_options::overwrite_existing);
  }
  SDL_Surface* actual = LoadArgb(shot.string());
  SDL_Surface* golden = LoadArgb(kGolden);
  ASSERT_NE(actual, nullptr);
  ASSERT_NE(golden, nullptr) << "no stored picture at " << kGolden;
  ASSERT_EQ(actual->w, golden->w);
  ASSERT_EQ(actual->h, golden->h);
  // Small differences in glyph edges or blending are allowed; a moved or missing sprite is not.
  int differing = 0, worst = 0;
  for (int y = 0; y < actual->h; ++y) {
    // Rows are found through the pitch, which is in bytes and may be larger than the width times
    // four.
    auto* a =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(actual->pixels) + y * actual->pitch);
    auto* g =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(golden->pixels) + y * golden->pitch);
    for (int x = 0; x < actual->w; ++x) {
      int d = 0;
      // Shifts 0, 8 and 16 select blue, green and red; alpha is left out. A pixel is judged by its
      // worst channel, not by a sum.
      for (int shift = 0; shift < 24; shift += 8)
        d = std::max(d, std::abs(int((a[x] >> shift) & 0xff) - int((g[x] >> shift) & 0xff)));
      worst = std::max(worst, d);
      if (d > 6) ++differing;
    }
  }
  // For a frame of 320 x 240 this allows 76800 / 500 = 153 pixels that are off by more than 6.
  EXPECT_LE(differing, actual->w * actual->h / 500)
      << "worst channel difference " << worst << "; see " << shot;
  SDL_FreeSurface(actual);
  SDL_FreeSurface(golden);
  // After a failure the frame stays on disk, so the path in the message above can be opened.
  if (!HasFailure()) std::filesystem::remove(shot);
  SDL_Quit();
}
