#pragma once
// The engine's log: messages for game makers on stderr.
#include <string>

namespace EngineLog {
void Write(const std::string& message);
}
