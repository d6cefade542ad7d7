// Paints the heads-up display of the hidden-object scenes in the menu kit's walnut and brass:
// the bar along the foot of the screen, the dark inset that holds the list, the plate
// buttons (menu, journal, hint), the hint button's golden fill bar and the line through a
// found name.
#include <cairo.h>

#include <functional>
#include <vector>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/Jobs.h"
#include "art/MenuKit.h"

namespace {

namespace fs = std::filesystem;
using art::Canvas;
using art::Hex;
using art::menu::Look;

// The bar's height below its shadow; the shadow above it is kShadow high.
constexpr int kBarW = 1366, kBarH = 106, kShadow = 10;

// Walnut across the whole width with a brass rail along its top edge, darker to the foot.
Canvas Bar() {
  Canvas c(kBarW, kBarH + kShadow);
  cairo_t* cr = c.cr();
  art::LinearSource(cr, 0, 0, 0, kShadow, {{0.0, Hex(0x000000, 0.0)}, {1.0, Hex(0x000000, 0.55)}});
  cairo_rectangle(cr, 0, 0, kBarW, kShadow);
  cairo_fill(cr);
  Canvas wood(kBarW, kBarH);
  art::WoodTexture(wood, Hex(0x6a4226), Hex(0x241208), 1.0, 1931);
  auto body = [](cairo_t* c2) { cairo_rectangle(c2, 0, kShadow, kBarW, kBarH); };
  art::FillWithTexture(cr, body, wood, 0, kShadow);
  art::LinearSource(cr, 0, kShadow, 0, kShadow + kBarH,
                    {{0.0, Hex(0xffffff, 0.08)}, {0.5, Hex(0x000000, 0.0)}, {1.0, Hex(0x000000, 0.45)}});
  body(cr);
  cairo_fill(cr);
  art::MetalSource(cr, art::Metal::Brass, 0, kShadow, kBarW * 0.25, kShadow + 7);
  cairo_rectangle(cr, 0, kShadow, kBarW, 6);
  cairo_fill(cr);
  art::SetColor(cr, Hex(0x1a0c04, 0.8));
  cairo_rectangle(cr, 0, kShadow + 6, kBarW, 1.5);
  cairo_fill(cr);
  return c;
}

// A dark inset in the bar with a thin gilt line, where the list's names stand.
Canvas ListInset(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  auto outer = [=](cairo_t* c2) { art::RoundedRect(c2, 3, 3, w - 6, h - 6, 12); };
  art::RadialSource(cr, w * 0.45, h * 0.3, 0, w * 0.5, h * 0.5, w * 0.6,
                    {{0.0, Hex(0x3a2416)}, {1.0, Hex(0x150a05)}});
  outer(cr);
  cairo_fill(cr);
  art::RimLight(cr, outer, 3, 4, 5, art::Color{0, 0, 0, 0.75});
  cairo_new_path(cr);
  art::RoundedRect(cr, 8, 8, w - 16, h - 16, 8);
  art::MetalSource(cr, art::Metal::Brass, 0, 0, w * 0.3, h);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  outer(cr);
  art::MetalSource(cr, art::Metal::Brass, 0, 0, w * 0.3, h);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return c;
}

// The hint button's charge: a gold bar with a bright top edge.
Canvas FillBar(int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  art::LinearSource(cr, 0, 0, 0, h, {{0.0, Hex(0xfff2b0)}, {0.4, Hex(0xf0c040)}, {1.0, Hex(0xa06a10)}});
  art::RoundedRect(cr, 0, 0, w, h, h / 2.0);
  cairo_fill(cr);
  return c;
}

// The line through a found name: a gilt stroke, stretched to the name's width.
Canvas StrikeLine() {
  Canvas c(64, 6);
  cairo_t* cr = c.cr();
  art::LinearSource(cr, 0, 0, 0, 6, {{0.0, Hex(0xfff0c0, 0.95)}, {1.0, Hex(0xc89a3a, 0.95)}});
  art::RoundedRect(cr, 1, 1.5, 62, 3, 1.5);
  cairo_fill(cr);
  return c;
}

bool PaintHud(const fs::path& root) {
  const fs::path hud = root / "gui/graphics/hud";
  std::vector<std::function<bool()>> jobs = {
      [=] { return Bar().SavePng(hud / "bar.png"); },
      [=] { return ListInset(880, 98).SavePng(hud / "list.png"); },
      [=] { return ListInset(646, 98).SavePng(hud / "listNarrow.png"); },
      [=] { return FillBar(150, 6).SavePng(hud / "hintfill.png"); },
      [=] { return StrikeLine().SavePng(root / "gui/graphics/misc/strikethrough.png"); },
  };
  const struct {
    const char* name;
    Look look;
  } looks[] = {{"up", Look::Up}, {"over", Look::Over}, {"down", Look::Down}};
  for (const auto& look : looks) {
    jobs.emplace_back([=] {
      return art::menu::Button(150, 44, look.look)
          .SavePng(hud / (std::string("button_") + look.name + ".png"));
    });
    jobs.emplace_back([=] {
      return art::menu::Button(196, 60, look.look).SavePng(hud / (std::string("hint_") + look.name + ".png"));
    });
  }
  return art::RunParallel(jobs);
}

AssetPainter hudPainter("the heads-up display", PaintHud);

}  // namespace
