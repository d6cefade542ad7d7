// Paints the click animation of the first dot of the join-the-dots puzzle: rings of ink that
// spread from the dot as the pen touches it, once. The puzzle finds it beside the scene as
// "01.xml", the dot's name without its key.
#include <algorithm>
#include <cmath>
#include <string>

#include "AssetPainter.h"

namespace {

constexpr int kSize = 72;  // the frames are centred on the dot (40 wide)
constexpr int kFrames = 6;
constexpr int kFrameMs = 60;
constexpr uint32_t kInk = 0x3a2a4a00;  // the outline's ink, alpha below

// Adds a ring of the given radius, width and opacity, smoothed over a pixel.
void AddRing(Picture& picture, double radius, double width, double opacity) {
  const double centre = (kSize - 1) / 2.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double d = std::hypot(x - centre, y - centre);
      const double cover = std::clamp(width / 2 + 0.5 - std::fabs(d - radius), 0.0, 1.0) * opacity;
      if (cover <= 0) continue;
      const double before = (picture.Get(x, y) & 0xff) / 255.0;
      const double alpha = before + cover * (1 - before);
      picture.Set(x, y, kInk | uint32_t(std::lround(alpha * 255)));
    }
  }
}

bool PaintDotTouch(const std::filesystem::path& root) {
  const std::string folder = "scenes/jointhedots/";
  std::string animation =
      "<animations>\n  <animation name=\"main\" length=\"" + std::to_string(kFrames * kFrameMs) + "\">\n";
  bool ok = true;
  for (int i = 0; i < kFrames; ++i) {
    const double t = double(i) / (kFrames - 1);
    Picture frame(kSize, kSize);
    // The first ring spreads from the dot's rim and fades; a second follows it.
    AddRing(frame, 17 + 17 * t, 5 - 3 * t, 0.85 * (1 - 0.8 * t));
    if (i >= 2) AddRing(frame, 17 + 17 * (t - 0.4), 4 - 2 * t, 0.6 * (1 - t));
    const std::string name = folder + "dotTouch" + std::to_string(i) + ".png";
    ok = SavePng(root / name, frame) && ok;
    animation += "    <keyframe image=\"" + name + "\" time=\"" + std::to_string(i * kFrameMs) + "\"/>\n";
  }
  animation += "  </animation>\n</animations>\n";
  return SaveText(root / (folder + "01.xml"), animation) && ok;
}

AssetPainter dotTouch("the first dot's click animation", PaintDotTouch);

}  // namespace
