// The demo's rotating pieces and 48-piece jigsaws, loaded from the demo tree and drawn
// headless: every piece turned by quarters shows exactly its picture's pixels turned (the
// frame equals one where each such piece is a picture turned pixel by pixel beforehand and
// copied unturned), and against the triangles that drew every turn before, nothing but the
// turned pieces differs (the triangles shift a turned piece by a pixel or lose a line of it,
// depending on where it lies).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/TDrawList.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"
#include "engine/TTexture.h"
#include "gui/vpCWindow.h"
#include "platform/vpCEmptySpritePF.h"
#include "tests/play/SceneTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

// The fixture's screen and scene.
constexpr int kWidth = 1024, kHeight = 768;

using Pixels = std::vector<uint32_t>;

Pixels ReadScreen() {
  Pixels pixels(size_t(kWidth) * kHeight);
  SDL_RenderReadPixels(TRenderer::Get()->GetSDLRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       kWidth * 4);
  return pixels;
}

// The item's source pixels flipped, then turned clockwise by its angle, as a new picture.
std::shared_ptr<TTexture> TurnedPicture(const TDrawItem& item) {
  const int w = item.source.w, h = item.source.h;
  const int quarters = int(std::lround(item.angle / 90.0)) & 3;
  const int tw = quarters % 2 ? h : w, th = quarters % 2 ? w : h;
  std::vector<uint32_t> out(size_t(tw) * th);
  for (int v = 0; v < h; ++v) {
    for (int u = 0; u < w; ++u) {
      int fu = item.flip & SDL_FLIP_HORIZONTAL ? w - 1 - u : u;
      int fv = item.flip & SDL_FLIP_VERTICAL ? h - 1 - v : v;
      int x = fu, y = fv;
      for (int q = 0; q < quarters; ++q) {  // one quarter clockwise: (x, y) -> (rows - 1 - y, x)
        const int rows = q % 2 ? w : h;
        const int nx = rows - 1 - y, ny = x;
        x = nx, y = ny;
      }
      out[size_t(y) * tw + x] = item.texture->GetPixel(item.source.x + u, item.source.y + v);
    }
  }
  return TTexture::CreateFromPixels(tw, th, out.data());
}

class QuarterTurnSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    CaptureLog();  // the fixture's window system lacks the game's own element types
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(TRenderer::Create(nullptr, true, kWidth, kHeight));
    TRenderer::Get()->SetKeepingDrawn(true);
    // The display's top sprite puts the scene's origin at the screen's centre.
    m_top = MakeEmptySprite();
    m_top->Create();
    m_top->SetPosition(vpPoint(kWidth / 2, kHeight / 2));
    m_top->AddChild(vpNGlobals::rootWindow->GetSprite());
  }
  void TearDown() override {
    vpISpriteBase::RemoveChild(m_top.get(), vpNGlobals::rootWindow->GetSprite());
    m_top.reset();
    TRenderer::Destroy();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    TakeCapturedLog();
    SceneTest::TearDown();
  }

  // The scene window's sprites drawn as one frame, from the top of the sprite tree.
  Pixels Frame(bool triangles) {
    TRenderer* renderer = TRenderer::Get();
    renderer->SetQuarterTurnsAsTriangles(triangles);
    renderer->BeginDraw();
    renderer->Begin2d();
    m_top->Draw();
    renderer->End2d();
    renderer->SetQuarterTurnsAsTriangles(false);
    return ReadScreen();
  }

  // The drawn pictures again, each turned copy replaced by its picture turned beforehand and
  // copied unturned to the same place; the turned copies' boxes are given.
  Pixels Reference(const TDrawList& drawn, std::vector<SDL_Rect>& turnedBoxes) {
    TDrawList list;
    std::vector<std::shared_ptr<TTexture>> pictures;
    SDL_Renderer* sdl = TRenderer::Get()->GetSDLRenderer();
    for (const TDrawItem& item : drawn.GetItems()) {
      if (item.kind != TDrawItem::kCopyEx) {
        list.Append(Single(drawn, item), 0);
        continue;
      }
      pictures.push_back(TurnedPicture(item));
      TDrawItem copy = item;
      copy.kind = TDrawItem::kCopy;
      copy.texture = pictures.back().get();
      copy.drawable = copy.texture->GetSDLTexture(sdl);
      copy.source = SDL_Rect{0, 0, copy.texture->GetWidth(), copy.texture->GetHeight()};
      const float cx = item.target.x + item.target.w * 0.5f, cy = item.target.y + item.target.h * 0.5f;
      const float w = float(copy.source.w), h = float(copy.source.h);
      copy.target = SDL_FRect{cx - w * 0.5f, cy - h * 0.5f, w, h};
      turnedBoxes.push_back(SDL_Rect{int(copy.target.x), int(copy.target.y), int(w), int(h)});
      list.Add(copy);
    }
    TRenderer::Get()->BeginDraw();
    list.Run(sdl, 0);
    return ReadScreen();
  }

  static TDrawList Single(const TDrawList& from, const TDrawItem& item) {
    TDrawList one;
    if (item.kind == TDrawItem::kGeometry)
      one.AddGeometry(item, from.GetVertices().data() + item.firstVertex, item.vertexCount,
                      from.GetIndices().data() + item.firstIndex, item.indexCount);
    else
      one.Add(item);
    return one;
  }

  std::shared_ptr<vpCEmptySpritePF> m_top;
};

bool Inside(const std::vector<SDL_Rect>& boxes, int x, int y) {
  for (const SDL_Rect& b : boxes)
    if (x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h) return true;
  return false;
}

TEST_F(QuarterTurnSceneTest, TheDemosTurnedPiecesShowTheirPicturesExactlyTurned) {
  for (const char* scene : {"rot_lake_X0001", "rot_coast_H0002", "jig_flowers_X0001", "jig_fruit_H0002"}) {
    LoadLevel(scene);
    ASSERT_NE(Logic(), nullptr) << scene;
    const Pixels copies = Frame(false);
    TDrawList drawn;
    drawn.Append(TRenderer::Get()->GetDrawn(), 0);
    const Pixels triangles = Frame(true);
    std::vector<SDL_Rect> turned;
    const Pixels reference = Reference(drawn, turned);
    EXPECT_GE(turned.size(), 8u) << scene << ": too few turned pieces to tell";

    int wrong = 0, outsideTurned = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const size_t at = size_t(y) * kWidth + x;
        wrong += copies[at] != reference[at];
        // A pixel's margin round each piece for the triangles' shift.
        if (copies[at] != triangles[at] && !Inside(turned, x, y) && !Inside(turned, x - 1, y - 1) &&
            !Inside(turned, x + 1, y + 1))
          ++outsideTurned;
      }
    }
    EXPECT_EQ(wrong, 0) << scene;
    EXPECT_EQ(outsideTurned, 0) << scene;
    DestroyLevel();
  }
}

}  // namespace
