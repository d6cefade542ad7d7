// Writes the painter library's pictures into the asset tree: objects, inventory icons, rooms.
#include <functional>
#include <vector>

#include "AssetPainter.h"
#include "art/Jobs.h"
#include "art/Objects.h"
#include "art/Rooms.h"
#include "art/Text.h"

namespace {

namespace fs = std::filesystem;

bool PaintArt(const fs::path& root) {
  art::SetFontFolder(root / "fonts");
  std::vector<std::function<bool()>> jobs;
  for (const std::string& name : art::ObjectNames()) {
    jobs.emplace_back([root, name] {
      return art::RenderObject(name, 256, 256).SavePng(root / "pictures/objects" / (name + ".png")) &&
             art::RenderIcon(name, 64).SavePng(root / "pictures/icons" / (name + ".png"));
    });
  }
  for (const std::string& name : art::RoomNames())
    jobs.emplace_back(
        [root, name] { return art::RenderRoom(name).SavePng(root / "pictures/rooms" / (name + ".png")); });
  return art::RunParallel(jobs);
}

AssetPainter art("painted art", PaintArt);

}  // namespace
