#include "platform/vpCCursorPF.h"

#include "engine/TPlatform.h"

vpCCursorPF* vpCCursorPF::Create() {
  vpCCursorPF* cursor = new vpCCursorPF;
  cursor->Load();
  return cursor;
}

vpCCursorPF::vpCCursorPF() = default;

vpCCursorPF::~vpCCursorPF() = default;

void vpCCursorPF::ShowSystemCursor(bool show) {
  // Without an animated cursor to draw instead, the system cursor is never hidden.
  (void)show;
  TPlatform::ShowCursor(true);
}

void vpCCursorPF::Hide() { visible = false; }

void vpCCursorPF::Load() {
  if (custom) ShowSystemCursor(false);
}

void vpCCursorPF::SetKind(unsigned newKind, unsigned offset) {
  const unsigned k = newKind + offset;
  if (k == kind) return;
  if (!custom) crackTimeMs = 0;
  kind = k;
}

void vpCCursorPF::MoveTo(const vpPoint& point) {
  SetPosition(point);
  if (custom && systemCursorShown) {
    // The pointer has come back into the window.
    ShowSystemCursor(false);
    systemCursorShown = false;
  }
}

void vpCCursorPF::OnPointerLeft() {
  if (!custom) return;
  ShowSystemCursor(true);
  systemCursorShown = true;
}

void vpCCursorPF::SetPosition(const vpPoint& point) { position = point; }

void vpCCursorPF::Update(int elapsedMs) {
  if (custom || kind != kCrazyKind) return;
  // The hardware crack cycles through the eight direction kinds, 64 ms each.
  crackTimeMs += elapsedMs;
  if ((crackTimeMs >> 6) + 7 > 14) crackTimeMs = 0;
}

void vpCCursorPF::SetCustomCursor(bool on) {
  if (on != custom) ShowSystemCursor(!(on && visible));
  custom = on;
  MoveTo(position);
}
