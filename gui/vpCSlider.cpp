/*
 * Runs a draggable knob along a bar and writes its place as a fraction into a bound float. SetBar
 * fixes the range and left end that BindValue and FollowDrag use to convert between value and
 * pixels, so the bar must be set up before a value is bound. The window manager's hotElement says
 * who owns the pointer: hovering or starting a drag claims it, and the drag methods do nothing
 * unless this slider holds it.
 */
#include "gui/vpCSlider.h"

#include "core/vpNGlobals.h"
#include "gui/fncButtonAction.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCFontPF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIStringTable.h"

namespace {
// An empty name still gives a sprite, only without a picture, so SetBar can place and attach every
// part without testing for null.
std::shared_ptr<vpISprite> LoadPart(const EngineString& name, bool mask) {
  std::shared_ptr<vpISprite> part = MakeSprite();
  if (!name.IsEmpty()) {
    part->LoadHitMask(name);
    part->LoadImage(name, mask);
  }
  return part;
}
}  // namespace

vpCSlider::vpCSlider(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
  SetParent(this, parentWindow);
}

vpCSlider::~vpCSlider() {
  // The window manager holds a bare pointer to the hot element; it must not go on pointing at a
  // destroyed slider.
  if (IsHot()) SetHot(false);
  for (auto* part : {&barMid, &barLeft, &barRight, &knob, &knobActive}) part->reset();
  textSprite.reset();
}

bool vpCSlider::IsHot() const {
  return vpNGlobals::windowManager && vpNGlobals::windowManager->hotElement == this;
}

void vpCSlider::SetHot(bool hot) {
  // Passing false clears the hot element whoever it is, so callers first make sure that it is this
  // slider.
  if (vpNGlobals::windowManager) vpNGlobals::windowManager->hotElement = hot ? this : nullptr;
}

void vpCSlider::Configure(LayoutPropertyMap& properties) {
  const int barWidth = LayoutGetInt(properties, "width");
  SetBar(LayoutGetText(properties, "imageBarLeft"), LayoutGetText(properties, "imageBarMid"),
         LayoutGetText(properties, "imageBarRight"), LayoutGetText(properties, "imageKnob"),
         LayoutGetText(properties, "imageKnobActive"), barWidth);
  const EngineString formatting = LayoutGetText(properties, "textHFormatting");
  const int alignment = formatting == "left" ? 0 : (formatting == "right" ? 2 : 1);
  SetupLabel(LayoutGetInt(properties, "lineSize"), LayoutGetInt(properties, "textXOff"),
             LayoutGetInt(properties, "textYOff"), LayoutGetText(properties, "font"), barWidth,
             LayoutGetText(properties, "text"), alignment);
  // The slider takes its size from the layout only, never from its pictures.
  vpCWindow::Configure(properties);
}

void vpCSlider::SetBar(const EngineString& left, const EngineString& middle, const EngineString& right,
                       const EngineString& knobImage, const EngineString& activeKnobImage, int barWidth) {
  for (auto* part : {&barMid, &barLeft, &barRight, &knob, &knobActive})
    if (*part) vpISpriteBase::RemoveChild(sprite.get(), *part);
  range = barWidth;
  barMid = LoadPart(middle, false);
  // A bar width of 0 means no stretching: the middle picture keeps its own width, and that becomes
  // the range.
  if (range != 0)
    barMid->SetWidth(range);
  else
    range = static_cast<int32_t>(barMid->GetWidth());
  barLeft = LoadPart(left, false);
  barRight = LoadPart(right, false);
  knob = LoadPart(knobImage, true);
  knobActive = LoadPart(activeKnobImage, true);
  // Positions count from the bar's centre. A range of 200 gives minX -100, and the knob runs from
  // -100 to 100.
  minX = -(range >> 1);
  const int32_t half = range >> 1;
  barMid->SetPosition(vpPoint(0, 0));
  // Each cap is moved out by half its own width so that it meets the end of the bar: with a half
  // range of 100, a cap 20 wide sits at -110 or 110.
  barLeft->SetPosition(vpPoint(-(half + static_cast<int32_t>(barLeft->GetWidth() / 2u)), 0));
  barRight->SetPosition(vpPoint(half + static_cast<int32_t>(barRight->GetWidth() / 2u), 0));
  ShowKnob(false);
  sprite->AddChild(barMid);
  sprite->AddChild(barLeft);
  sprite->AddChild(barRight);
  sprite->AddChild(knob);
  sprite->AddChild(knobActive);
}

void vpCSlider::SetupLabel(int lineSize, int xOffset, int yOffset, const EngineString& font, int boxWidth,
                           const EngineString& textKey, int alignment) {
  TextSpriteSetup setup;
  setup.font = GetFont(font, lineSize);
  setup.colour = MakeColour(1.0f, 1.0f, 1.0f, 1.0f);
  setup.width = static_cast<int16_t>(boxWidth);
  setup.height = static_cast<int16_t>(lineSize + 2);
  setup.alignment = alignment;
  if (textSprite) vpISpriteBase::RemoveChild(sprite.get(), textSprite);
  textSprite = MakeTextSprite(setup);
  if (!textKey.IsEmpty())
    textSprite->SetText(vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(textKey) : textKey);
  textSprite->SetPosition(vpPoint(xOffset, yOffset));
  sprite->AddChild(textSprite);
}

void vpCSlider::BindValue(float* boundValue) {
  value = boundValue;
  if (value) {
    // A stored value outside 0 to 1 (an edited save) still puts the knob on the bar.
    const float v = *value;
    // With range 200 and minX -100, a value of 0.25 puts the knob at -50. The comparisons are
    // arranged so that a NaN fails the first one and counts as 0.
    int32_t x =
        minX + static_cast<int32_t>(static_cast<float>(range) * (v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f));
    knobX = x;
  }
  ShowKnob(false);
}

void vpCSlider::ShowKnob(bool active) {
  if (knob) {
    // Both knob sprites are moved each time, so switching between them does not make the knob
    // jump.
    knob->SetPosition(vpPoint(knobX, 0));
    knob->SetVisible(!active);
  }
  if (knobActive) {
    knobActive->SetPosition(vpPoint(knobX, 0));
    knobActive->SetVisible(active);
  }
}

vpISprite* vpCSlider::KnobHitSprite() {
  if (knob && knob->IsVisibleWithParents()) return knob.get();
  return knobActive.get();
}

bool vpCSlider::KnobHit(const vpPoint& p) {
  vpISprite* hit = KnobHitSprite();
  return hit && hit->HitTest(p, 1);
}

bool vpCSlider::OnPointerDown(const vpPoint& p) {
  // A press acts as a hover; the drag that follows moves the knob.
  DispatchPointerMove(p);
  return false;
}

bool vpCSlider::OnPointerMove(const vpPoint& p) {
  vpCWindow* hot = vpNGlobals::windowManager ? vpNGlobals::windowManager->hotElement : nullptr;
  if (KnobHit(p)) {
    // Another hot element keeps its claim, and a slider that is already hot has nothing to change.
    if (hot) return false;
    ShowKnob(true);
    SetHot(true);
    return false;
  }
  if (hot == this) {
    ShowKnob(false);
    SetHot(false);
  }
  return false;
}

bool vpCSlider::OnDragBegin(const vpPoint& p) {
  if (!KnobHit(p)) return false;
  vpCWindow* hot = vpNGlobals::windowManager ? vpNGlobals::windowManager->hotElement : nullptr;
  if (!hot) SetHot(true);
  if (!IsHot()) return false;
  // The drag is measured from these two starting points, not from the previous move.
  dragStartPointerX = p.x;
  dragStartKnobX = knobX;
  ShowKnob(true);
  return true;
}

void vpCSlider::FollowDrag(const vpPoint& p) {
  // The knob keeps the distance it had from the pointer when grabbed: with the knob at 10 and the
  // pointer at 12, a move to 30 puts it at 28. As the sum restarts from the drag's beginning, a
  // pointer that overshot the end picks the knob up at the same spot on its way back.
  knobX = dragStartKnobX - dragStartPointerX + p.x;
  if (knobX > minX + range)
    knobX = minX + range;
  else if (knobX < minX)
    knobX = minX;
  // A bar without length has no value to give: nothing is written (never a NaN).
  if (value && range != 0) *value = static_cast<float>(knobX - minX) / static_cast<float>(range);
}

bool vpCSlider::OnDragMove(const vpPoint& p) {
  if (!IsHot()) return false;
  FollowDrag(p);
  ShowKnob(true);
  return true;
}

bool vpCSlider::OnDragEnd(const vpPoint& p) {
  if (!IsHot()) return false;
  // The final value is written before the action runs, so the action can read it.
  FollowDrag(p);
  ShowKnob(false);
  SetHot(false);
  // Last: the action may delete this slider.
  if (action) (*action)();
  return true;
}
