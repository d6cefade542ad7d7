#include "engine/EngineLog.h"

#include <iostream>

namespace EngineLog {
void Write(const std::string& message) { std::cerr << message << std::endl; }
}
