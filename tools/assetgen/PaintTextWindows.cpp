// Paints what the text and dialogue windows need: fill bars of known sizes for the tests.
#include "AssetPainter.h"

namespace {

namespace fs = std::filesystem;

// Fill bars whose sizes pin the bar arithmetic: an odd height and an odd width.
bool PaintFillBarTestPictures(const fs::path& root) {
  const fs::path dir = root / "tests/graphics";
  return SavePng(dir / "fill40x101.png", Picture(40, 101, 0x50b4f0ff)) &&
         SavePng(dir / "fill41x20.png", Picture(41, 20, 0x50b4f0ff));
}

AssetPainter fillBarTests("fill bar test pictures", PaintFillBarTestPictures);

}  // namespace
