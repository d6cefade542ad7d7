#pragma once
// The engine's log: messages for game makers, one line each, on stderr (or to a sink
// that a test installs).
#include <functional>
#include <string>

namespace EngineLog {
void Write(const std::string& message);
void Writef(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Details for a game maker chasing a problem (a movie's stream description, a menu item
// without an action): written like Write, but only while details are switched on (the
// debug setting "logDetails"), so a player's terminal shows nothing that reads as an error.
void Detail(const std::string& message);
void Detailf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void SetDetails(bool on);
bool DetailsOn();
// Replaces stderr as the log's destination; an empty function restores stderr.
void SetSink(std::function<void(const std::string&)> sink);
// The program's own output on stdout, not a diagnostic: the harness's help, version and
// window dump, the demo's echo of what was clicked. Written as given and flushed.
void Print(const std::string& text);
void Printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
}  // namespace EngineLog
