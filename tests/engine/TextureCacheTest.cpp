// Pictures by file: decoded once (when their pixels are first needed) and shared, kept after their last user
// within the memory budget (least recently asked-for first out, what is held never), decoded again when the
// file changes or the pixels were written, and names without a file looked for anew.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/TFile.h"
#include "engine/TTexture.h"
#include "engine/TTextureCache.h"

namespace fs = std::filesystem;

namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(m_root);
    fs::create_directories(m_root);
    TFile::SetAssetRoot(m_root);
    m_budget = m_cache.GetBudget();
  }
  void TearDown() override {
    m_cache.SetBudget(m_budget);
    m_cache.ReleaseUnused();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    fs::remove_all(m_root);
  }
  // A picture of one colour; an opaque one has no alpha channel.
  void Write(const std::string& name, int w, int h, uint32_t rgb, bool withAlpha = true) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
        0, w, h, 32, withAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(s, nullptr, 0xff000000u | rgb);
    ASSERT_EQ(IMG_SavePNG(s, (m_root / name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  unsigned Decodes(const std::string& name) const {
    const auto& by = m_cache.GetDecodesByFile();
    const auto it = by.find((m_root / name).string());
    return it == by.end() ? 0u : it->second;
  }
  // Loaded and its pixels looked at (a picture is decoded at the first need of its pixels).
  static std::shared_ptr<TTexture> Load(const std::string& name) {
    auto texture = TTexture::Load(name);
    texture->GetPixel(0, 0);
    return texture;
  }

  TTextureCache& m_cache = TTextureCache::Get();
  const fs::path m_root = fs::temp_directory_path() / ("pelmora-texture-cache-" + std::to_string(getpid()));
  size_t m_budget = 0;
};

}  // namespace

TEST_F(TextureCacheTest, APictureIsDecodedOnceAndKeptAfterItsLastUser) {
  Write("a.png", 8, 8, 0x102030);
  // Loading reads the size from the header; the pixels are decoded when first needed.
  auto unseen = TTexture::Load("a.png");
  EXPECT_EQ(unseen->GetWidth(), 8);
  EXPECT_EQ(Decodes("a.png"), 0u);
  unseen.reset();
  TTexture* first = nullptr;
  {
    auto one = Load("a.png");
    auto two = Load("a");  // the extension may be left out
    EXPECT_EQ(one, two);
    first = one.get();
  }
  // Nobody holds it: it is still the same picture, and nothing is decoded again.
  EXPECT_EQ(Load("a.png").get(), first);
  EXPECT_EQ(Decodes("a.png"), 1u);
  EXPECT_EQ(Load("a.png")->GetPixel(3, 3), 0xff102030u);
}

TEST_F(TextureCacheTest, BeyondTheBudgetTheLeastRecentlyUsedUnheldPicturesGo) {
  m_cache.ReleaseUnused();
  const size_t before = m_cache.GetKeptBytes();
  for (const char* name : {"old.png", "mid.png", "new.png", "held.png"}) Write(name, 16, 16, 0x336699);
  auto held = Load("held.png");  // asked for first, and held throughout
  Load("old.png");
  Load("mid.png");
  Load("new.png");
  EXPECT_EQ(m_cache.GetKeptBytes(), before + 4 * 16 * 16 * 4);
  // Room for two of them: the held one stays whatever its age, and the newest unheld one.
  m_cache.SetBudget(before + 2 * 16 * 16 * 4);
  EXPECT_EQ(m_cache.GetKeptBytes(), before + 2 * 16 * 16 * 4);
  Load("new.png");
  Load("held.png");
  EXPECT_EQ(Decodes("new.png"), 1u);
  EXPECT_EQ(Decodes("held.png"), 1u);
  // "old" comes back (decoded again) and "new", now the least recently asked for, goes.
  Load("old.png");
  EXPECT_EQ(Decodes("old.png"), 2u);
  Load("old.png");
  EXPECT_EQ(Decodes("old.png"), 2u);
  Load("new.png");
  EXPECT_EQ(Decodes("new.png"), 2u);
  EXPECT_EQ(Decodes("mid.png"), 1u);
  // With no room at all only what is held stays.
  m_cache.SetBudget(0);
  EXPECT_EQ(m_cache.GetKeptBytes(), size_t(16 * 16 * 4));
  held.reset();
  m_cache.ReleaseUnused();
  EXPECT_EQ(m_cache.GetKeptBytes(), 0u);
}

TEST_F(TextureCacheTest, AChangedFileOrWrittenPixelsGiveTheFilesPictureAgain) {
  Write("c.png", 4, 4, 0x0000ff);
  std::shared_ptr<TTexture> blue = Load("c.png");
  EXPECT_EQ(blue->GetPixel(0, 0), 0xff0000ffu);
  // The file is painted anew (and larger, so it surely differs on disk).
  Write("c.png", 5, 5, 0x00ff00);
  std::shared_ptr<TTexture> green = Load("c.png");
  EXPECT_EQ(green->GetPixel(0, 0), 0xff00ff00u);
  EXPECT_EQ(blue->GetPixel(0, 0), 0xff0000ffu) << "its holder keeps the old picture";
  // Pixels written into a file's picture are no longer the file's.
  uint32_t* pixels = nullptr;
  unsigned pitch = 0;
  ASSERT_TRUE(green->Lock(TTexture::kLockWrite, &pixels, &pitch));
  pixels[0] = 0xffff0000u;
  green->Unlock();
  EXPECT_EQ(Load("c.png")->GetPixel(0, 0), 0xff00ff00u);
  EXPECT_EQ(green->GetPixel(0, 0), 0xffff0000u);
}

TEST_F(TextureCacheTest, ANameWithoutAFileIsLookedForAgainAndOpacityComesFromThePixels) {
  {
    auto missing = Load("later.png");
    EXPECT_TRUE(missing->IsPlaceholder());
  }
  Write("later.png", 2, 3, 0x808080, false);
  auto found = Load("later.png");
  EXPECT_FALSE(found->IsPlaceholder());
  EXPECT_EQ(found->GetWidth(), 2);
  EXPECT_TRUE(found->IsOpaque());
  Write("alpha.png", 2, 2, 0x808080, true);
  EXPECT_TRUE(Load("alpha.png")->IsOpaque()) << "an alpha channel that is full everywhere";
}
