// Writes the painter library's pictures into the asset tree: objects, inventory icons, rooms,
// puzzle pictures, the spot-the-difference pair, the menu kit and the cursors.
#include <functional>
#include <vector>

#include "AssetPainter.h"
#include "art/Cursors.h"
#include "art/Jobs.h"
#include "art/MenuKit.h"
#include "art/Objects.h"
#include "art/Pictures.h"
#include "art/Rooms.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;

// Collects one job for each picture or pair of pictures and runs them at the end, succeeding only
// if RunParallel reports success. The font folder is set before a job can paint.
bool PaintArt(const fs::path& root) {
  art::SetFontFolder(root / "fonts");
  std::vector<std::function<bool()>> jobs;
  for (const std::string& name : art::ObjectNames()) {
    // Jobs run after this loop has ended, so they capture root and name by value. If the object's
    // picture cannot be saved, && skips its icon and the job fails.
    jobs.emplace_back([root, name] {
      return art::RenderObject(name, 256, 256).SavePng(root / "pictures/objects" / (name + ".png")) &&
             art::RenderIcon(name, 64).SavePng(root / "pictures/icons" / (name + ".png"));
    });
  }
  for (const std::string& name : art::RoomNames())
    jobs.emplace_back(
        [root, name] { return art::RenderRoom(name).SavePng(root / "pictures/rooms" / (name + ".png")); });
  for (const std::string& name : art::PuzzleNames())
    jobs.emplace_back([root, name] {
      return art::RenderPuzzle(name).SavePng(root / "pictures/puzzles" / (name + ".png"));
    });
  for (bool changed : {false, true})
    jobs.emplace_back([root, changed] {
      return art::RenderSpotDifference(changed).SavePng(root / "pictures/spotdiff" /
                                                        (changed ? "changed.png" : "original.png"));
    });
  // The menu kit brings its own paths and paint functions. The paths must differ, or two jobs
  // would write the same file.
  for (const art::menu::KitFile& file : art::menu::MenuKitFiles())
    jobs.emplace_back([root, file] { return file.paint().SavePng(root / file.path); });
  for (const std::string& kind : art::cursors::CursorKinds())
    jobs.emplace_back([root, kind] {
      return art::cursors::RenderCursor(kind).SavePng(root / "cursor/art" / (kind + ".png"));
    });
  jobs.emplace_back(
      [root] { return SaveText(root / "cursor/art/regPoints.txt", art::cursors::RegPoints()); });
  return art::RunParallel(jobs);
}

// Constructing this static object registers the painter, so nothing here has to call PaintArt by
// name.
AssetPainter art("painted art", PaintArt);

}  // namespace
