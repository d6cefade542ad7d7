/*
 * Makes a check box exclusive within its group by pointing the base class's value at its own
 * m_selected and clearing matching siblings before the base toggle. Taps and the shortcut key both
 * end in Choose, which toggles only an unselected button; choosing the selected one again just
 * restores its idle look.
 */
#include "gui/vpCRadioButton.h"

#include "gui/vpCButton.h"

vpCRadioButton::vpCRadioButton(vpCWindow* parentWindow, bool blocks) : vpCCheckBox(parentWindow, blocks) {
  value = &m_selected;
}

vpCRadioButton::~vpCRadioButton() { value = nullptr; }

void vpCRadioButton::Configure(LayoutPropertyMap& properties) {
  m_selected = LayoutGetText(properties, "radioValue") == "true";
  group = LayoutGetInt(properties, "radioGroup");
  vpCCheckBox::Configure(properties);
  ShowIdleLook();
}

void vpCRadioButton::ClearGroup() {
  if (!parent) return;
  for (vpCWindow* sibling : parent->children) {
    if (sibling == this || !sibling->IsRadio()) continue;
    auto* radio = dynamic_cast<vpCRadioButton*>(sibling);
    if (!radio || radio->group != group) continue;
    radio->m_selected = false;
    radio->ShowIdleLook();
  }
}

void vpCRadioButton::Toggle() {
  ClearGroup();
  vpCCheckBox::Toggle();
}

void vpCRadioButton::Choose() {
  if (!m_selected)
    Toggle();
  else
    ShowIdleLook();
}

bool vpCRadioButton::OnTap(const vpPoint& p, int, int) {
  pressed = false;
  if (!IsHot()) return false;
  SetHot(false);
  // A release off the picture is taken too, and changes nothing.
  if (HitTest(p)) Choose();
  return true;
}

bool vpCRadioButton::OnKey(uint8_t key) {
  // Key 0 is refused first, so a button whose shortcutKey is 0 cannot be chosen by it.
  if (key == 0 || key != shortcutKey) return false;
  if (vpCButton::KeyTypedIntoField(key) || IsHiddenWithParents() || !vpCButton::IsInTopModalWindow(this))
    return false;
  Choose();
  return true;
}
