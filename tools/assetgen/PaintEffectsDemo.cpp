// Paints the pictures of the demo's effects screen: a hanging lantern whose flame flickers
// (an eight-frame looping animation for the animated panel), the gilded frame the movie
// panel plays in, the walnut alcove the lantern hangs in, and the screen's backdrop, the
// menus' walnut wall.
#include <cairo.h>

#include <cmath>
#include <string>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/MenuKit.h"
#include "art/ObjectShapes.h"

namespace {

using art::Canvas;
using art::Hex;
using art::RoundedRect;

constexpr double kTau = 6.283185307179586;
constexpr int kLanternFrames = 8;
constexpr int kLanternFrameMs = 90;
constexpr int kLanternW = 128;
constexpr int kLanternH = 176;

// Polished brass across the shape's width.
void Brass(cairo_t* cr, double x0, double x1) { art::MetalSource(cr, art::Metal::Brass, x0, 0, x1, 0); }

// One frame of the lantern: the flame leans and stretches with "phase", and the light it
// throws rises and falls with it.
void PaintLantern(cairo_t* cr, int frame) {
  const double phase = frame * kTau / kLanternFrames;
  const double flicker = 0.8 + 0.12 * std::sin(phase) + 0.08 * std::sin(3 * phase + 1);
  const double cx = kLanternW / 2.0;
  // The light around the glass.
  art::Glow(
      cr, [&](cairo_t* c) { cairo_arc(c, cx, 104, 34, 0, kTau); }, 22, Hex(0xffb84a, 0.5 * flicker));
  // Hook and ring.
  cairo_set_line_width(cr, 4);
  Brass(cr, cx - 10, cx + 10);
  cairo_arc(cr, cx, 14, 9, 0, kTau);
  cairo_stroke(cr);
  // The cap.
  Brass(cr, cx - 36, cx + 36);
  cairo_move_to(cr, cx - 14, 24);
  cairo_line_to(cr, cx + 14, 24);
  cairo_line_to(cr, cx + 36, 52);
  cairo_line_to(cr, cx - 36, 52);
  cairo_close_path(cr);
  cairo_fill(cr);
  RoundedRect(cr, cx - 40, 50, 80, 9, 3);
  cairo_fill(cr);
  // The glass, lit from within.
  art::RadialSource(
      cr, cx, 112, 4, cx, 104, 48,
      {{0, Hex(0xfff2c0, 0.95 * flicker)}, {0.5, Hex(0xffb040, 0.7 * flicker)}, {1, Hex(0x8a4a10, 0.55)}});
  RoundedRect(cr, cx - 32, 59, 64, 90, 6);
  cairo_fill(cr);
  // The candle and its flame.
  art::LinearSource(cr, cx - 9, 0, cx + 9, 0, {{0, Hex(0xd8c8a8)}, {0.4, Hex(0xfff6e6)}, {1, Hex(0xc0a882)}});
  RoundedRect(cr, cx - 9, 118, 18, 30, 3);
  cairo_fill(cr);
  const double lean = 4 * std::sin(phase + 0.5), tall = 32 + 6 * std::sin(2 * phase);
  art::Glow(
      cr, [&](cairo_t* c) { cairo_arc(c, cx + lean * 0.5, 104, 9, 0, kTau); }, 9,
      Hex(0xffe080, 0.9 * flicker));
  cairo_move_to(cr, cx, 118);
  cairo_curve_to(cr, cx - 11, 110, cx - 7 + lean * 0.3, 100, cx + lean, 118 - tall);
  cairo_curve_to(cr, cx + 7 + lean * 0.3, 100, cx + 11, 110, cx, 118);
  art::LinearSource(cr, 0, 118 - tall, 0, 118,
                    {{0, Hex(0xffd060, 0.9)}, {0.6, Hex(0xfff4c8)}, {1, Hex(0x6080ff, 0.8)}});
  cairo_fill(cr);
  // Bars across the glass and the base.
  Brass(cr, cx - 36, cx + 36);
  for (double x : {cx - 33, cx - 17, cx + 13, cx + 29}) {
    cairo_rectangle(cr, x, 59, x == cx - 17 || x == cx + 13 ? 3 : 4, 90);
    cairo_fill(cr);
  }
  RoundedRect(cr, cx - 38, 147, 76, 10, 3);
  cairo_fill(cr);
  cairo_move_to(cr, cx - 30, 157);
  cairo_line_to(cr, cx + 30, 157);
  cairo_line_to(cr, cx + 20, 168);
  cairo_line_to(cr, cx - 20, 168);
  cairo_close_path(cr);
  cairo_fill(cr);
  // A glint on the glass.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  RoundedRect(cr, cx - 25, 66, 5, 36, 2.5);
  cairo_fill(cr);
}

bool PaintLanternAnimation(const std::filesystem::path& root) {
  bool ok = true;
  std::string xml = "<animations>\n  <animation name=\"main\" length=\"" +
                    std::to_string(kLanternFrames * kLanternFrameMs) + "\">\n";
  for (int i = 0; i < kLanternFrames; ++i) {
    Canvas frame(kLanternW, kLanternH);
    PaintLantern(frame.cr(), i);
    const std::string name = "demo/anim/lantern" + std::to_string(i) + ".png";
    ok = frame.SavePng(root / name) && ok;
    xml += "    <keyframe image=\"" + name + "\" time=\"" + std::to_string(i * kLanternFrameMs) + "\"" +
           (i == 0 ? " loop=\"1\"" : "") + "/>\n";
  }
  xml += "  </animation>\n</animations>\n";
  return SaveText(root / "demo/anim/lantern.xml", xml) && ok;
}

// A gilded frame with a black mount; the movie panel (480 x 360) plays inside it.
bool PaintMovieFrame(const std::filesystem::path& root) {
  const int w = 528, h = 408, border = 24;
  Canvas s(w, h);
  cairo_t* cr = s.cr();
  Canvas shadow(w, h);
  cairo_set_source_rgba(shadow.cr(), 0, 0, 0, 0.7);
  RoundedRect(shadow.cr(), 10, 14, w - 20, h - 20, 8);
  cairo_fill(shadow.cr());
  art::BlurSurface(shadow.surface(), 6);
  cairo_set_source_surface(cr, shadow.surface(), 0, 0);
  cairo_paint(cr);
  art::LinearSource(cr, 0, 0, w, h,
                    {{0.0, Hex(0xf4d488)},
                     {0.3, Hex(0xb8862e)},
                     {0.55, Hex(0xf0cc78)},
                     {0.8, Hex(0x8a5e1c)},
                     {1.0, Hex(0xd6aa56)}});
  RoundedRect(cr, 4, 4, w - 8, h - 8, 6);
  cairo_fill(cr);
  // Bevels: light on the outer top left, shade on the inner edge.
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.6);
  RoundedRect(cr, 6, 6, w - 12, h - 12, 5);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 0.25, 0.15, 0.03, 0.8);
  cairo_rectangle(cr, border - 4, border - 4, w - 2 * border + 8, h - 2 * border + 8);
  cairo_stroke(cr);
  // Beads along the frame.
  for (int i = 0; i < 2 * (w + h) / 16; ++i) {
    double t = i * 16.0, x, y;
    if (t < w - 24)
      x = 12 + t, y = 13;
    else if ((t -= w - 24) < h - 24)
      x = w - 13, y = 12 + t;
    else if ((t -= h - 24) < w - 24)
      x = w - 12 - t, y = h - 13;
    else
      x = 13, y = h - 12 - (t - (w - 24));
    cairo_set_source_rgba(cr, 1, 0.93, 0.7, 0.55);
    cairo_arc(cr, x - 0.8, y - 0.8, 2.2, 0, kTau);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0.02, 0.02, 0.03);
  cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
  cairo_fill(cr);
  return s.SavePng(root / "demo/graphics/movieFrame.png");
}

// An arched alcove in a walnut wall for the lantern to hang in: a brass-edged arch, the
// recess dark and warmed by the lantern's light, a brass bracket at its top.
bool PaintNiche(const std::filesystem::path& root) {
  const int w = 240, h = 320;
  Canvas s(w, h);
  cairo_t* cr = s.cr();
  auto arch = [&](cairo_t* c, double inset) {
    cairo_move_to(c, inset, h - inset);
    cairo_line_to(c, inset, w / 2.0);
    cairo_arc(c, w / 2.0, w / 2.0, w / 2.0 - inset, M_PI, 2 * M_PI);
    cairo_line_to(c, w - inset, h - inset);
    cairo_close_path(c);
  };
  auto outer = [&](cairo_t* c) { arch(c, 0); };
  auto recess = [&](cairo_t* c) { arch(c, 22); };
  art::DropShadow(cr, outer, 0, 4, 6, art::Color{0, 0, 0, 0.6});
  Canvas wood(w, h);
  art::WoodTexture(wood, Hex(0x6a4226), Hex(0x241208), 0.05, 971, true);
  art::FillWithTexture(cr, outer, wood);
  art::objects::Model(cr, outer, 2.0, 0.35, 0.5);
  // The recess: dark, with warm light falling from the lantern.
  cairo_new_path(cr);
  recess(cr);
  art::RadialSource(cr, w / 2.0, 150, 10, w / 2.0, 170, 170,
                    {{0, Hex(0x5a3a22)}, {0.6, Hex(0x231610)}, {1, Hex(0x0c0806)}});
  cairo_fill(cr);
  art::RimLight(cr, recess, 6, 8, 8, art::Color{0, 0, 0, 0.6});
  // A brass edge round the arch.
  cairo_new_path(cr);
  arch(cr, 18);
  art::menu::BrassRimSource(cr, 0, 0, w * 0.4, h);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The bracket the lantern hangs from.
  art::MetalSource(cr, art::Metal::Brass, w / 2.0 - 4, 0, w / 2.0 + 4, 0);
  cairo_rectangle(cr, w / 2.0 - 3, 22, 6, 28);
  cairo_fill(cr);
  return s.SavePng(root / "demo/graphics/lanternNiche.png");
}

// The menus' walnut wall with its brass rails, as wide as a wide screen.
bool PaintBackdrop(const std::filesystem::path& root) {
  return art::menu::Background(1366, 768).SavePng(root / "demo/graphics/effectsBackdrop.png");
}

AssetPainter effectsDemo("effects demo", [](const std::filesystem::path& root) {
  bool ok = PaintLanternAnimation(root);
  ok = PaintMovieFrame(root) && ok;
  ok = PaintNiche(root) && ok;
  return PaintBackdrop(root) && ok;
});

}  // namespace
