/*
 * Shows a bound boolean through one of four stacked pictures and flips it when a tap ends on the
 * visible picture or the shortcut key arrives. The pointer route runs through the window manager's
 * shared hot element: a move claims it, a press is remembered in pressed, and a tap counts only
 * while this box is still hot. The key route comes from the key input handler, where the box stays
 * registered from construction to destruction. Both routes end in Toggle. LoadImages and
 * SetupLabel build the child sprites, and the two show methods then only switch visibility among
 * the pictures.
 */
#include "gui/vpCCheckBox.h"

#include "core/vpNGlobals.h"
#include "gui/fncButtonAction.h"
#include "gui/vpCButton.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIStringTable.h"

vpCCheckBox::vpCCheckBox(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
  if (vpNGlobals::keyInputHandler) vpNGlobals::keyInputHandler->AddListener(this);
  SetParent(this, parentWindow);
}

vpCCheckBox::~vpCCheckBox() {
  // The manager keeps a plain pointer to the hot element, so a box destroyed while hot must take
  // itself out.
  if (IsHot()) SetHot(false);
  for (auto* image : {&imageOff, &imageOffOver, &imageOn, &imageOnOver}) image->reset();
  textSprite.reset();
  if (vpNGlobals::keyInputHandler) vpNGlobals::keyInputHandler->RemoveListener(this);
}

bool vpCCheckBox::IsHot() const {
  return vpNGlobals::windowManager && vpNGlobals::windowManager->hotElement == this;
}

void vpCCheckBox::SetHot(bool hot) {
  // Passing false empties the slot whoever holds it, so callers first make sure that this box is
  // the hot one.
  if (vpNGlobals::windowManager) vpNGlobals::windowManager->hotElement = hot ? this : nullptr;
}

void vpCCheckBox::Configure(LayoutPropertyMap& properties) {
  LoadImages(LayoutGetText(properties, "imageOff"), LayoutGetText(properties, "imageOffOver"),
             LayoutGetText(properties, "imageOn"), LayoutGetText(properties, "imageOnOver"));
  const EngineString formatting = LayoutGetText(properties, "textHFormatting");
  // Any text other than "left" or "right", empty text included, gives 1.
  const int alignment = formatting == "left" ? 0 : (formatting == "right" ? 2 : 1);
  SetupLabel(LayoutGetInt(properties, "textXOff"), LayoutGetInt(properties, "textYOff"),
             LayoutGetInt(properties, "textWidth", 100), LayoutGetInt(properties, "textHeight", 40),
             LayoutGetText(properties, "font"), LayoutGetInt(properties, "lineSize"),
             LayoutGetText(properties, "text"), alignment);
  vpCWindow::Configure(properties);
}

void vpCCheckBox::LoadImages(const EngineString& off, const EngineString& offOver, const EngineString& on,
                             const EngineString& onOver) {
  std::shared_ptr<vpISprite>* looks[] = {&imageOff, &imageOffOver, &imageOn, &imageOnOver};
  const EngineString* names[] = {&off, &offOver, &on, &onOver};
  for (int i = 0; i < 4; ++i) {
    std::shared_ptr<vpISprite>& look = *looks[i];
    // On a second load the old picture has to leave the parent sprite before its pointer is
    // overwritten, or it would stay among the children.
    if (look) vpISpriteBase::RemoveChild(sprite.get(), look);
    look = MakeSprite();
    // An empty name still leaves a blank sprite in place, which the unguarded visibility calls
    // after the loop rely on.
    if (!names[i]->IsEmpty()) {
      look->LoadHitMask(*names[i]);
      look->LoadImage(*names[i], true);
    }
    // The off picture gives the size, whatever the layout said.
    if (i == 0) {
      width = static_cast<int32_t>(look->GetWidth());
      height = static_cast<int32_t>(look->GetHeight());
    }
    sprite->AddChild(look);
  }
  // The off picture shows here even if the bound boolean is true, until BindValue, SetValue or a
  // pointer move picks the look again.
  imageOff->SetVisible(true);
  imageOffOver->SetVisible(false);
  imageOn->SetVisible(false);
  imageOnOver->SetVisible(false);
}

void vpCCheckBox::SetupLabel(int xOffset, int yOffset, int boxWidth, int boxHeight, const EngineString& font,
                             int lineSize, const EngineString& textKey, int alignment) {
  TextSpriteSetup setup;
  setup.font = GetFont(font, lineSize);
  setup.colour = MakeColour(1.0f, 1.0f, 1.0f, 1.0f);
  setup.width = static_cast<int16_t>(boxWidth);
  setup.height = static_cast<int16_t>(boxHeight);
  setup.alignment = alignment;
  if (textSprite) vpISpriteBase::RemoveChild(sprite.get(), textSprite);
  textSprite = MakeTextSprite(setup);
  EngineString text;
  // Without a string table the key itself becomes the label; an empty key gives an empty label.
  if (!textKey.IsEmpty())
    text = vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(textKey) : textKey;
  textSprite->SetText(vpCTextButton::MarkShortcut(text, shortcutKey));
  textSprite->SetPosition(vpPoint(xOffset, yOffset));
  sprite->AddChild(textSprite);
}

void vpCCheckBox::BindValue(bool* boundValue) {
  value = boundValue;
  ShowIdleLook();
}

void vpCCheckBox::SetValue(bool on) {
  if (value) *value = on;
  ShowIdleLook();
}

void vpCCheckBox::ShowIdleLook() {
  // An unbound box counts as off.
  const bool on = value && *value;
  if (imageOff) imageOff->SetVisible(!on);
  if (imageOn) imageOn->SetVisible(on);
  if (imageOffOver) imageOffOver->SetVisible(false);
  if (imageOnOver) imageOnOver->SetVisible(false);
}

void vpCCheckBox::ShowHoverLook() {
  const bool on = value && *value;
  if (imageOff) imageOff->SetVisible(false);
  if (imageOn) imageOn->SetVisible(false);
  if (imageOffOver) imageOffOver->SetVisible(!on);
  if (imageOnOver) imageOnOver->SetVisible(on);
}

vpISprite* vpCCheckBox::HitSprite() {
  // Testing the picture that shows makes the clickable shape follow what the player sees. The
  // fallback is null until LoadImages has run, which HitTest allows for.
  for (auto* look : {&imageOff, &imageOffOver, &imageOn, &imageOnOver})
    if (*look && (*look)->IsVisibleWithParents()) return look->get();
  return imageOnOver.get();
}

bool vpCCheckBox::HitTest(const vpPoint& p) {
  vpISprite* hit = HitSprite();
  return hit && hit->HitTest(p, 1);
}

void vpCCheckBox::Toggle() {
  if (value) *value = !*value;
  // The look first: the action may delete this check box.
  ShowIdleLook();
  if (action) (*action)();
}

bool vpCCheckBox::OnPointerMove(const vpPoint& p) {
  vpCWindow* hot = vpNGlobals::windowManager ? vpNGlobals::windowManager->hotElement : nullptr;
  if (HitTest(p)) {
    // Another element holds the pointer, so this box neither lights up nor takes the move.
    if (hot && hot != this) return false;
    ShowHoverLook();
    if (!hot) SetHot(true);
    return true;
  }
  if (hot == this) {
    ShowIdleLook();
    // A pressed box stays hot when the pointer slides off it. Sliding back before the release
    // therefore still toggles it, while a release outside is turned down in OnTap.
    if (!pressed) SetHot(false);
  }
  return false;
}

bool vpCCheckBox::OnPointerDown(const vpPoint& p) {
  // A press runs the move logic first, so it claims the hot element even when no hover came before
  // it.
  pressed = OnPointerMove(p);
  return pressed;
}

bool vpCCheckBox::OnTap(const vpPoint& p, int, int) {
  pressed = false;
  if (!IsHot()) return false;
  // The hot element is given up before Toggle, because the box may no longer exist when Toggle
  // returns.
  SetHot(false);
  if (!HitTest(p)) return false;
  Toggle();
  return true;
}

bool vpCCheckBox::OnKey(uint8_t key) {
  // A shortcutKey of 0 means no shortcut, so key 0 must not be allowed to match it.
  if (key == 0 || key != shortcutKey) return false;
  if (vpCButton::KeyTypedIntoField(key) || IsHiddenWithParents() || !vpCButton::IsInTopModalWindow(this))
    return false;
  Toggle();
  return true;
}
