#pragma once
// Engine-private: SDL events to engine event records, and harness events to SDL events.
// Only engine sources and tests include this (it includes SDL).
#include <SDL.h>

#include <vector>

#include "engine/EngineEvent.h"
#include "engine/EngineHarness.h"

namespace EngineSdlEvents {

// Engine key code of an SDL key (letters as upper case); 0 for keys without a code.
int EngineKeyFromSdl(SDL_Keycode key);
// The SDL key that gives this engine key code; SDLK_UNKNOWN when none.
SDL_Keycode SdlKeyFromEngine(int code);
// The engine's modifier bits for a key with these SDL modifiers.
int EngineModifiers(Uint16 sdlModifiers, SDL_Keycode key);

// Appends the engine records for one SDL event (none for events the game does not see).
// The pointer position is remembered from pointer events and given to every record.
void Translate(const SDL_Event& event, std::vector<EngineEvent>& out);
void ResetPointer();

// The SDL events that stand for one harness event, for SDL_PushEvent. Positions are
// game pixels; "toWindow" maps them to window pixels (null: the same). Harness events
// that are not input (quit, screenshot) give none.
void MakeSdlEvents(const HarnessEvent& event, Uint32 windowId, void (*toWindow)(int, int, int*, int*),
                   std::vector<SDL_Event>& out);

}  // namespace EngineSdlEvents
