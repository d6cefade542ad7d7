// The icons of the demo's inventory items: "inventoryIcons/<base>.png" on the bar (64 x 64),
// "<base>C.png" carried under the pointer (the object alone, a little larger, tilted) and
// "<base>B.png", the large picture of the collect-inventory screen. The lantern comes twice:
// empty and unlit ("lantern-candle", before the candle goes in) and lit ("lantern").
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/Jobs.h"
#include "art/Objects.h"

namespace {

namespace fs = std::filesystem;

struct Item {
  std::string base;
  std::string object;
  // 0 as painted, 1 lit (a warm glow behind it).
  int light = 0;
  // Carried form only (an instant tool has no bar icon).
  bool carriedOnly = false;
};

const std::vector<Item>& Items() {
  static const std::vector<Item> items = {
      {"key", "key"},
      {"gem", "gem"},
      {"ring", "ring"},
      {"candle", "candle"},
      {"lantern-candle", "emptylantern"},
      {"lantern", "lantern", 1},
      {"coin", "coin"},
      {"hammer", "hammer", 0, true},
  };
  return items;
}

// The object on its own canvas, lit when the item asks.
art::Canvas ItemPicture(const Item& item, int w, int h) {
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  if (item.light > 0) {
    art::RadialSource(
        cr, w * 0.5, h * 0.45, 0, w * 0.5, h * 0.45, w * 0.5,
        {{0.0, art::Hex(0xffd27a, 0.85)}, {0.5, art::Hex(0xffb347, 0.35)}, {1.0, art::Hex(0xffb347, 0.0)}});
    cairo_paint(cr);
  }
  art::PaintObject(item.object, cr, w, h);
  return canvas;
}

// The bar icon: a soft warm disc with the item on it.
art::Canvas BarIcon(const Item& item, int size) {
  art::Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double c = size * 0.5;
  art::RadialSource(
      cr, c * 0.8, c * 0.75, 0, c, c, c * 0.98,
      {{0.0, art::Hex(0xfff4d8, 0.95)}, {0.75, art::Hex(0xe9cf97, 0.85)}, {1.0, art::Hex(0xb98a45, 0.0)}});
  art::Ellipse(cr, c, c, c * 0.98, c * 0.98);
  cairo_fill(cr);
  art::Canvas picture = ItemPicture(item, size * 78 / 100, size * 78 / 100);
  cairo_set_source_surface(cr, picture.surface(), size * 11 / 100, size * 11 / 100);
  cairo_paint(cr);
  return canvas;
}

// Held under the pointer: the item alone, a fifth larger, turned a little.
art::Canvas CarriedIcon(const Item& item, int size) {
  art::Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  art::Canvas picture = ItemPicture(item, size * 9 / 10, size * 9 / 10);
  art::DropShadow(
      cr, [&](cairo_t* c) { art::Ellipse(c, size * 0.55, size * 0.6, size * 0.3, size * 0.3); }, 3, 5, 6,
      art::Hex(0x000000, 0.35));
  cairo_translate(cr, size * 0.5, size * 0.5);
  cairo_rotate(cr, -0.18);
  cairo_set_source_surface(cr, picture.surface(), -picture.Width() * 0.5, -picture.Height() * 0.5);
  cairo_paint(cr);
  return canvas;
}

bool PaintInventoryIcons(const fs::path& root) {
  std::vector<std::function<bool()>> jobs;
  for (const Item& item : Items()) {
    jobs.emplace_back([root, item] {
      const fs::path folder = root / "inventoryIcons";
      bool ok = CarriedIcon(item, 76).SavePng(folder / (item.base + "C.png"));
      if (!item.carriedOnly) {
        ok = BarIcon(item, 64).SavePng(folder / (item.base + ".png")) && ok;
        ok = BarIcon(item, 220).SavePng(folder / (item.base + "B.png")) && ok;
      }
      return ok;
    });
  }
  return art::RunParallel(jobs);
}

AssetPainter inventoryIcons("inventory icons", PaintInventoryIcons);

}  // namespace
