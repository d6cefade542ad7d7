// Paints the demo tree's interface pictures in the menus' walnut and brass: the generic
// buttons, the demo screen's jug with its hit mask, a texture page of gems with its list,
// the spinner and the miss cross animations, the band the demo's effects play in, and the
// small pictures with known pixels that the drawing tests use.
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
#include "art/ObjectShapes.h"

namespace {

namespace fs = std::filesystem;
using art::Canvas;
using art::Color;
using art::Hex;

constexpr double kPi = 3.14159265358979323846;

uint32_t Rgba(int r, int g, int b, int a = 255) {
  auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
  return c(r) << 24 | c(g) << 16 | c(b) << 8 | c(a);
}

// The plate buttons of the menus, at the generic buttons' size. Every look takes its hits
// where the up picture is opaque, so the glow of the lit look adds nothing to the button.
bool PaintButtons(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/buttons/generic";
  using art::menu::Look;
  const Canvas up = art::menu::Button(200, 56, Look::Up);
  const Canvas hits = art::menu::HitMask(up);
  bool ok = up.SavePng(dir / "buttonup.png") &&
            art::menu::Button(200, 56, Look::Over).SavePng(dir / "buttonrollover.png") &&
            art::menu::Button(200, 56, Look::Down).SavePng(dir / "buttondown.png");
  for (const char* look : {"buttonup", "buttonrollover", "buttondown"})
    ok = hits.SavePng(dir / (std::string(look) + "_hit.png")) && ok;
  return ok;
}

bool PaintFade(const fs::path& root) {
  Canvas black(16, 16);
  art::SetColor(black.cr(), Hex(0x000000));
  cairo_paint(black.cr());
  return black.SavePng(root / "gui/graphics/misc/fade.png");
}

// The jug's body, neck and lip: the part that takes clicks (the handle does not).
void JugBody(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 32, 62, 28, 0, 2 * kPi);
  cairo_rectangle(cr, 22, 14, 20, 30);
  cairo_rectangle(cr, 18, 8, 28, 8);
}

// A glazed terracotta jug with a handle; its hit mask is the body alone.
bool PaintVase(const fs::path& root) {
  Canvas jug(64, 96);
  cairo_t* cr = jug.cr();
  // the handle first, so the body covers its ends
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  art::SetColor(cr, Hex(0x7a3a1a));
  cairo_move_to(cr, 40, 33);
  cairo_curve_to(cr, 62, 30, 66, 52, 50, 58);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  art::SetColor(cr, Hex(0xd08a5a, 0.8));
  cairo_move_to(cr, 41, 32);
  cairo_curve_to(cr, 60, 29, 63, 48, 51, 55);
  cairo_stroke(cr);
  // the body: a ball lit from the top left, the neck a cylinder, the lip a rolled rim
  const Color clay = Hex(0xb0582e);
  art::CylinderSource(cr, 22, 42, clay);
  cairo_rectangle(cr, 22, 14, 20, 32);
  cairo_fill(cr);
  art::SphereSource(cr, 32, 62, 28, clay);
  cairo_new_path(cr);
  cairo_arc(cr, 32, 62, 28, 0, 2 * kPi);
  cairo_fill(cr);
  art::CylinderSource(cr, 18, 46, clay.Lighter(0.15));
  art::RoundedRect(cr, 18, 8, 28, 8, 3);
  cairo_fill(cr);
  // a cream band with brown dots round the belly
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 32, 62, 28, 0, 2 * kPi);
  cairo_clip(cr);
  art::SetColor(cr, Hex(0xf0dcb0, 0.85));
  cairo_rectangle(cr, 0, 58, 64, 7);
  cairo_fill(cr);
  art::SetColor(cr, Hex(0x6a2e12, 0.8));
  for (int i = 0; i < 7; ++i) {
    cairo_arc(cr, 9 + i * 7.6, 61.5, 1.6, 0, 2 * kPi);
    cairo_fill(cr);
  }
  art::RadialSource(cr, 32, 62, 10, 32, 62, 28, {{0, Hex(0x000000, 0)}, {1, Hex(0x000000, 0.35)}});
  cairo_paint(cr);
  cairo_restore(cr);
  art::Highlight(cr, 22, 50, 6, 8, 0.55);
  art::objects::Outline(cr, JugBody, Hex(0x4a1e0a, 0.6), 1);
  Canvas mask(64, 96);
  art::SetColor(mask.cr(), Hex(0xffffff));
  JugBody(mask.cr());
  cairo_fill(mask.cr());
  const fs::path dir = root / "demo/graphics";
  return jug.SavePng(dir / "vase.png") && mask.SavePng(dir / "vase_hit.png");
}

// A round cut gem in its 32 x 32 cell: a table, eight facets round it, a sparkle.
void CutGem(cairo_t* cr, double cx, double cy, double r, const Color& stone) {
  for (int i = 0; i < 8; ++i) {
    const double a0 = i * kPi / 4 - kPi / 8, a1 = a0 + kPi / 4;
    cairo_move_to(cr, cx + r * 0.55 * std::cos(a0), cy + r * 0.55 * std::sin(a0));
    cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_line_to(cr, cx + r * 0.55 * std::cos(a1), cy + r * 0.55 * std::sin(a1));
    cairo_close_path(cr);
    const double facing = std::cos((a0 + a1) / 2 + kPi * 0.75);  // towards the top left
    art::SetColor(cr, facing > 0 ? stone.Lighter(0.1 + 0.45 * facing) : stone.Darker(-0.5 * facing));
    cairo_fill(cr);
  }
  cairo_new_sub_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 - kPi / 8;
    cairo_line_to(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a));
  }
  cairo_close_path(cr);
  art::RadialSource(cr, cx - r * 0.2, cy - r * 0.2, 0, cx, cy, r * 0.6,
                    {{0, stone.Lighter(0.55)}, {1, stone.Lighter(0.1)}});
  cairo_fill(cr);
  art::SetColor(cr, stone.Darker(0.6).WithAlpha(0.8));
  cairo_set_line_width(cr, 0.8);
  cairo_arc(cr, cx, cy, r - 0.4, 0, 2 * kPi);
  cairo_stroke(cr);
  art::Star(cr, cx - r * 0.3, cy - r * 0.35, r * 0.32, r * 0.05, 4);
  art::SetColor(cr, Color{1, 1, 1, 0.9});
  cairo_fill(cr);
}

// One 64 x 64 page of four pictures, and its list (the first line ends in CR LF as lists
// do): three gems and a gilt star, each clear of its cell's edges.
bool PaintPage(const fs::path& root) {
  Canvas page(64, 64);
  cairo_t* cr = page.cr();
  CutGem(cr, 16, 16, 12.5, Hex(0xc81e30));
  CutGem(cr, 48, 16, 12.5, Hex(0x1e9a48));
  CutGem(cr, 16, 48, 12.5, Hex(0x2a4ad8));
  art::Glow(
      cr, [](cairo_t* c) { art::Star(c, 48, 48, 12, 3.2, 4); }, 1.0, Hex(0xffe090, 0.9));
  art::Star(cr, 48, 48, 12, 3.2, 4);
  art::RadialSource(cr, 46, 46, 0, 48, 48, 13,
                    {{0, Hex(0xfffbe0)}, {0.35, Hex(0xffd860)}, {1, Hex(0xc08a20)}});
  cairo_fill(cr);
  const fs::path dir = root / "demo/pages";
  return page.SavePng(dir / "page0.png") &&
         SaveText(dir / "texturePage0.txt",
                  "demo/pages/page0.png\r\ngem_red,0,0,32,32\ngem_green,32,0,32,32\ngem_blue,0,32,32,32\n"
                  "star,32,32,32,32\n");
}

// One frame of the spinner: a dark ring on a brass bezel, a gold quarter lit in turn.
Canvas SpinnerFrame(int quarter) {
  Canvas c(32, 32);
  cairo_t* cr = c.cr();
  art::objects::MetalRim(c.cr(), 16, 16, 15, 9, art::Metal::Brass, 0, Hex(0x2a1a08, 0.7), 0.8);
  art::SetColor(cr, Hex(0x2a1c10, 0.75));
  cairo_set_line_width(cr, 3.4);
  cairo_arc(cr, 16, 16, 12, 0, 2 * kPi);
  cairo_stroke(cr);
  const double a0 = -kPi / 2 + quarter * kPi / 2;
  art::Glow(
      cr,
      [=](cairo_t* c2) {
        cairo_set_line_width(c2, 3.4);
        cairo_arc(c2, 16, 16, 12, a0 + 0.1, a0 + kPi / 2 - 0.1);
        cairo_stroke_preserve(c2);
      },
      1.5, Hex(0xffd060, 0.8));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.4);
  art::SetColor(cr, Hex(0xffe28a));
  cairo_new_path(cr);
  cairo_arc(cr, 16, 16, 12, a0 + 0.15, a0 + kPi / 2 - 0.15);
  cairo_stroke(cr);
  return c;
}

// A cross of red ink with a soft shadow: where a click missed.
Canvas MissCross() {
  Canvas c(32, 32);
  cairo_t* cr = c.cr();
  auto strokes = [](cairo_t* c2) {
    cairo_move_to(c2, 7, 7);
    cairo_curve_to(c2, 14, 13, 19, 19, 25, 25);
    cairo_move_to(c2, 25, 7);
    cairo_curve_to(c2, 19, 12, 13, 19, 7, 25);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_save(cr);
  cairo_translate(cr, 1, 1.5);
  cairo_set_line_width(cr, 6);
  art::SetColor(cr, Hex(0x000000, 0.35));
  strokes(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, 5.5);
  art::SetColor(cr, Hex(0x8a1010));
  strokes(cr);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3.5);
  art::SetColor(cr, Hex(0xe02828));
  strokes(cr);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.2);
  art::SetColor(cr, Hex(0xff9a8a, 0.8));
  cairo_translate(cr, -0.8, -0.8);
  strokes(cr);
  cairo_stroke(cr);
  return c;
}

// A looping spinner of four pictures and a one-shot "miss" cross that grows and fades.
bool PaintAnimations(const fs::path& root) {
  bool ok = true;
  for (int i = 0; i < 4; ++i)
    ok = SpinnerFrame(i).SavePng(root / ("demo/anim/spinner" + std::to_string(i) + ".png")) && ok;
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
  ok = MissCross().SavePng(root / "diff/miss.png") && ok;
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

// The band the demo's effects play in: a dark recess behind a brass rim in a walnut frame,
// like a display case; its inside stays dark so the light of the effects shows.
Canvas EffectsBand(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double frame = 16;
  auto outer = [=](cairo_t* c2) { art::RoundedRect(c2, 3, 3, w - 6, h - 6, 12); };
  auto inner = [=](cairo_t* c2) { art::RoundedRect(c2, frame, frame, w - 2 * frame, h - 2 * frame, 6); };
  art::DropShadow(cr, outer, 0, 4, 6, Color{0, 0, 0, 0.6});
  Canvas wood(w, h);
  art::WoodTexture(wood, Hex(0x6a4226), Hex(0x241208), 0.05, 961);
  art::FillWithTexture(cr, outer, wood);
  art::objects::Model(cr, outer, 2.0, 0.35, 0.5);
  cairo_new_path(cr);
  inner(cr);
  art::RadialSource(cr, w * 0.5, h * 0.35, 0, w * 0.5, h * 0.5, w * 0.55,
                    {{0, Hex(0x2a1c14)}, {1, Hex(0x0c0806)}});
  cairo_fill(cr);
  art::RimLight(cr, inner, 5, 6, 6, Color{0, 0, 0, 0.7});
  cairo_new_path(cr);
  art::RoundedRect(cr, frame - 4, frame - 4, w - 2 * (frame - 4), h - 2 * (frame - 4), 8);
  art::menu::BrassRimSource(cr, 0, 0, w * 0.3, h);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  return c;
}

bool PaintDemoBand(const fs::path& root) {
  return EffectsBand(980, 250).SavePng(root / "demo/graphics/band.png");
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

bool PaintGui(const fs::path& root) {
  return art::RunParallel({[=] { return PaintButtons(root); }, [=] { return PaintFade(root); },
                           [=] { return PaintVase(root); }, [=] { return PaintPage(root); },
                           [=] { return PaintAnimations(root); }, [=] { return PaintDemoBand(root); }});
}

AssetPainter gui("gui pictures", PaintGui);
AssetPainter testPictures("drawing test pictures", PaintTestPictures);

}  // namespace
