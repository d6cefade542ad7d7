/*
 * Sums differences between readings of a raw 32-bit counter; Catch books the time passed under the
 * old state before that state changes.
 */
#include "engine/TClock.h"

#include "engine/TPlatform.h"

namespace {
TClock::TimeSource& Source() {
  static TClock::TimeSource source;
  return source;
}
uint32_t RawNow() {
  if (Source()) return Source()();
  return TPlatform::GetTimeMs();
}
}  // namespace

const std::shared_ptr<TClock>& TClock::GetAnimationClock() {
  static std::shared_ptr<TClock> clock = std::make_shared<TClock>();
  return clock;
}

void TClock::SetTimeSource(TimeSource source) {
  TClock& shared = *GetAnimationClock();
  // Books the old source's time before the switch; the new reading is then only a baseline, so the
  // jump between sources is not counted.
  shared.Catch();
  Source() = std::move(source);
  shared.m_lastRaw = RawNow();
}

TClock::TClock() : m_lastRaw(RawNow()) {}

void TClock::Catch() {
  const uint32_t now = RawNow();
  // From 4294967290 to 4 counts as 10 ms. The baseline below moves on even while paused, which
  // keeps paused time out.
  if (!m_paused) m_elapsed += uint32_t(now - m_lastRaw);  // unsigned difference survives the wrap
  m_lastRaw = now;
}

uint64_t TClock::GetTime() {
  Catch();
  return m_elapsed;
}

void TClock::Pause() {
  Catch();
  m_paused = true;
}

void TClock::Resume() {
  Catch();
  m_paused = false;
}
