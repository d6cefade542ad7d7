// Paints the opening pictures of the splash sequence in the menus' walnut and brass, as wide
// as the wide screen (what matters stays inside the normal 1024-unit width): the studio's
// mark, a view of the island at dusk in a gilt frame, and the game's title. Also the message
// box, the saving box and the busy picture that the demo screen shows.
#include <cairo.h>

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
constexpr int kW = 1366, kH = 768;
constexpr double kCx = kW / 2.0;

// The menus' walnut wall, darker towards the edges so the middle carries the light.
Canvas Board() {
  Canvas c = art::menu::Background(kW, kH);
  cairo_t* cr = c.cr();
  art::RadialSource(cr, kCx, kH * 0.45, 0, kCx, kH * 0.45, kW * 0.6,
                    {{0, Hex(0xffd49a, 0.12)}, {0.45, Hex(0x000000, 0.0)}, {1, Hex(0x000000, 0.55)}});
  cairo_paint(cr);
  return c;
}

// Gilt capitals: dark outline, gold body, a soft glow and shadow behind.
void GiltText(cairo_t* cr, const std::string& text, double cx, double baseline, double size, art::Font font,
              double spacing = 0) {
  art::SetFont(cr, font, size);
  auto letters = [&](cairo_t* c) {
    if (spacing == 0) {
      art::TextPathCentered(c, text, cx, baseline);
      return;
    }
    double total = 0;
    for (char ch : text) total += art::TextWidth(c, std::string(1, ch)) + spacing;
    total -= spacing;
    double x = cx - total / 2;
    for (char ch : text) {
      const std::string one(1, ch);
      cairo_move_to(c, x, baseline);
      cairo_text_path(c, one.c_str());
      x += art::TextWidth(c, one) + spacing;
    }
  };
  art::DropShadow(cr, letters, 0, size * 0.05, size * 0.05, Color{0, 0, 0, 0.8});
  art::Glow(cr, letters, size * 0.08, Hex(0xffc850, 0.3));
  cairo_new_path(cr);
  letters(cr);
  cairo_set_line_width(cr, size * 0.05);
  art::SetColor(cr, Hex(0x2e1a06));
  cairo_stroke_preserve(cr);
  art::menu::GiltSource(cr, baseline - size * 0.75, baseline + size * 0.05);
  cairo_fill(cr);
  art::objects::Model(cr, letters, size * 0.01, 0.5, 0.3);
}

// A gilt rule with a diamond in its middle, tapering to both ends.
void Flourish(cairo_t* cr, double cx, double y, double half) {
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx + s * 14, y - 1.5);
    cairo_curve_to(cr, cx + s * half * 0.4, y - 3, cx + s * half * 0.8, y - 1, cx + s * half, y);
    cairo_curve_to(cr, cx + s * half * 0.8, y + 1, cx + s * half * 0.4, y + 3, cx + s * 14, y + 1.5);
    cairo_close_path(cr);
  }
  art::Diamond(cr, cx, y, 11, 9);
  art::MetalSource(cr, art::Metal::Gold, 0, y - 9, 0, y + 9);
  cairo_fill(cr);
}

// A bevelled brass ring between two circles.
void BrassRing(cairo_t* cr, double cx, double cy, double r, double width) {
  auto ring = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, r, 0, 2 * kPi);
    cairo_new_sub_path(c);
    cairo_arc_negative(c, cx, cy, r - width, 2 * kPi, 0);
  };
  art::DropShadow(cr, ring, 0, 6, 8, Color{0, 0, 0, 0.7});
  cairo_new_path(cr);
  ring(cr);
  art::MetalSource(cr, art::Metal::Brass, cx - r, cy - r, cx + r * 0.6, cy + r);
  cairo_fill(cr);
  art::objects::Model(cr, ring, width * 0.12, 0.6, 0.5);
  art::SetColor(cr, Hex(0x3a2208, 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - width * 0.5, 0, 2 * kPi);
  cairo_stroke(cr);
}

// The studio's mark: a quill dipped in a mere, in a brass roundel, and the studio's name.
Canvas StudioMark() {
  Canvas c = Board();
  cairo_t* cr = c.cr();
  const double cy = 318, r = 176, ring = 22;
  // the roundel's enamel: deep green water under a dusk sky
  auto disc = [=](cairo_t* c2) {
    cairo_new_sub_path(c2);
    cairo_arc(c2, kCx, cy, r - ring + 1, 0, 2 * kPi);
  };
  cairo_save(cr);
  cairo_new_path(cr);
  disc(cr);
  cairo_clip(cr);
  art::LinearSource(cr, 0, cy - r, 0, cy + r,
                    {{0, Hex(0x1c2a3a)}, {0.52, Hex(0x3c5a5e)}, {0.58, Hex(0x1d3a36)}, {1, Hex(0x0c1a18)}});
  cairo_paint(cr);
  // the mere: a calm band with ripples round the nib
  const double water = cy + 46;
  art::LinearSource(cr, 0, water, 0, cy + r,
                    {{0, Hex(0x5a8078, 0.55)}, {0.4, Hex(0x1e3c38, 0.0)}, {1, Hex(0x000000, 0.3)}});
  cairo_rectangle(cr, kCx - r, water, 2 * r, r);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    art::SetColor(cr, Hex(0xd8e8d0, 0.5 - i * 0.1));
    cairo_set_line_width(cr, 2.2 - i * 0.3);
    art::Ellipse(cr, kCx - 122, water + 18, 16 + i * 26, 4 + i * 4.5);
    cairo_stroke(cr);
  }
  // far hills along the water line
  cairo_move_to(cr, kCx - r, water);
  for (int x = -int(r); x <= int(r); x += 4)
    cairo_line_to(cr, kCx + x, water - 16 - 14 * std::sin(x / 40.0) - 8 * std::sin(x / 13.0 + 1));
  cairo_line_to(cr, kCx + r, water);
  cairo_close_path(cr);
  art::SetColor(cr, Hex(0x14241e, 0.9));
  cairo_fill(cr);
  // a low moon
  art::Glow(
      cr, [=](cairo_t* c2) { art::Ellipse(c2, kCx + 70, cy - 70, 24, 24); }, 18, Hex(0xfff0c0, 0.5));
  art::SetColor(cr, Hex(0xf8f0d0));
  art::Ellipse(cr, kCx + 70, cy - 70, 22, 22);
  cairo_fill(cr);
  art::RimLight(cr, disc, 0, 14, 18, Color{0, 0, 0, 0.5});
  cairo_restore(cr);
  // the quill, large, its nib touching the water
  cairo_save(cr);
  cairo_translate(cr, kCx - 150, cy - 152);
  cairo_scale(cr, 2.3, 2.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  art::objects::Quill(cr);
  cairo_restore(cr);
  BrassRing(cr, kCx, cy, r, ring);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const double x = kCx + (r - ring / 2) * std::cos(a), y = cy + (r - ring / 2) * std::sin(a);
    art::SphereSource(cr, x, y, 3.2, art::MetalColor(art::Metal::Brass).Lighter(0.2));
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 3.2, 0, 2 * kPi);
    cairo_fill(cr);
  }
  GiltText(cr, "QUILLMERE", kCx, 606, 78, art::Font::SerifBold, 10);
  Flourish(cr, kCx, 640, 250);
  return c;
}

// The island at dusk: the manor on its hill, the lighthouse on the point, the calm sea.
void PaintIsland(cairo_t* cr, double w, double h) {
  const double horizon = h * 0.62;
  art::LinearSource(cr, 0, 0, 0, horizon,
                    {{0, Hex(0x1e1a3c)}, {0.45, Hex(0x4a3c70)}, {0.8, Hex(0xb0708a)}, {1, Hex(0xf0b080)}});
  cairo_rectangle(cr, 0, 0, w, horizon + 2);
  cairo_fill(cr);
  for (int i = 0; i < 70; ++i) {
    const double x = art::Hash01(i, 1, 71) * w, y = art::Hash01(i, 2, 71) * horizon * 0.55;
    const double a = 0.3 + 0.6 * art::Hash01(i, 3, 71);
    art::SetColor(cr, Hex(0xfff8e0, a));
    art::Ellipse(cr, x, y, 1.1, 1.1);
    cairo_fill(cr);
  }
  // long warm clouds low in the sky
  for (int i = 0; i < 5; ++i) {
    const double y = horizon * (0.5 + 0.09 * i), x = w * (0.15 + 0.17 * i);
    art::Glow(
        cr, [=](cairo_t* c) { art::Ellipse(c, x, y, w * 0.16, 6 + 2 * (i % 2)); }, 10, Hex(0xffc8a0, 0.28));
  }
  // the sea, with the sky's glow on it
  art::LinearSource(cr, 0, horizon, 0, h, {{0, Hex(0xc08890)}, {0.15, Hex(0x5a4a78)}, {1, Hex(0x141428)}});
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  cairo_fill(cr);
  for (int i = 0; i < 90; ++i) {
    const double y = horizon + 4 + std::pow(art::Hash01(i, 4, 72), 1.6) * (h - horizon - 6);
    const double x = art::Hash01(i, 5, 72) * w, len = 10 + 40 * (y - horizon) / (h - horizon);
    art::SetColor(cr, Hex(0xffd0b0, 0.08 + 0.14 * art::Hash01(i, 6, 72)));
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
    cairo_stroke(cr);
  }
  // a new moon low over the sea
  art::Glow(
      cr, [=](cairo_t* c) { art::Ellipse(c, w * 0.72, h * 0.2, 22, 22); }, 26, Hex(0xfff0d0, 0.45));
  art::SetColor(cr, Hex(0xfaf2dc));
  art::Ellipse(cr, w * 0.72, h * 0.2, 20, 20);
  cairo_fill(cr);
  art::SetColor(cr, Hex(0x4a3c70, 0.85));
  art::Ellipse(cr, w * 0.72 + 9, h * 0.2 - 5, 18, 18);
  cairo_fill(cr);
  // the island: a long hill from the left, a cliff point on the right
  auto hill = [=](cairo_t* c) {
    cairo_move_to(c, -10, horizon + 30);
    cairo_curve_to(c, w * 0.1, horizon - 60, w * 0.28, horizon - 120, w * 0.42, horizon - 118);
    cairo_curve_to(c, w * 0.55, horizon - 116, w * 0.62, horizon - 60, w * 0.72, horizon - 52);
    cairo_curve_to(c, w * 0.8, horizon - 48, w * 0.84, horizon - 70, w * 0.87, horizon - 72);
    cairo_line_to(c, w * 0.9, horizon - 70);
    cairo_curve_to(c, w * 0.92, horizon - 30, w * 0.93, horizon, w * 0.95, horizon + 6);
    cairo_line_to(c, -10, horizon + 30);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  hill(cr);
  art::LinearSource(cr, 0, horizon - 120, 0, horizon + 20,
                    {{0, Hex(0x3a3258)}, {0.6, Hex(0x241e3c)}, {1, Hex(0x15122a)}});
  cairo_fill(cr);
  art::RimLight(cr, hill, -3, 4, 4, Hex(0xffb890, 0.35));
  // its reflection, broken by the water
  cairo_save(cr);
  cairo_translate(cr, 0, 2 * horizon + 12);
  cairo_scale(cr, 1, -0.35);
  cairo_new_path(cr);
  hill(cr);
  art::SetColor(cr, Hex(0x0e0c1e, 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
  // trees along the crest and a pale path from the cove up to the house
  for (int i = 0; i < 14; ++i) {
    const double x = w * (0.06 + 0.045 * i + 0.02 * art::Hash01(i, 7, 73));
    if (x > w * 0.3 && x < w * 0.5) continue;
    const double t = x / (w * 0.42);
    const double ground =
        x < w * 0.42 ? horizon + 30 - (150 * (1 - (1 - t) * (1 - t))) : horizon - 100 + (x - w * 0.42) * 0.3;
    const double s = 14 + 10 * art::Hash01(i, 8, 73);
    art::SetColor(cr, Hex(0x120f24));
    cairo_move_to(cr, x - s * 0.45, ground + 4);
    cairo_line_to(cr, x, ground - s * 2.2);
    cairo_line_to(cr, x + s * 0.45, ground + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  art::SetColor(cr, Hex(0xd8b0a0, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, w * 0.3, horizon + 8);
  cairo_curve_to(cr, w * 0.36, horizon - 20, w * 0.3, horizon - 60, w * 0.38, horizon - 104);
  cairo_stroke(cr);
  // the manor near the top of the hill
  const double mx = w * 0.4, my = horizon - 112;
  art::SetColor(cr, Hex(0x17132a));
  cairo_rectangle(cr, mx - 70, my - 44, 140, 48);
  cairo_fill(cr);
  cairo_move_to(cr, mx - 80, my - 42);
  cairo_line_to(cr, mx, my - 78);
  cairo_line_to(cr, mx + 80, my - 42);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, mx - 112, my - 88, 34, 92);
  cairo_fill(cr);
  cairo_move_to(cr, mx - 118, my - 86);
  cairo_line_to(cr, mx - 95, my - 120);
  cairo_line_to(cr, mx - 72, my - 86);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, mx + 36, my - 92, 10, 22);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const double x = mx - 56 + i * 22, y = my - 30;
    art::Glow(
        cr, [=](cairo_t* c) { cairo_rectangle(c, x, y, 9, 13); }, 6, Hex(0xffc060, 0.6));
    art::SetColor(cr, Hex(0xffd27a));
    cairo_rectangle(cr, x, y, 9, 13);
    cairo_fill(cr);
  }
  art::SetColor(cr, Hex(0xffd27a));
  cairo_rectangle(cr, mx - 99, my - 64, 8, 12);
  cairo_fill(cr);
  // the lighthouse on the point, its beam across the evening
  const double lx = w * 0.885, ly = horizon - 72;
  cairo_save(cr);
  cairo_move_to(cr, lx, ly - 84);
  cairo_line_to(cr, lx + w * 0.2, ly - 120);
  cairo_line_to(cr, lx + w * 0.2, ly - 56);
  cairo_close_path(cr);
  art::LinearSource(cr, lx, 0, lx + w * 0.2, 0, {{0, Hex(0xfff0c0, 0.4)}, {1, Hex(0xfff0c0, 0.0)}});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, lx - 13, ly);
  cairo_line_to(cr, lx - 9, ly - 74);
  cairo_line_to(cr, lx + 9, ly - 74);
  cairo_line_to(cr, lx + 13, ly);
  cairo_close_path(cr);
  art::LinearSource(cr, lx - 13, 0, lx + 13, 0,
                    {{0, Hex(0xe8d8d0)}, {0.6, Hex(0xb8a8b8)}, {1, Hex(0x5a4a68)}});
  cairo_fill(cr);
  art::SetColor(cr, Hex(0x9a2a30, 0.9));
  for (double y : {ly - 58.0, ly - 30.0}) {
    cairo_rectangle(cr, lx - 12, y, 24, 10);
    cairo_fill(cr);
  }
  art::Glow(
      cr, [=](cairo_t* c) { art::Ellipse(c, lx, ly - 82, 9, 8); }, 14, Hex(0xfff0b0, 0.9));
  art::SetColor(cr, Hex(0xfff6d0));
  cairo_rectangle(cr, lx - 8, ly - 88, 16, 12);
  cairo_fill(cr);
  art::SetColor(cr, Hex(0x17132a));
  cairo_move_to(cr, lx - 11, ly - 88);
  cairo_line_to(cr, lx, ly - 100);
  cairo_line_to(cr, lx + 11, ly - 88);
  cairo_close_path(cr);
  cairo_fill(cr);
  // a sailing boat heading home, and the moon's path on the water
  const double bx = w * 0.2, by = horizon + 40;
  art::SetColor(cr, Hex(0x120f22));
  cairo_move_to(cr, bx - 26, by);
  cairo_line_to(cr, bx + 26, by);
  cairo_line_to(cr, bx + 18, by + 8);
  cairo_line_to(cr, bx - 18, by + 8);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, bx - 2, by - 2);
  cairo_line_to(cr, bx - 2, by - 52);
  cairo_line_to(cr, bx + 22, by - 4);
  cairo_close_path(cr);
  cairo_fill(cr);
  art::Vignette(cr, w, h, 0.5);
}

// A gilt frame with a dark inner edge around a painting: four mitred sides, the top and left
// ones catching the light, each banded across its width like a moulding.
void GiltFrame(cairo_t* cr, double x, double y, double w, double h, double rim) {
  const double x0 = x - rim, y0 = y - rim, x1 = x + w + rim, y1 = y + h + rim;
  auto frame = [=](cairo_t* c) {
    cairo_rectangle(c, x0, y0, x1 - x0, y1 - y0);
    cairo_rectangle(c, x + w, y, -w, h);
  };
  art::DropShadow(cr, frame, 0, 10, 14, Color{0, 0, 0, 0.75});
  struct Side {
    double ax, ay, bx, by, cx, cy, dx, dy;  // outer edge a-b, inner edge c-d
    double lx0, ly0, lx1, ly1;              // the banding runs from outside in
    double light;
  };
  const Side sides[] = {
      {x0, y0, x1, y0, x + w, y, x, y, 0, y0, 0, y, 0.12},
      {x0, y0, x, y, x, y + h, x0, y1, x0, 0, x, 0, 0.06},
      {x1, y0, x1, y1, x + w, y + h, x + w, y, x1, 0, x + w, 0, -0.18},
      {x0, y1, x, y + h, x + w, y + h, x1, y1, 0, y1, 0, y + h, -0.28},
  };
  const art::Color gold = art::MetalColor(art::Metal::Gold);
  for (const Side& s : sides) {
    cairo_move_to(cr, s.ax, s.ay);
    cairo_line_to(cr, s.bx, s.by);
    cairo_line_to(cr, s.cx, s.cy);
    cairo_line_to(cr, s.dx, s.dy);
    cairo_close_path(cr);
    auto tone = [&](double f) { return f >= 0 ? gold.Lighter(f) : gold.Darker(-f); };
    art::LinearSource(cr, s.lx0, s.ly0, s.lx1, s.ly1,
                      {{0, tone(s.light - 0.35)},
                       {0.12, tone(s.light + 0.45)},
                       {0.3, tone(s.light - 0.1)},
                       {0.5, tone(s.light - 0.45)},
                       {0.62, tone(s.light + 0.3)},
                       {0.8, tone(s.light + 0.05)},
                       {1, tone(s.light - 0.5)}});
    cairo_fill(cr);
  }
  art::SetColor(cr, Hex(0x3a2208, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x, y);
  cairo_move_to(cr, x1, y0);
  cairo_line_to(cr, x + w, y);
  cairo_move_to(cr, x0, y1);
  cairo_line_to(cr, x, y + h);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x + w, y + h);
  cairo_stroke(cr);
  art::SetColor(cr, Hex(0x1a0e04));
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, x - 1.5, y - 1.5, w + 3, h + 3);
  cairo_stroke(cr);
}

// The island, framed like a painting in the manor.
Canvas IslandView() {
  Canvas c = Board();
  cairo_t* cr = c.cr();
  const double pw = 860, ph = 540, px = kCx - pw / 2, py = 96;
  Canvas painting(static_cast<int>(pw), static_cast<int>(ph));
  PaintIsland(painting.cr(), pw, ph);
  cairo_set_source_surface(cr, painting.surface(), px, py);
  cairo_paint(cr);
  GiltFrame(cr, px, py, pw, ph, 30);
  return c;
}

// The game's title, large, over the island's silhouette.
Canvas TitleCard() {
  Canvas c = Board();
  cairo_t* cr = c.cr();
  const Canvas title = art::menu::Title(1000, 320);
  cairo_set_source_surface(cr, title.surface(), kCx - 500, 200);
  cairo_paint(cr);
  return c;
}

// The box behind the message boxes of the demo screen: opaque, so nothing behind shows.
Canvas DemoMessageBox() { return art::menu::MessageBox(720, 320); }

// The saving box and the busy beads, as the demo screen shows them.
Canvas SavingBox() { return art::menu::Button(320, 80, art::menu::Look::Up); }

Canvas BusyBeads() {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  for (int bead = 0; bead < 8; ++bead) {
    const double a = -kPi / 2 + bead * kPi / 4, x = 24 + 16 * std::cos(a), y = 24 + 16 * std::sin(a);
    const double r = bead == 0 ? 5.0 : 3.6;
    art::SphereSource(cr, x, y, r, art::MetalColor(art::Metal::Brass).Lighter(bead == 0 ? 0.35 : 0.0));
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
  }
  return c;
}

bool PaintSplashPictures(const fs::path& root) {
  art::SetFontFolder(root / "fonts");
  const fs::path dir = root / "gui/graphics/splash";
  const fs::path misc = root / "gui/graphics/misc";
  const std::vector<std::function<bool()>> jobs = {
      [=] { return StudioMark().SavePng(dir / "splash1.png"); },
      [=] { return IslandView().SavePng(dir / "splash2.png"); },
      [=] { return TitleCard().SavePng(dir / "splash3.png"); },
      [=] { return DemoMessageBox().SavePng(misc / "messagebox.png"); },
      [=] { return SavingBox().SavePng(misc / "savingbox.png"); },
      [=] { return BusyBeads().SavePng(misc / "busy.png"); },
  };
  return art::RunParallel(jobs);
}

AssetPainter splash("splash pictures", PaintSplashPictures);

}  // namespace
