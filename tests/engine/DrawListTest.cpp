// The frame's draw list: what an opaque picture covering the screen hides is walked but not
// drawn, opaque pictures are drawn without blending, and quarter turns and flips are drawn
// as exact turns of their pixels (the triangles of other angles stay).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/TDrawList.h"
#include "engine/TFile.h"
#include "engine/TMat3.h"
#include "engine/TRenderer.h"
#include "engine/TSprite.h"
#include "engine/TTexture.h"

namespace {

constexpr int kSize = 32;

std::shared_ptr<TTexture> Solid(int w, int h, uint32_t argb) {
  std::vector<uint32_t> pixels(size_t(w) * h, argb);
  return TTexture::CreateFromPixels(w, h, pixels.data());
}

// Each pixel names its own place: x in the red channel, y in the green one, opaque.
std::shared_ptr<TTexture> Coded(int w, int h) {
  std::vector<uint32_t> pixels(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[size_t(y) * w + x] = 0xff000000u | uint32_t(x + 1) << 16 | uint32_t(y + 1) << 8;
  return TTexture::CreateFromPixels(w, h, pixels.data());
}

std::vector<uint32_t> Screen() {
  std::vector<uint32_t> pixels(size_t(kSize) * kSize);
  SDL_RenderReadPixels(TRenderer::Get()->GetSDLRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       kSize * 4);
  return pixels;
}

// Counts the walks of the tree, as an effect that learns its place there does.
struct WalkedSprite : TSprite {
  int walks = 0;
  void DrawSelf(const TMat3& world, const TColor& color, float alpha) override {
    ++walks;
    TSprite::DrawSelf(world, color, alpha);
  }
};

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(TRenderer::Create(nullptr, true, kSize, kSize));
    m_renderer = TRenderer::Get();
    m_renderer->SetKeepingDrawn(true);
  }
  void TearDown() override {
    TRenderer::Destroy();
    SDL_Quit();
  }
  // One frame of the tree, recorded and drawn at its end; gives the screen.
  std::vector<uint32_t> Frame(const std::shared_ptr<TSprite>& root) {
    m_renderer->BeginDraw();
    m_renderer->Begin2d();
    root->Draw(TDrawState());
    m_renderer->End2d();
    return Screen();
  }
  // The same tree drawn picture by picture as it is walked, nothing left out.
  std::vector<uint32_t> Immediate(const std::shared_ptr<TSprite>& root) {
    m_renderer->BeginDraw();
    root->Draw(TDrawState());
    return Screen();
  }
  std::shared_ptr<TSprite> Root() {
    auto root = TSprite::Create();
    root->GetMatrix().SetTranslation(kSize / 2, kSize / 2);
    return root;
  }

  TRenderer* m_renderer = nullptr;
};

}  // namespace

TEST_F(DrawListTest, AnOpaquePictureOverTheWholeScreenHidesWhatLiesBeneathWhichIsStillWalked) {
  struct Case {
    const char* what;
    int width, height;  // of the cover
    float x, y;         // its centre
    uint32_t argb;
    float alpha;
    int drawMode;
    bool hides;
  };
  const Case cases[] = {
      {"opaque, the screen's size", kSize, kSize, 16, 16, 0xff336699, 1.0f, TSprite::kDrawDefault, true},
      {"opaque, larger than the screen", 40, 36, 15, 17, 0xff336699, 1.0f, TSprite::kDrawNormal, true},
      {"one pixel short", kSize, kSize - 1, 16, 16, 0xff336699, 1.0f, TSprite::kDrawDefault, false},
      {"half a pixel off", kSize, kSize, 16.5f, 16, 0xff336699, 1.0f, TSprite::kDrawDefault, false},
      {"drawn at less than full opacity", kSize, kSize, 16, 16, 0xff336699, 0.99f, TSprite::kDrawDefault,
       false},
      {"a picture with a transparent pixel", kSize, kSize, 16, 16, 0xfe336699, 1.0f, TSprite::kDrawDefault,
       false},
      {"added, not laid over", kSize, kSize, 16, 16, 0xff336699, 1.0f, TSprite::kDrawAdditive, false},
  };
  for (const Case& c : cases) {
    auto root = TSprite::Create();
    auto beneath = std::make_shared<WalkedSprite>();
    beneath->SetTexture(Solid(6, 6, 0xffff0000));
    beneath->GetMatrix().SetTranslation(5, 5);
    auto alsoBeneath = TSprite::Create(0, Solid(4, 4, 0x80ffff00));
    alsoBeneath->GetMatrix().SetTranslation(26, 26);
    auto cover = TSprite::Create(0, Solid(c.width, c.height, c.argb));
    cover->GetMatrix().SetTranslation(c.x, c.y);
    cover->SetAlpha(c.alpha);
    cover->SetDrawMode(c.drawMode);
    auto above = TSprite::Create(0, Solid(4, 4, 0xff00ff00));
    above->GetMatrix().SetTranslation(16, 16);
    for (auto& s : {std::static_pointer_cast<TSprite>(beneath), alsoBeneath, cover, above}) root->AddChild(s);

    const std::vector<uint32_t> recorded = Frame(root);
    EXPECT_EQ(beneath->walks, 1) << c.what;
    EXPECT_EQ(m_renderer->GetHiddenCount(), c.hides ? 2 : 0) << c.what;
    EXPECT_EQ(m_renderer->GetDrawCount(), c.hides ? 2 : 4) << c.what;
    // Whatever was left out, the screen is the one drawing everything gives.
    EXPECT_EQ(recorded, Immediate(root)) << c.what;
    EXPECT_EQ(beneath->walks, 2) << c.what;
  }
}

TEST_F(DrawListTest, ACoverHidesOnlyInsideItsFlushAndTheClipRectangleIsTheScreen) {
  auto root = Root();
  auto beneath = TSprite::Create(0, Solid(6, 6, 0xffff0000));
  root->AddChild(beneath);
  auto cover = TSprite::Create(0, Solid(20, 20, 0xff0000ff));
  root->AddChild(cover);
  // Clipped to the middle, a picture over the clip rectangle covers all that can be seen.
  m_renderer->SetViewport(6, 6, 20, 20);
  Frame(root);
  EXPECT_EQ(m_renderer->GetHiddenCount(), 1);
  m_renderer->ResetViewport();
  Frame(root);
  EXPECT_EQ(m_renderer->GetHiddenCount(), 0);
  // Outside the bracket each picture is drawn as it comes.
  m_renderer->BeginDraw();
  root->Draw(TDrawState());
  EXPECT_EQ(m_renderer->GetDrawCount(), 2);
  EXPECT_EQ(m_renderer->GetHiddenCount(), 0);
}

TEST_F(DrawListTest, OpaquePicturesAtFullOpacityAreDrawnWithoutBlending) {
  struct Case {
    const char* what;
    uint32_t argb;
    float alpha;
    int drawMode;
    SDL_BlendMode blend;
  };
  const Case cases[] = {
      {"opaque", 0xff204060, 1.0f, TSprite::kDrawDefault, SDL_BLENDMODE_NONE},
      {"opaque, normal mode", 0xff204060, 1.0f, TSprite::kDrawNormal, SDL_BLENDMODE_NONE},
      {"opaque, faded", 0xff204060, 0.5f, TSprite::kDrawDefault, SDL_BLENDMODE_BLEND},
      {"opaque, added", 0xff204060, 1.0f, TSprite::kDrawAdditive, SDL_BLENDMODE_ADD},
      {"with alpha", 0x80204060, 1.0f, TSprite::kDrawDefault, SDL_BLENDMODE_BLEND},
  };
  for (const Case& c : cases) {
    auto root = Root();
    root->AddChild(TSprite::Create(0, Solid(kSize, kSize, 0xff808080)));
    auto picture = TSprite::Create(0, Solid(10, 10, c.argb));
    picture->SetAlpha(c.alpha);
    picture->SetDrawMode(c.drawMode);
    picture->SetTint(TColor(1.0f, 0.5f, 0.25f));
    root->AddChild(picture);
    const std::vector<uint32_t> recorded = Frame(root);
    ASSERT_EQ(m_renderer->GetDrawn().GetSize(), 2u) << c.what;
    EXPECT_EQ(m_renderer->GetDrawn().GetItems()[1].blend, c.blend) << c.what;
    EXPECT_EQ(recorded, Immediate(root)) << c.what;
  }
  // A picture file without an alpha channel is opaque; so is one whose alpha is full everywhere.
  EXPECT_TRUE(TTexture::Load("gui/graphics/menus/background.png")->IsOpaque());
  EXPECT_TRUE(TTexture::Load("gui/graphics/misc/fade.png")->IsOpaque());
  EXPECT_FALSE(TTexture::Load("gui/graphics/buttons/generic/buttonup.png")->IsOpaque());
  // Pixels written later make no promise.
  auto written = Solid(2, 2, 0xff000000);
  uint32_t* pixels = nullptr;
  unsigned pitch = 0;
  ASSERT_TRUE(written->Lock(TTexture::kLockWrite, &pixels, &pitch));
  written->Unlock();
  EXPECT_FALSE(written->IsOpaque());
}

TEST_F(DrawListTest, QuarterTurnsAndFlipsShowExactlyTheTurnedPixels) {
  // Sizes and centres that put the picture's corners on whole pixels in every turn.
  struct Shape {
    int w, h;
    float x, y;
  };
  for (const Shape& shape : {Shape{8, 6, 16, 16}, Shape{7, 5, 16.5f, 15.5f}, Shape{7, 6, 12.5f, 19}}) {
    for (int quarters = 0; quarters < 4; ++quarters) {
      for (int mirror = 0; mirror < 3; ++mirror) {  // none, across, upside down
        const std::string what = std::to_string(shape.w) + "x" + std::to_string(shape.h) + " turned " +
                                 std::to_string(quarters * 90) + " mirror " + std::to_string(mirror);
        auto root = TSprite::Create();
        auto picture = TSprite::Create(0, Coded(shape.w, shape.h));
        // As a sprite rebuilds its matrix: translation, turn, then scale.
        TMat3& m = picture->GetMatrix();
        m.Identity();
        m.SetTranslation(shape.x, shape.y);
        m.Rotate(float(quarters * (6.2831854820251465 / 4)));
        m.Scale(mirror == 1 ? -1.0f : 1.0f, mirror == 2 ? -1.0f : 1.0f);
        root->AddChild(picture);
        m_renderer->SetQuarterTurnsAsTriangles(false);
        const std::vector<uint32_t> turned = Frame(root);
        ASSERT_EQ(m_renderer->GetDrawn().GetSize(), 1u);
        const TDrawItem::Kind kind = m_renderer->GetDrawn().GetItems()[0].kind;
        EXPECT_EQ(kind, quarters == 0 && mirror == 0 ? TDrawItem::kCopy : TDrawItem::kCopyEx) << what;

        // Every pixel shows the picture's pixel under its centre, and every pixel of the
        // picture shows once. Where a turn puts the corners on half pixels (sides of unlike
        // evenness), the picture lies half a pixel to one side: either side will do.
        const TMat3 inverse = picture->GetWorldMatrix().Inverse();
        auto expected = [&](float dx, float dy, int& shown) {
          std::vector<uint32_t> screen(size_t(kSize) * kSize, 0xff000000u);
          shown = 0;
          for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
              const TVec2 local = inverse.Transform(TVec2(x + 0.5f + dx, y + 0.5f + dy));
              const int u = int(std::floor(local.x + shape.w * 0.5f));
              const int v = int(std::floor(local.y + shape.h * 0.5f));
              if (u < 0 || v < 0 || u >= shape.w || v >= shape.h) continue;
              screen[size_t(y) * kSize + x] = 0xff000000u | uint32_t(u + 1) << 16 | uint32_t(v + 1) << 8;
              ++shown;
            }
          }
          return screen;
        };
        bool exact = false;
        for (float dx : {-0.25f, 0.25f}) {
          for (float dy : {-0.25f, 0.25f}) {
            int shown = 0;
            if (turned == expected(dx, dy, shown) && shown == shape.w * shape.h) exact = true;
          }
        }
        EXPECT_TRUE(exact) << what;

        // The triangles drew the same where they turned the pixels exactly: unturned and
        // half turned.
        m_renderer->SetQuarterTurnsAsTriangles(true);
        const std::vector<uint32_t> triangles = Frame(root);
        m_renderer->SetQuarterTurnsAsTriangles(false);
        if (mirror == 0 && quarters % 2 == 0) {
          EXPECT_EQ(turned, triangles) << what;
        }
      }
    }
  }
  // Any other angle keeps the triangles.
  auto root = Root();
  auto picture = TSprite::Create(0, Coded(8, 6));
  picture->GetMatrix().Rotate(0.3f);
  root->AddChild(picture);
  Frame(root);
  ASSERT_EQ(m_renderer->GetDrawn().GetSize(), 1u);
  EXPECT_EQ(m_renderer->GetDrawn().GetItems()[0].kind, TDrawItem::kGeometry);
}

// The walk makes most leaves' items itself; each must be the item the picture's own drawing
// makes with the leaf's world matrix and colour, whatever the leaf and its parent are.
TEST_F(DrawListTest, ALeafOfTheTreeRecordsTheItemItsPictureDrawnAloneDoes) {
  const auto clear = Solid(6, 4, 0x80ff0000);
  const auto opaque = Solid(6, 4, 0xff00ff00);
  struct Case {
    const char* what;
    std::shared_ptr<TTexture> texture;
    TMat3 parent, leaf;
    TColor color, tint;  // handed down to the parent; the leaf's own
    float alpha, leafAlpha;
    int drawMode;
    const TRect* source;  // the leaf's source rectangle, or none
    bool visible;
  };
  TMat3 moved, scaled, mirrored, turned, stretched;
  moved.SetTranslation(3, 5);
  scaled.SetTranslation(10, 12);
  scaled.Scale(2, 0.5f);
  mirrored.SetTranslation(9, 9);
  mirrored.Scale(-1, 1);
  turned.SetTranslation(16, 16);
  turned.Rotate(0.3f);
  stretched.SetTranslation(-2, 1);
  stretched.Scale(3, 2);
  const TColor white, red(1, 0.5f, 0.25f);
  const TRect part(1, 1, 4, 3), named(0, 0, 6, 4), empty(2, 2, 2, 3);
  const TRect* all = nullptr;
  const Case cases[] = {
      {"moved under a moved parent", clear, moved, moved, white, white, 1, 1, TSprite::kDrawDefault, all,
       true},
      {"opaque", opaque, moved, moved, white, white, 1, 1, TSprite::kDrawDefault, all, true},
      {"opaque and added", opaque, moved, moved, white, white, 1, 1, TSprite::kDrawAdditive, all, true},
      {"opaque, normal mode", opaque, moved, moved, white, white, 1, 1, TSprite::kDrawNormal, all, true},
      {"opaque leaf faded", opaque, moved, moved, white, white, 1, 0.5f, TSprite::kDrawDefault, all, true},
      {"opaque, faded from above", opaque, moved, moved, white, white, 0.5f, 1, TSprite::kDrawDefault, all,
       true},
      {"tinted leaf", clear, moved, moved, white, red, 1, 1, TSprite::kDrawDefault, all, true},
      {"tinted from above", clear, moved, moved, red, white, 1, 1, TSprite::kDrawDefault, all, true},
      {"unseen leaf", clear, moved, moved, white, white, 1, 0, TSprite::kDrawDefault, all, true},
      {"part of the picture", clear, moved, moved, white, white, 1, 1, TSprite::kDrawDefault, &part, true},
      {"the whole picture named", clear, moved, moved, white, white, 1, 1, TSprite::kDrawDefault, &named,
       true},
      {"an empty part", clear, moved, moved, white, white, 1, 1, TSprite::kDrawDefault, &empty, true},
      {"under a scaled parent", clear, scaled, moved, white, white, 1, 1, TSprite::kDrawDefault, all, true},
      {"under a mirrored parent", clear, mirrored, moved, white, white, 1, 1, TSprite::kDrawDefault, all,
       true},
      {"under a turned parent", clear, turned, moved, white, white, 1, 1, TSprite::kDrawDefault, all, true},
      {"a stretched leaf", clear, moved, stretched, white, white, 1, 1, TSprite::kDrawDefault, all, true},
      {"a hidden leaf", clear, moved, moved, white, white, 1, 1, TSprite::kDrawDefault, all, false},
  };
  auto items = [&] {
    std::vector<TDrawItem> kept = m_renderer->GetDrawn().GetItems();
    for (TDrawItem& item : kept) {
      if (item.kind != TDrawItem::kGeometry) continue;
      item.firstVertex = item.firstIndex = 0;  // compared below by the vertices themselves
    }
    return kept;
  };
  for (const Case& c : cases) {
    auto parent = TSprite::Create();
    parent->SetMatrix(c.parent);
    auto leaf = TSprite::Create(0, c.texture);
    leaf->SetMatrix(c.leaf);
    leaf->SetTint(c.tint);
    leaf->SetAlpha(c.leafAlpha);
    leaf->SetDrawMode(c.drawMode);
    leaf->SetVisible(c.visible);
    if (c.source) {
      leaf->SetSourceRect(*c.source);
      leaf->SetFlags(TSprite::kUseSourceRect);
    }
    parent->AddChild(leaf);
    TDrawState state;
    state.color = c.color;
    state.alpha = c.alpha;

    m_renderer->BeginDraw();
    m_renderer->Begin2d();
    parent->Draw(state);
    m_renderer->End2d();
    const std::vector<TDrawItem> walked = items();
    const std::vector<SDL_Vertex> walkedVertices = m_renderer->GetDrawn().GetVertices();

    m_renderer->BeginDraw();
    m_renderer->Begin2d();
    if (c.visible)
      TSprite::DrawTexture(c.texture.get(), c.source, leaf->GetWorldMatrix(), c.tint * c.color,
                           c.leafAlpha * c.alpha, c.drawMode);
    m_renderer->End2d();
    const std::vector<TDrawItem> alone = items();

    ASSERT_EQ(walked.size(), alone.size()) << c.what;
    for (size_t i = 0; i < walked.size(); ++i) {
      const TDrawItem &a = walked[i], &b = alone[i];
      EXPECT_EQ(a.kind, b.kind) << c.what;
      EXPECT_EQ(a.texture, b.texture) << c.what;
      EXPECT_EQ(a.drawable, b.drawable) << c.what;
      EXPECT_EQ(a.blend, b.blend) << c.what;
      EXPECT_EQ(a.opaque, b.opaque) << c.what;
      EXPECT_EQ(a.whole, b.whole) << c.what;
      EXPECT_EQ(a.scaleMode, b.scaleMode) << c.what;
      EXPECT_EQ(std::vector<int>({a.modulation.r, a.modulation.g, a.modulation.b, a.modulation.a}),
                std::vector<int>({b.modulation.r, b.modulation.g, b.modulation.b, b.modulation.a}))
          << c.what;
      if (a.kind == TDrawItem::kGeometry) {
        EXPECT_EQ(a.vertexCount, b.vertexCount) << c.what;
        EXPECT_EQ(a.indexCount, b.indexCount) << c.what;
        const std::vector<SDL_Vertex>& v = m_renderer->GetDrawn().GetVertices();
        ASSERT_EQ(walkedVertices.size(), v.size()) << c.what;
        for (size_t k = 0; k < v.size(); ++k) {
          EXPECT_EQ(walkedVertices[k].position.x, v[k].position.x) << c.what;
          EXPECT_EQ(walkedVertices[k].position.y, v[k].position.y) << c.what;
        }
        continue;
      }
      EXPECT_EQ(std::vector<int>({a.source.x, a.source.y, a.source.w, a.source.h}),
                std::vector<int>({b.source.x, b.source.y, b.source.w, b.source.h}))
          << c.what;
      EXPECT_EQ(std::vector<float>({a.target.x, a.target.y, a.target.w, a.target.h}),
                std::vector<float>({b.target.x, b.target.y, b.target.w, b.target.h}))
          << c.what;
      EXPECT_EQ(a.angle, b.angle) << c.what;
      EXPECT_EQ(a.flip, b.flip) << c.what;
    }
  }
}
