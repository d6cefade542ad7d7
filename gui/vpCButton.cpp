/*
 * Pointer and key events are turned into clicks here. The window manager's single hot element
 * decides who owns the pointer: OnPointerMove claims it, OnPointerDown marks the press, and OnTap
 * releases it and clicks if the pointer is still on the button. Drags go the same way, so a press
 * that wanders still counts. Keys arrive through the key input handler and pass several checks
 * before they reach the same Click.
 */
#include "gui/vpCButton.h"

#include "core/vpNGlobals.h"
#include "gui/fncButtonAction.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIEmptySprite.h"

using vpNGlobals::windowManager;

namespace {
vpCWindow* HotElement() { return windowManager ? windowManager->hotElement : nullptr; }
void SetHotElement(vpCWindow* w) {
  if (windowManager) windowManager->hotElement = w;
}
}  // namespace

vpCButton::vpCButton(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
  if (vpNGlobals::keyInputHandler) vpNGlobals::keyInputHandler->AddListener(this);
  SetParent(this, parentWindow);
}

vpCButton::~vpCButton() {
  // The window manager and the key handler keep plain pointers to this button, so both must forget
  // it before it is gone.
  if (HotElement() == this) SetHotElement(nullptr);
  for (auto& image : images) image.reset();
  if (vpNGlobals::keyInputHandler) vpNGlobals::keyInputHandler->RemoveListener(this);
}

void vpCButton::Configure(LayoutPropertyMap& properties) {
  // Read before SetImages because LoadStateImage applies them to each picture it makes.
  topScreen = LayoutGetInt(properties, "topScreen") != 0;
  stereoDepth = static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0);
  vpCWindow::Configure(properties);
  SetImages(LayoutGetText(properties, "imageUp"), LayoutGetText(properties, "imageOver"),
            LayoutGetText(properties, "imageDown"));
  ConfigureKeys(properties);
}

void vpCButton::ConfigureKeys(LayoutPropertyMap& properties) {
  const EngineString key = LayoutGetText(properties, "shortcutKey");
  // A text of any other length leaves the shortcut as it was, 0 meaning none.
  if (key.Length() == 1) shortcutKey = static_cast<uint8_t>(key.CharAt(0));
  answersReturn = LayoutGetInt(properties, "returnKey") == 1;
}

void vpCButton::SetImages(const EngineString& up, const EngineString& over, const EngineString& down) {
  imageUpName = up;
  imageOverName = over;
  imageDownName = down;
  LoadStateImage(0, up);
  LoadStateImage(1, over);
  ShowState(0);
}

void vpCButton::LoadStateImage(int index, const EngineString& imageName) {
  // An empty name keeps the picture already loaded for that look.
  if (imageName.IsEmpty() || index < 0 || index > 1) return;
  hasImage[index] = true;
  if (images[index]) vpISpriteBase::RemoveChild(sprite.get(), images[index]);
  images[index] = MakeSprite();
  images[index]->LoadHitMask(imageName);
  images[index]->LoadImage(imageName, true);
  if (topScreen) {
    images[index]->MoveToTopScreen();
    images[index]->SetStereoDepth(stereoDepth);
  }
  sprite->AddChild(images[index]);
  // The first picture loaded gives the size if the width is still 0; later pictures leave it
  // alone.
  if (width == 0) {
    width = static_cast<int32_t>(images[index]->GetWidth());
    height = static_cast<int32_t>(images[index]->GetHeight());
  }
}

void vpCButton::ShowState(int state) {
  // A selected toggle stays on picture 0 whatever the pointer does; an unselected one rests on
  // picture 1 and shows 0 under the pointer.
  if (isToggle) state = isSelected ? 0 : (state == 0 ? 1 : 0);
  for (int i = 0; i < 2; ++i)
    if (hasImage[i] && images[i]) images[i]->SetVisible(i == state);
}

bool vpCButton::HitTest(const vpPoint& p) {
  if (IsHiddenWithParents()) return false;
  for (int i = 0; i < 2; ++i) {
    if (!hasImage[i] || !images[i]) continue;
    // Each picture is shown for its own test and then put back, so the result does not depend on
    // which look is up at the moment.
    const bool wasVisible = images[i]->IsVisible();
    images[i]->SetVisible(true);
    const bool hit = images[i]->HitTest(p, 1);
    images[i]->SetVisible(wasVisible);
    if (hit) return true;
  }
  return false;
}

void vpCButton::Click() {
  // Done before the action, since no member may be touched after it; the sound below uses only
  // globals.
  ShowState(0);
  // The action may delete this button's menu and the button with it.
  if (action) (*action)();
  PlayGuiSound("audio/sfx/fit.ogg");
}

bool vpCButton::OnPointerMove(const vpPoint& p) {
  if (HitTest(p)) {
    vpCWindow* hot = HotElement();
    // While another element is hot this button neither lights up nor takes the event.
    if (hot && hot != this) return false;
    ShowState(1);
    if (!hot) SetHotElement(this);
    return true;
  }
  if (HotElement() == this) {
    ShowState(0);
    // A held button stays hot when the pointer slides off, so sliding back lights it again and a
    // release there still clicks.
    if (!pressed) SetHotElement(nullptr);
  }
  return false;
}

bool vpCButton::OnPointerDown(const vpPoint& p) {
  pressed = OnPointerMove(p);
  return pressed;
}

bool vpCButton::OnTap(const vpPoint& p, int, int) {
  pressed = false;
  if (HotElement() != this) return false;
  // Let go before the hit test and the click: a release outside must free the pointer too, and the
  // button may not exist after Click.
  SetHotElement(nullptr);
  if (!HitTest(p)) return false;
  Click();
  return true;
}

bool vpCButton::OnDragMove(const vpPoint& p) { return OnPointerMove(p); }

bool vpCButton::OnDragEnd(const vpPoint& p) { return OnTap(p, 0, 0); }

bool vpCButton::IsInTopModalWindow(vpCWindow* window) {
  vpCWindow* top = windowManager ? windowManager->FindTopModalWindow() : nullptr;
  // Walks up from the window to the root; with no top modal window nothing matches and the answer
  // is false.
  for (vpCWindow* w = window; w; w = w->parent)
    if (w == top) return true;
  return false;
}

bool vpCButton::KeyTypedIntoField(uint8_t key) {
  // One keystroke queues a character and a key: a letter typed into a text field must
  // not also fire a shortcut, also when the field's box closed on a later character
  // (Return) of the same update.
  return key >= vpNKeyCodes::kSpace && key < 127 &&
         ((vpNGlobals::keyInputHandler && vpNGlobals::keyInputHandler->CharacterTaken()) ||
          vpCTextButton::AnyFieldTakesCharacters());
}

bool vpCButton::OnKey(uint8_t key) {
  const bool isReturn = key == vpNKeyCodes::kEnter && answersReturn;
  // Key 0 is refused because an unset shortcut is also 0 and would match it.
  if ((key != shortcutKey || key == 0) && !isReturn) return false;
  // A Return that a text field took (it ends the typing there) presses nothing else.
  if (isReturn && key != shortcutKey && vpNGlobals::keyInputHandler &&
      vpNGlobals::keyInputHandler->CharacterTaken())
    return false;
  // A button the player cannot see takes no key (New Game hides under Continue).
  if (KeyTypedIntoField(key) || IsHiddenWithParents()) return false;
  vpCWindow* top = windowManager ? windowManager->FindTopModalWindow() : nullptr;
  // The button answers when the root is on top, when the top window is the one named
  // "vpCHOGGameLevel", or when it sits inside the top window itself. A button behind some other
  // open box stays silent.
  const bool fires =
      top == vpNGlobals::rootWindow || (top && top->name == "vpCHOGGameLevel") || IsInTopModalWindow();
  if (!fires) return false;
  Click();
  return true;
}

void PlayGuiSound(const char* name) {
  // Without an audio manager the call does nothing.
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->PlaySound(name, false, false, 0);
}
