#pragma once
// Where a scene's things lie, as the built tree paints them: the records of the scene's
// "coords.txt" and their pictures (a file of their own, a shared "common/" picture or a
// part of a texture page). Tests click a thing where its picture takes the click, so a
// repainted or moved room needs no new numbers in the tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/vpPoint.h"

class SplitPictures {
 public:
  // Reads "scenes/<scene>/split/" of the asset tree.
  SplitPictures(const std::filesystem::path& assets, const std::string& scene);

  // A point of the record's picture, in scene units from the scene's centre (the main
  // background's), well inside what shows of it: the opaque pixel nearest the picture's
  // middle whose neighbours are opaque too. Adds a test failure and gives (0, 0) when the
  // record or its picture is missing.
  vpPoint PointOn(const std::string& record) const;
  bool Has(const std::string& record) const;
  // Every record of "coords.txt", in file order.
  std::vector<std::string> RecordNames() const;
  // How many pixels of the record's picture show (at least half opaque): what a player sees
  // of the thing and its hit mask takes.
  int ShowingPixels(const std::string& record) const;
  // The records whose things the game names so (the record name less its extension, copy
  // mark, act tag and leading markers: "ACT2-PCK-apple-m1.png" is a "PCK-apple"), in file
  // order, which is the order the scene saves them in.
  std::vector<std::string> RecordsNamed(const std::string& entityName) const;
  static std::string EntityName(const std::string& record);

 private:
  struct Record {
    std::string name;
    int x = 0, y = 0;
  };
  // A picture's pixels' alpha, row by row, and its size.
  struct Alpha {
    int w = 0, h = 0;
    std::vector<uint8_t> values;
  };
  Alpha PictureOf(const std::string& record) const;

  std::filesystem::path m_assets;
  std::string m_folder;  // "scenes/<scene>/split/"
  std::vector<Record> m_records;
  int m_centreX = 0, m_centreY = 0;
};
