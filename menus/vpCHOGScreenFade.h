#pragma once
// The full-screen cover behind every change of scene or top menu: a level from 0 (clear)
// to 400 (covered) moved towards a target by the elapsed time, drawn with the window's fade
// panel, fading the sound with it and blocking pointer input while it moves. It also shows
// the saving message while a save job runs.
#include <cstdint>
#include <string>

#include "core/vpIScreenFade.h"
#include "core/vpTypeId.h"
#include "gui/vpIHOGMenu.h"

class vpCAnimatedPanel;
class vpCTextBox;

class vpCHOGScreenFade : public vpIHOGMenu, public vpIScreenFade {
 public:
  // The most the cover moves in one update, so a long frame cannot jump the fade.
  static constexpr int32_t kMaxStep = 66;

  vpCHOGScreenFade();
  ~vpCHOGScreenFade() override;

  VP_HOG_MENU_CLASS(vpCHOGScreenFade)
  void BindControls() override;
  void Update(int ms) override;

  void FadeOut(bool keepMusic) override;
  void FadeIn() override;
  void ShowSavingMessage(int job) override;

  bool IsRunning() const override { return running; }
  int32_t GetLevel() const override { return level; }
  int32_t GetTarget() const override { return target; }
  bool IsSavingShown() const { return savingShown; }

  int32_t level = kCovered;
  int32_t target = kCovered;
  bool running = false;
  // The four children are borrowed from the window tree; any of them may be absent.
  vpCTextBox* topScreenFade = nullptr;
  vpCTextBox* savingMessage = nullptr;
  vpCTextBox* busyMessage = nullptr;
  vpCAnimatedPanel* busyAnimation = nullptr;
  int32_t holdCount = 0;
  bool savingShown = false;
  int32_t savingJob = -1;
  int32_t savingElapsed = -1;
  bool keepMusic = false;
  float effectsStartVolume = 0.0f;

 private:
  void UpdateSavingMessage(int ms);
  void ApplyCover();
};
