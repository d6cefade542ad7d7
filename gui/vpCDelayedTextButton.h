#pragma once
// A text button with a fill bar: after use it recharges over its delay, drawing a bar that
// grows (or, inverted, shrinks) with the charge, and takes taps and its shortcut only once
// fully charged. The hint button of the hidden-object display is one.
#include <cstdint>
#include <functional>
#include <memory>

#include "gui/vpCTextButton.h"

class vpISprite;

class vpCDelayedTextButton : public vpCTextButton {
 public:
  vpCDelayedTextButton(vpCWindow* parent, bool blocksInput);
  ~vpCDelayedTextButton() override;
  void Update(int ms) override;
  void Configure(LayoutPropertyMap& properties) override;
  bool OnTap(const vpPoint& p, int kind, int count) override;
  VP_WINDOW_ELEMENT_TYPE("DelayedTextButton")
  bool OnKey(uint8_t key) override;

  void SetFillImage(const EngineString& imageName, int x, int y);
  bool IsCharging() const { return charge < delay; }

  // Whether the scene window stands paused, when the charge stands still too; installed by
  // the game object (without it the charge always grows).
  static std::function<bool()> scenePausedQuery;

  std::shared_ptr<vpISprite> fillSprite;
  vpPoint fillOffset;
  uint32_t fillImageWidth = 0;
  uint32_t fillImageHeight = 0;
  int32_t charge = 0;
  int32_t delay = 10000;
  int keepFullWidth = 0;
  int keepFullHeight = 0;
  bool inverted = false;

 private:
  void DrawBar();
};
