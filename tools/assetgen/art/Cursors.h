#pragma once
// Mouse cursors for the sixteen kinds, anti-aliased, each with a known hot spot.
#include <string>
#include <vector>

#include "art/Canvas.h"

namespace art::cursors {

// default, investigate, collect, info, hold, crazy, skill, north, northEast, east, southEast,
// south, southWest, west, northWest, into: in the cursor kinds' order.
const std::vector<std::string>& CursorKinds();

struct HotSpot {
  int x = 0, y = 0;
};
// The hot spot in pixels from the top left of a size x size picture ({0,0} for an unknown kind).
HotSpot CursorHotSpot(const std::string& kind, int size = 48);
Canvas RenderCursor(const std::string& kind, int size = 48);
// "defaultRegX=4" and "defaultRegY=3" lines for every kind, as a hot-spot settings file has them.
std::string RegPoints(int size = 48);

}  // namespace art::cursors
