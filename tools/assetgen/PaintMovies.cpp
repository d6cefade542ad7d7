// Paints the demo tree's movies, 640 x 480 at 25 frames a second, each with its soundtrack
// "<name>Audio.ogg": the act movie "movies/intro.ogv" (dusk over the manor on the hill: the
// moon rises, the windows light up one by one, the camera drifts in, the title appears) and
// the outro "movies/outro.ogv" (dawn: the sun comes up, the lights go out, birds cross, the
// camera pulls back to the game's name). Only the name is written: it reads in every
// language, where any other word would show English to a French player. Also a tiny movie
// for the tests and the fuzzer, alone and muxed with a Vorbis stream.
#include <cairo.h>
#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "AssetPainter.h"
#include "SoundPainting.h"
#include "TheoraWriter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/Text.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFps = 25;
constexpr int kQuality = 44;
constexpr double kTau = 6.283185307179586;

using art::Canvas;
using art::Color;
using art::Hex;
using art::Mix;

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// 0 below "from", 1 above "to", a smooth S between.
double SmoothStep(double from, double to, double x) {
  const double t = Clamp01((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}
void SetRgb(cairo_t* cr, const Color& c, double a = 1.0) { art::SetColor(cr, c.WithAlpha(a)); }
void AddStop(cairo_pattern_t* p, double at, const Color& c, double a = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, a);
}
// A repeatable value in 0..1 for scattering details.
double Scatter(int i, uint32_t seed) { return art::Hash01(i, 0, seed); }

// A soft round light of the colour, strongest at the centre.
void SoftSpot(cairo_t* cr, double x, double y, double radius, const Color& c, double alpha) {
  art::RadialSource(cr, x, y, 0, x, y, radius,
                    {{0, c.WithAlpha(alpha)}, {0.35, c.WithAlpha(alpha * 0.45)}, {1, c.WithAlpha(0)}});
  cairo_arc(cr, x, y, radius, 0, kTau);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------
// The landscape: far ridges, the hill with the manor, the foreground trees. Each layer is
// painted once, in world units (the resting view is 0..640 x 0..480), kMargin wider on
// both sides so the camera can move.

constexpr int kMargin = 200;
constexpr int kLayerWidth = kWidth + 2 * kMargin;
// Layers reach below the picture too, so a camera that sits high never shows their edge.
constexpr int kLayerHeight = kHeight + 160;

struct Palette {
  Color farRidge, farHaze, nearHill, nearHillTop, path, manor, roof, ground, trees;
};

const Palette kDusk = {Hex(0x4a3f78), Hex(0x7b5f95), Hex(0x231d3c), Hex(0x2f2750), Hex(0x3a3060),
                       Hex(0x19152c), Hex(0x221b38), Hex(0x110e1f), Hex(0x0b0916)};
const Palette kDawn = {Hex(0x6f6aa6), Hex(0xb391b4), Hex(0x3b3460), Hex(0x50477a), Hex(0x6e5f8c),
                       Hex(0x2b2444), Hex(0x3a2f55), Hex(0x221c36), Hex(0x18132a)};

double NearHillY(double x) {
  return 372 - 80 * std::exp(-std::pow((x - 430) / 210, 2)) + 6 * std::sin(x / 47.0) +
         4 * std::sin(x / 19.0 + 2);
}
double FrontY(double x) { return 438 + 10 * std::sin(x / 61.0) + 5 * std::sin(x / 23.0 + 1); }

void FillUnder(cairo_t* cr, const std::function<double(double)>& curve, double bottom) {
  cairo_move_to(cr, -kMargin, bottom);
  for (double x = -kMargin; x <= kWidth + kMargin; x += 4) cairo_line_to(cr, x, curve(x));
  cairo_line_to(cr, kWidth + kMargin, bottom);
  cairo_close_path(cr);
}

void PaintFarRidges(cairo_t* cr, const Palette& p) {
  auto back = [](double x) { return 296 + 20 * std::sin(x / 118 + 0.5) + 9 * std::sin(x / 43.0); };
  auto front = [](double x) { return 322 + 14 * std::sin(x / 77 + 2.0) + 7 * std::sin(x / 29.0 + 1); };
  FillUnder(cr, back, kLayerHeight);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 270, 0, 360);
  AddStop(g, 0, p.farHaze);
  AddStop(g, 1, Mix(p.farHaze, p.farRidge, 0.7));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  FillUnder(cr, front, kLayerHeight);
  g = cairo_pattern_create_linear(0, 300, 0, 380);
  AddStop(g, 0, Mix(p.farHaze, p.farRidge, 0.5));
  AddStop(g, 1, p.farRidge);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The manor's windows, in world units; the light in them is painted on every frame.
struct WindowPane {
  double x, y, w, h;
};
const WindowPane kPanes[] = {{382, 256, 11, 15}, {404, 256, 11, 15}, {445, 256, 11, 15}, {467, 256, 11, 15},
                             {382, 279, 11, 13}, {467, 279, 11, 13}, {351, 222, 9, 15},  {351, 250, 9, 15},
                             {501, 274, 9, 12},  {521, 274, 9, 12},  {425, 283, 11, 17}};
constexpr int kPaneCount = int(sizeof kPanes / sizeof kPanes[0]);

void PaintManor(cairo_t* cr, const Palette& p) {
  SetRgb(cr, p.manor);
  cairo_rectangle(cr, 370, 246, 120, 60);  // the hall
  cairo_rectangle(cr, 340, 208, 32, 98);   // the tower
  cairo_rectangle(cr, 490, 262, 50, 44);   // the wing
  cairo_rectangle(cr, 452, 198, 10, 30);   // chimneys
  cairo_rectangle(cr, 394, 204, 9, 26);
  cairo_fill(cr);
  SetRgb(cr, p.roof);
  cairo_move_to(cr, 362, 248);
  cairo_line_to(cr, 386, 214);
  cairo_line_to(cr, 474, 214);
  cairo_line_to(cr, 498, 248);
  cairo_close_path(cr);
  cairo_move_to(cr, 333, 210);
  cairo_line_to(cr, 356, 166);
  cairo_line_to(cr, 379, 210);
  cairo_close_path(cr);
  cairo_move_to(cr, 486, 264);
  cairo_line_to(cr, 502, 246);
  cairo_line_to(cr, 528, 246);
  cairo_line_to(cr, 544, 264);
  cairo_close_path(cr);
  cairo_fill(cr);
  // A pennant on the tower's spire and a thin rim of sky light along the roofs.
  SetRgb(cr, p.roof);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 356, 168);
  cairo_line_to(cr, 356, 148);
  cairo_stroke(cr);
  cairo_move_to(cr, 356, 148);
  cairo_curve_to(cr, 362, 150, 366, 147, 372, 151);
  cairo_line_to(cr, 356, 156);
  cairo_close_path(cr);
  cairo_fill(cr);
  SetRgb(cr, Mix(p.roof, p.farHaze, 0.55), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 362, 248);
  cairo_line_to(cr, 386, 214);
  cairo_line_to(cr, 474, 214);
  cairo_move_to(cr, 333, 210);
  cairo_line_to(cr, 356, 166);
  cairo_stroke(cr);
  // Dark panes; the lit ones are painted over them.
  SetRgb(cr, Mix(p.manor, Hex(0x000000), 0.4));
  for (const WindowPane& w : kPanes) {
    cairo_rectangle(cr, w.x, w.y + 3, w.w, w.h - 3);
    cairo_arc(cr, w.x + w.w / 2, w.y + 3, w.w / 2, M_PI, 2 * M_PI);
    cairo_fill(cr);
  }
}

void PaintNearHill(cairo_t* cr, const Palette& p) {
  PaintManor(cr, p);
  FillUnder(cr, NearHillY, kLayerHeight);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 290, 0, 420);
  AddStop(g, 0, p.nearHillTop);
  AddStop(g, 1, p.nearHill);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The lane winding up to the door.
  SetRgb(cr, p.path, 0.9);
  cairo_set_line_width(cr, 3.0);
  cairo_move_to(cr, 430, 302);
  cairo_curve_to(cr, 445, 330, 380, 340, 395, 372);
  cairo_curve_to(cr, 405, 395, 470, 400, 455, 440);
  cairo_stroke(cr);
  // Bushes along the hill, each a few overlapping clumps that sit in the grass.
  for (int i = 0; i < 18; ++i) {
    const double x = -160 + i * 56 + Scatter(i, 3) * 30;
    if (x > 330 && x < 550) continue;  // the manor's garden is open
    const Color leaf = Mix(p.nearHill, Hex(0x000000), 0.18 + 0.15 * Scatter(i, 4));
    SetRgb(cr, leaf);
    for (int k = 0; k < 4; ++k) {
      const double cx = x + (k - 1.5) * 7 + Scatter(i * 4 + k, 6) * 4;
      const double r = 5 + 5 * Scatter(i * 4 + k, 5) + (k == 1 || k == 2 ? 3 : 0);
      cairo_arc(cr, cx, NearHillY(cx) + 3 - r * 0.5, r, 0, kTau);
      cairo_fill(cr);
    }
  }
}

void PaintPine(cairo_t* cr, double x, double base, double height, const Color& c) {
  SetRgb(cr, c);
  cairo_rectangle(cr, x - 4, base - height * 0.2, 8, height * 0.2);
  cairo_fill(cr);
  const int tiers = 6;
  for (int t = 0; t < tiers; ++t) {
    const double top = base - height + t * height * 0.13;
    const double bottom = top + height * 0.3;
    const double half = 16 + t * height * 0.035;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, bottom);
    cairo_line_to(cr, x + half * 0.4, bottom - 4);
    cairo_line_to(cr, x, bottom + 2);
    cairo_line_to(cr, x - half * 0.4, bottom - 4);
    cairo_line_to(cr, x - half, bottom);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void PaintForeground(cairo_t* cr, const Palette& p) {
  FillUnder(cr, FrontY, kLayerHeight);
  SetRgb(cr, p.ground);
  cairo_fill(cr);
  const double pines[][2] = {{-70, 330}, {20, 300}, {95, 250}, {600, 260}, {680, 320}, {770, 290}};
  for (const auto& pine : pines) PaintPine(cr, pine[0], FrontY(pine[0]) + 30, pine[1], p.trees);
  // Grass along the ground's edge.
  SetRgb(cr, p.trees);
  for (int i = 0; i < 340; ++i) {
    const double x = -kMargin + i * 3.1 + Scatter(i, 9) * 2;
    const double y = FrontY(x) + 2;
    const double h = 6 + 12 * Scatter(i, 10);
    const double lean = (Scatter(i, 11) - 0.5) * 8;
    cairo_move_to(cr, x - 1.5, y);
    cairo_line_to(cr, x + lean, y - h);
    cairo_line_to(cr, x + 1.5, y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

// Soft drifting mist, meant to slide sideways.
void PaintMist(cairo_t* cr) {
  for (int i = 0; i < 30; ++i) {
    const double x = -kMargin + Scatter(i, 21) * kLayerWidth;
    const double y = 318 + Scatter(i, 22) * 34;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.22);
    cairo_arc(cr, 0, 0, 50 + 40 * Scatter(i, 23), 0, kTau);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.85, 0.8, 0.95, 0.10);
    cairo_fill(cr);
  }
}

Canvas PaintLayer(const std::function<void(cairo_t*)>& paint, int blur = 0) {
  Canvas layer(kLayerWidth, kLayerHeight);
  cairo_save(layer.cr());
  cairo_translate(layer.cr(), kMargin, 0);
  paint(layer.cr());
  cairo_restore(layer.cr());
  art::BlurSurface(layer.surface(), blur);
  return layer;
}

struct Landscape {
  explicit Landscape(const Palette& p)
      : far(PaintLayer([&](cairo_t* cr) { PaintFarRidges(cr, p); })),
        near(PaintLayer([&](cairo_t* cr) { PaintNearHill(cr, p); })),
        front(PaintLayer([&](cairo_t* cr) { PaintForeground(cr, p); })),
        mist(PaintLayer(PaintMist, 6)) {}
  Canvas far, near, front, mist;
};

// ---------------------------------------------------------------------------------------
// Camera: a point of the world at the screen's centre and a zoom. A layer at depth d
// (0 infinitely far, 1 the foreground) follows the camera by d, which gives the parallax.

struct Camera {
  double x, y, zoom;
};

void ApplyCamera(cairo_t* cr, const Camera& c, double depth) {
  const double x = kWidth / 2.0 + (c.x - kWidth / 2.0) * depth;
  const double y = kHeight / 2.0 + (c.y - kHeight / 2.0) * depth;
  const double zoom = 1 + (c.zoom - 1) * depth;
  cairo_translate(cr, kWidth / 2.0, kHeight / 2.0);
  cairo_scale(cr, zoom, zoom);
  cairo_translate(cr, -x, -y);
}

void DrawLayer(cairo_t* cr, cairo_surface_t* layer, const Camera& c, double depth, double dx = 0,
               double alpha = 1) {
  cairo_save(cr);
  ApplyCamera(cr, c, depth);
  cairo_set_source_surface(cr, layer, -kMargin + dx, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// Paints the sky from the top down to below the horizon.
void PaintSky(cairo_t* cr, const Color& top, const Color& middle, const Color& horizon) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kHeight);
  AddStop(g, 0, top);
  AddStop(g, 0.48, middle);
  AddStop(g, 0.72, horizon);
  AddStop(g, 1, horizon);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void PaintStars(cairo_t* cr, double seconds, double visibility) {
  if (visibility <= 0) return;
  for (int i = 0; i < 150; ++i) {
    const double x = Scatter(i, 31) * kWidth, y = Scatter(i, 32) * 300;
    const double twinkle = 0.6 + 0.4 * std::sin(seconds * (2 + 3 * Scatter(i, 33)) + i);
    const double fade = SmoothStep(0, 1, visibility * 1.3 - Scatter(i, 34) * 0.6);
    const double size = 0.5 + 1.2 * Scatter(i, 35);
    cairo_set_source_rgba(cr, 1, 0.97, 0.9, fade * twinkle * (1 - y / 380));
    cairo_arc(cr, x, y, size, 0, kTau);
    cairo_fill(cr);
  }
}

// The lit windows: light[i] from 0 (dark) to 1 (lit), with a halo around each.
void PaintWindowLight(cairo_t* cr, const Camera& c, const double* light, double seconds) {
  cairo_save(cr);
  ApplyCamera(cr, c, 0.6);
  const Color lamp = Hex(0xffc864);
  for (int i = 0; i < kPaneCount; ++i) {
    if (light[i] <= 0) continue;
    const WindowPane& w = kPanes[i];
    const double flicker = 0.9 + 0.1 * std::sin(seconds * (9 + i) + i * 1.7);
    const double a = light[i] * flicker;
    SoftSpot(cr, w.x + w.w / 2, w.y + w.h / 2, 22, lamp, 0.35 * a);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, w.y, 0, w.y + w.h);
    AddStop(g, 0, Hex(0xfff0b0), a);
    AddStop(g, 1, Hex(0xf0a040), a);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, w.x, w.y + 3, w.w, w.h - 3);
    cairo_arc(cr, w.x + w.w / 2, w.y + 3, w.w / 2, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Mullions.
    cairo_set_source_rgba(cr, 0.1, 0.07, 0.12, 0.8 * a);
    cairo_rectangle(cr, w.x + w.w / 2 - 0.6, w.y, 1.2, w.h);
    cairo_rectangle(cr, w.x, w.y + w.h * 0.55, w.w, 1.2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// How a shape of the movies is lit: a blurred halo of its stroked and filled path, then the
// path filled with a gradient from its top row to its bottom row and outlined.
struct GlowLook {
  double haloWidth, blur;
  double gradientTop, gradientBottom;
  double outline;
};

Canvas PaintGlowing(int h, const std::function<void(cairo_t*)>& shape, const Color& top, const Color& bottom,
                    const Color& glow, double glowAlpha, const GlowLook& look) {
  const int w = kWidth;
  Canvas painted(w, h);
  Canvas halo(w, h);
  cairo_t* cr = halo.cr();
  shape(cr);
  SetRgb(cr, glow, glowAlpha);
  cairo_set_line_width(cr, look.haloWidth);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  art::BlurSurface(halo.surface(), look.blur);
  cr = painted.cr();
  cairo_set_source_surface(cr, halo.surface(), 0, 0);
  cairo_paint(cr);
  shape(cr);
  art::LinearSource(cr, 0, look.gradientTop, 0, look.gradientBottom, {{0, top}, {1, bottom}});
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.15, 0.08, 0.05, 0.5);
  cairo_set_line_width(cr, look.outline);
  cairo_stroke(cr);
  return painted;
}

// A title pre-painted with a soft glow behind it, centred on its canvas.
Canvas MakeTitle(const char* text, art::Font font, double size, const Color& top, const Color& bottom,
                 const Color& glow, double glowAlpha) {
  const int w = kWidth, h = int(size * 2.2);
  auto place = [&](cairo_t* cr) {
    art::SetFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
    cairo_text_path(cr, text);
  };
  return PaintGlowing(h, place, top, bottom, glow, glowAlpha,
                      GlowLook{size * 0.12, size * 0.18, h * 0.25, h * 0.75, 1.0});
}

// A wordless flourish under a title: a tapered rule either side of a small diamond, lit
// like the title. Movies carry no words but the game's name, which reads in every language.
Canvas MakeFlourish(double halfLength, const Color& top, const Color& bottom, const Color& glow,
                    double glowAlpha) {
  const int w = kWidth, h = 40;
  const double cx = w / 2.0, cy = h / 2.0;
  auto shape = [&](cairo_t* cr) {
    for (int side : {-1, 1}) {
      const double inner = cx + side * 14, outer = cx + side * halfLength;
      cairo_move_to(cr, inner, cy - 1.6);
      cairo_curve_to(cr, inner + side * halfLength * 0.4, cy - 1.4, outer - side * 20, cy - 0.5, outer, cy);
      cairo_curve_to(cr, outer - side * 20, cy + 0.5, inner + side * halfLength * 0.4, cy + 1.4, inner,
                     cy + 1.6);
      cairo_close_path(cr);
      cairo_arc(cr, cx + side * (halfLength * 0.55), cy, 2.6, 0, kTau);
      cairo_close_path(cr);
    }
    art::Diamond(cr, cx, cy, 8, 8);
  };
  return PaintGlowing(h, shape, top, bottom, glow, glowAlpha, GlowLook{3, 4, cy - 8, cy + 8, 0.8});
}

void DrawTitle(cairo_t* cr, cairo_surface_t* title, double centreY, double alpha, double rise) {
  if (alpha <= 0) return;
  const double h = cairo_image_surface_get_height(title);
  const double scale = 0.96 + 0.04 * alpha;
  cairo_save(cr);
  cairo_translate(cr, kWidth / 2.0, centreY + (1 - alpha) * rise);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, title, -kWidth / 2.0, -h / 2);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

Canvas MakeVignette() {
  Canvas v(kWidth, kHeight);
  cairo_pattern_t* g = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, kHeight * 0.35, kWidth / 2.0,
                                                   kHeight / 2.0, kWidth * 0.62);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.55);
  cairo_set_source(v.cr(), g);
  cairo_paint(v.cr());
  cairo_pattern_destroy(g);
  return v;
}

void FadeToBlack(cairo_t* cr, double amount) {
  if (amount <= 0) return;
  cairo_set_source_rgba(cr, 0, 0, 0, Clamp01(amount));
  cairo_paint(cr);
}

// ---------------------------------------------------------------------------------------
// The two scenes

struct Scene {
  Landscape land;
  Canvas vignette;
  Canvas title, flourish;
};

// Dusk: 5 s. The sky darkens and the stars come out, the moon rises behind the ridges,
// the manor's windows light up one by one while fireflies drift; the camera drifts right
// and in; "Pelmora" and a flourish fade in and out.
void PaintDusk(cairo_t* cr, const Scene& s, int frame, int frames) {
  const double sec = double(frame) / kFps, total = double(frames) / kFps;
  const double p = SmoothStep(0, total, sec);
  PaintSky(cr, Mix(Hex(0x3b3a7a), Hex(0x0f1236), p), Mix(Hex(0x8a5a8f), Hex(0x3a2d68), p),
           Mix(Hex(0xf2a364), Hex(0x9a5272), p));
  const Camera cam{300 + 70 * p, 252 - 16 * p, 1.0 + 0.14 * p};
  PaintStars(cr, sec, p);
  {
    cairo_save(cr);
    ApplyCamera(cr, cam, 0.1);
    const double my = 310 - 130 * SmoothStep(0, total * 0.9, sec);
    SoftSpot(cr, 80, my, 95, Hex(0xdcd6ff), 0.35);
    cairo_set_source_rgb(cr, 0.96, 0.95, 0.89);
    cairo_arc(cr, 80, my, 22, 0, kTau);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.7, 0.68, 0.62, 0.35);
    cairo_arc(cr, 74, my - 6, 5, 0, kTau);
    cairo_arc(cr, 86, my + 5, 3.5, 0, kTau);
    cairo_arc(cr, 88, my - 9, 2.5, 0, kTau);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  DrawLayer(cr, s.land.far.surface(), cam, 0.25);
  DrawLayer(cr, s.land.mist.surface(), cam, 0.4, -20 + 12 * sec, 0.9);
  DrawLayer(cr, s.land.near.surface(), cam, 0.6);
  double light[kPaneCount];
  for (int i = 0; i < kPaneCount; ++i) {
    const double on = 0.7 + i * 0.27;
    light[i] = SmoothStep(on, on + 0.35, sec);
  }
  PaintWindowLight(cr, cam, light, sec);
  {
    cairo_save(cr);
    ApplyCamera(cr, cam, 0.9);
    for (int i = 0; i < 16; ++i) {
      const double x = 40 + Scatter(i, 41) * 560 + 28 * std::sin(sec * 0.8 + i);
      const double y = 370 + Scatter(i, 42) * 80 + 10 * std::sin(sec * 1.6 + i * 2.1);
      const double pulse = std::pow(std::sin(sec * 2.4 + i * 1.3) * 0.5 + 0.5, 2) * SmoothStep(0.5, 2.0, sec);
      SoftSpot(cr, x, y, 9, Hex(0xd8ff8a), 0.75 * pulse);
    }
    cairo_restore(cr);
  }
  DrawLayer(cr, s.land.front.surface(), cam, 1.0);
  cairo_set_source_surface(cr, s.vignette.surface(), 0, 0);
  cairo_paint(cr);
  DrawTitle(cr, s.title.surface(), 128, SmoothStep(1.0, 1.8, sec) * (1 - SmoothStep(4.0, 4.5, sec)), 14);
  DrawTitle(cr, s.flourish.surface(), 188, SmoothStep(2.0, 2.7, sec) * (1 - SmoothStep(4.0, 4.5, sec)), 8);
  FadeToBlack(cr, std::max(1 - SmoothStep(0, 0.6, sec), SmoothStep(total - 0.55, total, sec)));
}

void PaintBird(cairo_t* cr, double x, double y, double size, double flap) {
  cairo_move_to(cr, x - size, y - size * flap);
  cairo_curve_to(cr, x - size * 0.5, y - size * 0.3 * flap, x - size * 0.2, y, x, y + size * 0.15);
  cairo_curve_to(cr, x + size * 0.2, y, x + size * 0.5, y - size * 0.3 * flap, x + size, y - size * flap);
  cairo_curve_to(cr, x + size * 0.5, y - size * 0.1, x + size * 0.2, y + size * 0.3, x, y + size * 0.4);
  cairo_curve_to(cr, x - size * 0.2, y + size * 0.3, x - size * 0.5, y - size * 0.1, x - size,
                 y - size * flap);
  cairo_close_path(cr);
}

// Dawn: 4 s. The sky warms, the sun comes up behind the ridges with slow rays, the lights
// of the manor go out one by one, birds cross; the camera pulls back and tilts up to the
// game's name.
void PaintDawn(cairo_t* cr, const Scene& s, int frame, int frames) {
  const double sec = double(frame) / kFps, total = double(frames) / kFps;
  const double p = SmoothStep(0, total, sec);
  PaintSky(cr, Mix(Hex(0x141a44), Hex(0x4f7cc0), p), Mix(Hex(0x43306e), Hex(0xf0aaa0), p),
           Mix(Hex(0x6a4070), Hex(0xffd88c), p));
  const Camera cam{410 - 80 * p, 268 - 50 * p, 1.24 - 0.24 * p};
  PaintStars(cr, sec, 1 - SmoothStep(0, 2.0, sec));
  {
    cairo_save(cr);
    ApplyCamera(cr, cam, 0.1);
    const double sy = 345 - 95 * SmoothStep(0, total, sec), sx = 215;
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_rotate(cr, sec * 0.12);
    for (int i = 0; i < 14; ++i) {
      const double a = i * kTau / 14;
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, 460, a - 0.05, a + 0.05);
      cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(0, 0, 20, 0, 0, 460);
    AddStop(rays, 0, Hex(0xfff0c0), 0.16 * SmoothStep(0.3, 2.0, sec));
    AddStop(rays, 1, Hex(0xfff0c0), 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    cairo_restore(cr);
    SoftSpot(cr, sx, sy, 170, Hex(0xffc070), 0.6);
    cairo_pattern_t* disc = cairo_pattern_create_radial(sx - 6, sy - 6, 2, sx, sy, 30);
    AddStop(disc, 0, Hex(0xfffbe8));
    AddStop(disc, 1, Hex(0xffd27a));
    cairo_set_source(cr, disc);
    cairo_arc(cr, sx, sy, 30, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    cairo_restore(cr);
  }
  DrawLayer(cr, s.land.far.surface(), cam, 0.25);
  DrawLayer(cr, s.land.mist.surface(), cam, 0.4, 10 - 10 * sec, 0.8);
  DrawLayer(cr, s.land.near.surface(), cam, 0.6);
  double light[kPaneCount];
  for (int i = 0; i < kPaneCount; ++i) {
    const double off = 0.5 + ((i * 7) % kPaneCount) * 0.18;
    light[i] = 1 - SmoothStep(off, off + 0.3, sec);
  }
  PaintWindowLight(cr, cam, light, sec);
  {
    cairo_save(cr);
    ApplyCamera(cr, cam, 0.35);
    cairo_set_source_rgba(cr, 0.16, 0.12, 0.2, 0.85);
    for (int i = 0; i < 6; ++i) {
      const double x = -40 + 120 * sec - i * 16 + (i % 2) * 6;
      const double y = 236 + std::abs(i - 2.5) * 7 + 5 * std::sin(sec * 1.5 + i);
      PaintBird(cr, x, y, 7 + (i % 3), 0.45 + 0.4 * std::sin(sec * 11 + i * 1.9));
    }
    cairo_fill(cr);
    cairo_restore(cr);
  }
  DrawLayer(cr, s.land.front.surface(), cam, 1.0);
  // The morning light warms the whole picture as the sun climbs.
  cairo_set_source_rgba(cr, 1.0, 0.72, 0.42, 0.10 * p);
  cairo_paint(cr);
  cairo_set_source_surface(cr, s.vignette.surface(), 0, 0);
  cairo_paint_with_alpha(cr, 0.8);
  DrawTitle(cr, s.title.surface(), 118, SmoothStep(1.3, 2.0, sec), 14);
  DrawTitle(cr, s.flourish.surface(), 176, SmoothStep(2.0, 2.6, sec), 8);
  FadeToBlack(cr, std::max(1 - SmoothStep(0, 0.5, sec), SmoothStep(total - 0.6, total, sec)));
}

// ---------------------------------------------------------------------------------------
// Frames to movie

bool WriteMovie(const std::filesystem::path& file, int frames, int width, int height,
                const std::function<void(cairo_t*, int)>& paint) {
  TheoraWriter writer(width, height, kFps, kQuality);
  if (!writer.Open(file)) return false;
  Canvas frame(width, height);
  bool ok = true;
  for (int i = 0; i < frames && ok; ++i) {
    cairo_t* cr = frame.cr();
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    paint(cr, i);
    cairo_restore(cr);
    cairo_surface_flush(frame.surface());
    ok = writer.AddFrame(cairo_image_surface_get_data(frame.surface()),
                         cairo_image_surface_get_stride(frame.surface()), i + 1 == frames);
  }
  return writer.Close() && ok;
}

bool PaintDuskMovie(const std::filesystem::path& file) {
  const Scene s{
      Landscape(kDusk), MakeVignette(),
      MakeTitle("Pelmora", art::Font::SerifBold, 74, Hex(0xfff3c8), Hex(0xe2a64c), Hex(0xffb347), 0.55),
      MakeFlourish(150, Hex(0xfff3c8), Hex(0xe2a64c), Hex(0x140c28), 0.8)};
  const int frames = 5 * kFps;
  return WriteMovie(file, frames, kWidth, kHeight, [&](cairo_t* cr, int i) { PaintDusk(cr, s, i, frames); });
}

bool PaintDawnMovie(const std::filesystem::path& file) {
  const Scene s{
      Landscape(kDawn), MakeVignette(),
      MakeTitle("Pelmora", art::Font::SerifBold, 64, Hex(0xfffaf0), Hex(0xffd59a), Hex(0xff9a40), 0.5),
      MakeFlourish(130, Hex(0xfffaf0), Hex(0xffd59a), Hex(0x3a1e30), 0.7)};
  const int frames = 4 * kFps;
  return WriteMovie(file, frames, kWidth, kHeight, [&](cairo_t* cr, int i) { PaintDawn(cr, s, i, frames); });
}

// The tests' movie: 32 x 32, six frames of a square crossing a gradient.
constexpr int kTinyFrames = 6;
bool PaintTinyMovie(const std::filesystem::path& file) {
  return WriteMovie(file, kTinyFrames, 32, 32, [](cairo_t* cr, int i) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 32, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.1, 0.2, 0.6);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.5, 0.1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 2 + i * 4, 12, 8, 8);
    cairo_fill(cr);
  });
}

// Every page of an Ogg file, in order.
std::vector<std::string> ReadPages(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), buffer);
  ogg_sync_wrote(&sync, long(bytes.size()));
  std::vector<std::string> pages;
  ogg_page page;
  while (ogg_sync_pageout(&sync, &page) > 0)
    pages.emplace_back(std::string(reinterpret_cast<char*>(page.header), size_t(page.header_len)) +
                       std::string(reinterpret_cast<char*>(page.body), size_t(page.body_len)));
  ogg_sync_clear(&sync);
  return pages;
}

// A file of two streams, Vorbis first: both beginning pages, then the rest of each in turn.
bool MuxVorbisFirst(const std::filesystem::path& vorbis, const std::filesystem::path& theora,
                    const std::filesystem::path& out) {
  const std::vector<std::string> a = ReadPages(vorbis), b = ReadPages(theora);
  if (a.empty() || b.empty()) return false;
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << a[0] << b[0];
  for (size_t i = 1; i < std::max(a.size(), b.size()); ++i) {
    if (i < a.size()) file << a[i];
    if (i < b.size()) file << b[i];
  }
  return bool(file);
}

// ---------------------------------------------------------------------------------------
// Soundtracks

using soundpaint::Samples;

// A soft pad chord: sines with a slow swell in and out.
void AddPad(Samples& s, double start, double length, std::initializer_list<int> notes, double level) {
  const size_t first = size_t(start * soundpaint::kRate), count = size_t(length * soundpaint::kRate);
  for (size_t i = 0; i < count && first + i < s.size(); ++i) {
    const double t = double(i) / soundpaint::kRate;
    const double env = std::sin(M_PI * std::min(1.0, t / length)) * 0.8 + 0.2 * SmoothStep(0, 0.3, t);
    double v = 0;
    for (int n : notes) {
      const double f = soundpaint::Note(n);
      v += std::sin(kTau * f * t) + 0.3 * std::sin(kTau * f * 2.003 * t);
    }
    s[first + i] += float(level * env * v / double(notes.size()));
  }
}

// Crickets: short bursts of a high trill.
void AddCrickets(Samples& s, double from, double to, double level) {
  for (double t = from; t < to; t += 0.55) {
    const size_t first = size_t(t * soundpaint::kRate), count = size_t(0.16 * soundpaint::kRate);
    for (size_t i = 0; i < count && first + i < s.size(); ++i) {
      const double u = double(i) / soundpaint::kRate;
      const double trill = std::sin(kTau * 38 * u) > 0 ? 1.0 : 0.0;
      s[first + i] += float(level * trill * std::sin(kTau * 4400 * u) * std::sin(M_PI * u / 0.16));
    }
  }
}

// Birdsong: quick chirps sweeping up and down.
void AddChirps(Samples& s, double from, double to, double level, unsigned seed) {
  for (int k = 0; from + k * 0.23 < to; ++k) {
    const double t = from + k * 0.23 + Scatter(k, seed) * 0.1;
    const double f0 = 2200 + 1500 * Scatter(k, seed + 1), f1 = f0 * (Scatter(k, seed + 2) > 0.5 ? 1.5 : 0.7);
    const size_t first = size_t(t * soundpaint::kRate), count = size_t(0.07 * soundpaint::kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < s.size(); ++i) {
      const double u = double(i) / count;
      phase += (f0 + (f1 - f0) * u) / soundpaint::kRate;
      s[first + i] += float(level * std::sin(kTau * phase) * std::sin(M_PI * u));
    }
  }
}

void FadeOut(Samples& s, double seconds) {
  const size_t n = std::min(s.size(), size_t(seconds * soundpaint::kRate));
  for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= float(double(i) / double(n));
}

Samples DuskSoundtrack() {
  Samples s = soundpaint::Silence(5.0);
  AddPad(s, 0.0, 1.6, {-12, -9, -5}, 0.22);     // A minor
  AddPad(s, 1.25, 1.6, {-16, -12, -9}, 0.22);   // F major
  AddPad(s, 2.5, 1.6, {-9, -5, -2}, 0.22);      // C major
  AddPad(s, 3.75, 1.25, {-14, -10, -7}, 0.22);  // G major
  // A bell motif when the title appears, and one when the act's name does.
  const int motif[] = {7, 12, 14, 15};
  for (int i = 0; i < 4; ++i)
    soundpaint::AddTone(s, 1.0 + i * 0.22, 1.2, soundpaint::Note(motif[i]), 0.16, 4, 2.5);
  soundpaint::AddTone(s, 2.1, 1.6, soundpaint::Note(19), 0.12, 4, 2.0);
  AddCrickets(s, 0.3, 4.6, 0.035);
  FadeOut(s, 0.5);
  return s;
}

Samples DawnSoundtrack() {
  Samples s = soundpaint::Silence(4.0);
  const int rise[] = {-9, -5, -2, 3, 7, 10};
  for (int i = 0; i < 6; ++i)
    soundpaint::AddTone(s, 0.1 + i * 0.2, 1.0, soundpaint::Note(rise[i]), 0.14, 3, 2.5);
  AddPad(s, 1.2, 1.3, {-16, -12, -9, -5}, 0.2);  // F major seventh
  AddPad(s, 2.2, 1.8, {-9, -5, -2, 3}, 0.22);    // C major
  soundpaint::AddTone(s, 2.2, 1.6, soundpaint::Note(15), 0.12, 4, 1.8);
  AddChirps(s, 0.8, 3.2, 0.05, 51);
  FadeOut(s, 0.6);
  return s;
}

AssetPainter movies("movies", [](const std::filesystem::path& root) {
  art::SetFontFolder(root / "fonts");
  // The two demo movies are painted side by side; the sounds meanwhile.
  bool dusk = false, dawn = false;
  std::thread first([&] { dusk = PaintDuskMovie(root / "movies/intro.ogv"); });
  std::thread second([&] { dawn = PaintDawnMovie(root / "movies/outro.ogv"); });
  bool ok = soundpaint::WriteOgg(root / "movies/introAudio.ogg", DuskSoundtrack());
  ok = soundpaint::WriteOgg(root / "movies/outroAudio.ogg", DawnSoundtrack()) && ok;
  const std::filesystem::path tests = root / "tests/movies";
  Samples beep = soundpaint::Silence(double(kTinyFrames) / kFps);
  soundpaint::AddTone(beep, 0.0, 0.2, soundpaint::Note(12), 0.3, 2, 6.0);
  ok = PaintTinyMovie(tests / "tiny.ogv") && ok;
  ok = soundpaint::WriteOgg(tests / "tinyAudio.ogg", beep) && ok;
  ok = MuxVorbisFirst(tests / "tinyAudio.ogg", tests / "tiny.ogv", tests / "muxed.ogv") && ok;
  first.join();
  second.join();
  return ok && dusk && dawn;
});

}  // namespace
