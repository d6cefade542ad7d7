#pragma once
// The cursor manager of the play: owns the cursor adapter, chooses the cursor's kind from
// what lies under the pointer, and counts misclicks (taps that hit nothing): too many too
// fast crack the screen (the crack overlay "ScreenCrackWindow") and turn the cursor into
// the shaking crazy cursor until the count has decayed.
#include <cstdint>
#include <map>

#include "core/vpPoint.h"
#include "platform/vpICursor.h"

class vpCGUI;
class vpIEntity;

class vpCCursorManager {
 public:
  static constexpr const char* kCrackLayout = "gui/layouts/game/screenCrack/screenCrack.txt";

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
  // Opens the crack (and the crazy cursor) once the count passes the threshold; closes it
  // when the count has decayed.
  void UpdateScreenCrack();
  // While the crazy cursor shows, jitters it around the origin, more with more misclicks.
  void ShakeScene();
  // Forgets the hovered entity; back to the default kind unless the crazy cursor shows.
  void ResetCursor();
  void SetCursorKind(vpICursor::Kind kind);
  // The pointer moved to the screen position: the cursor follows it, or the scene shakes
  // while the crazy cursor shows.
  void FollowPointer(const vpPoint& screenPos);
  // The pointer left the screen: the hover is forgotten and the system cursor shows.
  void OnPointerLeft();
  // The default cursor, shown when a layout is loaded.
  void ShowDefaultCursor();
  // The kind for the entity under the pointer: the kind-table entry of the entity's
  // components with the highest type id, plus a navigation arrow's direction; the collect
  // kind only while the display's list has nothing left to find; the way back out of a
  // close-up points south.
  void UpdateHover(vpIEntity* entity, vpCGUI* gui);

  vpICursor* GetCursor() const { return m_cursor; }
  uint32_t GetMisclickCount() const { return m_misclickCount; }
  uint32_t GetThreshold() const { return m_threshold; }
  uint32_t GetMaximumCount() const { return m_maximumCount; }
  uint32_t GetMisclickWindowMs() const { return m_misclickWindowMs; }

  // Screen pixels relative to the screen centre; written by the raw input manager.
  vpPoint pointerPosition;
  // The entity the cursor was last chosen for (borrowed); cleared when the pointer leaves.
  vpIEntity* hoveredEntity = nullptr;
  // Component type id -> cursor kind, visited in ascending type id.
  std::map<uint32_t, vpICursor::Kind> kindTable;

 private:
  uint32_t m_misclickWindowMs = 0;
  uint32_t m_threshold = 0;
  uint32_t m_maximumCount = 0;
  uint32_t m_misclickCount = 0;
  uint64_t m_lastMisclickMs = 0;
  vpPoint m_shakeOrigin;
  vpICursor* m_cursor = nullptr;
  // The crack's own layout is being loaded: the load's misclick reset leaves it alone.
  bool m_loadingCrack = false;
};

// Turns the custom cursor off through the game's cursor manager, when there is one (a
// close request and a test's quit do).
void SwitchCustomCursorOff();
