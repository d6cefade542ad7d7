// Paints what the text and dialogue windows show: the conversation's dialogue box, the hint
// dialogue's box, the journal (book, the pages of its three entries, the "found" stamp, the
// page and close buttons), the demo hint button's fill bar, and fill bars for the tests.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "PaintCharacters.h"
#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/Jobs.h"
#include "art/Objects.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;
using art::Canvas;
using art::Color;
using art::Hex;

constexpr double kPi = 3.14159265358979323846;

void FillShape(cairo_t* cr, const art::Shape& shape) {
  cairo_new_path(cr);
  shape(cr);
  cairo_fill(cr);
}

art::Shape Rounded(double x, double y, double w, double h, double r) {
  return [=](cairo_t* c) { art::RoundedRect(c, x, y, w, h, r); };
}

// Paints the texture canvas into the shape.
void Texture(cairo_t* cr, const art::Shape& shape, const Canvas& texture) {
  art::FillWithTexture(cr, shape, texture);
}

// The dialogue box under a conversation: a walnut frame with a brass inlay round a sheet of
// parchment.
Canvas DialoguePanel() {
  const int w = 960, h = 220;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const art::Shape frame = Rounded(8, 6, w - 16, h - 16, 26);
  art::DropShadow(cr, frame, 0, 5, 6, Color{0, 0, 0, 0.55});
  Canvas wood(w, h);
  art::WoodTexture(wood, Hex(0x7a4e2e), Hex(0x3a2010), 0.05, 11);
  Texture(cr, frame, wood);
  art::RimLight(cr, frame, 2.5, 2.5, 2.5, Color{1, 0.85, 0.6, 0.45});
  art::RimLight(cr, frame, -3, -3, 3, Color{0, 0, 0, 0.5});
  cairo_new_path(cr);
  art::RoundedRect(cr, 17, 15, w - 34, h - 34, 19);
  art::MetalSource(cr, art::Metal::Brass, 0, 0, w, h);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  const art::Shape sheet = Rounded(24, 22, w - 48, h - 48, 14);
  Canvas paper(w, h);
  art::PaperTexture(paper, Hex(0xf2e4c4), 5, 0.55);
  Texture(cr, sheet, paper);
  // The frame throws a little shadow onto the sheet's top and left.
  art::RimLight(cr, sheet, -4, -5, 5, Color{0.2, 0.1, 0, 0.45});
  return canvas;
}

// The hint dialogue's box: dark, a little see-through, with a thin golden rim.
Canvas HintBox() {
  const int w = 780, h = 66;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const art::Shape box = Rounded(6, 5, w - 12, h - 14, 22);
  art::DropShadow(cr, box, 0, 4, 4, Color{0, 0, 0, 0.5});
  art::LinearSource(cr, 0, 5, 0, h - 9,
                    {{0, Color{0.16, 0.19, 0.28, 0.92}}, {1, Color{0.07, 0.08, 0.13, 0.92}}});
  FillShape(cr, box);
  art::RimLight(cr, box, 0, 2, 2, Color{0.6, 0.7, 1, 0.25});
  cairo_new_path(cr);
  box(cr);
  art::MetalSource(cr, art::Metal::Gold, 0, 0, w, h);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  return canvas;
}

// A round brass button with an engraved arrow pointing left (-1) or right (+1).
Canvas ArrowButton(int direction, bool over) {
  const int size = 68;
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double c = size / 2.0, r = 26;
  auto disc = [=](cairo_t* x) { cairo_arc(x, c, c, r, 0, 2 * kPi); };
  art::DropShadow(cr, disc, 1, 3, 3, Color{0, 0, 0, 0.55});
  if (over) art::Glow(cr, disc, 5, Color{1, 0.85, 0.4, 0.8});
  art::SphereSource(cr, c, c, r, over ? Hex(0xe0b860) : Hex(0xb8903c));
  FillShape(cr, disc);
  art::RimLight(cr, disc, -2, -2, 2, Color{0.25, 0.15, 0, 0.6});
  auto arrow = [=](cairo_t* x) {
    const double d = direction;
    cairo_move_to(x, c + d * 11, c);
    cairo_line_to(x, c - d * 3, c - 13);
    cairo_line_to(x, c - d * 3, c - 6);
    cairo_line_to(x, c - d * 13, c - 6);
    cairo_line_to(x, c - d * 13, c + 6);
    cairo_line_to(x, c - d * 3, c + 6);
    cairo_line_to(x, c - d * 3, c + 13);
    cairo_close_path(x);
  };
  art::SetColor(cr, Hex(0x3a2408, 0.85));
  FillShape(cr, arrow);
  art::RimLight(cr, arrow, -1, -1, 1, Color{1, 0.9, 0.6, 0.5});
  return canvas;
}

// A silk ribbon tab with forked ends, for the journal's close button.
Canvas RibbonButton(bool over) {
  const int w = 176, h = 52;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  auto ribbon = [=](cairo_t* x) {
    cairo_move_to(x, 6, 8);
    cairo_line_to(x, w - 6, 8);
    cairo_line_to(x, w - 18, h / 2.0);
    cairo_line_to(x, w - 6, h - 8);
    cairo_line_to(x, 6, h - 8);
    cairo_line_to(x, 18, h / 2.0);
    cairo_close_path(x);
  };
  art::DropShadow(cr, ribbon, 0, 3, 3, Color{0, 0, 0, 0.5});
  const Color silk = over ? Hex(0xb8323a) : Hex(0x8a1e28);
  art::LinearSource(cr, 0, 8, 0, h - 8, {{0, silk.Lighter(0.25)}, {0.5, silk}, {1, silk.Darker(0.35)}});
  FillShape(cr, ribbon);
  for (double y : {12.5, h - 12.5}) {
    art::SetColor(cr, Hex(0xe8c070, 0.7));
    cairo_set_line_width(cr, 1.0);
    cairo_set_dash(cr, std::vector<double>{4, 3}.data(), 2, 0);
    cairo_move_to(cr, 22, y);
    cairo_line_to(cr, w - 22, y);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  if (over) art::RimLight(cr, ribbon, 2, 2, 3, Color{1, 0.8, 0.7, 0.5});
  return canvas;
}

// The open journal: a leather binding with two ruled paper pages and the page stack under
// them. 940 x 620; the pages span x 30..470..910, y 26..594.
Canvas JournalBook() {
  const int w = 940, h = 620;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const art::Shape cover = Rounded(4, 4, w - 8, h - 10, 24);
  art::DropShadow(cr, cover, 0, 8, 10, Color{0, 0, 0, 0.6});
  Canvas leather(w, h);
  {
    cairo_t* l = leather.cr();
    art::SetColor(l, Hex(0x5e2a1a));
    cairo_paint(l);
    art::Mottle(leather, 0.02, 0.35, 31);
    art::Mottle(leather, 0.15, 0.12, 32);
  }
  Texture(cr, cover, leather);
  art::RimLight(cr, cover, 3, 3, 3, Color{1, 0.8, 0.6, 0.35});
  art::RimLight(cr, cover, -4, -4, 4, Color{0, 0, 0, 0.55});
  // stitching round the cover's edge
  cairo_new_path(cr);
  art::RoundedRect(cr, 13, 13, w - 26, h - 28, 17);
  art::SetColor(cr, Hex(0xd8b07a, 0.55));
  cairo_set_line_width(cr, 1.4);
  cairo_set_dash(cr, std::vector<double>{7, 5}.data(), 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);

  Canvas paper(w, h);
  art::PaperTexture(paper, Hex(0xf4e8cc), 7, 0.45);
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 30 : 470, x1 = side == 0 ? 470 : 910;
    // the stack of pages beneath, each edge a line
    for (int i = 4; i >= 1; --i) {
      const double d = i * 2.2;
      art::SetColor(cr, i % 2 ? Hex(0xd8c8a4) : Hex(0xeadcbc));
      FillShape(cr, Rounded(x0 + (side == 0 ? -d : 0), 26 + d * 0.4, x1 - x0 + d, 568 + d * 0.6, 6));
    }
    const art::Shape page = Rounded(x0, 26, x1 - x0, 568, side == 0 ? 8 : 8);
    Texture(cr, page, paper);
    cairo_save(cr);
    cairo_new_path(cr);
    page(cr);
    cairo_clip(cr);
    // faint blue rules and a red margin line, as in a notebook
    art::SetColor(cr, Color{0.35, 0.5, 0.75, 0.16});
    cairo_set_line_width(cr, 1.0);
    for (double y = 96; y < 580; y += 34) {
      cairo_move_to(cr, x0 + 18, y + 0.5);
      cairo_line_to(cr, x1 - 18, y + 0.5);
    }
    cairo_stroke(cr);
    // the gutter: the pages curve down into the binding
    const double gx = 470;
    const double sign = side == 0 ? -1 : 1;
    art::LinearSource(cr, gx, 0, gx + sign * 70, 0,
                      {{0, Color{0.25, 0.15, 0.05, 0.45}},
                       {0.3, Color{0.25, 0.15, 0.05, 0.15}},
                       {1, Color{0.25, 0.15, 0.05, 0}}});
    cairo_paint(cr);
    // and lift a little at the outer edge
    const double ox = side == 0 ? x0 : x1;
    art::LinearSource(cr, ox, 0, ox - sign * 30, 0,
                      {{0, Color{0.3, 0.2, 0.1, 0.25}}, {1, Color{0.3, 0.2, 0.1, 0}}});
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // the fold itself
  art::LinearSource(cr, 466, 0, 474, 0,
                    {{0, Color{0.2, 0.1, 0, 0}}, {0.5, Color{0.2, 0.1, 0, 0.5}}, {1, Color{0.2, 0.1, 0, 0}}});
  cairo_rectangle(cr, 466, 26, 8, 568);
  cairo_fill(cr);
  return canvas;
}

// An ink stamp reading the word ("FOUND"), a little askew and worn.
Canvas FoundStamp(const std::string& word) {
  const int w = 170, h = 86;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, -0.16);
  const Color ink = Hex(0xb0222a, 0.88);
  art::SetColor(cr, ink);
  cairo_set_line_width(cr, 4.0);
  cairo_new_path(cr);
  art::RoundedRect(cr, -70, -27, 140, 54, 9);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_new_path(cr);
  art::RoundedRect(cr, -63, -20, 126, 40, 5);
  cairo_stroke(cr);
  art::SetFont(cr, art::Font::SansBold, 30);
  const double width = art::TextWidth(cr, word), room = 112;
  if (width > room) art::SetFont(cr, art::Font::SansBold, 30 * room / width);
  art::TextCentered(cr, word, 0, 11);
  cairo_identity_matrix(cr);
  // worn ink: speckles where the stamp did not take
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2) {
      const double n = art::Fbm(x * 0.09, y * 0.09, 3, 77);
      if (n > 0.62) {
        cairo_set_source_rgba(cr, 0, 0, 0, std::min(1.0, (n - 0.62) * 4.0));
        cairo_rectangle(cr, x, y, 2, 2);
        cairo_fill(cr);
      }
    }
  return canvas;
}

// Turns a painting into a sepia pencil-and-wash sketch on the page: brown ink by lightness,
// the paper showing through.
void ToSketch(Canvas& canvas, double opacity) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const Color dark = Hex(0x3e2612), light = Hex(0xd8c09a);
  for (int y = 0; y < canvas.Height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < canvas.Width(); ++x) {
      const uint32_t p = row[x];
      const double a = (p >> 24) / 255.0;
      if (a <= 0) continue;
      const double r = ((p >> 16) & 0xff) / 255.0 / a, g = ((p >> 8) & 0xff) / 255.0 / a,
                   b = (p & 0xff) / 255.0 / a;
      const double lum = std::clamp(0.3 * r + 0.59 * g + 0.11 * b, 0.0, 1.0);
      const Color c = art::Mix(dark, light, std::pow(lum, 0.8));
      const double na = a * opacity * (0.55 + 0.45 * (1.0 - lum));
      auto ch = [&](double v) { return uint32_t(std::clamp(v * na, 0.0, 1.0) * 255.0 + 0.5); };
      row[x] = uint32_t(na * 255.0 + 0.5) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
    }
  }
  cairo_surface_mark_dirty(s);
}

// Draws an object from the painter library as a sketch at (x, y), w x h.
void SketchObject(cairo_t* cr, const std::string& name, double x, double y, double w, double h, double turn) {
  Canvas sketch{static_cast<int>(w), static_cast<int>(h)};
  art::ObjectStyle style;
  style.contactShadow = false;
  art::PaintObject(name, sketch.cr(), w, h, style);
  ToSketch(sketch, 0.85);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, turn);
  cairo_set_source_surface(cr, sketch.surface(), -w / 2, -h / 2);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The flourish under a page's heading (its words are written over the page by the layout),
// wide enough for the longest heading in any language.
void HeadingFlourish(cairo_t* cr, double cx, double y) {
  const double half = 125;
  art::SetColor(cr, Hex(0x5a2a14, 0.92));
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, cx - half, y + 9);
  cairo_curve_to(cr, cx - half / 2, y + 12, cx + half / 2, y + 6, cx + half, y + 10);
  cairo_stroke(cr);
}

// A strip of yellowed tape holding a picture to the page.
void Tape(cairo_t* cr, double cx, double cy, double turn) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  art::SetColor(cr, Color{0.95, 0.9, 0.7, 0.55});
  cairo_rectangle(cr, -28, -10, 56, 20);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The pictures of the journal's pages, without their words (the entries' layouts write the
// headings, notes and captions in the player's language): 900 x 580 over the book (its
// pages then span x 10..450..890 and y 6..574 here; the rules' baselines lie at y 110 + 34 n).
Canvas JournalEntry(int entry) {
  const int w = 900, h = 580;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  const double left = 230, right = 670;
  switch (entry) {
    case 0:
      HeadingFlourish(cr, left, 68);
      HeadingFlourish(cr, right, 68);
      SketchObject(cr, "book", 500, 120, 150, 150, -0.08);
      SketchObject(cr, "candle", 690, 104, 120, 170, 0.05);
      SketchObject(cr, "globe", 530, 300, 170, 170, 0.0);
      SketchObject(cr, "teacup", 720, 340, 120, 110, 0.1);
      break;
    case 1: {
      HeadingFlourish(cr, left, 68);
      Canvas portrait(200, 240);
      PaintCharacterPortrait(portrait.cr(), 1);
      ToSketch(portrait, 0.9);
      cairo_save(cr);
      cairo_translate(cr, 130, 150);
      cairo_rotate(cr, -0.05);
      cairo_set_source_surface(cr, portrait.surface(), 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      Tape(cr, 172, 186, -0.65);
      Tape(cr, 298, 180, 0.6);
      HeadingFlourish(cr, right, 68);
      break;
    }
    default:
      HeadingFlourish(cr, left, 68);
      HeadingFlourish(cr, right, 68);
      SketchObject(cr, "letter", 520, 118, 150, 120, -0.1);
      SketchObject(cr, "key", 520, 340, 150, 130, 0.2);
      // an empty box beside each, for the stamp
      art::SetColor(cr, Hex(0x3a2614, 0.35));
      cairo_set_line_width(cr, 1.2);
      cairo_set_dash(cr, std::vector<double>{5, 4}.data(), 2, 0);
      for (double y : {146.0, 370.0}) {
        cairo_rectangle(cr, 680, y, 140, 68);
        cairo_stroke(cr);
      }
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
  }
  return canvas;
}

// The demo hint button's charge: a golden bar along the button's foot.
Canvas HintFillBar() {
  const int w = 172, h = 6;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  art::LinearSource(cr, 0, 0, 0, h, {{0, Hex(0xfff0b0)}, {0.5, Hex(0xf0c040)}, {1, Hex(0xb07818)}});
  FillShape(cr, Rounded(0, 0, w, h, 3));
  return canvas;
}

bool PaintTextWindows(const fs::path& root) {
  art::SetFontFolder(root / "fonts");
  const fs::path graphics = root / "gui/graphics";
  std::vector<std::function<bool()>> jobs = {
      [=] { return DialoguePanel().SavePng(graphics / "conversation/panel.png"); },
      [=] { return HintBox().SavePng(graphics / "conversation/hintbox.png"); },
      [=] { return JournalBook().SavePng(graphics / "journal/book.png"); },
      // the French game shows found_fr.png in its place
      [=] {
        return FoundStamp("FOUND").SavePng(graphics / "journal/found.png") &&
               FoundStamp("TROUVÉ").SavePng(graphics / "journal/found_fr.png");
      },
      [=] {
        return ArrowButton(-1, false).SavePng(graphics / "journal/prevup.png") &&
               ArrowButton(-1, true).SavePng(graphics / "journal/prevover.png") &&
               ArrowButton(1, false).SavePng(graphics / "journal/nextup.png") &&
               ArrowButton(1, true).SavePng(graphics / "journal/nextover.png") &&
               RibbonButton(false).SavePng(graphics / "journal/closeup.png") &&
               RibbonButton(true).SavePng(graphics / "journal/closeover.png");
      },
      [=] { return HintFillBar().SavePng(graphics / "buttons/hintfill.png"); },
  };
  for (int entry = 0; entry < 3; ++entry)
    jobs.emplace_back([=] {
      return JournalEntry(entry).SavePng(graphics / ("journal/entry" + std::to_string(entry) + ".png"));
    });
  return art::RunParallel(jobs);
}

// A bar of one opaque colour.
Canvas SolidBar(int w, int h) {
  Canvas canvas(w, h);
  art::SetColor(canvas.cr(), Hex(0x50b4f0));
  cairo_paint(canvas.cr());
  return canvas;
}

// Fill bars whose sizes pin the bar arithmetic: an odd height and an odd width.
bool PaintFillBarTestPictures(const fs::path& root) {
  const fs::path dir = root / "tests/graphics";
  return SolidBar(40, 101).SavePng(dir / "fill40x101.png") && SolidBar(41, 20).SavePng(dir / "fill41x20.png");
}

AssetPainter textWindows("text and dialogue windows", PaintTextWindows);
AssetPainter fillBarTests("fill bar test pictures", PaintFillBarTestPictures);

}  // namespace
