// Fuzzes the engine's settings reader (settings.xml): any bytes give values or a
// message, never a crash, and values set by the program keep winning over the file's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/EngineLog.h"
#include "engine/TSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    EngineLog::SetSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  TSettings* settings = TSettings::Get();
  settings->Clear();
  settings->Set("gamename", "Pelmora");
  int changes = 0;
  const int watch = settings->Watch("screenwidth", [&changes](const EngineString&) { ++changes; });
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)settings->LoadFromXmlText(text, "fuzz.xml");
  if (settings->GetString("gamename") != "Pelmora") std::abort();
  (void)settings->GetInt("screenwidth", 1024);
  (void)settings->GetInt("screenheight", 768);
  (void)settings->GetBool("headless");
  (void)settings->GetString("headlessmodes");
  if (changes > 1) std::abort();  // the first of two equal names counts
  settings->Unwatch(watch);
  settings->Clear();
  return 0;
}
