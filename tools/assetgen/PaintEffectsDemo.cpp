// Paints the pictures of the demo's effects screen: a hanging lantern whose flame flickers
// (an eight-frame looping animation for the animated panel), the gilded frame the movie
// panel plays in, the stone niche the lantern hangs in, and the screen's backdrop.
#include <cairo.h>

#include <cmath>
#include <string>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"

namespace {

using art::Canvas;
using art::Color;
using art::Hex;
using art::RoundedRect;

constexpr double kTau = 6.283185307179586;

void AddStop(cairo_pattern_t* p, double at, const Color& c, double a = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, a);
}
// A soft round light, strongest at the centre.
void Light(cairo_t* cr, double x, double y, double radius, const Color& c, double alpha) {
  art::RadialSource(cr, x, y, 0, x, y, radius,
                    {{0, c.WithAlpha(alpha)}, {0.35, c.WithAlpha(alpha * 0.45)}, {1, c.WithAlpha(0)}});
  cairo_arc(cr, x, y, radius, 0, kTau);
  cairo_fill(cr);
}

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
  Light(cr, cx, 104, 62, Hex(0xffb84a), 0.45 * flicker);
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
  cairo_pattern_t* glass = cairo_pattern_create_radial(cx, 112, 4, cx, 104, 48);
  AddStop(glass, 0, Hex(0xfff2c0), 0.95 * flicker);
  AddStop(glass, 0.5, Hex(0xffb040), 0.7 * flicker);
  AddStop(glass, 1, Hex(0x8a4a10), 0.55);
  cairo_set_source(cr, glass);
  RoundedRect(cr, cx - 32, 59, 64, 90, 6);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  // The candle and its flame.
  cairo_pattern_t* wax = cairo_pattern_create_linear(cx - 9, 0, cx + 9, 0);
  AddStop(wax, 0, Hex(0xd8c8a8));
  AddStop(wax, 0.4, Hex(0xfff6e6));
  AddStop(wax, 1, Hex(0xc0a882));
  cairo_set_source(cr, wax);
  RoundedRect(cr, cx - 9, 118, 18, 30, 3);
  cairo_fill(cr);
  cairo_pattern_destroy(wax);
  const double lean = 4 * std::sin(phase + 0.5), tall = 32 + 6 * std::sin(2 * phase);
  Light(cr, cx + lean * 0.5, 102, 28, Hex(0xffe080), 0.9 * flicker);
  cairo_move_to(cr, cx, 118);
  cairo_curve_to(cr, cx - 11, 110, cx - 7 + lean * 0.3, 100, cx + lean, 118 - tall);
  cairo_curve_to(cr, cx + 7 + lean * 0.3, 100, cx + 11, 110, cx, 118);
  cairo_pattern_t* fire = cairo_pattern_create_linear(0, 118 - tall, 0, 118);
  AddStop(fire, 0, Hex(0xffd060), 0.9);
  AddStop(fire, 0.6, Hex(0xfff4c8));
  AddStop(fire, 1, Hex(0x6080ff), 0.8);
  cairo_set_source(cr, fire);
  cairo_fill(cr);
  cairo_pattern_destroy(fire);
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
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, w, h);
  AddStop(gold, 0.0, Hex(0xf4d488));
  AddStop(gold, 0.3, Hex(0xb8862e));
  AddStop(gold, 0.55, Hex(0xf0cc78));
  AddStop(gold, 0.8, Hex(0x8a5e1c));
  AddStop(gold, 1.0, Hex(0xd6aa56));
  cairo_set_source(cr, gold);
  RoundedRect(cr, 4, 4, w - 8, h - 8, 6);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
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

// A stone arch in a dark wall, lit from above, for the lantern to hang in.
bool PaintNiche(const std::filesystem::path& root) {
  const int w = 240, h = 320;
  Canvas s(w, h);
  cairo_t* cr = s.cr();
  auto arch = [&](double inset) {
    cairo_move_to(cr, inset, h - inset);
    cairo_line_to(cr, inset, w / 2.0);
    cairo_arc(cr, w / 2.0, w / 2.0, w / 2.0 - inset, M_PI, 2 * M_PI);
    cairo_line_to(cr, w - inset, h - inset);
    cairo_close_path(cr);
  };
  arch(0);
  cairo_pattern_t* stone = cairo_pattern_create_linear(0, 0, w, h);
  AddStop(stone, 0, Hex(0x6a6478));
  AddStop(stone, 1, Hex(0x34303f));
  cairo_set_source(cr, stone);
  cairo_fill(cr);
  cairo_pattern_destroy(stone);
  // Stone blocks around the arch.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 9; ++i) {
    const double a = M_PI + i * M_PI / 8;
    cairo_move_to(cr, w / 2.0 + std::cos(a) * (w / 2.0 - 22), w / 2.0 + std::sin(a) * (w / 2.0 - 22));
    cairo_line_to(cr, w / 2.0 + std::cos(a) * (w / 2.0 - 1), w / 2.0 + std::sin(a) * (w / 2.0 - 1));
  }
  for (double y = w / 2.0 + 30; y < h; y += 40) {
    cairo_move_to(cr, 1, y);
    cairo_line_to(cr, 22, y);
    cairo_move_to(cr, w - 22, y);
    cairo_line_to(cr, w - 1, y);
  }
  cairo_stroke(cr);
  // The recess: dark, with warm light falling from the lantern.
  arch(22);
  cairo_pattern_t* depth = cairo_pattern_create_radial(w / 2.0, 150, 10, w / 2.0, 170, 170);
  AddStop(depth, 0, Hex(0x5a3a22));
  AddStop(depth, 0.6, Hex(0x231a1e));
  AddStop(depth, 1, Hex(0x0c0a10));
  cairo_set_source(cr, depth);
  cairo_fill(cr);
  cairo_pattern_destroy(depth);
  // The bracket the lantern hangs from.
  cairo_set_source_rgb(cr, 0.12, 0.1, 0.1);
  cairo_rectangle(cr, w / 2.0 - 3, 26, 6, 24);
  cairo_fill(cr);
  return s.SavePng(root / "demo/graphics/lanternNiche.png");
}

// Deep blue velvet with a soft light from above, wide enough for a wide screen.
bool PaintBackdrop(const std::filesystem::path& root) {
  const int w = 1366, h = 768;
  Canvas s(w, h);
  cairo_t* cr = s.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h * 0.3, 40, w / 2.0, h * 0.5, w * 0.7);
  AddStop(g, 0, Hex(0x2c3460));
  AddStop(g, 0.6, Hex(0x151a36));
  AddStop(g, 1, Hex(0x07080f));
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // A faint diamond pattern woven into the cloth.
  cairo_set_source_rgba(cr, 0.7, 0.75, 1.0, 0.035);
  cairo_set_line_width(cr, 1.0);
  for (int x = -h; x < w; x += 48) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + h, h);
    cairo_move_to(cr, x + h, 0);
    cairo_line_to(cr, x, h);
  }
  cairo_stroke(cr);
  return s.SavePng(root / "demo/graphics/effectsBackdrop.png");
}

AssetPainter effectsDemo("effects demo", [](const std::filesystem::path& root) {
  bool ok = PaintLanternAnimation(root);
  ok = PaintMovieFrame(root) && ok;
  ok = PaintNiche(root) && ok;
  return PaintBackdrop(root) && ok;
});

}  // namespace
