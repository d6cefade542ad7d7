#pragma once
// One input event of a recording: the play time it came at and the event itself.
#include <cstdint>

#include "engine/EngineEvent.h"

struct vpCRecordedEvent {
  int32_t time = 0;  // low 32 bits of the game's play time, in milliseconds
  EngineEvent event;
};
