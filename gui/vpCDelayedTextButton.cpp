/*
 * Holds a text button back behind a charge counted in milliseconds. Configure loads the fill
 * picture, works out the delay and sets the starting charge; Update then raises the charge until
 * it equals the delay, redrawing the bar at each step. OnTap and OnKey reach the base button only
 * when the two are equal. Setting the public charge field back below the delay starts a new wait.
 */
#include "gui/vpCDelayedTextButton.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpITextSprite.h"

namespace {
// The current player's casual mode; with no player (no settings, or none opened) there is
// nothing to make harder.
bool CurrentPlayerIsCasual() {
  vpCUserSettings* player =
      vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
  return !player || !player->GetDataMap() || player->casualMode;
}
}  // namespace

vpCDelayedTextButton::vpCDelayedTextButton(vpCWindow* parentWindow, bool blocks)
    : vpCTextButton(parentWindow, blocks) {}

vpCDelayedTextButton::~vpCDelayedTextButton() {
  if (fillSprite) vpISpriteBase::RemoveChild(sprite.get(), fillSprite);
  fillSprite.reset();
}

void vpCDelayedTextButton::Configure(LayoutPropertyMap& properties) {
  // This comes first because the code below uses fillSprite without a null check.
  SetFillImage(LayoutGetText(properties, "imageFill"), LayoutGetInt(properties, "fillXOff"),
               LayoutGetInt(properties, "fillYOff"));
  if (LayoutGetInt(properties, "topScreen") != 0) {
    fillSprite->MoveToTopScreen();
    fillSprite->SetStereoDepth(static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0));
  }
  inverted = LayoutGetText(properties, "invertBar") == "true";
  const bool startsFull = LayoutGetText(properties, "startsFull") == "true";
  const int64_t seconds = LayoutGetInt(properties, "fillDelaySecs");
  // Casual mode keeps the layout's seconds and other modes double them: 30 gives 30000 ms or 60000
  // ms. The product is formed in 64 bits and clamped, so a huge value cannot overflow and a
  // negative one becomes 0.
  const int64_t ms = std::clamp<int64_t>(seconds * 1000 * (CurrentPlayerIsCasual() ? 1 : 2), 0, INT32_MAX);
  delay = static_cast<int32_t>(ms);
  keepFullWidth = LayoutGetInt(properties, "fillEmptyU");
  keepFullHeight = LayoutGetInt(properties, "fillEmptyV");
  // Both starts lie one millisecond short, so that the Update(1) below makes the last step and
  // draws the bar: from delay - 1 to full, or from -1 to 0.
  charge = startsFull ? delay - 1 : -1;
  Update(1);
  vpCTextButton::Configure(properties);
  if (textSprite) textSprite->SetLayer(1);
  sprite->AddChild(fillSprite);
}

void vpCDelayedTextButton::SetFillImage(const EngineString& imageName, int x, int y) {
  if (fillSprite) vpISpriteBase::RemoveChild(sprite.get(), fillSprite);
  // The new sprite is not attached to the parent here; Configure does that at its end.
  fillSprite = MakeSprite();
  if (!imageName.IsEmpty()) {
    fillSprite->LoadHitMask(imageName);
    fillSprite->LoadImage(imageName, true);
  }
  fillImageWidth = fillSprite->GetWidth();
  fillImageHeight = fillSprite->GetHeight();
  fillOffset = vpPoint(x, y);
  fillSprite->SetPosition(fillOffset);
}

std::function<bool()> vpCDelayedTextButton::scenePausedQuery;

void vpCDelayedTextButton::Update(int ms) {
  if (charge < delay && !(scenePausedQuery && scenePausedQuery())) {
    // The sum is formed in 64 bits so that a long frame cannot overflow it, and a negative step
    // counts as 0. The charge stops exactly at the delay, which also ends the redrawing.
    charge = static_cast<int32_t>(std::min<int64_t>(int64_t(charge) + std::max(ms, 0), delay));
    DrawBar();
  }
  vpCTextButton::Update(ms);
}

void vpCDelayedTextButton::DrawBar() {
  if (!fillSprite) return;
  // No delay at all: the button is full, and so is its bar.
  float f = delay > 0 ? static_cast<float>(std::max(charge, 0)) / static_cast<float>(delay) : 1.0f;
  if (inverted) f = 1.0f - f;
  const int32_t fullW = static_cast<int32_t>(fillImageWidth), fullH = static_cast<int32_t>(fillImageHeight);
  // Clearing the lowest bit makes the size even, so the halving below loses nothing.
  const int32_t w = static_cast<int32_t>(static_cast<float>(fullW) * (keepFullWidth ? 1.0f : f)) & ~1;
  const int32_t h = static_cast<int32_t>(static_cast<float>(fullH) * (keepFullHeight ? 1.0f : f)) & ~1;
  if (inverted)
    fillSprite->SetSourceRect(0, 0, w, h);
  else
    fillSprite->SetSourceRect(0, fullH - h, w, h);
  const int32_t s = inverted ? 1 : -1;
  // Half the lost size is made up by moving the sprite, which keeps one edge still if the position
  // is the sprite's centre. With a height of 100 and a quarter charge, h is 24 and y moves by 38,
  // so the bottom edge stays put; inverted, the top edge does.
  fillSprite->SetPosition(
      vpPoint(fillOffset.x + (w >> 1) - (fullW >> 1), fillOffset.y + s * ((h >> 1) - (fullH >> 1))));
}

bool vpCDelayedTextButton::OnTap(const vpPoint& p, int kind, int count) {
  if (charge < delay) {
    // A press taken while charging must not keep the pointer: release it, so the scene
    // and the other buttons see hover and clicks again.
    pressed = false;
    if (vpNGlobals::windowManager && vpNGlobals::windowManager->hotElement == this)
      vpNGlobals::windowManager->hotElement = nullptr;
    ShowState(0);
    return false;
  }
  return vpCTextButton::OnTap(p, kind, count);
}

bool vpCDelayedTextButton::OnKey(uint8_t key) {
  // Returning false leaves the key to the listeners after this one.
  if (charge < delay) return false;
  return vpCTextButton::OnKey(key);
}
