#pragma once
// Composing a hidden-object scene from a painted room and painted objects, and cutting it into
// split images: a background and one picture per object with its place in the scene.
#include <filesystem>
#include <string>
#include <vector>

#include "art/Canvas.h"

namespace art {

// One object in the scene: its box in scene units (1024x768 for a normal scene), turned by
// angle radians about the box's centre. name is the split image's file name (default:
// object + ".png"). shade (0 to 1) lays the room's shadow over it, so that a thing in a dark
// corner is as dark as the corner.
struct Placement {
  std::string object;
  double x = 0, y = 0, w = 0, h = 0;
  double angle = 0;
  std::string name;
  double shade = 0;
};

// A placement whose box has the object's own shape, "size" units on its longer side.
Placement Place(const std::string& object, double x, double y, double size, double angle,
                const std::string& name, double shade = 0);

struct SplitPiece {
  std::string name;  // file name, e.g. "key.png"
  int x = 0, y = 0;  // top-left corner in the scene
  Canvas picture;
};

struct ComposedScene {
  Canvas background;  // the room alone
  Canvas composite;   // the room with every object painted in
  std::vector<SplitPiece> pieces;
};

// Whether what stands in front in the room is painted over the things and cut out of them.
// A scene that lays its own background over the room leaves it out: there it would only cut
// holes in the things that nothing in front explains.
enum class RoomFront { kCut, kLeftOut };

// Paints the room at w x h and each placement on it (and on its own picture), then what
// stands in front in the room (RenderRoomFront) over them: each piece keeps only what shows
// of it, so it takes clicks only there. Unknown objects are skipped.
ComposedScene ComposeScene(const std::string& room, const std::vector<Placement>& placements, int w = 1024,
                           int h = 768, RoomFront front = RoomFront::kCut);
// The scene as wide as the wide screen: the room between two painted pilasters, every piece
// moved along with it.
ComposedScene WidenScene(ComposedScene scene);
// The lines of a split folder's "coords.txt": the background first, then each piece.
std::string SplitCoords(const ComposedScene& scene, const std::string& backgroundName = "Background.png");
// Writes the background, every piece and coords.txt into the folder.
bool WriteSplit(const ComposedScene& scene, const std::filesystem::path& folder,
                const std::string& backgroundName = "Background.png");

}  // namespace art
