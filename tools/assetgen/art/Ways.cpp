/*
 * Draws one left-pointing arrow outline with a shadow, gold fill and rim light, flipping the
 * coordinates for the right-pointing picture.
 */
#include "art/Ways.h"

#include <cairo.h>

#include "art/Draw.h"

namespace art {

Canvas WayArrow(bool pointsRight) {
  Canvas canvas(96, 72);
  cairo_t* cr = canvas.cr();
  if (pointsRight) {
    // The left-pointing outline, mirrored about the picture's middle.
    cairo_translate(cr, 96, 0);
    // Together these map x to 96 - x, so the tip at 8 lands at 88; scaling first would push the
    // arrow off the canvas.
    cairo_scale(cr, -1, 1);
  }
  auto arrow = [](cairo_t* c) {
    cairo_move_to(c, 8, 36);
    cairo_line_to(c, 42, 8);
    cairo_line_to(c, 42, 24);
    cairo_line_to(c, 86, 24);
    cairo_line_to(c, 86, 48);
    cairo_line_to(c, 42, 48);
    cairo_line_to(c, 42, 64);
    cairo_close_path(c);
  };
  DropShadow(cr, arrow, 3, 4, 5, Hex(0x000000, 0.45));
  MetalSource(cr, Metal::Gold, 0, 8, 0, 64);
  FillOutlined(cr, arrow, Hex(0x6b4a12), 2);
  RimLight(cr, arrow, 3, 3, 3, Hex(0xffffff, 0.5));
  return canvas;
}

}  // namespace art
