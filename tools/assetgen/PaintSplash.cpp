// Paints the three opening pictures of the splash sequence, the saving-message pictures and
// the message boxes' background.
// Each splash picture has its own background colour, so a screenshot tells which is showing.
#include <algorithm>
#include <cmath>

#include "AssetPainter.h"

namespace {

namespace fs = std::filesystem;

uint32_t Rgba(int r, int g, int b, int a = 255) {
  auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
  return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

// A picture of the scene size: a background with a soft vignette and a motif.
Picture Splash(uint32_t background, uint32_t motif, int kind) {
  const int w = 1024, h = 768;
  Picture p(w, h, background);
  const int br = int(background >> 24 & 0xff), bg = int(background >> 16 & 0xff),
            bb = int(background >> 8 & 0xff);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = float(x - w / 2) / float(w / 2), dy = float(y - h / 2) / float(h / 2);
      const float shade = 1.0f - 0.35f * std::min(1.0f, (dx * dx + dy * dy) * 0.6f);
      p.Set(x, y, Rgba(int(float(br) * shade), int(float(bg) * shade), int(float(bb) * shade)));
    }
  switch (kind) {
    case 0:  // the maker: a ring of eight dots
      for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 0.785398f;
        p.FillCircle(w / 2 + int(220.0f * std::cos(a)), h / 2 + int(220.0f * std::sin(a)), 40, motif);
      }
      break;
    case 1:  // the engine: stacked bars
      for (int i = 0; i < 5; ++i) p.FillRect(w / 2 - 300 + i * 30, 180 + i * 90, 600 - i * 60, 50, motif);
      break;
    default:  // the game: a large ring with a keyhole
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int dx = x - w / 2, dy = y - h / 2, d2 = dx * dx + dy * dy;
          if (d2 >= 250 * 250 && d2 <= 300 * 300) p.Set(x, y, motif);
        }
      p.FillCircle(w / 2, h / 2 + 120, 45, motif);
      p.FillRect(w / 2 - 20, h / 2 + 120, 40, 110, motif);
      break;
  }
  // The centre stays the plain background colour so tests can read it.
  p.FillRect(w / 2 - 24, h / 2 - 24, 48, 48, background);
  return p;
}

bool PaintSplashPictures(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/splash";
  return SavePng(dir / "splash1.png", Splash(Rgba(200, 40, 40), Rgba(250, 220, 200), 0)) &&
         SavePng(dir / "splash2.png", Splash(Rgba(40, 160, 60), Rgba(220, 250, 210), 1)) &&
         SavePng(dir / "splash3.png", Splash(Rgba(40, 70, 200), Rgba(210, 220, 255), 2));
}

// The saving message's box and the four frames of its busy animation.
bool PaintSavingMessage(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/misc";
  Picture box(320, 80, Rgba(20, 20, 30, 220));
  box.FillRect(0, 0, 320, 3, Rgba(230, 200, 120));
  box.FillRect(0, 77, 320, 3, Rgba(230, 200, 120));
  bool ok = SavePng(dir / "savingbox.png", box);
  Picture busy(48, 48, 0);
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * 0.785398f;
    busy.FillCircle(24 + int(16.0f * std::cos(a)), 24 + int(16.0f * std::sin(a)), 4,
                    Rgba(255, 255, 255, 80 + i * 20));
  }
  ok = SavePng(dir / "busy.png", busy) && ok;
  return ok;
}

// The background of the info box, the confirm box and the demo's name box: opaque, so
// nothing of the screen behind shows through the box, framed on all four sides.
bool PaintMessageBox(const fs::path& root) {
  Picture box(720, 320, Rgba(24, 24, 36));
  const uint32_t frame = Rgba(230, 200, 120);
  box.FillRect(0, 0, 720, 4, frame);
  box.FillRect(0, 316, 720, 4, frame);
  box.FillRect(0, 0, 4, 320, frame);
  box.FillRect(716, 0, 4, 320, frame);
  return SavePng(root / "gui/graphics/misc/messagebox.png", box);
}

AssetPainter splash("splash pictures", PaintSplashPictures);
AssetPainter messageBox("message box picture", PaintMessageBox);
AssetPainter saving("saving message pictures", PaintSavingMessage);

}  // namespace
