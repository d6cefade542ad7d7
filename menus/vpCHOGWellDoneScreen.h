#pragma once
// The well-done screen at the end of a level: a picture chosen at random flies in (growing,
// turning and dropping into place) while a congratulation chosen at random plays; the
// screen says "Well done!" with the level's bonus (the scene setting "levelBonus", set when
// the level's completion began), or that an act is done when the room goes on with the next
// ("levelActDone" names the act), and closes after a few seconds or at a click. Pictures,
// sounds and the time come from the application settings ("wellDoneImageBase",
// "wellDoneNumImages", "wellDoneSoundBase", "wellDoneNumSounds", "wellDoneTimeoutSecs").
#include <cstdint>

#include "core/vpTypeId.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGWellDoneScreen : public vpIHOGMenu {
 public:
  vpCHOGWellDoneScreen() = default;
  ~vpCHOGWellDoneScreen() override = default;

  VP_HOG_MENU_CLASS(vpCHOGWellDoneScreen)
  void BindControls() override;
  void Update(int ms) override;
  // A click anywhere closes the screen; the sequence then goes on.
  bool OnTap(const vpPoint& p, int kind, int count) override;

  int32_t elapsed = 0;
  int32_t timeout = 0;

 private:
  void ShowBonus();
};
