#pragma once
// The frame that makes a scene picture as wide as the wide screen: walnut pilasters with
// brass fittings on both sides of the room, in the menus' style. What a player looks for
// stays in the room between them, which every screen shows whole.
#include "art/Canvas.h"

namespace art {

// The width of the wide scene, in scene units, and the room's offset inside it.
constexpr int kWideSceneWidth = 1366;
constexpr int WideOffset(int roomWidth) { return (kWideSceneWidth - roomWidth) / 2; }

// The room in the middle of a wide picture with a painted pilaster on each side; the
// pilasters throw a soft shadow on the room's edges.
Canvas FrameRoomWide(const Canvas& room);

}  // namespace art
