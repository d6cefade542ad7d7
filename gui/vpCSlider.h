#pragma once
// A horizontal bar (left cap, stretched middle, right cap) with a knob the player drags.
// The knob's place is written as 0 to 1 into a float the menu binds; the window's action
// runs when a drag ends.
#include <cstdint>
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpIWindowElement.h"

class vpISprite;
class vpITextSprite;

class vpCSlider : public vpIWindowElement {
 public:
  vpCSlider(vpCWindow* parent, bool blocksInput);
  ~vpCSlider() override;
  void Configure(LayoutPropertyMap& properties) override;
  bool OnPointerDown(const vpPoint& p) override;
  bool OnPointerMove(const vpPoint& p) override;
  bool OnDragBegin(const vpPoint& p) override;
  bool OnDragMove(const vpPoint& p) override;
  bool OnDragEnd(const vpPoint& p) override;
  VP_WINDOW_ELEMENT_TYPE("Slider")

  // Borrows the menu's float (which must outlive the slider) and puts the knob at its value.
  void BindValue(float* boundValue);
  // Both knob pictures at the knob's place; the active one shown when asked.
  void ShowKnob(bool active);
  void SetBar(const EngineString& left, const EngineString& middle, const EngineString& right,
              const EngineString& knobImage, const EngineString& activeKnobImage, int barWidth);
  void SetupLabel(int lineSize, int xOffset, int yOffset, const EngineString& font, int boxWidth,
                  const EngineString& textKey, int alignment);
  // The resting knob while it shows, else the active one.
  vpISprite* KnobHitSprite();

  std::shared_ptr<vpISprite> barMid;
  std::shared_ptr<vpISprite> barLeft;
  std::shared_ptr<vpISprite> barRight;
  std::shared_ptr<vpISprite> knob;
  std::shared_ptr<vpISprite> knobActive;
  std::shared_ptr<vpITextSprite> textSprite;
  int32_t range = 0;
  int32_t knobX = 0;
  int32_t minX = 0;
  int32_t dragStartPointerX = 0;
  int32_t dragStartKnobX = 0;
  float* value = nullptr;

 private:
  bool IsHot() const;
  void SetHot(bool hot);
  bool KnobHit(const vpPoint& p);
  // Moves the knob with the drag and writes the value.
  void FollowDrag(const vpPoint& p);
};
