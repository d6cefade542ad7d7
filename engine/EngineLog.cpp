#include "engine/EngineLog.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <utility>

namespace {
std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

namespace EngineLog {

void Write(const std::string& message) {
    if (Sink()) {
        Sink()(message);
        return;
    }
    std::cerr << message;
    if (message.empty() || message.back() != '\n') std::cerr << '\n';
    std::cerr.flush();
}

void Writef(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, args);
        text.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    Write(text);
}

void SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace EngineLog
