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

void vpCCursorPF::Hide() { m_visible = false; }

void vpCCursorPF::Load() {
  if (m_custom) ShowSystemCursor(false);
}

void vpCCursorPF::SetKind(unsigned newKind, unsigned offset) {
  const unsigned k = newKind + offset;
  if (k == m_kind) return;
  if (!m_custom) m_crackTimeMs = 0;
  m_kind = k;
}

void vpCCursorPF::MoveTo(const vpPoint& point) {
  SetPosition(point);
  if (m_custom && m_systemCursorShown) {
    // The pointer has come back into the window.
    ShowSystemCursor(false);
    m_systemCursorShown = false;
  }
}

void vpCCursorPF::OnPointerLeft() {
  if (!m_custom) return;
  ShowSystemCursor(true);
  m_systemCursorShown = true;
}

void vpCCursorPF::SetPosition(const vpPoint& point) { m_position = point; }

void vpCCursorPF::Update(int elapsedMs) {
  if (m_custom || m_kind != kCrazyKind) return;
  // The hardware crack cycles through the eight direction kinds, 64 ms each.
  m_crackTimeMs += elapsedMs;
  if ((m_crackTimeMs >> 6) + 7 > 14) m_crackTimeMs = 0;
}

void vpCCursorPF::SetCustomCursor(bool on) {
  if (on != m_custom) ShowSystemCursor(!(on && m_visible));
  m_custom = on;
  MoveTo(m_position);
}
