/*
 * Checks that a formatted log line reaches the installed sink in one piece, however long.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLog.h"

namespace {

TEST(EngineLog, FormattedLinesReachTheSinkWhole) {
  std::vector<std::string> lines;
  EngineLog::SetSink([&](const std::string& line) { lines.push_back(line); });
  EngineLog::Writef("sound: \"%s\" has %d channels", "a\xC3\xA9.ogg", 3);
  const std::string longName(5000, 'x');
  EngineLog::Writef("<%s>", longName.c_str());
  EngineLog::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "sound: \"a\xC3\xA9.ogg\" has 3 channels");
  // 5000 letters plus two angle brackets; a fixed-size buffer would cut this line.
  EXPECT_EQ(lines[1].size(), 5002u);
}

}  // namespace
