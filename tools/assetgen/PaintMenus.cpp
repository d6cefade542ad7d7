// Paints the menus' pictures in one style: a night-blue backdrop, dark panels with a gold
// rim, blue plaque buttons with up, over and down looks, check boxes, radio buttons, the
// slider, the level stars, the puzzle-kind pictures, the level thumbnails and the new
// player's two characters. Shapes are signed-distance fields, so their edges are smooth.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AssetPainter.h"

namespace {

namespace fs = std::filesystem;

struct Colour {
  float r = 0, g = 0, b = 0, a = 1;
};

Colour Hex(uint32_t rgb, float a = 1.0f) {
  return {float(rgb >> 16 & 0xff) / 255.0f, float(rgb >> 8 & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, a};
}

Colour Mix(const Colour& x, const Colour& y, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// A picture in floating point with straight alpha; shapes are blended over it.
class Canvas {
 public:
  Canvas(int w, int h) : width(w), height(h), px(size_t(w) * size_t(h), Colour{0, 0, 0, 0}) {}

  // Blends a colour with the given coverage (0 to 1) over one pixel.
  void Blend(int x, int y, const Colour& c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0.0f) return;
    Colour& d = px[size_t(y) * width + x];
    const float sa = c.a * std::min(coverage, 1.0f);
    const float oa = sa + d.a * (1.0f - sa);
    if (oa <= 0.0f) return;
    d.r = (c.r * sa + d.r * d.a * (1.0f - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1.0f - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1.0f - sa)) / oa;
    d.a = oa;
  }

  // Fills where the distance field is negative, with a smooth one-pixel edge; the colour
  // may depend on the pixel. "soft" widens the edge into a blur (for shadows and glows).
  void Fill(const std::function<float(float, float)>& distance, const std::function<Colour(float, float)>& colour,
            float soft = 0.0f) {
    FillBox(0, 0, width, height, distance, colour, soft);
  }
  void Fill(const std::function<float(float, float)>& distance, const Colour& c, float soft = 0.0f) {
    Fill(distance, [c](float, float) { return c; }, soft);
  }
  // The same within a box (pixels x0 to x1, y0 to y1), for small shapes on large pictures.
  void FillBox(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& distance,
               const std::function<Colour(float, float)>& colour, float soft = 0.0f) {
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
        const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        const float d = distance(fx, fy);
        const float edge = 0.5f + soft;
        if (d > edge) continue;
        const float coverage = std::clamp((edge - d) / (2.0f * edge), 0.0f, 1.0f);
        Blend(x, y, colour(fx, fy), soft > 0.0f ? coverage * coverage * (3.0f - 2.0f * coverage) : coverage);
      }
  }

  Picture ToPicture() const {
    Picture p(width, height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Colour& c = px[size_t(y) * width + x];
        auto byte = [](float v) { return uint32_t(std::clamp(int(std::lround(v * 255.0f)), 0, 255)); };
        p.Set(x, y, byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
      }
    return p;
  }

  const int width;
  const int height;

 private:
  std::vector<Colour> px;
};

using Shape = std::function<float(float, float)>;

// A rounded rectangle from (x0, y0) to (x1, y1), corner radius r.
Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
  return [=](float x, float y) {
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

Shape Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape Ring(float cx, float cy, float r, float thickness) {
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - thickness * 0.5f; };
}

// A thick line from (x0, y0) to (x1, y1) with round ends.
Shape Segment(float x0, float y0, float x1, float y1, float thickness) {
  return [=](float x, float y) {
    const float vx = x1 - x0, vy = y1 - y0;
    const float t = std::clamp(((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(x - (x0 + t * vx), y - (y0 + t * vy)) - thickness * 0.5f;
  };
}

// A five-pointed star centred at (cx, cy): outer radius r, inner radius ri.
Shape Star(float cx, float cy, float r, float ri) {
  return [=](float x, float y) {
    // The polygon's signed distance, sampled edge by edge.
    float best = 1e9f;
    bool inside = false;
    const int n = 10;
    float px[n], py[n];
    for (int i = 0; i < n; ++i) {
      const float a = -1.5707963f + float(i) * 3.14159265f / 5.0f;
      const float rr = (i % 2 == 0) ? r : ri;
      px[i] = cx + rr * std::cos(a);
      py[i] = cy + rr * std::sin(a);
    }
    for (int i = 0, j = n - 1; i < n; j = i++) {
      const float ex = px[i] - px[j], ey = py[i] - py[j];
      const float t = std::clamp(((x - px[j]) * ex + (y - py[j]) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      best = std::min(best, std::hypot(x - (px[j] + t * ex), y - (py[j] + t * ey)));
      if (((py[i] > y) != (py[j] > y)) && (x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]))
        inside = !inside;
    }
    return inside ? -best : best;
  };
}

Shape Inset(const Shape& s, float by) {
  return [=](float x, float y) { return s(x, y) + by; };
}

Shape Union(const Shape& a, const Shape& b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Subtract(const Shape& a, const Shape& b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

std::function<Colour(float, float)> Vertical(const Colour& top, const Colour& bottom, float y0, float y1) {
  return [=](float, float y) { return Mix(top, bottom, (y - y0) / std::max(1.0f, y1 - y0)); };
}

// The style's colours.
const Colour kGold = Hex(0xd9b15a);
const Colour kGoldLight = Hex(0xf6dc93);
const Colour kGoldDark = Hex(0x9a7532);
const Colour kNightTop = Hex(0x1b2a4e);
const Colour kNightBottom = Hex(0x3a2550);
const Colour kPanelTop = Hex(0x223160, 0.96f);
const Colour kPanelBottom = Hex(0x141b38, 0.96f);

// A soft shadow under a shape, offset down.
void Shadow(Canvas& c, const Shape& s, float dy, float blur, float alpha) {
  c.Fill([=](float x, float y) { return s(x, y - dy); }, Colour{0, 0, 0, alpha}, blur);
}

// A plaque: drop shadow, gold rim, gradient face, a light line along its top edge.
void Plaque(Canvas& c, float x0, float y0, float x1, float y1, float r, const Colour& top, const Colour& bottom,
            const Colour& rim, float shadow) {
  const Shape outer = RoundRect(x0, y0, x1, y1, r);
  if (shadow > 0.0f) Shadow(c, outer, shadow * 0.6f, shadow, 0.45f);
  c.Fill(outer, Vertical(Mix(rim, Hex(0xffffff), 0.35f), Mix(rim, Hex(0x000000), 0.35f), y0, y1));
  const Shape face = Inset(outer, 3.0f);
  c.Fill(face, Vertical(top, bottom, y0, y1));
  // A sheen fading out down the upper half.
  const float sheenEnd = y0 + std::min((y1 - y0) * 0.45f, 40.0f);
  c.Fill([=](float x, float y) { return std::max(face(x, y) + 2.0f, y - sheenEnd); },
         [=](float, float y) { return Colour{1, 1, 1, 0.12f * std::clamp((sheenEnd - y) / (sheenEnd - y0), 0.0f, 1.0f)}; });
}

// The opaque part of a picture as a white hit mask.
Picture MaskOf(const Picture& p) {
  Picture m(p.width, p.height, 0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if ((p.Get(x, y) & 0xff) > 96) m.Set(x, y, 0xffffffffu);
  return m;
}

bool Save(const fs::path& file, const Canvas& c) { return SavePng(file, c.ToPicture()); }

// The backdrop of every menu screen: as wide as the wide scene.
Canvas Backdrop(const Colour& top, const Colour& bottom, uint32_t seed) {
  const int w = 1366, h = 768;
  Canvas c(w, h);
  c.Fill([](float, float) { return -1.0f; }, Vertical(top, bottom, 0, float(h)));
  // A soft light behind the title and a darker rim.
  c.Fill(Circle(w * 0.5f, h * 0.18f, 30.0f), Colour{0.55f, 0.65f, 1.0f, 0.22f}, 420.0f);
  c.Fill([=](float x, float y) {
           const float dx = (x - w * 0.5f) / (w * 0.5f), dy = (y - h * 0.5f) / (h * 0.5f);
           return 1.15f - std::sqrt(dx * dx + dy * dy);
         },
         Colour{0, 0, 0, 0.35f}, 0.6f);
  // Stars scattered by a fixed seed.
  uint32_t s = seed;
  auto next = [&s]() {
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / float(1u << 24);
  };
  for (int i = 0; i < 140; ++i) {
    const float x = next() * w, y = next() * h * 0.75f, r = 0.6f + next() * 1.4f;
    const Colour star{1.0f, 0.97f, 0.85f, 0.35f + next() * 0.5f};
    c.FillBox(int(x) - 4, int(y) - 4, int(x) + 5, int(y) + 5, Circle(x, y, r), [star](float, float) { return star; });
  }
  // Rolling hills along the bottom.
  for (int layer = 0; layer < 2; ++layer) {
    const float base = h * (0.84f + 0.06f * float(layer));
    const Colour hill = layer == 0 ? Hex(0x1c1b3a, 0.9f) : Hex(0x120f26, 0.95f);
    c.Fill([=](float x, float y) { return base + 26.0f * std::sin(x * 0.006f + float(layer) * 2.0f) - y; }, hill);
  }
  return c;
}

bool PaintBackdrops(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/menus";
  bool ok = Save(dir / "background.png", Backdrop(kNightTop, kNightBottom, 7));
  // The level menus' backdrops, one tint for each kind of puzzle.
  ok = Save(root / "gui/gameLevelMenu/jigsaw/background.png", Backdrop(Hex(0x1d3d4a), Hex(0x243056), 11)) && ok;
  ok = Save(root / "gui/gameLevelMenu/rotate/background.png", Backdrop(Hex(0x2b2250), Hex(0x3d2246), 13)) && ok;
  ok = Save(root / "gui/gameLevelMenu/others/background.png", Backdrop(Hex(0x1f3a2e), Hex(0x25284a), 17)) && ok;
  return ok;
}

// The title: the game's name in gold letters drawn with strokes, and a sparkle.
bool PaintLogo(const fs::path& root) {
  Canvas c(640, 170);
  // A ribbon behind the name.
  Plaque(c, 30, 40, 610, 140, 40, Hex(0x2c3f7a), Hex(0x1a2450), kGold, 12);
  // "PELMORA" in strokes, each letter in a 64 x 70 cell.
  const float x0 = 92, y0 = 56, hgt = 68;
  std::vector<Shape> strokes;
  auto line = [&](float ax, float ay, float bx, float by) {
    strokes.push_back(Segment(x0 + ax, y0 + ay * hgt, x0 + bx, y0 + by * hgt, 11.0f));
  };
  auto arc = [&](float cx, float cy, float r) { strokes.push_back(Ring(x0 + cx, y0 + cy * hgt, r, 11.0f)); };
  // P
  line(0, 0, 0, 1);
  line(0, 0, 22, 0);
  line(0, 0.5f, 22, 0.5f);
  arc(22, 0.25f, 17);
  // E
  line(70, 0, 70, 1);
  line(70, 0, 104, 0);
  line(70, 0.5f, 98, 0.5f);
  line(70, 1, 104, 1);
  // L
  line(128, 0, 128, 1);
  line(128, 1, 160, 1);
  // M
  line(182, 1, 182, 0);
  line(182, 0, 202, 0.62f);
  line(202, 0.62f, 222, 0);
  line(222, 0, 222, 1);
  // O
  arc(268, 0.5f, 30);
  // R
  line(316, 0, 316, 1);
  line(316, 0, 336, 0);
  line(316, 0.5f, 336, 0.5f);
  arc(336, 0.25f, 17);
  line(330, 0.5f, 352, 1);
  // A
  line(372, 1, 394, 0);
  line(394, 0, 416, 1);
  line(381, 0.62f, 407, 0.62f);
  Shape letters = strokes[0];
  for (size_t i = 1; i < strokes.size(); ++i) letters = Union(letters, strokes[i]);
  Shadow(c, letters, 3, 3, 0.6f);
  c.Fill(letters, Vertical(kGoldLight, kGoldDark, y0, y0 + hgt));
  c.Fill(Star(570, 40, 22, 8), kGoldLight);
  c.Fill(Star(570, 40, 30, 4), Colour{1, 0.95f, 0.7f, 0.5f}, 4);
  return Save(root / "gui/graphics/menus/logo.png", c);
}

bool PaintPanels(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/menus";
  bool ok = true;
  const struct {
    const char* name;
    int w, h;
  } panels[] = {{"panel.png", 760, 620}, {"panelWide.png", 900, 620}, {"dialog.png", 720, 320}};
  for (const auto& p : panels) {
    Canvas c(p.w, p.h);
    const float m = 14;
    Plaque(c, m, m, float(p.w) - m, float(p.h) - m, 26, kPanelTop, kPanelBottom, kGold, 12);
    // A thin inner line of gold, and corner ornaments.
    c.Fill(Subtract(RoundRect(m + 12, m + 12, p.w - m - 12, p.h - m - 12, 18),
                    RoundRect(m + 14, m + 14, p.w - m - 14, p.h - m - 14, 16)),
           Colour{kGold.r, kGold.g, kGold.b, 0.55f});
    for (float cx : {m + 30.0f, float(p.w) - m - 30.0f})
      for (float cy : {m + 30.0f, float(p.h) - m - 30.0f}) c.Fill(Star(cx, cy, 9, 3.5f), kGoldLight);
    ok = Save(dir / p.name, c) && ok;
  }
  // The dimming of the screen behind a box: plain black; its alpha comes from the layout.
  return ok;
}

// A button in three looks (and the up look's hit mask): the blue plaque of the menus.
bool PaintButtonSet(const fs::path& dir, const std::string& stem, int w, int h, float r) {
  const struct {
    const char* look;
    Colour top, bottom, rim;
  } looks[] = {{"Up", Hex(0x3f6fbe), Hex(0x1f3f7c), kGold},
               {"Over", Hex(0x5f93e4), Hex(0x2d58a2), kGoldLight},
               {"Down", Hex(0x1b3566), Hex(0x2c4d8a), kGoldDark}};
  bool ok = true;
  for (const auto& l : looks) {
    Canvas c(w, h);
    Plaque(c, 4, 3, float(w) - 4, float(h) - 6, r, l.top, l.bottom, l.rim, 4);
    const Picture picture = c.ToPicture();
    ok = SavePng(dir / (stem + l.look + ".png"), picture) && ok;
    if (std::string(l.look) == "Up") ok = SavePng(dir / (stem + "Up_hit.png"), MaskOf(picture)) && ok;
  }
  return ok;
}

bool PaintButtons(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/buttons/menu";
  bool ok = PaintButtonSet(dir, "menu", 300, 64, 18);
  ok = PaintButtonSet(dir, "small", 210, 58, 16) && ok;
  // The player slots: plain at rest, lit when chosen or under the pointer.
  for (int lit = 0; lit < 2; ++lit) {
    Canvas c(440, 52);
    Plaque(c, 4, 3, 436, 48, 14, lit ? Hex(0x4c7fd0) : Hex(0x24345f), lit ? Hex(0x2a4f96) : Hex(0x18223f),
           lit ? kGoldLight : kGoldDark, 0);
    ok = Save(dir / (lit ? "slotLit.png" : "slotPlain.png"), c) && ok;
  }
  // The name field: a dark inset box.
  for (int over = 0; over < 2; ++over) {
    Canvas c(440, 60);
    c.Fill(RoundRect(2, 2, 438, 58, 12), over ? kGoldLight : kGold);
    c.Fill(RoundRect(5, 5, 435, 55, 10), Vertical(Hex(0x0c1126), Hex(0x1a2446), 5, 55));
    ok = Save(dir / (over ? "fieldOver.png" : "field.png"), c) && ok;
  }
  return ok;
}

// Check boxes (a rounded square with a tick) and radio buttons (a round with a dot).
bool PaintToggles(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/widgets";
  bool ok = true;
  for (int radio = 0; radio < 2; ++radio)
    for (int on = 0; on < 2; ++on)
      for (int over = 0; over < 2; ++over) {
        const int size = 44;
        Canvas c(size, size);
        const Shape outer = radio ? Circle(22, 22, 19) : RoundRect(3, 3, 41, 41, 9);
        c.Fill(outer, over ? kGoldLight : kGold);
        c.Fill(Inset(outer, 3.0f), Vertical(over ? Hex(0x2a3d73) : Hex(0x17213f), Hex(0x0d1430), 3, 41));
        if (on) {
          const Colour mark = over ? Hex(0xfff3c4) : kGoldLight;
          if (radio)
            c.Fill(Circle(22, 22, 9), mark);
          else
            c.Fill(Union(Segment(12, 23, 19, 31, 6), Segment(19, 31, 33, 13, 6)), mark);
        }
        const std::string name = std::string(radio ? "radio" : "check") + (on ? "On" : "Off") + (over ? "Over" : "");
        ok = Save(dir / (name + ".png"), c) && ok;
      }
  return ok;
}

bool PaintSlider(const fs::path& root) {
  const fs::path dir = root / "gui/graphics/widgets";
  Canvas mid(8, 20), left(14, 20), right(14, 20);
  const auto groove = [](Canvas& c, float x0, float x1) {
    c.Fill(RoundRect(x0, 5, x1, 15, 5), kGoldDark);
    c.Fill(RoundRect(x0 + 1, 6, x1 - 1, 14, 4), Vertical(Hex(0x0a0f22), Hex(0x26315a), 6, 14));
  };
  groove(mid, -20, 28);
  groove(left, 2, 40);
  groove(right, -26, 12);
  bool ok = Save(dir / "sliderMid.png", mid) && Save(dir / "sliderLeft.png", left) &&
            Save(dir / "sliderRight.png", right);
  for (int active = 0; active < 2; ++active) {
    Canvas knob(40, 40);
    Shadow(knob, Circle(20, 20, 15), 2, 3, 0.5f);
    knob.Fill(Circle(20, 20, 15), active ? kGoldLight : kGold);
    knob.Fill(Circle(20, 20, 11), Vertical(active ? Hex(0xfff2c2) : Hex(0xf0d27a), kGoldDark, 9, 31));
    knob.Fill(Circle(16, 15, 4), Colour{1, 1, 1, 0.45f}, 2);
    ok = Save(dir / (active ? "knobActive.png" : "knob.png"), knob) && ok;
  }
  return ok;
}

// The level menu's stars: silver for a level begun, gold for one completed.
bool PaintStars(const fs::path& root) {
  bool ok = true;
  for (int gold = 0; gold < 2; ++gold) {
    Canvas c(52, 52);
    const Shape star = Star(26, 27, 23, 10);
    Shadow(c, star, 2, 2, 0.55f);
    c.Fill(star, gold ? Hex(0x8a6420) : Hex(0x6d7382));
    c.Fill(Inset(star, 2.0f), Vertical(gold ? Hex(0xffe58a) : Hex(0xf2f5fb), gold ? Hex(0xd08a1e) : Hex(0x9aa2b3), 4, 50));
    ok = Save(root / (gold ? "gui/gameLevelMenu/gold.png" : "gui/gameLevelMenu/silver.png"), c) && ok;
  }
  return ok;
}

// A jigsaw piece outline (a square with two knobs and two holes).
Shape JigsawPiece(float cx, float cy, float s) {
  const Shape body = RoundRect(cx - s, cy - s, cx + s, cy + s, s * 0.12f);
  const Shape knobs = Union(Circle(cx + s * 1.18f, cy, s * 0.32f), Circle(cx, cy - s * 1.18f, s * 0.32f));
  const Shape holes = Union(Circle(cx - s * 0.82f, cy, s * 0.32f), Circle(cx, cy + s * 0.82f, s * 0.32f));
  return Subtract(Union(body, knobs), holes);
}

// The pictures of the three kinds of puzzle on the game type menu.
bool PaintGameTypes(const fs::path& root) {
  const fs::path dir = root / "gui/gameTypeMenu";
  bool ok = true;
  for (int kind = 0; kind < 3; ++kind)
    for (int over = 0; over < 2; ++over) {
      Canvas c(260, 260);
      Plaque(c, 8, 8, 252, 252, 30, over ? Hex(0x34508f) : Hex(0x22325f), over ? Hex(0x1e2d5a) : Hex(0x141b38),
             over ? kGoldLight : kGold, 8);
      const Colour ink = over ? Hex(0xfff0c0) : kGoldLight;
      if (kind == 0) {
        c.Fill(JigsawPiece(112, 128, 42), Hex(0x4fa3d9));
        c.Fill(Inset(JigsawPiece(112, 128, 42), 4), Vertical(Hex(0x9ad3ff), Hex(0x2f6fb0), 80, 180));
        c.Fill(JigsawPiece(168, 76, 22), ink);
      } else if (kind == 1) {
        // A picture in four turned quarters and the arrows that turn them.
        const Colour tiles[4] = {Hex(0xe07a5f), Hex(0x81b29a), Hex(0xf2cc8f), Hex(0x6d8fd6)};
        for (int q = 0; q < 4; ++q) {
          const float x = 72 + float(q % 2) * 60, y = 72 + float(q / 2) * 60;
          c.Fill(RoundRect(x, y, x + 54, y + 54, 8), tiles[q]);
        }
        c.Fill(Subtract(Ring(130, 130, 96, 10), [](float x, float y) { return -(x - y + 40.0f) * 0.7f; }), ink);
        c.Fill(Star(196, 72, 16, 6), ink);
      } else {
        // Several small puzzles: cards, dots to join and a magnifier.
        c.Fill(RoundRect(58, 70, 120, 150, 10), Hex(0xe9e3d3));
        c.Fill(RoundRect(96, 84, 158, 164, 10), Hex(0xc95f6d));
        c.Fill(Star(127, 124, 18, 8), Hex(0xffe9a8));
        for (int i = 0; i < 5; ++i) c.Fill(Circle(70.0f + i * 30.0f, 196.0f - (i % 2) * 22.0f, 6), ink);
        c.Fill(Ring(186, 96, 28, 8), ink);
        c.Fill(Segment(205, 116, 228, 142, 10), ink);
      }
      ok = Save(dir / (std::string(kind == 0 ? "jigsaw" : kind == 1 ? "rotate" : "others") +
                       (over ? "Over.png" : "Up.png")),
                c) &&
           ok;
    }
  return ok;
}

// A small landscape of a level: sky, sun, hills and a motif of its kind.
Canvas Landscape(int w, int h, uint32_t sky, uint32_t ground, int motif, int seed) {
  Canvas c(w, h);
  c.Fill([](float, float) { return -1.0f; }, Vertical(Hex(sky), Mix(Hex(sky), Hex(0xffffff), 0.5f), 0, h * 0.7f));
  const float s = float(w) / 200.0f;
  c.Fill(Circle(w * (0.25f + 0.1f * float(seed % 3)), h * 0.28f, 16 * s), Hex(0xfff2b3), 0);
  c.Fill(Circle(w * (0.25f + 0.1f * float(seed % 3)), h * 0.28f, 30 * s), Colour{1, 0.95f, 0.7f, 0.35f}, 12 * s);
  for (int layer = 0; layer < 3; ++layer) {
    const float base = h * (0.55f + 0.13f * float(layer));
    const Colour hill = Mix(Hex(ground), Hex(0x000000), 0.15f * float(layer));
    c.Fill([=](float x, float y) {
             return base + 9 * s * std::sin(x / s * 0.05f + float(seed + layer) * 1.7f) - y;
           },
           hill);
  }
  if (motif == 0) {
    // A garden: round trees and flowers.
    for (int i = 0; i < 4; ++i) {
      const float x = w * (0.15f + 0.23f * float(i)), y = h * 0.6f;
      c.Fill(RoundRect(x - 3 * s, y, x + 3 * s, y + 22 * s, 2 * s), Hex(0x6b4a2b));
      c.Fill(Circle(x, y - 4 * s, 16 * s), Hex(0x3f8f4a));
      c.Fill(Circle(x - 5 * s, y - 9 * s, 7 * s), Colour{1, 1, 1, 0.15f});
    }
    for (int i = 0; i < 9; ++i)
      c.Fill(Circle(w * (0.06f + 0.11f * float(i)), h * (0.86f + 0.05f * float(i % 2)), 4 * s),
             Hex(i % 2 ? 0xf28aa5 : 0xfff07a));
  } else if (motif == 1) {
    // A lake with a boat.
    c.Fill(RoundRect(-20, h * 0.66f, w + 20, h * 0.9f, 30 * s), Vertical(Hex(0x4f8fd0), Hex(0x2a5c9a), h * 0.66f, h * 0.9f));
    c.Fill([=](float x, float y) { return std::max(std::fabs(x - w * 0.6f) - 26 * s, std::fabs(y - h * 0.74f) - 5 * s); },
           Hex(0x7a4b2a));
    c.Fill(Segment(w * 0.6f, h * 0.73f, w * 0.6f, h * 0.5f, 2.5f * s), Hex(0x5a3a20));
    // The sail: a triangle right of the mast, from its top down to the boom.
    const float mx = w * 0.6f, top = h * 0.52f, boom = h * 0.7f, reach = 20 * s;
    c.Fill([=](float x, float y) {
             return std::max({mx - x, y - boom, top - y, (x - mx) - reach * (y - top) / (boom - top)});
           },
           Hex(0xf4efe2));
  } else {
    // A room's window and a lamp: the hidden-object scenes.
    c.Fill(RoundRect(w * 0.3f, h * 0.25f, w * 0.7f, h * 0.75f, 6 * s), Hex(0x5a3a2a));
    c.Fill(RoundRect(w * 0.33f, h * 0.29f, w * 0.67f, h * 0.71f, 4 * s), Vertical(Hex(0x9ec9f0), Hex(0xf7d9a0), h * 0.3f, h * 0.7f));
    c.Fill(Segment(w * 0.5f, h * 0.29f, w * 0.5f, h * 0.71f, 3 * s), Hex(0x5a3a2a));
    c.Fill(Circle(w * 0.82f, h * 0.5f, 12 * s), Hex(0xffd36b));
    c.Fill(Circle(w * 0.82f, h * 0.5f, 28 * s), Colour{1, 0.85f, 0.4f, 0.35f}, 12 * s);
  }
  return c;
}

// A level button: the level's thumbnail in a gold frame with a badge of pips for its number.
Picture LevelButtonPicture(const Picture& scene, int number, bool over) {
  Canvas frame(212, 164);
  Plaque(frame, 4, 4, 208, 160, 14, Hex(0x22325f), Hex(0x141b38), over ? kGoldLight : kGold, 5);
  Picture out = frame.ToPicture();
  // The scene inside the frame (scaled by sampling).
  const int x0 = 13, y0 = 12, w = 186, h = 140;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = scene.Get(x * scene.width / w, y * scene.height / h);
      if (over) {
        // A little brighter under the pointer.
        auto up = [](uint32_t v) { return std::min(255u, v + 24u); };
        p = up(p >> 24 & 0xff) << 24 | up(p >> 16 & 0xff) << 16 | up(p >> 8 & 0xff) << 8 | 0xff;
      }
      out.Set(x0 + x, y0 + y, p);
    }
  // The number badge in the bottom-right corner: a gold disc with pips for the number.
  Canvas badge(212, 164);
  badge.Fill(Circle(184, 138, 18), Hex(0x7a5a22));
  badge.Fill(Circle(184, 138, 15), Vertical(kGoldLight, kGold, 123, 153));
  for (int i = 0; i < number && i < 5; ++i) {
    const float a = -1.5707963f + float(i) * 6.2831853f / float(std::max(number, 1));
    badge.Fill(Circle(184 + (number == 1 ? 0.0f : 7.0f * std::cos(a)), 138 + (number == 1 ? 0.0f : 7.0f * std::sin(a)), 3.2f),
               Hex(0x3a2810));
  }
  const Picture b = badge.ToPicture();
  for (int y = 0; y < 164; ++y)
    for (int x = 0; x < 212; ++x) {
      const uint32_t q = b.Get(x, y);
      const float a = float(q & 0xff) / 255.0f;
      if (a <= 0.0f) continue;
      const uint32_t d = out.Get(x, y);
      auto mix = [a](uint32_t s, uint32_t t) { return uint32_t(float(s) * a + float(t) * (1.0f - a)); };
      out.Set(x, y,
              mix(q >> 24 & 0xff, d >> 24 & 0xff) << 24 | mix(q >> 16 & 0xff, d >> 16 & 0xff) << 16 |
                  mix(q >> 8 & 0xff, d >> 8 & 0xff) << 8 | std::max(q & 0xff, d & 0xff));
    }
  return out;
}

// The demo levels of each folder: the scene's look, its motif and its number in the folder.
struct DemoLevel {
  const char* folder;  // below gui/gameLevelMenu/
  const char* stem;    // file stem of its pictures
  uint32_t sky, ground;
  int motif, number;
};

const DemoLevel kLevels[] = {
    {"jigsaw", "garden", 0x8cc8f0, 0x5f9f4f, 0, 1},   {"jigsaw", "orchard", 0xf0c48c, 0x8a9f4f, 0, 2},
    {"rotate", "lake", 0x9fd0f5, 0x4f8f6f, 1, 1},     {"rotate", "harbour", 0xf5b28c, 0x5f7f8f, 1, 2},
    {"others", "study", 0xd8c2a0, 0x6f5a4a, 2, 1},
};

bool PaintLevelPictures(const fs::path& root) {
  bool ok = true;
  for (const DemoLevel& level : kLevels) {
    const fs::path dir = root / "gui/gameLevelMenu" / level.folder;
    // The level information's picture, and the thumbnail on its button.
    const Canvas big = Landscape(420, 300, level.sky, level.ground, level.motif, level.number);
    ok = Save(dir / (std::string(level.stem) + "Panel.png"), big) && ok;
    // The completed picture: the same scene at dusk, with a golden frame of light.
    Canvas done = Landscape(420, 300, 0x5a4a8c, level.ground, level.motif, level.number);
    done.Fill(Inset(RoundRect(0, 0, 420, 300, 0), 6), Colour{1, 0.85f, 0.4f, 0.18f}, 24);
    ok = Save(dir / (std::string(level.stem) + "Done.png"), done) && ok;
    const Picture small = Landscape(186, 140, level.sky, level.ground, level.motif, level.number).ToPicture();
    ok = SavePng(dir / (std::string(level.stem) + "Up.png"), LevelButtonPicture(small, level.number, false)) && ok;
    ok = SavePng(dir / (std::string(level.stem) + "Over.png"), LevelButtonPicture(small, level.number, true)) && ok;
  }
  return ok;
}

// The new player's two characters, head and shoulders in a round frame.
bool PaintCharacters(const fs::path& root) {
  bool ok = true;
  for (int male = 0; male < 2; ++male) {
    Canvas c(170, 200);
    Plaque(c, 6, 6, 164, 194, 24, Hex(0x2a3d73), Hex(0x141b38), kGold, 6);
    const Colour skin = Hex(0xf1c7a0), hair = male ? Hex(0x5a3a22) : Hex(0xb0552e);
    const Colour coat = male ? Hex(0x2f6f8f) : Hex(0x8f3f6f);
    // Shoulders, neck, head, hair.
    const Shape frame = RoundRect(9, 9, 161, 191, 21);
    c.Fill([=](float x, float y) {
             return std::max({std::hypot((x - 85) / 62.0f, (y - 205) / 58.0f) * 58.0f - 58.0f, 130 - y, frame(x, y)});
           },
           coat);
    c.Fill(RoundRect(74, 110, 96, 140, 8), Mix(skin, Hex(0x000000), 0.1f));
    c.Fill(Circle(85, 88, 34), skin);
    if (male) {
      c.Fill(Subtract(Circle(85, 80, 37), Union(RoundRect(40, 74, 130, 140, 6), Circle(85, 96, 30))), hair);
    } else {
      c.Fill(Subtract(Union(Circle(85, 82, 39), RoundRect(46, 80, 124, 138, 18)), Union(Circle(85, 96, 30), RoundRect(58, 100, 112, 150, 10))),
             hair);
    }
    // Eyes and a smile.
    c.Fill(Circle(73, 90, 3.5f), Hex(0x2b1d14));
    c.Fill(Circle(97, 90, 3.5f), Hex(0x2b1d14));
    c.Fill(Subtract(Ring(85, 96, 12, 3), [](float, float y) { return y - 100.0f; }), Hex(0x9a4a3a));
    ok = Save(root / (male ? "gui/graphics/panels/character1M.png" : "gui/graphics/panels/character1F.png"), c) && ok;
  }
  return ok;
}

AssetPainter menuBackdrops("menu backdrops", PaintBackdrops);
AssetPainter menuLogo("menu logo", PaintLogo);
AssetPainter menuPanels("menu panels", PaintPanels);
AssetPainter menuButtons("menu buttons", PaintButtons);
AssetPainter menuToggles("menu check boxes and radio buttons", PaintToggles);
AssetPainter menuSlider("menu slider", PaintSlider);
AssetPainter menuStars("level stars", PaintStars);
AssetPainter menuGameTypes("game type pictures", PaintGameTypes);
AssetPainter menuLevels("level pictures", PaintLevelPictures);
AssetPainter menuCharacters("new player characters", PaintCharacters);

}  // namespace
