#pragma once
// The dimming panel a window adds under its content (AddFadePanel); not a layout type.
#include "gui/vpCPanel.h"

class vpCFadePanel : public vpCPanel {
 public:
  vpCFadePanel(vpCWindow* parentWindow, bool blocking) : vpCPanel(parentWindow, blocking) {}
  ~vpCFadePanel() override = default;
  // White with alpha = percent / 100.
  void SetAlphaPercent(unsigned percent);
};
