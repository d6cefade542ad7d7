// Paints the demo tree's interface pictures, a picture with a hit mask, a texture page
// with its list, two animations, and the small pictures the drawing tests use.
#include <algorithm>
#include <cmath>
#include <string>

#include "AssetPainter.h"

namespace {

namespace fs = std::filesystem;

uint32_t Rgba(int r, int g, int b, int a = 255) {
  auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
  return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

// A rounded rectangle with a vertical gradient from "top" to "bottom" and a 2-pixel rim.
Picture RoundedButton(int w, int h, int radius, uint32_t top, uint32_t bottom, uint32_t rim) {
  Picture p(w, h, 0);
  auto channel = [](uint32_t c, int shift) { return int((c >> shift) & 0xff); };
  for (int y = 0; y < h; ++y) {
    const float f = h > 1 ? float(y) / float(h - 1) : 0.0f;
    const uint32_t fill = Rgba(int(channel(top, 24) + (channel(bottom, 24) - channel(top, 24)) * f),
                               int(channel(top, 16) + (channel(bottom, 16) - channel(top, 16)) * f),
                               int(channel(top, 8) + (channel(bottom, 8) - channel(top, 8)) * f), 255);
    for (int x = 0; x < w; ++x) {
      // Distance outside the rounded corner, if in a corner square.
      const int cx = x < radius ? radius : (x >= w - radius ? w - 1 - radius : x);
      const int cy = y < radius ? radius : (y >= h - radius ? h - 1 - radius : y);
      const float d = std::sqrt(float((x - cx) * (x - cx) + (y - cy) * (y - cy)));
      if (d > float(radius)) continue;
      const bool edge = d > float(radius) - 2.0f || x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      p.Set(x, y, edge ? rim : fill);
    }
  }
  return p;
}

// The opaque part of a picture as a white mask.
Picture MaskOf(const Picture& p) {
  Picture m(p.width, p.height, 0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.Get(x, y) & 0xff) m.Set(x, y, Rgba(255, 255, 255));
  return m;
}

void FillRing(Picture& p, int cx, int cy, int r0, int r1, uint32_t c, int quadrant) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int dx = x - cx, dy = y - cy;
      const int d2 = dx * dx + dy * dy;
      if (d2 < r0 * r0 || d2 > r1 * r1) continue;
      const int q = (dx >= 0 ? (dy < 0 ? 0 : 1) : (dy >= 0 ? 2 : 3));
      if (quadrant < 0 || q == quadrant) p.Set(x, y, c);
    }
}

void FillLine(Picture& p, float x0, float y0, float x1, float y1, float width, uint32_t c) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      const float vx = x1 - x0, vy = y1 - y0;
      float t = ((px - x0) * vx + (py - y0) * vy) / (vx * vx + vy * vy);
      t = std::clamp(t, 0.0f, 1.0f);
      const float ex = x0 + t * vx - px, ey = y0 + t * vy - py;
      if (ex * ex + ey * ey <= width * width * 0.25f) p.Set(x, y, c);
    }
}

bool PaintButtons(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/buttons/generic";
  const Picture up = RoundedButton(200, 56, 14, Rgba(86, 140, 214), Rgba(34, 70, 140), Rgba(220, 232, 255));
  const Picture over =
      RoundedButton(200, 56, 14, Rgba(128, 180, 245), Rgba(60, 104, 184), Rgba(255, 255, 255));
  const Picture down = RoundedButton(200, 56, 14, Rgba(26, 56, 120), Rgba(60, 100, 170), Rgba(180, 200, 240));
  return SavePng(dir / "buttonup.png", up) && SavePng(dir / "buttonrollover.png", over) &&
         SavePng(dir / "buttondown.png", down) && SavePng(dir / "buttonup_hit.png", MaskOf(up));
}

bool PaintFade(const fs::path& root) {
  return SavePng(root / "gui/graphics/misc/fade.png", Picture(16, 16, Rgba(0, 0, 0)));
}

// A vase with a handle; its hit mask is the body alone, so the handle takes no clicks.
bool PaintVase(const fs::path& root) {
  Picture vase(64, 96, 0);
  Picture mask(64, 96, 0);
  vase.FillCircle(32, 62, 28, Rgba(176, 92, 48));
  vase.FillRect(22, 14, 20, 30, Rgba(176, 92, 48));
  vase.FillRect(18, 8, 28, 8, Rgba(200, 120, 70));
  FillRing(vase, 54, 44, 8, 12, Rgba(150, 74, 36), 1);
  FillRing(vase, 54, 44, 8, 12, Rgba(150, 74, 36), 0);
  vase.FillCircle(24, 56, 6, Rgba(236, 190, 140));
  mask.FillCircle(32, 62, 28, Rgba(255, 255, 255));
  mask.FillRect(22, 14, 20, 30, Rgba(255, 255, 255));
  mask.FillRect(18, 8, 28, 8, Rgba(255, 255, 255));
  const fs::path dir = root / "demo/graphics";
  return SavePng(dir / "vase.png", vase) && SavePng(dir / "vase_hit.png", mask);
}

// One 64x64 page of four gems, and its list (the first line ends in CR LF as lists do).
bool PaintPage(const fs::path& root) {
  Picture page(64, 64, 0);
  page.FillCircle(15, 15, 13, Rgba(220, 40, 50));
  page.FillCircle(47, 15, 13, Rgba(40, 190, 80));
  page.FillCircle(15, 47, 13, Rgba(50, 90, 230));
  // The arms' round ends reach 3 pixels past their end points; they stay inside the cell.
  FillLine(page, 37, 47, 58, 47, 6, Rgba(250, 210, 40));
  FillLine(page, 47, 37, 47, 58, 6, Rgba(250, 210, 40));
  const fs::path dir = root / "demo/pages";
  return SavePng(dir / "page0.png", page) &&
         SaveText(dir / "texturePage0.txt",
                  "demo/pages/page0.png\r\ngem_red,0,0,32,32\ngem_green,32,0,32,32\ngem_blue,0,32,32,32\n"
                  "star,32,32,32,32\n");
}

// A looping spinner of four pictures and a one-shot "miss" cross that grows and fades.
bool PaintAnimations(const fs::path& root) {
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    Picture p(32, 32, 0);
    FillRing(p, 16, 16, 9, 15, Rgba(90, 90, 110, 200), -1);
    FillRing(p, 16, 16, 9, 15, Rgba(255, 220, 60), i);
    ok = SavePng(root / ("demo/anim/spinner" + std::to_string(i) + ".png"), p) && ok;
  }
  ok = SaveText(root / "demo/anim/spinner.xml",
                "<animations>\n"
                "  <animation name=\"main\" length=\"480\">\n"
                "    <keyframe image=\"demo/anim/spinner0.png\" time=\"0\" loop=\"1\"/>\n"
                "    <keyframe image=\"demo/anim/spinner1.png\" time=\"120\"/>\n"
                "    <keyframe image=\"demo/anim/spinner2.png\" time=\"240\"/>\n"
                "    <keyframe image=\"demo/anim/spinner3.png\" time=\"360\"/>\n"
                "  </animation>\n"
                "</animations>\n") &&
       ok;
  Picture cross(32, 32, 0);
  FillLine(cross, 5, 5, 27, 27, 6, Rgba(230, 30, 30));
  FillLine(cross, 27, 5, 5, 27, 6, Rgba(230, 30, 30));
  ok = SavePng(root / "diff/miss.png", cross) && ok;
  ok = SaveText(root / "diff/miss.xml",
                "<animations>\n"
                "  <animation name=\"main\" length=\"600\">\n"
                "    <keyframe image=\"diff/miss.png\" time=\"0\" scale=\"0.5\" alpha=\"1\"/>\n"
                "    <keyframe image=\"diff/miss.png\" time=\"300\" scale=\"1.25\" alpha=\"1\"/>\n"
                "    <keyframe image=\"diff/miss.png\" time=\"600\" scale=\"1.25\" alpha=\"0\"/>\n"
                "  </animation>\n"
                "</animations>\n") &&
       ok;
  return ok;
}

// Tiny pictures with known pixels for the drawing tests.
bool PaintTestPictures(const fs::path& root) {
  const fs::path dir = root / "tests/graphics";
  // 4x4, opaque but for the four corners.
  Picture corners(4, 4, Rgba(200, 60, 60));
  corners.Set(0, 0, 0);
  corners.Set(3, 0, 0);
  corners.Set(0, 3, 0);
  corners.Set(3, 3, 0);
  // 4x4, all opaque; its companion takes hits only in the top-left 2x2.
  Picture full(4, 4, Rgba(60, 60, 200));
  Picture mask(4, 4, 0);
  mask.FillRect(0, 0, 2, 2, Rgba(255, 255, 255));
  // A 3x3 with only the centre and the bottom-right corner opaque.
  Picture three(3, 3, 0);
  three.Set(1, 1, Rgba(255, 255, 255));
  three.Set(2, 2, Rgba(255, 255, 255));
  return SavePng(dir / "corners4.png", corners) && SavePng(dir / "masked4.png", full) &&
         SavePng(dir / "masked4_hit.png", mask) && SavePng(dir / "three3.png", three);
}

AssetPainter buttons("gui buttons", PaintButtons);
AssetPainter fade("gui fade", PaintFade);
AssetPainter vase("demo vase", PaintVase);
AssetPainter page("demo texture page", PaintPage);
AssetPainter animations("demo animations", PaintAnimations);
AssetPainter testPictures("drawing test pictures", PaintTestPictures);

}  // namespace
