// The demo's painted puzzles as the built asset tree lays them out: every scattered jigsaw
// piece lands whole on the mat, over the whole of it, never on the board and never where a
// normal (1024-unit) screen cuts the wide picture off; no two join-the-dots dots touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/vpSettings.h"
#include "play/SplitImages.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = PELMORA_ASSET_DIR;
// The part of a scene picture every screen shows, around the picture's centre: the normal
// scene width, and the height above the heads-up display's bar.
constexpr int kNormalWidth = 1024, kPlayTop = -384, kPlayBottom = 320;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Size {
  int w = 0, h = 0;
};

// A PNG's size from its header.
Size PngSize(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  if (bytes.size() < 24) return {};
  auto word = [&](size_t at) {
    return int(uint8_t(bytes[at])) << 24 | int(uint8_t(bytes[at + 1])) << 16 |
           int(uint8_t(bytes[at + 2])) << 8 | int(uint8_t(bytes[at + 3]));
  };
  return {word(16), word(20)};
}

struct Rect {
  int x0, y0, x1, y1;  // scene units from the picture's centre, x1 and y1 outside
  bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// A scene's split records with the pictures' sizes, placed around the background's centre.
struct Placed {
  std::string name;
  Rect rect;
};
std::vector<Placed> PlacedRecords(const std::string& scene) {
  const fs::path split = kAssets / "scenes" / scene / "split";
  const std::string text = ReadFile(split / "coords.txt");
  std::vector<Placed> placed;
  int cx = 0, cy = 0;
  for (const vpSplitRecord& record : ReadSplitCoords(EngineString(text.c_str()), "coords.txt")) {
    const std::string name = record.name.ToStd();
    const Size size = PngSize(split / name);
    if (name == "Background.png") {
      cx = record.x + size.w / 2;
      cy = record.y + size.h / 2;
    }
    placed.push_back({name, {record.x, record.y, record.x + size.w, record.y + size.h}});
  }
  for (Placed& p : placed) p.rect = {p.rect.x0 - cx, p.rect.y0 - cy, p.rect.x1 - cx, p.rect.y1 - cy};
  return placed;
}

std::vector<std::string> ScenesStartingWith(const std::string& prefix) {
  std::vector<std::string> scenes;
  for (const auto& entry : fs::directory_iterator(kAssets / "scenes")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) scenes.push_back(name);
  }
  std::sort(scenes.begin(), scenes.end());
  return scenes;
}

}  // namespace

TEST(DemoPuzzleLayout, ScatteredJigsawPiecesLieWholeOnTheMatBesideTheBoard) {
  const std::vector<std::string> scenes = ScenesStartingWith("jig_");
  ASSERT_EQ(scenes.size(), 8u);
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    const std::string settingsText = ReadFile(kAssets / "scenes" / scene / (scene + ".txt"));
    vpSettingsMap settings;
    ParseSettingsText(&settings, settingsText.c_str(), settingsText.size());
    const int ox = GetSettingInt(&settings, "stackOriginX", 0),
              oy = GetSettingInt(&settings, "stackOriginY", 0);
    const int rx = GetSettingInt(&settings, "xRange", 0), ry = GetSettingInt(&settings, "yRange", 0);
    ASSERT_GT(rx, 0);
    ASSERT_GT(ry, 0);
    // The board: the pieces' home cells, half a cell beyond the outer columns' and rows' centres.
    std::vector<Placed> pieces;
    std::vector<int> xs, ys;
    for (const Placed& p : PlacedRecords(scene))
      if (p.name.rfind("JIG-", 0) == 0) {
        pieces.push_back(p);
        xs.push_back((p.rect.x0 + p.rect.x1) / 2);
        ys.push_back((p.rect.y0 + p.rect.y1) / 2);
      }
    ASSERT_GT(pieces.size(), 1u);
    const auto cells = [](std::vector<int> centres, int& first, int& last) {
      std::sort(centres.begin(), centres.end());
      centres.erase(std::unique(centres.begin(), centres.end(), [](int a, int b) { return b - a <= 1; }),
                    centres.end());
      first = centres.front();
      last = centres.back();
      return centres.size() > 1 ? double(last - first) / double(centres.size() - 1) : 0.0;
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    const double cellW = cells(xs, left, right), cellH = cells(ys, top, bottom);
    const Rect board{int(left - cellW / 2), int(top - cellH / 2), int(right + cellW / 2),
                     int(bottom + cellH / 2)};
    // Every piece's picture wherever the scatter may put its centre (centre - range up to
    // centre + range - 1): on the play area of the normal screen, off the board.
    Rect reach{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const Placed& p : pieces) {
      const int w = p.rect.x1 - p.rect.x0, h = p.rect.y1 - p.rect.y0;
      const Rect spread{ox - rx - w / 2, oy - ry - h / 2, ox + rx - 1 - w / 2 + w, oy + ry - 1 - h / 2 + h};
      EXPECT_GE(spread.x0, -kNormalWidth / 2) << p.name;
      EXPECT_LE(spread.x1, kNormalWidth / 2) << p.name;
      EXPECT_GE(spread.y0, kPlayTop) << p.name;
      EXPECT_LE(spread.y1, kPlayBottom) << p.name;
      reach = {std::min(reach.x0, spread.x0), std::min(reach.y0, spread.y0), std::max(reach.x1, spread.x1),
               std::max(reach.y1, spread.y1)};
    }
    EXPECT_FALSE(reach.Overlaps(board)) << "the scatter reaches the board";
    // Over the whole mat: from the board's side to within a few units of the screen's edge,
    // from the top of the play area to its foot, and from close beside the board.
    EXPECT_GE(reach.x1, kNormalWidth / 2 - 24);
    EXPECT_LE(reach.y0, kPlayTop + 24);
    EXPECT_GE(reach.y1, kPlayBottom - 24);
    EXPECT_LE(reach.x0, board.x1 + 40);
  }
}

TEST(DemoPuzzleLayout, NoTwoJoinTheDotsDotsTouch) {
  std::vector<Placed> dots;
  for (const Placed& p : PlacedRecords("jointhedots"))
    if (p.name.rfind("JTD-", 0) == 0 && p.name.find('X') == std::string::npos) dots.push_back(p);
  ASSERT_EQ(dots.size(), 30u);
  for (size_t i = 0; i < dots.size(); ++i)
    for (size_t j = i + 1; j < dots.size(); ++j) {
      const double dx = (dots[i].rect.x0 + dots[i].rect.x1 - dots[j].rect.x0 - dots[j].rect.x1) / 2.0;
      const double dy = (dots[i].rect.y0 + dots[i].rect.y1 - dots[j].rect.y0 - dots[j].rect.y1) / 2.0;
      // A dot is a disc of radius 15 with its shadow: two never come within 36 units.
      EXPECT_GE(std::hypot(dx, dy), 36.0) << dots[i].name << " and " << dots[j].name;
    }
}
