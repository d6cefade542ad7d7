// Fuzzes the texture-page list reader: any bytes register sub-textures (or none) without
// reading past the end, no more than the list has lines; every sub-texture registered has
// a positive size and lies inside its page picture, so its hit values and pixels are read
// from the page alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzAssetTree.h"
#include "engine/EngineString.h"
#include "engine/TTexture.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"
#include "platform/vpITexture.h"

namespace {

// The sub-texture a line names, if one was registered, must lie inside its page.
void CheckEntry(vpCTextureManager& textures, const std::string& line) {
  const std::shared_ptr<vpITexture> sub =
      textures.FindSceneTexture(EngineString(line.substr(0, line.find(','))));
  auto* texture = dynamic_cast<vpCTexturePF*>(sub.get());
  if (!texture) return;
  const std::shared_ptr<TTexture> page = texture->GetEngineTexture();
  if (!page) std::abort();
  const int64_t right = int64_t(texture->GetOffsetX()) + texture->GetWidth();
  const int64_t bottom = int64_t(texture->GetOffsetY()) + texture->GetHeight();
  if (texture->GetOffsetX() < 0 || texture->GetOffsetY() < 0 || right > page->GetWidth() ||
      bottom > page->GetHeight() || texture->GetWidth() == 0 || texture->GetHeight() == 0)
    std::abort();
  const int w = int(texture->GetWidth()), h = int(texture->GetHeight());
  (void)texture->GetHitValue(0, 0);
  (void)texture->GetHitValue(w - 1, h - 1);
  texture->Lock();
  (void)texture->IsPixelSet(w - 1, 0);
  texture->Unlock();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Page pictures named by the input are looked for in a throw-away tree holding "page.bmp".
  FuzzAssetTree::Get();
  if (size > 1 << 16) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  vpCTextureManager textures;
  textures.LoadTexturePagesFromText(EngineString(input), "fuzz/texturePage0.txt");
  size_t lines = 1;
  for (char c : input) lines += c == '\n';
  if (textures.GetSceneCount() > lines) std::abort();
  size_t pos = input.find('\n');
  while (pos != std::string::npos) {
    const size_t start = pos + 1;
    pos = input.find('\n', start);
    CheckEntry(textures, input.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
  }
  textures.ClearSceneTextures();
  if (textures.GetSceneCount() != 0) std::abort();
  return 0;
}
