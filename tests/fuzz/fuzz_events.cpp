// Fuzzes the harness events reader: any text gives events or one "file:line: reason"
// error, and every event read turns into SDL events and back into engine records
// without overflowing a coordinate or a text buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/EngineSdlEvents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<HarnessEvent> events;
  std::string error;
  if (!EngineHarness::ParseEvents(text, "fuzz.txt", events, error)) {
    if (error.rfind("fuzz.txt:", 0) != 0 || !events.empty()) std::abort();
    return 0;
  }
  if (!error.empty()) std::abort();
  EngineSdlEvents::ResetPointer();
  std::vector<SDL_Event> sdlEvents;
  std::vector<EngineEvent> records;
  for (size_t i = 0; i < events.size(); ++i) {
    const HarnessEvent& event = events[i];
    if (i > 0 && events[i - 1].frame > event.frame) std::abort();  // sorted by frame
    if (event.kind == HarnessEvent::kQuit && (event.value < 0 || event.value > 255)) std::abort();
    sdlEvents.clear();
    EngineSdlEvents::MakeSdlEvents(event, 1, nullptr, sdlEvents);
    for (const SDL_Event& e : sdlEvents) {
      if (e.type == SDL_TEXTINPUT && e.text.text[sizeof e.text.text - 1] != 0) std::abort();
      records.clear();
      EngineSdlEvents::Translate(e, records);
    }
  }
  return 0;
}
