#pragma once
// Painted rooms and backgrounds for scenes: each is painted for a 1024x768 scene and scaled to
// the size asked for. Surfaces (shelves, desk, table, drawer floor) are left free of objects so
// that scenes place their own there.
#include <cairo.h>

#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Draw.h"

namespace art {

// "study", "kitchen", "greenhouse", "drawer" (a close-up of an open desk drawer) and "map"
// (a parchment map with three places: the manor, the cottage and the greenhouse).
const std::vector<std::string>& RoomNames();
// The room alone (PaintRoom), or with what stands in front painted over it (RenderRoom).
bool PaintRoom(const std::string& name, cairo_t* cr, double w, double h);
Canvas RenderRoom(const std::string& name, int w = 1024, int h = 768);
// What stands in front of the things placed in the room (curtains, the front of a desk, a
// stack of books), alone on a transparent picture; empty for a room without such things.
bool PaintRoomFront(const std::string& name, cairo_t* cr, double w, double h);
Canvas RenderRoomFront(const std::string& name, int w = 1024, int h = 768);
// The colour of the room's shadows, which a placed thing takes in a dark place.
Color RoomShadow(const std::string& name);

// Where things can stand in a room, in 1024x768 scene units: a line on a surface
// (x0..x1 at height y, the base line of objects placed there).
struct Surface {
  const char* name;
  double x0, x1, y;
};
const std::vector<Surface>& RoomSurfaces(const std::string& room);

// The three places on the "map" room, in 1024x768 units (centre of each drawing).
struct MapPlace {
  const char* name;
  double x, y;
};
const std::vector<MapPlace>& MapPlaces();

}  // namespace art
