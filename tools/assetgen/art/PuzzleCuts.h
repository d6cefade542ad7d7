#pragma once
// Cutting a puzzle picture into the pieces of a mini-game scene: jigsaw pieces with tabs
// and blanks, square or oblong tiles with a bevelled edge. Each piece is cut on a
// transparent picture of its own with its top-left corner in the scene, so the pieces laid
// at those corners give the picture back.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Scene.h"

namespace art {

// The grid of a jigsaw: the board's size, its cells and the tab sides. Tab signs are +1
// (the piece to the right or below has the blank), -1 the other way round; edges on the
// board's rim are straight.
struct JigsawGrid {
  int width = 0, height = 0;
  int columns = 1, rows = 1;
  uint32_t seed = 1;
  double CellWidth() const { return double(width) / columns; }
  double CellHeight() const { return double(height) / rows; }
  // The room a piece needs around its cell for its tabs, in pixels.
  int Margin() const;
  // The outline of the piece at (column, row), in board coordinates.
  void PiecePath(cairo_t* cr, int column, int row) const;
  // +1 or -1: which way the tab on the edge right of (column, row) or below it points.
  int VerticalEdgeSign(int column, int row) const;
  int HorizontalEdgeSign(int column, int row) const;
};

// Cuts the board picture (painted at the grid's size) into its pieces, placed as if the
// board's top-left corner stood at (boardX, boardY). Names are prefix + "r<row>c<column>"
// + ".png", rows and columns counted from 1, row by row.
std::vector<SplitPiece> CutJigsaw(const Canvas& board, const JigsawGrid& grid, int boardX, int boardY,
                                  const std::string& prefix);

// Cuts the board into columns x rows rectangular tiles with a thin bevel, named as above.
std::vector<SplitPiece> CutTiles(const Canvas& board, int columns, int rows, int boardX, int boardY,
                                 const std::string& prefix);

// The picture painted to cover w x h: painted at 4:3 around the box and cropped to it.
Canvas RenderPuzzleCover(const std::string& name, int w, int h);

// A picture in grey at the given opacity, for a faint guide on a jigsaw board.
void PaintGhost(cairo_t* cr, const Canvas& picture, double x, double y, double alpha);

}  // namespace art
