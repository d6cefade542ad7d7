// Paints what the mini-game scenes show around their puzzles: the heads-up display's bar,
// the ring drawn round a found difference with its animation file, the well-done screen's
// three pictures and the jigsaw popup's close button.
#include <cmath>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Draw.h"
#include "art/Jobs.h"
#include "art/MenuKit.h"
#include "art/Objects.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;
using art::Canvas;
using art::Color;
using art::Hex;

constexpr double kPi = 3.14159265358979323846;

// The bar along the bottom of a mini-game scene: walnut under a brass rule.
Canvas HudBar() {
  // The 64 rows fill exactly what the scenes keep free below their play area: 768 - 704 = 64. A
  // change here must go with kPlayHeight in the scene painter.
  constexpr int w = 1366, h = 64;
  Canvas bar(w, h);
  art::WoodTexture(bar, Hex(0x5a3620), Hex(0x2e1a0e), 1.0, 0x61);
  cairo_t* cr = bar.cr();
  art::LinearSource(cr, 0, 0, 0, h, {{0, Color{0, 0, 0, 0}}, {1, Color{0, 0, 0, 0.45}}});
  cairo_paint(cr);
  // The rule is painted after the darkening gradient, so that shade never dulls the brass.
  art::MetalSource(cr, art::Metal::Brass, 0, 0, w, 5);
  cairo_rectangle(cr, 0, 0, w, 5);
  cairo_fill(cr);
  art::SetColor(cr, Color{0, 0, 0, 0.5});
  cairo_rectangle(cr, 0, 5, w, 1.5);
  cairo_fill(cr);
  return bar;
}

// One frame of the ring drawn round a found difference: the arc so far, gold with a glow.
Canvas HitRing(double share) {
  // The widest stroke reaches 42 + 5.5 = 47.5 from the centre, inside the 55 available, so the
  // ring is not cut at the edge.
  constexpr int size = 110;
  Canvas ring(size, size);
  cairo_t* cr = ring.cr();
  const double c = size / 2.0, r = 42;
  // Angles start at the top and grow clockwise, as y points down. A share of 1/8 sweeps 45
  // degrees; a share of 1 closes the circle.
  const double start = -kPi / 2, end = start + 2 * kPi * share;
  const art::Shape arc = [=](cairo_t* g) {
    cairo_new_sub_path(g);
    cairo_arc(g, c, c, r, start, end);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Widest first: the translucent band lies beneath, then the gold, then the pale core.
  // cairo_stroke clears the path, so every pass lays the arc again.
  for (const auto& [width, colour] : {std::pair{11.0, Color{1, 0.85, 0.3, 0.35}},
                                      std::pair{5.0, Hex(0xf3c94a)}, std::pair{2.0, Hex(0xfff2c0)}}) {
    cairo_set_line_width(cr, width);
    art::SetColor(cr, colour);
    arc(cr);
    cairo_stroke(cr);
  }
  return ring;
}

// A gilt laurel wreath round a star: the first well-done picture.
void Laurel(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    for (int k = 0; k < 9; ++k) {
      // Each branch starts 0.35 radians from the bottom and its ninth leaf stands at 0.35 + 8 *
      // 0.27 = 2.51, about 144 degrees round, which leaves the wreath open at the top.
      const double a = kPi / 2 + side * (0.35 + k * 0.27);
      const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      // A turn of 90 degrees would lay the leaf along the circle; 75 degrees tilts it 15 off that
      // line.
      cairo_rotate(cr, a + side * kPi / 2.4);
      art::MetalSource(cr, art::Metal::Gold, -20, -8, 20, 8);
      art::Ellipse(cr, 0, 0, 22, 8);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
}

// A rosette of ribbon with two tails.
void Rosette(cairo_t* cr, double cx, double cy, double r) {
  // The tails come first so that the pleated disc covers their upper ends.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * r * 0.15, cy);
    cairo_line_to(cr, cx + side * r * 0.65, cy + r * 1.55);
    cairo_line_to(cr, cx + side * r * 0.35, cy + r * 1.38);
    cairo_line_to(cr, cx + side * r * 0.2, cy + r * 1.62);
    cairo_line_to(cr, cx - side * r * 0.12, cy + r * 0.1);
    cairo_close_path(cr);
    art::SetColor(cr, Hex(0x2a4fa8));
    cairo_fill(cr);
  }
  for (int k = 0; k < 24; ++k) {
    const double a = 2 * kPi * k / 24;
    art::SetColor(cr, k % 2 ? Hex(0x3b63c4) : Hex(0x1f3f8c));
    cairo_move_to(cr, cx, cy);
    // The extra 0.02 radians laps each wedge over its neighbour, hiding the hairline seams that
    // antialiased edges would leave. Odd pleats are 2% shorter, giving a slightly uneven rim.
    cairo_arc(cr, cx, cy, r * (k % 2 ? 0.98 : 1.0), a, a + 2 * kPi / 24 + 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// Number 1 gives the wreath and 2 the rosette; any other number falls through to the cup. The glow
// goes down first so that it stays behind the award.
Canvas WellDonePicture(int number) {
  constexpr int w = 420, h = 320;
  Canvas picture(w, h);
  cairo_t* cr = picture.cr();
  const double cx = w / 2.0, cy = h / 2.0 - 10;
  art::Glow(
      cr, [=](cairo_t* c) { cairo_arc(c, cx, cy, 110, 0, 2 * kPi); }, 30, Color{1, 0.85, 0.4, 0.55});
  if (number == 1) {
    Laurel(cr, cx, cy, 105);
    art::Star(cr, cx, cy, 70, 30, 5, 0);
    art::MetalSource(cr, art::Metal::Gold, cx - 70, cy - 70, cx + 70, cy + 70);
    cairo_fill(cr);
  } else if (number == 2) {
    // Raised by 20 because the tails hang 1.62 * 80, about 130, below the centre: they end near
    // 260 of the 320 rows.
    Rosette(cr, cx, cy - 20, 80);
    cairo_arc(cr, cx, cy - 20, 48, 0, 2 * kPi);
    art::MetalSource(cr, art::Metal::Gold, cx - 48, cy - 68, cx + 48, cy + 28);
    cairo_fill(cr);
    art::Star(cr, cx, cy - 20, 30, 13, 5, 0);
    art::SetColor(cr, Hex(0x7a5210));
    cairo_fill(cr);
  } else {
    // A trophy cup on a plinth.
    cairo_save(cr);
    // The cup is drawn in its own coordinates with its axis at x = 120, which this shift puts on
    // cx.
    cairo_translate(cr, cx - 120, cy - 130);
    art::MetalSource(cr, art::Metal::Gold, 40, 0, 200, 260);
    cairo_move_to(cr, 50, 20);
    cairo_curve_to(cr, 50, 150, 95, 175, 108, 180);
    cairo_line_to(cr, 108, 215);
    cairo_line_to(cr, 70, 235);
    cairo_line_to(cr, 170, 235);
    cairo_line_to(cr, 132, 215);
    cairo_line_to(cr, 132, 180);
    cairo_curve_to(cr, 145, 175, 190, 150, 190, 20);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The handles are stroked with the gold source still set from the cup, so they must come
    // before the plinth's colour.
    cairo_set_line_width(cr, 9);
    for (int side : {-1, 1}) {
      const double x = 120 + side * 70;
      // The angles pick the outward half of each circle: the left handle passes through 180
      // degrees, the right one through 0.
      cairo_arc(cr, x + side * 14, 70, 30, side < 0 ? kPi / 2 : -kPi / 2, side < 0 ? 3 * kPi / 2 : kPi / 2);
      cairo_stroke(cr);
    }
    art::SetColor(cr, Hex(0x3a2210));
    cairo_rectangle(cr, 55, 235, 130, 26);
    cairo_fill(cr);
    art::Highlight(cr, 90, 70, 14, 40, 0.6);
    cairo_restore(cr);
  }
  // Sparkles round it.
  for (int k = 0; k < 7; ++k) {
    // Seven stars on an ellipse, wide like the picture; 0.3 * number turns them about 17 degrees
    // further from one picture to the next.
    const double a = -kPi / 2 + k * 2 * kPi / 7 + 0.3 * number;
    const double x = cx + std::cos(a) * 165, y = cy + std::sin(a) * 120;
    art::Star(cr, x, y, 11, 3, 4, 0);
    art::SetColor(cr, Color{1, 0.95, 0.7, 0.9});
    cairo_fill(cr);
  }
  return picture;
}

Canvas CloseButton(bool over) {
  constexpr int size = 40;
  Canvas button(size, size);
  cairo_t* cr = button.cr();
  art::DropShadow(
      cr, [](cairo_t* c) { cairo_arc(c, 20, 20, 17, 0, 2 * kPi); }, 1, 2, 2, Color{0, 0, 0, 0.6});
  art::SphereSource(cr, 20, 20, 17, over ? Hex(0xe0b24a) : art::MetalColor(art::Metal::Brass));
  cairo_arc(cr, 20, 20, 17, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  art::SetColor(cr, Hex(0x3a2210));
  cairo_move_to(cr, 13, 13);
  cairo_line_to(cr, 27, 27);
  cairo_move_to(cr, 27, 13);
  cairo_line_to(cr, 13, 27);
  cairo_stroke(cr);
  return button;
}

bool PaintMiniGameGui(const fs::path& root) {
  std::vector<std::function<bool()>> jobs;
  // Only queues the work; painting happens in RunParallel below. File and painter are captured by
  // value because the parameters are gone by then.
  const auto save = [&jobs](const fs::path& file, std::function<Canvas()> paint) {
    jobs.emplace_back([file, paint] { return paint().SavePng(file); });
  };
  const fs::path graphics = root / "gui/graphics/minigame";
  save(graphics / "hudBar.png", HudBar);
  save(graphics / "closeUp.png", [] { return CloseButton(false); });
  save(graphics / "closeOver.png", [] { return CloseButton(true); });
  // The ring draws itself in eight steps and then stays.
  constexpr int kRingFrames = 8;
  // Frames start every 40, the eighth at 280, so the whole ring holds for the last 80 of the 360.
  std::string hit = "<animations>\n  <animation name=\"main\" length=\"360\">\n";
  for (int k = 1; k <= kRingFrames; ++k) {
    const std::string file = "diff/hit" + std::to_string(k) + ".png";
    // The cast matters: integer division would give 0 for the first seven frames.
    save(root / file, [k] { return HitRing(double(k) / kRingFrames); });
    hit += "    <keyframe image=\"" + file + "\" time=\"" + std::to_string((k - 1) * 40) + "\"/>\n";
  }
  hit += "  </animation>\n</animations>\n";
  for (int number = 1; number <= 3; ++number)
    save(root / ("gui/graphics/panels/congrats" + std::to_string(number) + ".png"),
         [number] { return WellDonePicture(number); });
  const bool pictures = art::RunParallel(jobs);
  // SaveText stands first so the animation file is written even when a picture failed; either
  // failure still makes the result false.
  return SaveText(root / "diff/hit.xml", hit) && pictures;
}

AssetPainter miniGameGui("mini-game display", PaintMiniGameGui);

}  // namespace
