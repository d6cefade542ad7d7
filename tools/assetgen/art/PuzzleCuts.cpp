#include "art/PuzzleCuts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Draw.h"
#include "art/Pictures.h"

namespace art {

namespace {

struct Point {
  double x, y;
};
// One cubic segment: start, two controls, end.
using Cubic = std::array<Point, 4>;

// The knob of an edge in edge units: t along the edge (0 to 1), v across it in tab heights
// (0 on the edge, 1 at the top of the knob).
constexpr Cubic kKnob[] = {
    {{{0.00, 0.00}, {0.25, 0.00}, {0.40, 0.08}, {0.39, 0.32}}},
    {{{0.39, 0.32}, {0.37, 0.64}, {0.30, 1.00}, {0.50, 1.00}}},
    {{{0.50, 1.00}, {0.70, 1.00}, {0.63, 0.64}, {0.61, 0.32}}},
    {{{0.61, 0.32}, {0.60, 0.08}, {0.75, 0.00}, {1.00, 0.00}}},
};

uint32_t Mix32(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return h;
}

double Unit(uint32_t h) { return double(h & 0xffffff) / double(0xffffff); }

// The segments of one edge from a to b, the knob bulging towards `towards` (a unit vector)
// by `height`; a straight edge when height is 0. `shift` moves the knob along the edge and
// `size` widens it (both from the edge's own hash, so neighbours share the same curve).
std::vector<Cubic> EdgeCurve(Point a, Point b, Point towards, double height, double shift, double size) {
  if (height == 0) return {{{a, a, b, b}}};
  const Point along{b.x - a.x, b.y - a.y};
  std::vector<Cubic> curve;
  for (const Cubic& segment : kKnob) {
    Cubic out;
    for (size_t i = 0; i < 4; ++i) {
      double t = segment[i].x;
      if (t > 0 && t < 1) t = 0.5 + shift + (t - 0.5) * size;
      const double v = segment[i].y * height;
      out[i] = {a.x + along.x * t + towards.x * v, a.y + along.y * t + towards.y * v};
    }
    curve.push_back(out);
  }
  return curve;
}

void AppendCurve(cairo_t* cr, const std::vector<Cubic>& curve, bool reversed) {
  if (!reversed) {
    for (const Cubic& c : curve) cairo_curve_to(cr, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    return;
  }
  for (size_t i = curve.size(); i-- > 0;) {
    const Cubic& c = curve[i];
    cairo_curve_to(cr, c[2].x, c[2].y, c[1].x, c[1].y, c[0].x, c[0].y);
  }
}

std::string PieceName(const std::string& prefix, int column, int row) {
  return prefix + "r" + std::to_string(row + 1) + "c" + std::to_string(column + 1) + ".png";
}

// Light on the top-left rim, shade on the bottom-right, a fine dark line along the cut.
void Bevel(cairo_t* cr, const Shape& shape, double strength) {
  RimLight(cr, shape, 2.2, 2.2, 2.4, Color{1, 0.97, 0.88, 0.55 * strength});
  RimLight(cr, shape, -2.2, -2.2, 2.4, Color{0.05, 0.03, 0.02, 0.5 * strength});
  cairo_save(cr);
  shape(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, Color{0.12, 0.08, 0.05, 0.45 * strength});
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

int JigsawGrid::Margin() const {
  const double base = std::min(CellWidth(), CellHeight());
  return int(std::ceil(base * 0.28)) + 2;
}

int JigsawGrid::VerticalEdgeSign(int column, int row) const {
  return (Mix32(seed, uint32_t(column * 977 + row * 131 + 1)) & 1) ? 1 : -1;
}

int JigsawGrid::HorizontalEdgeSign(int column, int row) const {
  return (Mix32(seed ^ 0x5bd1e995u, uint32_t(column * 613 + row * 389 + 7)) & 1) ? 1 : -1;
}

void JigsawGrid::PiecePath(cairo_t* cr, int column, int row) const {
  const double cw = CellWidth(), ch = CellHeight();
  const double base = std::min(cw, ch);
  const double x0 = column * cw, y0 = row * ch;
  // Every shared edge is drawn from its top or left end, bulging right or down for +1.
  const auto vertical = [&](int edgeColumn, int edgeRow) {
    const double x = (edgeColumn + 1) * cw;
    const Point a{x, edgeRow * ch}, b{x, (edgeRow + 1) * ch};
    if (edgeColumn < 0 || edgeColumn >= columns - 1) return EdgeCurve(a, b, {1, 0}, 0, 0, 1);
    const uint32_t h = Mix32(seed + 11, uint32_t(edgeColumn * 4099 + edgeRow));
    const double knob = base * 0.25 * (0.9 + 0.2 * Unit(h >> 8));
    return EdgeCurve(a, b, {double(VerticalEdgeSign(edgeColumn, edgeRow)), 0}, knob, (Unit(h) - 0.5) * 0.08,
                     0.92 + 0.16 * Unit(h >> 4));
  };
  const auto horizontal = [&](int edgeColumn, int edgeRow) {
    const double y = (edgeRow + 1) * ch;
    const Point a{edgeColumn * cw, y}, b{(edgeColumn + 1) * cw, y};
    if (edgeRow < 0 || edgeRow >= rows - 1) return EdgeCurve(a, b, {0, 1}, 0, 0, 1);
    const uint32_t h = Mix32(seed + 23, uint32_t(edgeColumn * 8191 + edgeRow));
    const double knob = base * 0.25 * (0.9 + 0.2 * Unit(h >> 8));
    return EdgeCurve(a, b, {0, double(HorizontalEdgeSign(edgeColumn, edgeRow))}, knob, (Unit(h) - 0.5) * 0.08,
                     0.92 + 0.16 * Unit(h >> 4));
  };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, y0);
  AppendCurve(cr, horizontal(column, row - 1), false);  // top, left to right
  AppendCurve(cr, vertical(column, row), false);        // right, top to bottom
  AppendCurve(cr, horizontal(column, row), true);       // bottom, right to left
  AppendCurve(cr, vertical(column - 1, row), true);     // left, bottom to top
  cairo_close_path(cr);
}

std::vector<SplitPiece> CutJigsaw(const Canvas& board, const JigsawGrid& grid, int boardX, int boardY,
                                  const std::string& prefix) {
  std::vector<SplitPiece> pieces;
  const int margin = grid.Margin();
  const int cw = int(std::ceil(grid.CellWidth())), ch = int(std::ceil(grid.CellHeight()));
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const int left = int(std::lround(column * grid.CellWidth())) - margin;
      const int top = int(std::lround(row * grid.CellHeight())) - margin;
      SplitPiece piece{PieceName(prefix, column, row), boardX + left, boardY + top,
                       Canvas(cw + 2 * margin, ch + 2 * margin)};
      cairo_t* cr = piece.picture.cr();
      const Shape shape = [&grid, column, row, left, top](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, -left, -top);
        grid.PiecePath(c, column, row);
        cairo_restore(c);
      };
      cairo_save(cr);
      shape(cr);
      cairo_clip(cr);
      cairo_set_source_surface(cr, board.surface(), -left, -top);
      cairo_paint(cr);
      cairo_restore(cr);
      Bevel(cr, shape, 1.0);
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

std::vector<SplitPiece> CutTiles(const Canvas& board, int columns, int rows, int boardX, int boardY,
                                 const std::string& prefix) {
  std::vector<SplitPiece> tiles;
  const int tw = board.Width() / columns, th = board.Height() / rows;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      SplitPiece tile{PieceName(prefix, column, row), boardX + column * tw, boardY + row * th,
                      board.Crop(column * tw, row * th, tw, th)};
      const Shape shape = [tw, th](cairo_t* c) { cairo_rectangle(c, 0, 0, tw, th); };
      Bevel(tile.picture.cr(), shape, 0.8);
      tiles.push_back(std::move(tile));
    }
  }
  return tiles;
}

Canvas RenderPuzzleCover(const std::string& name, int w, int h) {
  // Painted at 4:3 just big enough to cover the box, then cut to it around the centre.
  const double scale = std::max(w / 4.0, h / 3.0);
  const int pw = int(std::ceil(scale * 4)), ph = int(std::ceil(scale * 3));
  const Canvas full = RenderPuzzle(name, pw, ph);
  return full.Crop((pw - w) / 2, (ph - h) / 2, w, h);
}

void PaintGhost(cairo_t* cr, const Canvas& picture, double x, double y, double alpha) {
  cairo_save(cr);
  cairo_push_group(cr);
  cairo_set_source_surface(cr, picture.surface(), x, y);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_rectangle(cr, x, y, picture.Width(), picture.Height());
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace art
