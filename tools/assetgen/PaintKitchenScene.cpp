// Paints the demo tree's second hidden-object scene, "kitchen": twelve things to find on the
// mantel, the plate shelf, the counter, the worktop and the floor of the painted kitchen, each
// cut into its own split picture, with the split records in "coords.txt".
#include "AssetPainter.h"
#include "art/Scene.h"

namespace {

namespace fs = std::filesystem;

bool PaintKitchenScene(const fs::path& root) {
  // Boxes in scene units, standing on the room's surfaces and clear of the display's bar.
  const std::vector<art::Placement> things = {
      {"candle", 384, 168, 26, 68, 0.0, "PCK-candle.png"},
      {"shell", 476, 208, 46, 28, 0.2, "PCK-shell.png"},
      {"vase", 592, 172, 50, 64, 0.0, "PCK-vase.png"},
      {"acorn", 318, 366, 22, 24, 0.0, "PCK-acorn.png"},
      {"teapot", 34, 418, 92, 62, 0.0, "PCK-teapot.png"},
      {"pear", 156, 434, 42, 46, 0.15, "PCK-pear.png"},
      {"book", 228, 446, 84, 34, 0.0, "PCK-book.png"},
      {"bottle", 716, 380, 34, 90, 0.0, "PCK-bottle.png"},
      {"spoon", 790, 448, 86, 22, -0.1, "PCK-spoon.png"},
      {"mushroom", 896, 424, 50, 46, 0.0, "PCK-mushroom.png"},
      {"bell", 958, 416, 44, 54, 0.0, "PCK-bell.png"},
      {"hammer", 236, 600, 110, 44, 0.25, "PCK-hammer.png"},
  };
  return art::WriteSplit(art::ComposeScene("kitchen", things), root / "scenes/kitchen/split");
}

AssetPainter kitchen("the kitchen scene", PaintKitchenScene);

}  // namespace
