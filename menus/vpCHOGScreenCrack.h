#pragma once
// The crack over the screen ("gui/layouts/game/screenCrack/screenCrack.txt", window
// "ScreenCrackWindow") that the cursor manager shows while wild clicking is punished. It
// stands still while shown: its update runs nothing, not even its children.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGScreenCrack : public vpIHOGMenu {
 public:
  vpCHOGScreenCrack() = default;
  ~vpCHOGScreenCrack() override = default;
  VP_HOG_MENU_CLASS(vpCHOGScreenCrack)
  void BindControls() override {}
  void Update(int ms) override;
};
