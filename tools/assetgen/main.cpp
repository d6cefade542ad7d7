// Paints the demo tree's pictures, sounds and movie into the built asset folder.
#include <iostream>
#include <string>

#include "AssetPainter.h"
#include "art/ContactSheet.h"

int main(int argc, char** argv) {
  // --contact-sheet ASSET_DIR OUT_DIR: gallery pages of what an earlier run painted.
  if (argc == 4 && std::string(argv[1]) == "--contact-sheet")
    return art::WriteContactSheets(argv[2], argv[3]) ? 0 : 1;
  if (argc != 2) {
    std::cerr << "usage: pelmora_assetgen ASSET_DIR\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  int failures = 0;
  for (auto& [name, paint] : AssetPainter::Registry()) {
    if (!paint(root)) {
      std::cerr << "assetgen: painter '" << name << "' failed\n";
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
