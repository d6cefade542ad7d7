#pragma once
// Layout element "AnimatedPanel": shows an animating sprite made from an animation script
// ("script"); a new script replaces the sprite in place.
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpIWindowElement.h"

class vpIAnimatingSprite;

class vpCAnimatedPanel : public vpIWindowElement {
 public:
  vpCAnimatedPanel(vpCWindow* parent, bool blocksInput);
  ~vpCAnimatedPanel() override;
  void Configure(LayoutPropertyMap& properties) override;
  VP_WINDOW_ELEMENT_TYPE("AnimatedPanel")

  // Shows the script's animation from its first frame, where the old sprite stood.
  void SetScript(const EngineString& script);

  std::shared_ptr<vpIAnimatingSprite> animatingSprite;
  bool topScreen = false;
  float stereoDepth = 0.0f;
};
