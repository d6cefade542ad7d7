/*
 * Turns a scene's split records into click points, visible pixel counts and entity names. The
 * constructor reads the records and fixes the scene's centre from the first background; after that
 * the object only answers questions. Pixel questions go through PictureOf, which reads the alpha
 * from disk again on each call and gives an empty picture when it finds none. Names are worked out
 * from the record's text alone.
 */
#include "tests/e2e/SplitPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Blank lines are dropped and a trailing carriage return is cut, so both line-ending styles read
// alike and index 0 is the first line with text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// A trailing separator adds no empty part: "a,1,2," gives three parts, just as "a,1,2" does.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The alpha of a rectangle of a picture file (the whole picture when w is 0).
bool LoadAlpha(const fs::path& file, int x, int y, int w, int h, int& outW, int& outH,
               std::vector<uint8_t>& alpha) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  if (w == 0) {
    w = rgba->w;
    h = rgba->h;
  }
  outW = w;
  outH = h;
  // Starts fully transparent, so whatever part of the rectangle lies outside the file's picture
  // stays at alpha 0.
  alpha.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) {
      const int px = x + column, py = y + row;
      if (px < 0 || py < 0 || px >= rgba->w || py >= rgba->h) continue;
      // RGBA32 fixes the byte order in memory, so alpha is the fourth byte of a pixel on any
      // platform.
      alpha[static_cast<size_t>(row * w + column)] = pixels[py * rgba->pitch + px * 4 + 3];
    }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

SplitPictures::SplitPictures(const fs::path& assets, const std::string& scene)
    : m_assets(assets), m_folder("scenes/" + scene + "/split/") {
  for (const std::string& line : Lines(ReadText(assets / m_folder / "coords.txt"))) {
    const std::vector<std::string> parts = Split(line, ',');
    // Lines without exactly a name, x and y are passed over; a coordinate that is not a number
    // makes stoi throw.
    if (parts.size() != 3) continue;
    m_records.push_back({parts[0], std::stoi(parts[1]), std::stoi(parts[2])});
  }
  // Positions count from the centre of the first background, which the scene centres.
  for (const Record& record : m_records)
    if (record.name.find("Background") != std::string::npos) {
      // PictureOf needs m_assets and m_folder, both set by now. Without a background the centre
      // stays (0, 0) and points count from the records' own origin.
      const Alpha background = PictureOf(record.name);
      m_centreX = record.x + background.w / 2;
      m_centreY = record.y + background.h / 2;
      break;
    }
}

bool SplitPictures::Has(const std::string& record) const {
  for (const Record& r : m_records)
    if (r.name == record) return true;
  return false;
}

std::vector<std::string> SplitPictures::RecordNames() const {
  std::vector<std::string> names;
  for (const Record& r : m_records) names.push_back(r.name);
  return names;
}

// Counts the picture's own alpha only; other records drawn over it are not considered.
int SplitPictures::ShowingPixels(const std::string& record) const {
  const Alpha picture = PictureOf(record);
  int showing = 0;
  for (const uint8_t alpha : picture.values) showing += alpha >= 128;
  return showing;
}

SplitPictures::Alpha SplitPictures::PictureOf(const std::string& record) const {
  Alpha picture;
  // A picture of its own, in the split folder or, shared, under "common/".
  fs::path file = m_assets / m_folder / record;
  // The prefix and the copy mark are cut to reach the shared file: "CMN-apple-m2.png" reads
  // "common/apple.png". A "-m" with no digit after it is part of the name and stays.
  if (record.rfind("CMN-", 0) == 0) {
    std::string shared = record.substr(4);
    const size_t copy = shared.rfind("-m");
    const size_t dot = shared.find('.');
    if (copy != std::string::npos && copy + 2 < shared.size() && std::isdigit(shared[copy + 2]) &&
        dot != std::string::npos)
      shared = shared.substr(0, copy) + shared.substr(dot);
    file = m_assets / "common" / shared;
  }
  if (fs::exists(file)) {
    LoadAlpha(file, 0, 0, 0, 0, picture.w, picture.h, picture.values);
    return picture;
  }
  // Else a part of one of the folder's texture pages.
  for (int page = 0;; ++page) {
    const fs::path list = m_assets / m_folder / ("texturePage" + std::to_string(page) + ".txt");
    // The first missing number ends the search, so pages must be numbered from 0 without gaps.
    if (!fs::exists(list)) break;
    const std::vector<std::string> lines = Lines(ReadText(list));
    if (lines.empty()) continue;
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::vector<std::string> parts = Split(lines[i], ',');
      if (parts.size() != 5 || parts[0] != m_folder + record) continue;
      LoadAlpha(m_assets / lines[0], std::stoi(parts[1]), std::stoi(parts[2]), std::stoi(parts[3]),
                std::stoi(parts[4]), picture.w, picture.h, picture.values);
      return picture;
    }
  }
  return picture;
}

vpPoint SplitPictures::PointOn(const std::string& record) const {
  const Record* found = nullptr;
  for (const Record& r : m_records)
    if (r.name == record) found = &r;
  if (!found) {
    ADD_FAILURE() << record << " is not in " << m_folder << "coords.txt";
    return vpPoint(0, 0);
  }
  const Alpha picture = PictureOf(record);
  // Asks for alpha of at least 200 over the whole 5 x 5 block around the pixel, so points within
  // two pixels of the picture's edge never pass.
  const auto solid = [&](int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= picture.w || py >= picture.h) return false;
        if (picture.values[static_cast<size_t>(py * picture.w + px)] < 200) return false;
      }
    return true;
  };
  int bestX = -1, bestY = -1;
  long best = -1;
  for (int y = 0; y < picture.h; ++y)
    for (int x = 0; x < picture.w; ++x) {
      if (!solid(x, y)) continue;
      // Squared distance from the middle in doubled coordinates, which keeps the half pixel of an
      // odd size in whole numbers. On a tie the first pixel in row order stays.
      const long d =
          long(2 * x - picture.w) * (2 * x - picture.w) + long(2 * y - picture.h) * (2 * y - picture.h);
      if (best < 0 || d < best) {
        best = d;
        bestX = x;
        bestY = y;
      }
    }
  if (best < 0) {
    ADD_FAILURE() << record << ": no solid part in its picture";
    return vpPoint(0, 0);
  }
  // A record at (100, 50) with its best pixel at (20, 10) and the centre at (683, 384) gives
  // (-563, -324).
  return vpPoint(found->x + bestX - m_centreX, found->y + bestY - m_centreY);
}

std::string SplitPictures::EntityName(const std::string& record) {
  std::string name = record.substr(0, record.rfind('.'));
  const size_t copy = name.rfind("-m");
  // Everything from the copy mark on goes, so "PCK-apple-m1" and "PCK-apple-m2" share one name.
  if (copy != std::string::npos && copy + 2 < name.size() && std::isdigit(name[copy + 2])) name.resize(copy);
  for (char& c : name)
    if (c == '&') c = '/';
  while (!name.empty() && (name[0] == '!' || name[0] == '+' || name[0] == '-')) name.erase(0, 1);
  // The tag goes with its digits and one separator: "!ACT2-HDN-key.png" has become "ACT2-HDN-key"
  // here and ends as "HDN-key".
  const size_t act = name.find("ACT");
  if (act != std::string::npos && act + 3 < name.size() && std::isdigit(name[act + 3])) {
    size_t end = act + 3;
    while (end < name.size() && std::isdigit(name[end])) ++end;
    if (end < name.size()) ++end;  // the separator after the digits
    name.erase(act, end - act);
  }
  const size_t common = name.find("CMN-");
  if (common != std::string::npos) name.erase(common, 4);
  return name;
}

// One name can match several records, since copies and acts are folded together; no match gives an
// empty list.
std::vector<std::string> SplitPictures::RecordsNamed(const std::string& entityName) const {
  std::vector<std::string> names;
  for (const Record& r : m_records)
    if (EntityName(r.name) == entityName) names.push_back(r.name);
  return names;
}
