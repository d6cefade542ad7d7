#pragma once
// Pictures worth solving as puzzles (jigsaw, rotating pieces, pairs cards, flipsaw, join the
// dots): two landscapes and two still lifes; and a spot-the-difference pair.
#include <cairo.h>

#include <string>
#include <vector>

#include "art/Canvas.h"

namespace art {

// "lake" and "coast" (landscapes), "fruit" and "flowers" (still lifes).
const std::vector<std::string>& PuzzleNames();
bool PaintPuzzle(const std::string& name, cairo_t* cr, double w, double h);
Canvas RenderPuzzle(const std::string& name, int w = 1024, int h = 768);

// The spot-the-difference pair: one picture and a copy with five local changes. The regions
// are in 1024x768 units; outside them the two pictures are the same pixel for pixel.
struct Region {
  const char* what;
  double x, y, w, h;
};
const std::vector<Region>& SpotDifferenceRegions();
Canvas RenderSpotDifference(bool changed, int w = 1024, int h = 768);

}  // namespace art
