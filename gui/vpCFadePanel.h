#pragma once
// The dimming panel a window adds under its content (AddFadePanel); not a layout type.
#include "gui/vpCPanel.h"

class vpCFadePanel : public vpCPanel {
 public:
  vpCFadePanel(vpCWindow* parent, bool blocksInput) : vpCPanel(parent, blocksInput) {}
  ~vpCFadePanel() override = default;
  // White with alpha = percent / 100.
  void SetAlphaPercent(unsigned percent);
};
