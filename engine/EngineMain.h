#pragma once
// The engine's entry: makes the window, renderer and sound manager, calls the game's
// init callback once, runs the frame loop and shuts down. Each loop turn first delivers
// every queued input event to the event callback, one record at a time, then runs a
// frame: the update callback with the seconds since the last frame, the sound manager's
// completion notices on every second frame, and the render callback. The loop ends when
// TPlatform::Quit is called; a false init skips the loop. Then the shut-down callback runs.
//
// Command-line flags (see docs/formats.md, "Harness events file"):
//   --assets DIR      asset tree (default <program folder>/assets)
//   --user-dir DIR    player data folder (default from XDG_DATA_HOME)
//   --headless        SDL's dummy video and audio drivers, off-screen drawing
//   --frames N        posts a close request after N frames
//   --step MS         the clock advances MS per frame (deterministic runs)
//   --events FILE     input events injected at given frames
//   --screenshot FILE the last frame as PNG
//   --dump-windows    prints the game's window tree before shut-down
//   --help, --version print the flags with their meanings, or the version, and end
#include <functional>

#include "engine/EngineEvent.h"

using EngineInitCallback = std::function<bool()>;
using EngineEventCallback = std::function<bool(const EngineEvent&)>;
using EngineRenderCallback = std::function<void()>;
using EngineUpdateCallback = std::function<void(float seconds)>;
using EngineShutdownCallback = std::function<void()>;

// "flag" is reserved and should be 0. Gives the exit code: the code given to
// TPlatform::Quit, or 1 when the engine could not start, found no display without
// --headless or could not write a screenshot (a message is in the log), 2 for a bad command
// line or an asset tree without the file the game requires.
int EngineMain(int argc, char** argv, EngineInitCallback init, EngineEventCallback event,
               EngineRenderCallback render, EngineUpdateCallback update, EngineShutdownCallback shutdown,
               int flag = 0);
