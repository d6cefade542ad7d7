#pragma once
// Gallery pages of the painted pictures, for people to look at: not part of the asset tree.
#include <filesystem>

namespace art {

// Reads the pictures the painters wrote under assetRoot and writes one labelled page per
// group (objects, icons, rooms, puzzles, menu, cursors) into outDir.
bool WriteContactSheets(const std::filesystem::path& assetRoot, const std::filesystem::path& outDir);

}  // namespace art
