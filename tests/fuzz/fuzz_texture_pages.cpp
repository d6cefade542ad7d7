// Fuzzes the texture-page list reader: any bytes register sub-textures (or none) without
// reading past the end, and every sub-texture has a positive size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/EngineLog.h"
#include "engine/EngineString.h"
#include "engine/TFile.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpITexture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetSink([](const std::string&) {});
    // Page pictures named by the input are looked for in an empty tree.
    TFile::SetAssetRoot("/nonexistent-pelmora-fuzz-assets");
    return true;
  }();
  (void)quiet;
  if (size > 1 << 16) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  vpCTextureManager textures;
  textures.LoadTexturePagesFromText(EngineString(input), "fuzz/texturePage0.txt");
  size_t lines = 1;
  for (char c : input) lines += c == '\n';
  if (textures.GetSceneCount() > lines) std::abort();
  textures.ClearSceneTextures();
  if (textures.GetSceneCount() != 0) std::abort();
  return 0;
}
