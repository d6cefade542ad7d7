#pragma once
// Painters of the objects a hidden-object scene hides. Each paints one recognisable thing on
// a transparent background, lit from the top left, with a soft contact shadow under it.
#include <cairo.h>

#include <string>
#include <vector>

#include "art/Canvas.h"

namespace art {

struct ObjectStyle {
  bool contactShadow = true;  // the soft ellipse on the ground under the object
  double margin = 0.04;       // share of the box left free on each side
};

// Every object's name, in catalogue order ("key", "pocketwatch", ...).
const std::vector<std::string>& ObjectNames();
bool HasObject(const std::string& name);
// The width over height the object is designed at; a box of that shape wastes no room.
double ObjectAspect(const std::string& name);

// Paints the object fitted and centred into (0,0)-(w,h) of cr's current user space.
// False (nothing painted) for an unknown name.
bool PaintObject(const std::string& name, cairo_t* cr, double w, double h, const ObjectStyle& style = {});
// The object alone on a new transparent picture.
Canvas RenderObject(const std::string& name, int w, int h, const ObjectStyle& style = {});
// An inventory icon: the object on a soft round backdrop, size x size.
Canvas RenderIcon(const std::string& name, int size = 64);

}  // namespace art
