#pragma once
// Helpers of the profile tests: the player list as text, and a damaged save file.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/vpCProfileManager.h"

// "name@file" for each listed player, in list order.
inline std::vector<std::string> Names(const vpCProfileManager& profiles) {
  std::vector<std::string> names;
  for (int i = 0; i < profiles.GetProfileCount(); ++i)
    names.push_back(profiles.GetProfileName(i).ToStd() + "@" + profiles.GetProfileFileName(i).ToStd());
  return names;
}

// Flips one bit of the byte at the offset: damaged, but the same length.
inline void FlipFileByte(const std::filesystem::path& path, size_t offset) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(static_cast<std::streamoff>(offset));
  char c = 0;
  file.read(&c, 1);
  c = static_cast<char>(c ^ 0x20);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(&c, 1);
}
