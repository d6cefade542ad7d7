// Paints the demo tree's second hidden-object scene, "kitchen": twelve things to find on the
// mantel, the plate rack, the counter, the worktop, among the pans and by the hearth of the
// painted kitchen, small, in the room's light and partly behind the bread basket, the crocks
// and the log basket; the fire burns on its logs with the "PAR-fire" effect flickering over
// it. Each thing is cut into its own split picture, with the split records in "coords.txt"
// (top-left corners in the wide scene picture, the room between two painted pilasters).
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Scene.h"
#include "art/SceneFrame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOffset = art::WideOffset(1024);

bool PaintKitchenScene(const fs::path& root) {
  // Boxes in the room's units, on its surfaces and clear of the display's bar.
  const std::vector<art::Placement> things = {
      art::Place("candle", 612, 184, 52, 0.0, "PCK-candle.png", 0.15),
      art::Place("shell", 378, 212, 36, 0.2, "PCK-shell.png", 0.3),
      art::Place("vase", 306, 348, 44, 0.0, "PCK-vase.png", 0.1),
      art::Place("acorn", 742, 580, 26, 0.3, "PCK-acorn.png", 0.25),
      art::Place("teapot", 46, 424, 66, 0.0, "PCK-teapot.png", 0.15),
      art::Place("pear", 880, 434, 34, 0.15, "PCK-pear.png", 0.1),
      art::Place("book", 694, 430, 50, 0.0, "PCK-book.png", 0.2),
      art::Place("bottle", 790, 404, 62, 0.0, "PCK-bottle.png", 0.2),
      art::Place("spoon", 830, 160, 54, 0.9, "PCK-spoon.png", 0.1),
      art::Place("mushroom", 236, 444, 30, 0.0, "PCK-mushroom.png", 0.2),
      art::Place("bell", 420, 198, 38, 0.0, "PCK-bell.png", 0.25),
      art::Place("hammer", 626, 504, 70, -0.5, "PCK-hammer.png", 0.3),
  };

  const fs::path split = root / "scenes/kitchen/split";
  const art::ComposedScene kitchen = art::WidenScene(art::ComposeScene("kitchen", things));
  if (!art::WriteSplit(kitchen, split)) return false;
  // The fire's flicker: two effects along the logs, whose pictures only mark the place.
  std::string coords = art::SplitCoords(kitchen);
  bool ok = true;
  for (int i = 1; i <= 2; ++i) {
    const std::string name = "PAR-fire-m" + std::to_string(i) + ".png";
    coords += name + "," + std::to_string(kOffset + 480 + 56 * (i - 1)) + ",550\n";
    ok = art::Canvas(2, 2).SavePng(split / name) && ok;
  }
  return SaveText(split / "coords.txt", coords) && ok;
}

AssetPainter kitchen("the kitchen scene", PaintKitchenScene);

}  // namespace
