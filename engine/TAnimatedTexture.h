#pragma once
// The animations of one animation file (".xml", see docs/formats.md), with their pictures.
// As a texture it has the size of the first picture of its first animation.
#include <map>
#include <memory>
#include <string>

#include "engine/TKeyFramedAnimation.h"
#include "engine/TTexture.h"

class TAnimatedTexture : public TTexture {
 public:
  // The animation file's texture, loaded on first use and shared while alive. A missing
  // or broken file gives a texture whose "main" shows one transparent pixel.
  static std::shared_ptr<TAnimatedTexture> Get(const std::string& name);
  // Reads an animation file's text (for tests and tools); false with a message on errors.
  bool LoadFromText(const std::string& text);

  explicit TAnimatedTexture(std::string name) : TTexture(std::move(name)) {}
  bool Load() override;

  // The named animation, or null.
  const TKeyFramedAnimation* GetAnimation(const std::string& name) const;
  size_t GetAnimationCount() const { return m_animations.size(); }

 private:
  void UsePlaceholder();
  std::map<std::string, TKeyFramedAnimation> m_animations;
  std::string m_first;
};
