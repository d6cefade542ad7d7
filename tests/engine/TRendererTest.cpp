// The renderer in a real (dummy-driver) window: the requested display mode stays the logical
// drawing size and is scaled onto whatever size the window has, full screen or not.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TRenderer.h"

namespace {

struct Rgb {
  Uint8 r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

void PrintTo(const Rgb& c, std::ostream* out) {
  *out << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

// What the window shows at a window pixel, read from the surface the frame was shown on.
Rgb WindowPixel(SDL_Window* window, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  Rgb c;
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return c;
  const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_GetRGB(pixel, surface->format, &c.r, &c.g, &c.b);
  return c;
}

void DrawRedFrame() {
  TRenderer* renderer = TRenderer::Get();
  renderer->BeginDraw();
  renderer->Clear(1, 0, 0);
  renderer->FinishFrame(0);
}

class TRendererWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real display
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &m_desktop), 0) << SDL_GetError();
    m_window = SDL_CreateWindow("renderer test", 0, 0, 320, 240, SDL_WINDOW_SHOWN);
    ASSERT_NE(m_window, nullptr) << SDL_GetError();
    TPlatform::SetHeadless(false);
    TPlatform::SetWindow(m_window);
    ASSERT_TRUE(TRenderer::Create(m_window, false, 320, 240));
  }
  void TearDown() override {
    TRenderer::Destroy();
    TPlatform::SetWindow(nullptr);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
  }

  SDL_DisplayMode m_desktop{};
  SDL_Window* m_window = nullptr;
};

TEST_F(TRendererWindowTest, FullScreenFillsTheDesktopWithBarsAndPointerPositionsStayLogical) {
  // A mode twice as wide for its height as the desktop: scaled to the desktop's width, with
  // black bars above and below.
  const int lw = m_desktop.w / 2, lh = m_desktop.h / 4;
  ASSERT_TRUE(TPlatform::SetDisplayMode(unsigned(lw), unsigned(lh), true));
  EXPECT_TRUE(TPlatform::IsFullScreen());
  int ww = 0, wh = 0;
  SDL_GetWindowSize(m_window, &ww, &wh);
  ASSERT_EQ(ww, m_desktop.w);
  ASSERT_EQ(wh, m_desktop.h);
  EXPECT_EQ(TRenderer::Get()->GetLogicalWidth(), lw);
  DrawRedFrame();

  const Rgb red{255, 0, 0}, black{0, 0, 0};
  const int bar = m_desktop.h / 4;  // (desktop height - 2 * lh) / 2
  struct Probe {
    int x, y;
    Rgb want;
  };
  const Probe probes[] = {
      {m_desktop.w / 2, bar / 2, black},
      {m_desktop.w / 2, m_desktop.h - bar / 2, black},
      {1, bar + 1, red},
      {m_desktop.w - 2, bar + 1, red},
      {m_desktop.w - 2, m_desktop.h - bar - 2, red},
      {m_desktop.w / 2, m_desktop.h / 2, red},
  };
  for (const Probe& p : probes) EXPECT_EQ(WindowPixel(m_window, p.x, p.y), p.want) << p.x << "," << p.y;

  // The pointer at the window's right edge, half way down, is at the logical screen's edge.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(m_window);
  e.motion.x = m_desktop.w - 1;
  e.motion.y = m_desktop.h / 2;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  SDL_Event got;
  bool moved = false;
  while (SDL_PollEvent(&got)) {
    if (got.type != SDL_MOUSEMOTION) continue;
    moved = true;
    EXPECT_EQ(got.motion.x, lw - 1);
    EXPECT_EQ(got.motion.y, lh / 2);
  }
  EXPECT_TRUE(moved);

  // Back to a window: the window takes the mode's size and the frame fills it.
  ASSERT_TRUE(TPlatform::SetDisplayMode(unsigned(lw), unsigned(lh), false));
  EXPECT_FALSE(TPlatform::IsFullScreen());
  SDL_GetWindowSize(m_window, &ww, &wh);
  EXPECT_EQ(ww, lw);
  EXPECT_EQ(wh, lh);
  DrawRedFrame();
  EXPECT_EQ(WindowPixel(m_window, 0, 0), red);
  EXPECT_EQ(WindowPixel(m_window, lw - 1, lh - 1), red);
}

TEST_F(TRendererWindowTest, AResizedWindowShowsTheWholeFrame) {
  ASSERT_TRUE(TPlatform::SetDisplayMode(400, 300, false));
  SDL_SetWindowSize(m_window, 800, 600);  // as a window manager might
  DrawRedFrame();
  const Rgb red{255, 0, 0};
  EXPECT_EQ(WindowPixel(m_window, 1, 1), red);
  EXPECT_EQ(WindowPixel(m_window, 798, 598), red);
  EXPECT_EQ(TRenderer::Get()->GetLogicalWidth(), 400);
}

TEST_F(TRendererWindowTest, AWindowOfAnotherShapeShowsTheFrameScaledBetweenBars) {
  ASSERT_TRUE(TPlatform::SetDisplayMode(400, 300, false));
  SDL_SetWindowSize(m_window, 800, 300);  // the player drew the window wider
  DrawRedFrame();
  const Rgb red{255, 0, 0}, black{0, 0, 0};
  EXPECT_EQ(WindowPixel(m_window, 100, 150), black);
  EXPECT_EQ(WindowPixel(m_window, 400, 150), red);
  EXPECT_EQ(WindowPixel(m_window, 205, 1), red);
  EXPECT_EQ(WindowPixel(m_window, 700, 150), black);
}

TEST_F(TRendererWindowTest, TheWindowTakesTheGamesIconFromTheAssetTree) {
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  std::string log;
  EngineLog::SetSink([&log](const std::string& line) { log += line; });
  EXPECT_TRUE(TPlatform::SetWindowIcon("icons/hicolor/64x64/apps/pelmora.png"));
  EXPECT_EQ(log, "");
  EXPECT_FALSE(TPlatform::SetWindowIcon("icons/missing.png"));
  EXPECT_NE(log.find("icons/missing.png"), std::string::npos) << log;
  EngineLog::SetSink({});
  TFile::SetAssetRoot({});
}

}  // namespace
