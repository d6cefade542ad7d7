// Paints the game's icon in the menus' walnut and brass: a walnut tile in a brass rim with the
// title's gilt "P", and from 48 pixels up a small brass magnifier over its corner. One
// picture a size of the desktop's icon theme ("icons/hicolor/NxN/apps/pelmora.png") and a
// large one ("icons/pelmora-512.png"); the small sizes are painted for their size, with
// thicker lines, rather than shrunk.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/Jobs.h"
#include "art/MenuKit.h"
#include "art/ObjectPainters.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;
using art::Canvas;
using art::Color;
using art::Hex;

constexpr double kPi = 3.14159265358979323846;

Canvas Icon(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double s = size;
  const bool small = size < 32;
  const double m = small ? 0.5 : s * 0.04, r = s * 0.2, rim = std::max(1.5, s * 0.07);
  auto outer = [=](cairo_t* c2) { art::RoundedRect(c2, m, m, s - 2 * m, s - 2 * m, r); };
  auto inner = [=](cairo_t* c2) {
    art::RoundedRect(c2, m + rim, m + rim, s - 2 * (m + rim), s - 2 * (m + rim), std::max(1.0, r - rim));
  };
  if (!small) art::DropShadow(cr, outer, 0, s * 0.015, s * 0.02, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  outer(cr);
  art::menu::BrassRimSource(cr, 0, 0, s * 0.4, s);
  cairo_fill(cr);
  // the walnut inside, lit from the top left
  Canvas wood(size, size);
  art::WoodTexture(wood, Hex(0x6a4228), Hex(0x2a160a), small ? 0.2 : 0.05, 931);
  art::FillWithTexture(cr, inner, wood);
  cairo_save(cr);
  cairo_new_path(cr);
  inner(cr);
  cairo_clip(cr);
  art::RadialSource(cr, s * 0.35, s * 0.3, 0, s * 0.5, s * 0.5, s * 0.75,
                    {{0, Hex(0xffd8a0, 0.22)}, {0.6, Hex(0x000000, 0.1)}, {1, Hex(0x000000, 0.5)}});
  cairo_paint(cr);
  cairo_restore(cr);
  if (!small) art::RimLight(cr, inner, s * 0.02, s * 0.02, s * 0.02, Color{0, 0, 0, 0.6});
  // the gilt letter, as large as the tile allows
  const double letter = s * (small ? 0.86 : 0.74);
  art::SetFont(cr, art::Font::SerifBoldItalic, letter);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "P", &e);
  const double lx = s * (small ? 0.5 : 0.46) - (e.x_bearing + e.width / 2);
  const double ly = s * (small ? 0.5 : 0.47) - (e.y_bearing + e.height / 2);
  auto glyph = [=](cairo_t* c2) {
    cairo_move_to(c2, lx, ly);
    cairo_text_path(c2, "P");
  };
  if (!small) art::DropShadow(cr, glyph, 0, s * 0.02, s * 0.02, Color{0, 0, 0, 0.8});
  cairo_new_path(cr);
  glyph(cr);
  cairo_set_line_width(cr, std::max(1.0, s * 0.035));
  art::SetColor(cr, Hex(0x2e1a06));
  cairo_stroke_preserve(cr);
  art::menu::GiltSource(cr, ly + e.y_bearing, ly + e.y_bearing + e.height);
  cairo_fill(cr);
  if (size >= 48) {
    // a magnifier over the lower right corner: the hidden things to look for
    const double gx = s * 0.7, gy = s * 0.68, gr = s * 0.15;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.07);
    art::SetColor(cr, Hex(0x2a160a));
    cairo_move_to(cr, gx + gr * 0.75, gy + gr * 0.75);
    cairo_line_to(cr, gx + gr * 1.55, gy + gr * 1.55);
    cairo_stroke(cr);
    cairo_set_line_width(cr, s * 0.045);
    art::MetalSource(cr, art::Metal::Brass, gx, gy, gx + gr * 1.6, gy + gr * 1.6);
    cairo_move_to(cr, gx + gr * 0.75, gy + gr * 0.75);
    cairo_line_to(cr, gx + gr * 1.5, gy + gr * 1.5);
    cairo_stroke(cr);
    art::RadialSource(cr, gx - gr * 0.4, gy - gr * 0.4, 0, gx, gy, gr,
                      {{0, Hex(0xf0f8ff, 0.6)}, {0.7, Hex(0xb0d0e8, 0.3)}, {1, Hex(0x4a6070, 0.55)}});
    cairo_new_path(cr);
    cairo_arc(cr, gx, gy, gr, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.04);
    art::MetalSource(cr, art::Metal::Brass, gx - gr, gy - gr, gx + gr, gy + gr);
    cairo_arc(cr, gx, gy, gr, 0, 2 * kPi);
    cairo_stroke(cr);
    art::SetColor(cr, Color{1, 1, 1, 0.8});
    cairo_set_line_width(cr, s * 0.018);
    cairo_arc(cr, gx, gy, gr * 0.62, kPi * 1.1, kPi * 1.45);
    cairo_stroke(cr);
  }
  return c;
}

bool PaintIcons(const fs::path& root) {
  art::SetFontFolder(root / "fonts");
  std::vector<std::function<bool()>> jobs;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string n = std::to_string(size);
    jobs.emplace_back(
        [=] { return Icon(size).SavePng(root / "icons/hicolor" / (n + "x" + n) / "apps/pelmora.png"); });
  }
  jobs.emplace_back([=] { return Icon(512).SavePng(root / "icons/pelmora-512.png"); });
  return art::RunParallel(jobs);
}

AssetPainter icons("the game's icon", PaintIcons);

}  // namespace
