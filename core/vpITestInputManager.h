#pragma once
// The input recorder and player as the engine callbacks see it.
#include <cstdint>

struct EngineEvent;

class vpITestInputManager {
 public:
  // True only while a recording plays and its next event's time has come.
  virtual bool IsEventDue() = 0;
  // While playing, fills the record with the next recorded event and drops it from the list.
  virtual void PopEvent(EngineEvent& event) = 0;
  // While recording, keeps a copy of the event stamped with the game's play time.
  virtual void RecordEvent(const EngineEvent& event) = 0;
  // Gives the seed the game is to use: the given one, unless a recording plays.
  virtual uint32_t ExchangeSeed(uint32_t seed) = 0;
  virtual ~vpITestInputManager() = default;
};
