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

// Cracked glass over the scene: shards radiating from the impact with a few rings between
// them, dark on one side and catching the light on the other; clear everywhere else.
art::Canvas ScreenCrack(int w, int h) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const double cx = w * 0.58, cy = h * 0.42;
  // The frosted heart of the impact.
  art::RadialSource(
      cr, cx, cy, 0, cx, cy, 60,
      {{0.0, art::Hex(0xffffff, 0.55)}, {0.5, art::Hex(0xe8f0ff, 0.22)}, {1.0, art::Hex(0xffffff, 0.0)}});
  cairo_paint(cr);
  const int rays = 17;
  std::vector<double> angles;
  for (int i = 0; i < rays; ++i) angles.push_back(i * 2 * M_PI / rays + (art::Hash01(i, 3, 91) - 0.5) * 0.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  auto crackPath = [&](double angle, int seed) {
    double x = cx, y = cy;
    cairo_move_to(cr, x, y);
    const double length = 260 + art::Hash01(seed, 1, 92) * 520;
    const int steps = 14;
    for (int s = 1; s <= steps; ++s) {
      const double t = length * s / steps;
      const double wobble = (art::Hash01(seed, s, 93) - 0.5) * 0.35;
      x = cx + std::cos(angle + wobble) * t;
      y = cy + std::sin(angle + wobble) * t;
      cairo_line_to(cr, x, y);
    }
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < rays; ++i) {
      crackPath(angles[i], i);
      if (pass == 0) {
        art::SetColor(cr, art::Hex(0x10141c, 0.55));
        cairo_set_line_width(cr, 3.2);
      } else {
        art::SetColor(cr, art::Hex(0xffffff, 0.85));
        cairo_set_line_width(cr, 1.2);
      }
      cairo_stroke(cr);
    }
  }
  // Rings of short cracks joining the rays.
  for (int ring = 1; ring <= 3; ++ring) {
    const double radius = 40.0 * ring * ring + 30;
    for (int i = 0; i < rays; ++i) {
      if (art::Hash01(i, ring, 94) < 0.35) continue;
      const double a0 = angles[i], a1 = angles[(i + 1) % rays] + (i + 1 == rays ? 2 * M_PI : 0);
      const double r0 = radius * (0.85 + art::Hash01(i, ring, 95) * 0.3);
      const double r1 = radius * (0.85 + art::Hash01(i + 1, ring, 95) * 0.3);
      for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx + std::cos(a0) * r0, cy + std::sin(a0) * r0);
        cairo_line_to(cr, cx + std::cos((a0 + a1) * 0.5) * (r0 + r1) * 0.47,
                      cy + std::sin((a0 + a1) * 0.5) * (r0 + r1) * 0.47);
        cairo_line_to(cr, cx + std::cos(a1) * r1, cy + std::sin(a1) * r1);
        art::SetColor(cr, pass == 0 ? art::Hex(0x10141c, 0.45) : art::Hex(0xffffff, 0.7));
        cairo_set_line_width(cr, pass == 0 ? 2.6 : 1.0);
        cairo_stroke(cr);
      }
    }
  }
  // A few shards catch the light.
  for (int i = 0; i < rays; i += 3) {
    const double a0 = angles[i], a1 = angles[(i + 1) % rays];
    const double r = 70 + art::Hash01(i, 7, 96) * 60;
    cairo_move_to(cr, cx + std::cos(a0) * 20, cy + std::sin(a0) * 20);
    cairo_line_to(cr, cx + std::cos(a0) * r, cy + std::sin(a0) * r);
    cairo_line_to(cr, cx + std::cos(a1) * r * 0.9, cy + std::sin(a1) * r * 0.9);
    cairo_close_path(cr);
    art::SetColor(cr, art::Hex(0xdfe9ff, 0.18));
    cairo_fill(cr);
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
