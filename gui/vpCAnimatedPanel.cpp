/*
 * The panel owns one animating sprite hung under its own sprite, and SetScript swaps it, both for
 * the layout's first script and for later ones.
 */
#include "gui/vpCAnimatedPanel.h"

#include "platform/vpCAnimatingSpritePF.h"
#include "platform/vpIEmptySprite.h"

vpCAnimatedPanel::vpCAnimatedPanel(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
  SetParent(this, parentWindow);
}

vpCAnimatedPanel::~vpCAnimatedPanel() {
  // Taken out of the sprite tree before the panel gives up its hold on it.
  if (animatingSprite) vpISpriteBase::RemoveChild(sprite.get(), animatingSprite);
  animatingSprite.reset();
}

void vpCAnimatedPanel::Configure(LayoutPropertyMap& properties) {
  // The screen and depth must be read before SetScript, which applies them to the new sprite; 50
  // percent becomes 0.5.
  topScreen = LayoutGetInt(properties, "topScreen") != 0;
  stereoDepth = static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0);
  SetScript(LayoutGetText(properties, "script"));
  vpCWindow::Configure(properties);
}

void vpCAnimatedPanel::SetScript(const EngineString& script) {
  vpPoint at;
  // Only a replaced sprite has a position to hand on; the first one stays where it was created.
  const bool replacing = animatingSprite != nullptr;
  if (replacing) {
    at = animatingSprite->GetPosition();
    vpISpriteBase::RemoveChild(sprite.get(), animatingSprite);
  }
  animatingSprite = MakeAnimatingSprite(script);
  if (replacing) animatingSprite->SetPosition(at);
  if (topScreen) {
    animatingSprite->MoveToTopScreen();
    animatingSprite->SetStereoDepth(stereoDepth);
  }
  sprite->AddChild(animatingSprite);
  animatingSprite->Restart();
}
