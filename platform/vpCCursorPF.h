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
  unsigned GetKind() override { return kind; }
  void Update(int elapsedMs) override;
  void SetCustomCursor(bool on) override;

  bool IsCustom() const { return custom; }
  bool IsVisible() const { return visible; }
  bool IsSystemCursorShown() const { return systemCursorShown; }
  const vpPoint& GetPosition() const { return position; }

 private:
  void ShowSystemCursor(bool show);

  bool systemCursorShown = true;
  bool custom = false;
  unsigned kind = 0;
  vpPoint position;
  int crackTimeMs = 0;
  bool visible = true;
};
