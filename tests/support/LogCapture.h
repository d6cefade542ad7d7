#pragma once
// Catches what the engine log is given between CaptureLog and TakeCapturedLog, the way
// GoogleTest's CaptureStderr pair does for stderr, so a test can read the messages.
#include <string>
#include <vector>

#include "engine/EngineLog.h"

inline std::vector<std::string>& CapturedLogLines() {
  static std::vector<std::string> lines;
  return lines;
}

inline void CaptureLog() {
  CapturedLogLines().clear();
  EngineLog::SetSink([](const std::string& line) { CapturedLogLines().push_back(line); });
}

// The messages since CaptureLog, one a line; gives the log back to stderr.
inline std::string TakeCapturedLog() {
  EngineLog::SetSink(nullptr);
  std::string text;
  for (const std::string& line : CapturedLogLines()) {
    text += line;
    if (line.empty() || line.back() != '\n') text += '\n';
  }
  CapturedLogLines().clear();
  return text;
}
