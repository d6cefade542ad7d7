// Fuzzes the animation reader (".xml"): any bytes give animations or the placeholder,
// and every animation evaluates, bounds and hit-tests at any moment without an
// overflowing conversion.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "FuzzAssetTree.h"
#include "engine/TAnimatedSprite.h"
#include "engine/TAnimatedTexture.h"
#include "engine/TMat3.h"

// Each input is parsed into one texture, which is then tested in two ways: its animations are
// evaluated directly, and a sprite sharing the texture plays them. The asset tree comes first,
// since it drops log messages and sets the folders before any parsing. A refused input ends the
// run early, without counting as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzAssetTree::Get();
  auto texture = std::make_shared<TAnimatedTexture>("fuzz.xml");
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!texture->LoadFromText(text)) return 0;
  if (texture->GetWidth() < 0 || texture->GetHeight() < 0) std::abort();
  auto sprite = TAnimatedSprite::Create();
  sprite->SetTexture(texture);
  TMat3 parent;
  // The first hit test below uses this same point, so it probes the sprite at its parent's origin.
  parent.SetTranslation(512.0f, 384.0f);
  const uint64_t moments[] = {0, 1, 99, 1000, 123456, std::numeric_limits<uint32_t>::max()};
  for (const char* name : {"main", "other"}) {
    const TKeyFramedAnimation* animation = texture->GetAnimation(name);
    if (!animation) continue;
    // Evaluation relies on this: with no key frames, no index could pass the range check below.
    if (animation->keyFrames.empty() || animation->length == 0) std::abort();
    for (uint64_t t : moments) {
      const TKeyFramedAnimation::State state = animation->Evaluate(t);
      if (state.frame < 0 || static_cast<size_t>(state.frame) >= animation->keyFrames.size()) std::abort();
    }
    sprite->Play(name);
    // The count ignores the number of key frames, so a one-frame animation is still asked for
    // frames 1 to 3.
    for (int frame = 0; frame < 4; ++frame) {
      sprite->SetFrame(frame);
      const TRect box = sprite->GetBoundingRect(parent);
      // Equal edges pass, so an empty box is accepted; only an inverted one aborts.
      if (box.right < box.left || box.bottom < box.top) std::abort();
      (void)sprite->HitTest(TVec2(512.0f, 384.0f), 1, parent);
      (void)sprite->HitTest(TVec2(float(box.left), float(box.top)), 1, parent);
      (void)sprite->GetFrame();
      (void)sprite->IsDone();
    }
  }
  return 0;
}
