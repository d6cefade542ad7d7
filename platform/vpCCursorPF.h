#pragma once
// The cursor adapter. It keeps the kind, position and visibility and switches between the
// custom and the system cursor. The per-kind pictures (animated cursors and hardware
// cursor images) are not loaded by this build, so the system cursor stays on screen in
// every kind; the state (kind, position, shown or hidden) is kept as if they were.
#include "platform/vpICursor.h"

class vpCCursorPF : public vpICursor {
 public:
  static constexpr unsigned kKindCount = 16;
  static constexpr unsigned kCrazyKind = 5;

  // Makes the adapter and loads it.
  static vpCCursorPF* Create();

  vpCCursorPF();
  ~vpCCursorPF() override;

  void Hide() override;
  void Load() override;
  void SetKind(unsigned kind, unsigned offset) override;
  void MoveTo(const vpPoint& point) override;
  void OnPointerLeft() override;
  void SetPosition(const vpPoint& point) override;
  unsigned GetKind() override { return m_kind; }
  void Update(int elapsedMs) override;
  void SetCustomCursor(bool on) override;

  bool IsCustom() const { return m_custom; }
  bool IsVisible() const { return m_visible; }
  bool IsSystemCursorShown() const { return m_systemCursorShown; }
  const vpPoint& GetPosition() const { return m_position; }

 private:
  void ShowSystemCursor(bool show);

  bool m_systemCursorShown = true;
  bool m_custom = false;
  unsigned m_kind = 0;
  vpPoint m_position;
  int m_crackTimeMs = 0;
  bool m_visible = true;
};
