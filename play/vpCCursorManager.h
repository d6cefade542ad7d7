#pragma once
// The cursor manager of the play: owns the cursor adapter and counts misclicks (taps that
// hit nothing); too many too fast turn the cursor into the shaking crazy cursor.
// Choosing the kind from the entity under the pointer and the crack overlay come with the
// scene play.
#include <cstdint>

#include "core/vpPoint.h"

class vpICursor;
class vpIEntity;

class vpCCursorManager {
 public:
  static constexpr unsigned kCrazyKind = 5;

  vpCCursorManager();
  virtual ~vpCCursorManager();
  vpCCursorManager(const vpCCursorManager&) = delete;
  vpCCursorManager& operator=(const vpCCursorManager&) = delete;

  // Counts a misclick while below the maximum count and stamps the play time.
  virtual void RegisterMisclick();

  // Thresholds from the player's casual mode, count cleared, crack closed, cursor back
  // at the origin.
  void ResetMisclickCrack();
  // One decay step per misclick window once misclicks stop coming.
  void DecayMisclicks();
  // While the crazy cursor shows, jitters it around the origin, more with more misclicks.
  void ShakeScene();
  // Forgets the hovered entity; back to the default kind unless the crazy cursor shows.
  void ResetCursor();
  void SetCursorKind(unsigned kind);

  vpICursor* GetCursor() const { return m_cursor; }
  uint32_t GetMisclickCount() const { return m_misclickCount; }
  uint32_t GetThreshold() const { return m_threshold; }
  uint32_t GetMaximumCount() const { return m_maximumCount; }
  uint32_t GetMisclickWindowMs() const { return m_misclickWindowMs; }

  // Screen pixels relative to the screen centre; written by the raw input manager.
  vpPoint pointerPosition;
  // The entity the cursor was last chosen for (borrowed); cleared when the pointer leaves.
  vpIEntity* hoveredEntity = nullptr;

 private:
  uint32_t m_misclickWindowMs = 0;
  uint32_t m_threshold = 0;
  uint32_t m_maximumCount = 0;
  uint32_t m_misclickCount = 0;
  uint64_t m_lastMisclickMs = 0;
  vpPoint m_shakeOrigin;
  vpICursor* m_cursor = nullptr;
};
