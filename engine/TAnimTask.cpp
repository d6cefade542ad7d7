/*
 * Keeps a due time on the task clock and tests it in the frame phase; a successful test also
 * spends or renews the schedule, so IsReady is not a harmless query.
 */
#include "engine/TAnimTask.h"

#include "engine/TPlatform.h"

void TAnimTask::Schedule(uint32_t delayMs, int mode) {
  m_delayMs = delayMs;
  m_mode = mode;
  m_dueMs = GetTaskTime() + delayMs;
  m_scheduled = true;
}

bool TAnimTask::IsReady(int phase) {
  if (phase != kPhaseFrame || !m_scheduled) return false;
  const uint32_t now = GetTaskTime();
  // Wrap-safe: due when the difference, read as signed, is not negative.
  if (static_cast<int32_t>(now - m_dueMs) < 0) return false;
  // Counted from now, not from the old due time, so a late frame brings no burst of catch-up runs.
  if (m_mode == kRepeatFromLastRun)
    m_dueMs = now + m_delayMs;
  else
    m_scheduled = false;
  return true;
}

uint32_t TAnimTask::GetTaskTime() { return TPlatform::GetTimeMs(); }
