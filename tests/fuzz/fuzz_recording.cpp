// Fuzzes the input recording reader: any text gives events or none (with a message), what
// is read writes back to a text that reads to the same events, and every event replays
// through the game's input path without overflowing a position.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "autotest/vpCTestInputManagerPF.h"
#include "core/vpNGlobals.h"
#include "engine/EngineEvent.h"
#include "engine/EngineLog.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCRawInputManagerPF.h"
#include "gui/vpCWindowManager.h"

namespace {

// The writer takes its events oldest first and the reader gives them newest first, so a
// text read, written and read again holds its events in the other order.
bool SameEventsReversed(const vpCTestInputManagerPF& a, const vpCTestInputManagerPF& b) {
  const size_t n = a.events.size();
  if (a.seed != b.seed || b.events.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    const vpCRecordedEvent& x = a.events[i];
    const vpCRecordedEvent& y = b.events[n - 1 - i];
    if (x.event.type != y.event.type || x.event.value != y.event.value || x.event.x != y.event.x ||
        x.event.y != y.event.y || x.time != y.time)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    EngineLog::SetSink([](const std::string&) {});
    CreateKeyInputHandler();
    CreateWindowManager();
    CreateHOGInputManager();
    CreateRawInputManager();
    return true;
  }();
  (void)ready;
  if (size > 1 << 16) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  vpCTestInputManagerPF first{EngineString()};
  if (!first.ParseRecording(text, "fuzz.txt")) {
    if (!first.events.empty()) std::abort();
    return 0;
  }
  vpCTestInputManagerPF second{EngineString()};
  if (!second.ParseRecording(first.FormatRecording(), "fuzz.txt") || !SameEventsReversed(first, second))
    std::abort();
  // Played oldest first, as a replay plays them; close and full-screen requests are the
  // program's own and are not sent on.
  for (auto it = first.events.rbegin(); it != first.events.rend(); ++it) {
    const EngineEvent& event = it->event;
    if (event.type == kEventClose || event.type == kEventFullScreen || event.type == kEventActivate) continue;
    vpNGlobals::rawInputManager->HandleEvent(event);
  }
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  return 0;
}
