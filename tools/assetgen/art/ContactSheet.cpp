/*
 * Arranges the PNG files of an asset tree into labelled grids, one sheet for each entry of a fixed
 * table. For each group, WriteSheet gathers the files, loads every picture to find a common cell
 * height, and only then creates the sheet and paints it. A group without pictures produces no
 * sheet and counts as success, and a sheet that cannot be saved does not stop the others.
 */
#include "art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Draw.h"
#include "art/Text.h"

namespace art {

namespace {

namespace fs = std::filesystem;

// The title serves both as the heading and as the sheet's file name; columns is an upper limit.
struct Group {
  const char* title;
  const char* folder;
  int cell;  // cell width in pixels
  int columns;
};

std::vector<fs::path> PngsUnder(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
  // Directory iteration has no defined order, so sorting keeps the layout the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

bool WriteSheet(const Group& g, const fs::path& root, const fs::path& outDir) {
  const std::vector<fs::path> files = PngsUnder(root / g.folder);
  if (files.empty()) return true;
  const int label = 18, pad = 10;
  std::vector<Canvas> pictures;
  int cellH = 0;
  for (const fs::path& f : files) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(f.string().c_str());
    // Cairo reports a failed load through an error surface, which still has to be destroyed. A 1 x
    // 1 transparent picture takes its place, so that pictures and files keep matching indices.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    }
    pictures.emplace_back(s);
    const Canvas& p = pictures.back();
    // Wide pictures shrink to the cell width, and small ones are not enlarged: in a 128 cell, a
    // width of 512 gives 0.25 and a width of 64 gives 1.
    const double k = std::min(1.0, double(g.cell) / p.Width());
    cellH = std::max(cellH, int(std::ceil(p.Height() * k)));
  }
  const int cols = std::min<int>(g.columns, int(files.size()));
  // Rounds up: 9 files in 8 columns give (9 + 8 - 1) / 8 = 2 rows.
  const int rows = int((files.size() + size_t(cols) - 1) / size_t(cols));
  const int w = cols * (g.cell + pad) + pad, h = 40 + rows * (cellH + label + pad) + pad;
  Canvas sheet(w, h);
  cairo_t* cr = sheet.cr();
  SetColor(cr, Hex(0x3a3f47));
  cairo_paint(cr);
  SetFont(cr, Font::SansBold, 18);
  SetColor(cr, Hex(0xf0f0f0));
  cairo_move_to(cr, pad, 28);
  cairo_show_text(cr, g.title);
  for (size_t i = 0; i < files.size(); ++i) {
    const int x = pad + int(i % size_t(cols)) * (g.cell + pad);
    const int y = 40 + int(i / size_t(cols)) * (cellH + label + pad);
    // a checker shows transparency
    cairo_save(cr);
    // The clip cuts off checker squares that overrun the cell: a width of 340 is not a multiple of
    // 8.
    cairo_rectangle(cr, x, y, g.cell, cellH);
    cairo_clip(cr);
    for (int cy = 0; cy < cellH; cy += 8)
      for (int cx = 0; cx < g.cell; cx += 8) {
        SetColor(cr, ((cx + cy) / 8) % 2 ? Hex(0x8a8f98) : Hex(0x7a7f88));
        cairo_rectangle(cr, x + cx, y + cy, 8, 8);
        cairo_fill(cr);
      }
    const Canvas& p = pictures[i];
    const double k = std::min(1.0, double(g.cell) / p.Width());
    // Translating before scaling keeps the centring offset in sheet pixels.
    cairo_translate(cr, x + (g.cell - p.Width() * k) / 2, y + (cellH - p.Height() * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, p.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    std::string name = fs::relative(files[i], root / g.folder).string();
    name = name.substr(0, name.size() - 4);
    // A label too wide for its cell loses characters from the front, so the end of the path, which
    // tells files apart best, remains.
    SetFont(cr, Font::Sans, 11);
    while (name.size() > 3 && TextWidth(cr, name) > g.cell) name = name.substr(1);
    SetColor(cr, Hex(0xe0e0e0));
    cairo_move_to(cr, x, y + cellH + 13);
    cairo_show_text(cr, name.c_str());
  }
  return sheet.SavePng(outDir / (std::string(g.title) + ".png"));
}

}  // namespace

bool WriteContactSheets(const fs::path& assetRoot, const fs::path& outDir) {
  SetFontFolder(assetRoot / "fonts");
  const Group groups[] = {
      {"objects", "pictures/objects", 128, 8},
      {"icons", "pictures/icons", 64, 14},
      {"rooms", "pictures/rooms", 340, 3},
      {"puzzles", "pictures/puzzles", 340, 3},
      {"spotdiff", "pictures/spotdiff", 500, 2},
      {"menu", "gui/graphics/menu", 240, 5},
      {"cursors", "cursor/art", 48, 16},
      {"splash", "gui/graphics/splash", 440, 3},
      {"appicon", "icons", 256, 9},
  };
  bool ok = true;
  // WriteSheet stands to the left of && so that it still runs after an earlier group has failed.
  for (const Group& g : groups) ok = WriteSheet(g, assetRoot, outDir) && ok;
  if (ok) std::cout << "contact sheets written to " << outDir << "\n";
  return ok;
}

}  // namespace art
