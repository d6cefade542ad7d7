/*
 * Sends diagnostics to one replaceable destination and the program's own output to stdout. The
 * formatted variants build their text first and hand it to the plain ones, so the sink and
 * flushing rules live in one place.
 */
#include "engine/EngineLog.h"

#include <cstdarg>
#include <iostream>
#include <utility>

#include "engine/EngineString.h"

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
  // Ends the line only if the message didn't; a sink gets the message without this addition.
  if (message.empty() || message.back() != '\n') std::cerr << '\n';
  std::cerr.flush();
}

void Writef(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const EngineString text = EngineString::FormatV(fmt, args);
  va_end(args);
  Write(text.ToStd());
}

namespace {
bool gDetails = false;
}  // namespace

void Detail(const std::string& message) {
  if (gDetails) Write(message);
}

void Detailf(const char* fmt, ...) {
  // Returns before formatting, so switched-off details cost little.
  if (!gDetails) return;
  va_list args;
  va_start(args, fmt);
  const EngineString text = EngineString::FormatV(fmt, args);
  va_end(args);
  Write(text.ToStd());
}

void SetDetails(bool on) { gDetails = on; }
bool DetailsOn() { return gDetails; }

// Affects diagnostics only; Print keeps writing to stdout.
void SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

void Print(const std::string& text) {
  std::cout << text;
  std::cout.flush();
}

void Printf(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const EngineString text = EngineString::FormatV(fmt, args);
  va_end(args);
  Print(text.ToStd());
}

}  // namespace EngineLog
