// The game's sixteen cursors from the painter library: the system cursor pictures
// "cursor/hardware/<kind>.png" with their hot spots in "cursor/hardware/regPoints.txt", and
// the game's own animated cursors "cursor/<kind>.xml" (the crazy spiral turns, the
// "into" arrows pulse), each picture placed so that its hot spot sits on the pointer.
#include <functional>
#include <string>
#include <vector>

#include "AssetPainter.h"
#include "art/Cursors.h"
#include "art/Jobs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCursorSize = 40;

// One key frame with the offset that puts the hot spot on the sprite's origin (pictures are
// drawn centred on it).
std::string KeyFrame(const std::string& image, const art::cursors::HotSpot& hot, int time, bool loop,
                     const std::string& extra) {
  const int x = kCursorSize / 2 - hot.x;
  const int y = kCursorSize / 2 - hot.y;
  return "    <keyframe image=\"" + image + "\" time=\"" + std::to_string(time) + "\" x=\"" +
         std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"" + (loop ? " loop=\"1\"" : "") + extra +
         "/>\n";
}

std::string AnimationFor(const std::string& kind) {
  const art::cursors::HotSpot hot = art::cursors::CursorHotSpot(kind, kCursorSize);
  const std::string image = "cursor/hardware/" + kind + ".png";
  std::string frames;
  std::string length;
  if (kind == "crazy") {
    // A quarter turn every 90 ms about the spiral's middle (its hot spot).
    for (int i = 0; i <= 4; ++i)
      frames += KeyFrame(image, hot, i * 90, i == 0, " rotation=\"" + std::to_string(i * 90) + "\"");
    length = "360";
  } else if (kind == "into") {
    frames += KeyFrame(image, hot, 0, true, " scale=\"1.0\"");
    frames += KeyFrame(image, hot, 300, false, " scale=\"0.85\"");
    frames += KeyFrame(image, hot, 600, false, " scale=\"1.0\"");
    length = "600";
  } else {
    frames += KeyFrame(image, hot, 0, true, "");
    length = "1000";
  }
  return "<animations>\n  <animation name=\"main\" length=\"" + length + "\">\n" + frames +
         "  </animation>\n</animations>\n";
}

std::string RegPoints() {
  // The settings reader's form: every entry ends with a comma.
  std::string text = "-- Hot spots of the system cursor pictures, in pixels from their top left corner.\n";
  for (const std::string& kind : art::cursors::CursorKinds()) {
    const art::cursors::HotSpot hot = art::cursors::CursorHotSpot(kind, kCursorSize);
    text += kind + "RegX = " + std::to_string(hot.x) + ",\n";
    text += kind + "RegY = " + std::to_string(hot.y) + ",\n";
  }
  return text;
}

bool PaintCursors(const fs::path& root) {
  std::vector<std::function<bool()>> jobs;
  for (const std::string& kind : art::cursors::CursorKinds()) {
    jobs.emplace_back([root, kind] {
      return art::cursors::RenderCursor(kind, kCursorSize)
                 .SavePng(root / "cursor/hardware" / (kind + ".png")) &&
             SaveText(root / "cursor" / (kind + ".xml"), AnimationFor(kind));
    });
  }
  jobs.emplace_back([root] { return SaveText(root / "cursor/hardware/regPoints.txt", RegPoints()); });
  return art::RunParallel(jobs);
}

AssetPainter cursors("cursors", PaintCursors);

}  // namespace
