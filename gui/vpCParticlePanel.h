#pragma once
// A layout element that shows a particle effect from the pool ("ParticlePanel", key
// "lua"), centred on the element, and gives it back when it goes.
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpIWindowElement.h"

class vpIParticleSprite;

class vpCParticlePanel : public vpIWindowElement {
 public:
  vpCParticlePanel(vpCWindow* parent, bool blocksInput);
  ~vpCParticlePanel() override;
  void Configure(LayoutPropertyMap& properties) override;
  VP_WINDOW_ELEMENT_TYPE("ParticlePanel")

  // Shows the effect of that script; an effect shown before goes back to the pool.
  void SetParticle(const EngineString& scriptName);

  std::shared_ptr<vpIParticleSprite> particleSprite;
  bool topScreen = false;
  float stereoDepth = 0.0f;

 private:
  void ReturnParticle();
};
