#pragma once
// A box that shows a boolean of its menu with four looks (off, off under the pointer, on,
// on under the pointer) and an optional label; a click or its shortcut flips the boolean
// and then runs the window's action.
#include <cstdint>
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpIKeyListener.h"
#include "gui/vpIWindowElement.h"

class vpISprite;
class vpITextSprite;

class vpCCheckBox : public vpIWindowElement, public vpIKeyListener {
 public:
  vpCCheckBox(vpCWindow* parent, bool blocksInput);
  ~vpCCheckBox() override;
  void Configure(LayoutPropertyMap& properties) override;
  bool OnPointerDown(const vpPoint& p) override;
  bool OnPointerMove(const vpPoint& p) override;
  bool OnTap(const vpPoint& p, int kind, int count) override;
  bool OnDragMove(const vpPoint& p) override { return OnPointerMove(p); }
  bool OnDragEnd(const vpPoint& p) override { return OnTap(p, 0, 0); }
  VP_WINDOW_ELEMENT_TYPE("CheckBox")
  // Borrows the menu's boolean (which must outlive the check box) and shows it.
  virtual void BindValue(bool* boundValue);
  // Flips the boolean, shows it, then runs the action; afterwards the check box may be
  // gone (an action may close its menu), so nothing of it is touched.
  virtual void Toggle();
  bool OnKey(uint8_t key) override;

  // Sets the bound boolean from outside (a full-screen change made elsewhere) and shows
  // the plain look; no action runs.
  void SetValue(bool on);
  bool GetValue() const { return value && *value; }

  void LoadImages(const EngineString& off, const EngineString& offOver, const EngineString& on,
                  const EngineString& onOver);
  void SetupLabel(int xOffset, int yOffset, int boxWidth, int boxHeight, const EngineString& font,
                  int lineSize, const EngineString& textKey, int alignment);
  void ShowIdleLook();
  void ShowHoverLook();
  // The first look that shows (with every sprite above it), else the on-over look.
  vpISprite* HitSprite();
  bool HitTest(const vpPoint& p);

  std::shared_ptr<vpISprite> imageOff;
  std::shared_ptr<vpISprite> imageOffOver;
  std::shared_ptr<vpISprite> imageOn;
  std::shared_ptr<vpISprite> imageOnOver;
  bool* value = nullptr;
  bool pressed = false;
  std::shared_ptr<vpITextSprite> textSprite;
  uint8_t shortcutKey = 0;

 protected:
  // Whether the hot element is this one, and making it so.
  bool IsHot() const;
  void SetHot(bool hot);
};
