#pragma once
// A clickable picture with an up and an over look, a pixel hit test, an optional
// one-character shortcut and a borrowed action run on a click.
#include <cstdint>
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpIKeyListener.h"
#include "gui/vpIWindowElement.h"

class vpISprite;

class vpCButton : public vpIWindowElement, public vpIKeyListener {
 public:
  vpCButton(vpCWindow* parent, bool blocksInput);
  ~vpCButton() override;
  void Configure(LayoutPropertyMap& properties) override;
  bool OnPointerDown(const vpPoint& p) override;
  bool OnPointerMove(const vpPoint& p) override;
  bool OnTap(const vpPoint& p, int kind, int count) override;
  bool OnDragMove(const vpPoint& p) override;
  bool OnDragEnd(const vpPoint& p) override;
  VP_WINDOW_ELEMENT_TYPE("Button")
  bool OnKey(uint8_t key) override;

  void SetImages(const EngineString& up, const EngineString& over, const EngineString& down);
  void LoadStateImage(int index, const EngineString& imageName);
  // 0 up look, 1 over look (swapped for a toggle that is not selected).
  void ShowState(int state);
  bool HitTest(const vpPoint& p);
  // Runs the action; afterwards the button may be gone.
  void Click();

  // Whether this button (or one of its ancestors) is the top-most input-blocking window.
  bool IsInTopModalWindow() { return IsInTopModalWindow(this); }
  // The same for any window: the chain of ancestors ends at the root, so every window
  // counts while nothing below the root blocks input.
  static bool IsInTopModalWindow(vpCWindow* window);
  // Whether a printable key of this update went (or would go) into a text field as a
  // character, so it must fire no shortcut.
  static bool KeyTypedIntoField(uint8_t key);
  // The layout keys of the keyboard: "shortcutKey" (one character) and "returnKey" (1: Return
  // presses the button).
  void ConfigureKeys(LayoutPropertyMap& properties);

  std::shared_ptr<vpISprite> images[2];
  EngineString imageUpName;
  EngineString imageOverName;
  EngineString imageDownName;
  uint8_t shortcutKey = 0;
  // Return presses this button too (the one answer of a message box).
  bool answersReturn = false;
  bool topScreen = false;
  float stereoDepth = 0.0f;
  bool hasImage[2] = {false, false};
  bool isToggle = false;
  bool isSelected = false;
  bool pressed = false;
};

// Plays a sound of the interface (clicks and typing).
void PlayGuiSound(const char* name);
