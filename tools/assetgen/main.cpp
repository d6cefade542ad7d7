// Paints the demo tree's pictures, sounds and movie into the built asset folder.
#include <iostream>

#include "AssetPainter.h"

int main(int argc, char** argv) {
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
