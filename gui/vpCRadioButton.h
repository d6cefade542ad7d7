#pragma once
// A check box that owns its boolean and belongs to a numbered group among its siblings:
// selecting it clears the others of its group. The menu reads the choice through the
// boolean of the radio buttons it finds by name.
#include <cstdint>

#include "gui/vpCCheckBox.h"

class vpCRadioButton : public vpCCheckBox {
 public:
  vpCRadioButton(vpCWindow* parent, bool blocksInput);
  ~vpCRadioButton() override;
  bool IsRadio() override { return true; }
  void Configure(LayoutPropertyMap& properties) override;
  bool OnTap(const vpPoint& p, int kind, int count) override;
  VP_WINDOW_ELEMENT_TYPE("RadioButton")
  // A radio button keeps its own boolean.
  void BindValue(bool*) override {}
  // Clears the group, then selects this one and runs the action.
  void Toggle() override;
  bool OnKey(uint8_t key) override;

  // Deselects the other radio buttons of the group under the same parent (no actions).
  void ClearGroup();
  bool IsSelected() const { return m_selected; }

  int32_t group = 0;

 private:
  // A click or the shortcut: selects this one unless it is selected already.
  void Choose();

  bool m_selected = false;
};
