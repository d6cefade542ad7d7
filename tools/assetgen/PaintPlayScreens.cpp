// The pictures of the small in-game screens: the screen crack, the tutorial dialogue's
// strip, the collect-inventory panel, the roll-over plate, the scene popup and the map's
// information panel, the map's stars and the scene thumbnails, and the round buttons and
// small plates they use. Panels and buttons come from the menu kit, so the screens match
// the menus.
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
#include "art/Rooms.h"

namespace {

namespace fs = std::filesystem;

// A ribbon along the points, "width" wide at the first and a hair at the last.
void Ribbon(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double width, double dx,
            double dy) {
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<std::pair<double, double>> left, right;
  for (size_t i = 0; i < n; ++i) {
    const auto& prev = points[i == 0 ? 0 : i - 1];
    const auto& next = points[i + 1 < n ? i + 1 : n - 1];
    double tx = next.first - prev.first, ty = next.second - prev.second;
    const double len = std::max(1e-6, std::hypot(tx, ty));
    tx /= len;
    ty /= len;
    const double half = 0.5 * width * (1.0 - 0.85 * double(i) / double(n - 1)) + 0.15;
    left.emplace_back(points[i].first - ty * half + dx, points[i].second + tx * half + dy);
    right.emplace_back(points[i].first + ty * half + dx, points[i].second - tx * half + dy);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, left[0].first, left[0].second);
  for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].first, left[i].second);
  for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].first, right[i].second);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// One crack in the glass along the points: a soft dark line where the glass is split and a
// bright thread where its edge catches the light, both tapering away from the impact.
void CrackLine(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double width) {
  art::SetColor(cr, art::Hex(0x0c1018, 0.22));
  Ribbon(cr, points, width * 2.6, 1, 1.5);
  art::SetColor(cr, art::Hex(0x1a222e, 0.6));
  Ribbon(cr, points, width, 0, 0);
  art::SetColor(cr, art::Hex(0xffffff, 0.8));
  Ribbon(cr, points, width * 0.45, -0.9, -0.9);
}

// A crack wandering out from a point: its direction turns a little at every step.
std::vector<std::pair<double, double>> Wander(double x, double y, double angle, double length, int steps,
                                              uint32_t seed, double turn) {
  std::vector<std::pair<double, double>> points = {{x, y}};
  for (int k = 1; k <= steps; ++k) {
    angle += (art::Hash01(int(seed), k, 93) - 0.5) * turn;
    x += std::cos(angle) * length / steps;
    y += std::sin(angle) * length / steps;
    points.emplace_back(x, y);
  }
  return points;
}

// Cracked glass over the scene: a frosted, chipped impact, broad cracks radiating from it
// that branch and taper, rings of short cracks between them, and shards near the impact
// lying at a slant (lighter or darker than the glass around); clear everywhere else.
art::Canvas ScreenCrack(int w, int h) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const double cx = w * 0.58, cy = h * 0.42;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const int rays = 15;
  std::vector<double> angles;
  for (int i = 0; i < rays; ++i) angles.push_back(i * 2 * M_PI / rays + (art::Hash01(i, 3, 91) - 0.5) * 0.3);
  // The shards around the impact, between neighbouring rays.
  for (int i = 0; i < rays; ++i) {
    const double a0 = angles[i], a1 = angles[(i + 1) % rays] + (i + 1 == rays ? 2 * M_PI : 0);
    const double r0 = 18, r1 = 70 + art::Hash01(i, 7, 96) * 90;
    cairo_move_to(cr, cx + std::cos(a0) * r0, cy + std::sin(a0) * r0);
    cairo_line_to(cr, cx + std::cos(a0) * r1, cy + std::sin(a0) * r1);
    cairo_line_to(cr, cx + std::cos(a1) * r1 * 0.9, cy + std::sin(a1) * r1 * 0.9);
    cairo_line_to(cr, cx + std::cos(a1) * r0, cy + std::sin(a1) * r0);
    cairo_close_path(cr);
    const double shade = art::Hash01(i, 8, 96);
    art::SetColor(
        cr, shade > 0.5 ? art::Hex(0xe8f0ff, 0.06 + 0.14 * shade) : art::Hex(0x101828, 0.05 + 0.12 * shade));
    cairo_fill(cr);
  }
  // The frosted heart of the impact and its chips.
  art::RadialSource(
      cr, cx, cy, 0, cx, cy, 46,
      {{0.0, art::Hex(0xffffff, 0.7)}, {0.45, art::Hex(0xe8f0ff, 0.35)}, {1.0, art::Hex(0xffffff, 0.0)}});
  cairo_paint(cr);
  for (int i = 0; i < 24; ++i) {
    const double a = art::Hash01(i, 1, 97) * 2 * M_PI, r = 6 + 30 * art::Hash01(i, 2, 97);
    const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r, s = 2 + 4 * art::Hash01(i, 3, 97);
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x + s * 0.8, y + s * 0.4);
    cairo_line_to(cr, x - s * 0.7, y + s * 0.6);
    cairo_close_path(cr);
    art::SetColor(cr, art::Hex(0xffffff, 0.5 + 0.4 * art::Hash01(i, 4, 97)));
    cairo_fill(cr);
  }
  // The cracks from the impact out, each wandering a little and splitting once or twice.
  for (int i = 0; i < rays; ++i) {
    const double length = 240 + art::Hash01(i, 1, 92) * 560;
    const int steps = 18;
    const std::vector<std::pair<double, double>> points =
        Wander(cx, cy, angles[i], length, steps, uint32_t(i), 0.3);
    CrackLine(cr, points, 3.6);
    for (int b = 0; b < 2; ++b) {
      const size_t from = 4 + size_t(art::Hash01(i, 20 + b, 94) * 9);
      const double turn = (b == 0 ? 1 : -1) * (0.35 + 0.4 * art::Hash01(i, 30 + b, 94));
      const double branchLength = length * (0.2 + 0.25 * art::Hash01(i, 40 + b, 94));
      CrackLine(cr,
                Wander(points[from].first, points[from].second, angles[i] + turn, branchLength, 8,
                       uint32_t(100 + i * 7 + b), 0.35),
                2.4 * (1.0 - double(from) / steps));
    }
  }
  // Rings of short cracks joining the rays.
  for (int ring = 1; ring <= 3; ++ring) {
    const double radius = 38.0 * ring * ring + 34;
    for (int i = 0; i < rays; ++i) {
      if (art::Hash01(i, ring, 94) < 0.4) continue;
      const double a0 = angles[i], a1 = angles[(i + 1) % rays] + (i + 1 == rays ? 2 * M_PI : 0);
      const double r0 = radius * (0.85 + art::Hash01(i, ring, 95) * 0.3);
      const double r1 = radius * (0.85 + art::Hash01(i + 1, ring, 95) * 0.3);
      const double am = (a0 + a1) * 0.5, rm = (r0 + r1) * 0.47;
      CrackLine(cr,
                {{cx + std::cos(a0) * r0, cy + std::sin(a0) * r0},
                 {cx + std::cos(am) * rm, cy + std::sin(am) * rm},
                 {cx + std::cos(a1) * r1, cy + std::sin(a1) * r1}},
                2.2 - 0.4 * ring);
    }
  }
  return canvas;
}

// The small dark plate behind the roll-over's text (stretched to the text's width).
art::Canvas RollOverPlate(int w, int h) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  auto plate = [&](cairo_t* c) { art::RoundedRect(c, 1, 1, w - 2, h - 2, 7); };
  art::LinearSource(cr, 0, 0, 0, h, {{0.0, art::Hex(0x4a2e18, 0.95)}, {1.0, art::Hex(0x2a180b, 0.95)}});
  art::FillOutlined(cr, plate, art::Hex(0xc9a24a), 1.5);
  return canvas;
}

// The inventory strip of the heads-up display: a dark inset with six round wells, one per
// slot position, each with a faint brass rim.
art::Canvas InventoryStrip(int w, int h, int wells, int pitch) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  auto inset = [&](cairo_t* c) { art::RoundedRect(c, 2, 2, w - 4, h - 4, 14); };
  art::LinearSource(cr, 0, 0, 0, h, {{0.0, art::Hex(0x1c110a, 0.92)}, {1.0, art::Hex(0x2e1c10, 0.92)}});
  art::FillOutlined(cr, inset, art::Hex(0x8a6a32), 2.0);
  for (int i = 0; i < wells; ++i) {
    const double x = w / 2.0 + (i - (wells - 1) / 2.0) * pitch, y = h / 2.0;
    art::RadialSource(cr, x, y - 6, 4, x, y, 38,
                      {{0.0, art::Hex(0x4a3420, 0.9)}, {1.0, art::Hex(0x140b05, 0.95)}});
    cairo_arc(cr, x, y, 38, 0, 2 * M_PI);
    cairo_fill_preserve(cr);
    art::SetColor(cr, art::Hex(0xc9a24a, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  return canvas;
}

// A round brass button with an arrow pointing left (-1) or right (+1).
art::Canvas ScrollButton(art::menu::Look look, int direction) {
  art::Canvas canvas = art::menu::RoundButton(44, look);
  cairo_t* cr = canvas.cr();
  const double c = 22, d = direction * 7.0;
  cairo_move_to(cr, c + d, c);
  cairo_line_to(cr, c - d, c - 9);
  cairo_line_to(cr, c - d, c + 9);
  cairo_close_path(cr);
  art::SetColor(cr, art::Hex(0xf3e3b8));
  cairo_fill(cr);
  return canvas;
}

// A thumbnail of a scene's room in a thin brass frame.
art::Canvas Thumbnail(const std::string& room, int w, int h) {
  art::Canvas picture = art::RenderRoom(room, w, h);
  art::Canvas canvas(w + 8, h + 8);
  cairo_t* cr = canvas.cr();
  art::MetalSource(cr, art::Metal::Brass, 0, 0, w + 8, h + 8);
  cairo_rectangle(cr, 0, 0, w + 8, h + 8);
  cairo_fill(cr);
  cairo_set_source_surface(cr, picture.surface(), 4, 4);
  cairo_paint(cr);
  return canvas;
}

bool PaintPlayScreens(const fs::path& root) {
  const fs::path g = root / "gui/graphics/play";
  std::vector<std::function<bool()>> jobs = {
      [g] { return ScreenCrack(1366, 768).SavePng(g / "screenCrack.png"); },
      [g] { return art::menu::Panel(760, 120, true).SavePng(g / "tutorialPanel.png"); },
      [g] { return art::menu::Panel(460, 420).SavePng(g / "collectPanel.png"); },
      [g] { return RollOverPlate(120, 34).SavePng(g / "rollOver.png"); },
      [g] { return art::menu::Panel(400, 170, true).SavePng(g / "scenePopup.png"); },
      [g] { return art::menu::Panel(600, 250, true).SavePng(g / "mapInfo.png"); },
      [g] { return art::menu::Panel(640, 420).SavePng(g / "storyPanel.png"); },
      [g] { return art::menu::Panel(560, 380).SavePng(g / "advertPanel.png"); },
      [g] { return InventoryStrip(880, 98, 6, 120).SavePng(g / "inventoryStrip.png"); },
      [g] { return InventoryStrip(570, 98, 6, 92).SavePng(g / "inventoryStripNarrow.png"); },
      [g] { return RollOverPlate(34, 24).SavePng(g / "inventoryCount.png"); },
      [g] {
        bool ok = true;
        const std::pair<art::menu::Look, const char*> looks[] = {
            {art::menu::Look::Up, "up"}, {art::menu::Look::Over, "over"}, {art::menu::Look::Down, "down"}};
        for (const auto& [look, name] : looks) {
          ok = ScrollButton(look, -1).SavePng(g / (std::string("scrollLeft_") + name + ".png")) && ok;
          ok = ScrollButton(look, 1).SavePng(g / (std::string("scrollRight_") + name + ".png")) && ok;
        }
        return ok;
      },
      [root] {
        return art::menu::StarPicture(art::menu::StarKind::Gold, 44)
            .SavePng(root / "gui/graphics/panels/mapStars/gold.png");
      },
      [root] {
        return Thumbnail("study", 200, 150).SavePng(root / "gui/graphics/panels/mapThumbs/study.png");
      },
      [root] {
        return Thumbnail("kitchen", 200, 150).SavePng(root / "gui/graphics/panels/mapThumbs/kitchen.png");
      },
      [root] {
        return Thumbnail("greenhouse", 200, 150)
            .SavePng(root / "gui/graphics/panels/mapThumbs/greenhouse.png");
      },
  };
  return art::RunParallel(jobs);
}

AssetPainter playScreens("the small in-game screens", PaintPlayScreens);

}  // namespace
