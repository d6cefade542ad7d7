/*
 * Borrows a particle sprite from the shared pool and hangs it under the window's sprite until
 * another effect replaces it or the element is destroyed. Configure reads the top-screen keys
 * before SetParticle, which applies them to the sprite it acquires.
 */
#include "gui/vpCParticlePanel.h"

#include "effects/vpCParticleSpritePool.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIParticleSprite.h"

vpCParticlePanel::vpCParticlePanel(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
  SetParent(this, parentWindow);
}

vpCParticlePanel::~vpCParticlePanel() { ReturnParticle(); }

void vpCParticlePanel::Configure(LayoutPropertyMap& properties) {
  topScreen = LayoutGetInt(properties, "topScreen") != 0;
  stereoDepth = static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0);
  SetParticle(LayoutGetText(properties, "lua"));
  vpCWindow::Configure(properties);
}

void vpCParticlePanel::SetParticle(const EngineString& scriptName) {
  // A second effect replaces the first, which would otherwise stay in use for ever.
  ReturnParticle();
  particleSprite = vpCParticleSpritePool::GetInstance()->Acquire(scriptName);
  if (topScreen) {
    particleSprite->MoveToTopScreen();
    particleSprite->SetStereoDepth(stereoDepth);
  }
  sprite->AddChild(particleSprite);
}

void vpCParticlePanel::ReturnParticle() {
  if (!particleSprite) return;
  // The sprite leaves its parent before the release, so the pool does not get back one that still
  // hangs in this window.
  vpISpriteBase::RemoveChild(particleSprite->parent, particleSprite);
  vpCParticleSpritePool::GetInstance()->Release(particleSprite);
  particleSprite.reset();
}
