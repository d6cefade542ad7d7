#pragma once
// The screen fade as the rest of the game sees it through vpNGlobals::screenFade: the cover
// over every change of scene or top menu (level 0 clear to 400 covered), and the saving
// message shown while a save job runs. vpCHOGScreenFade registers itself there while it
// lives; without one the screen counts as clear for the tests and as covered for the closes
// that wait for it.
#include <cstdint>

class vpIScreenFade {
 public:
  static constexpr int32_t kCovered = 400;

  virtual ~vpIScreenFade() = default;
  // Towards covered; with keepMusic only the effects fade and the music plays on.
  virtual void FadeOut(bool keepMusic) = 0;
  // Towards clear.
  virtual void FadeIn() = 0;
  // Moving towards its target, or holding there: requests wait while it runs.
  virtual bool IsRunning() const = 0;
  virtual int32_t GetLevel() const = 0;
  virtual int32_t GetTarget() const = 0;
  // Shows the saving message until the job has finished.
  virtual void ShowSavingMessage(int job) = 0;

  bool IsCovering() const { return GetLevel() == kCovered && GetTarget() == kCovered; }
  bool IsClear() const { return GetLevel() == 0 && GetTarget() == 0; }
};

// The registered fade is running (false without one).
bool IsScreenFadeRunning();
// The registered fade is clear and stays so; without one the screen counts as clear.
bool IsScreenFadeClear();
