// Fuzzes the texture-page list reader: any text registers sub-textures or nothing, and
// every sub-texture registered lies inside its page picture, so its hit values and
// pixels are read from the page alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzAssetTree.h"
#include "engine/TTexture.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"

// Loads the input as one page list into a fresh manager, then walks the same text line by line and
// looks up the name before each line's first comma. The walk starts after the first line feed, so
// the first line is not looked up, and a text without a line feed skips the walk. A lookup that
// gives a vpCTexturePF must have a page, a size above zero and a place inside that page before its
// corners are read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzAssetTree::Get();
  vpCTextureManager cache;
  const std::string text(reinterpret_cast<const char*>(data), size);
  cache.LoadTexturePagesFromText(EngineString(text), "fuzzPage0.txt");
  size_t pos = text.find('\n');
  while (pos != std::string::npos && pos < text.size()) {
    const size_t start = pos + 1;
    pos = text.find('\n', start);
    const std::string line = text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    const std::shared_ptr<vpITexture> sub =
        cache.FindSceneTexture(EngineString(line.substr(0, line.find(','))));
    auto* texture = dynamic_cast<vpCTexturePF*>(sub.get());
    if (!texture) continue;
    const std::shared_ptr<TTexture> page = texture->GetEngineTexture();
    if (!page) std::abort();
    // Added in 64 bits, so that a large offset plus a size cannot wrap round and pass the
    // comparison with the page.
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
  return 0;
}
