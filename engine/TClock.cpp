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
  shared.Catch();
  Source() = std::move(source);
  shared.mLastRaw = RawNow();
}

TClock::TClock() : mLastRaw(RawNow()) {}

void TClock::Catch() {
  const uint32_t now = RawNow();
  if (!mPaused) mElapsed += uint32_t(now - mLastRaw);  // unsigned difference survives the wrap
  mLastRaw = now;
}

uint64_t TClock::GetTime() {
  Catch();
  return mElapsed;
}

void TClock::Pause() {
  Catch();
  mPaused = true;
}

void TClock::Resume() {
  Catch();
  mPaused = false;
}
