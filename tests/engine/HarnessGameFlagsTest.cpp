// Flags of the game's own in the harness: taken with their value, listed in the usage, and
// refused without a value like the harness's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineHarness.h"

namespace {

// Adds the program name as argv[0]. The pointers stay good for the call because words lives until
// the return.
bool Parse(std::vector<std::string> words, HarnessOptions& options, std::string& error) {
  words.insert(words.begin(), "pelmora");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return EngineHarness::ParseArguments(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(HarnessGameFlags, AGameFlagTakesItsValueIsListedAndNeedsItsValue) {
  EngineHarness::AddGameFlag("--autotest", "NAME", "runs the automated test NAME");
  // The first registration of a flag wins; the usage check for "OTHER" below confirms it.
  EngineHarness::AddGameFlag("--autotest", "OTHER", "a second registration is dropped");
  HarnessOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--headless", "--autotest", "vpCTestPlayLevels"}, options, error)) << error;
  EXPECT_EQ(options.gameFlags["--autotest"], "vpCTestPlayLevels");
  // The value may also follow an equals sign. The same options object is used again, so the new
  // value has to replace the old one.
  ASSERT_TRUE(Parse({"--autotest=vpCTestLoadLevels"}, options, error)) << error;
  EXPECT_EQ(options.gameFlags["--autotest"], "vpCTestLoadLevels");
  EXPECT_FALSE(Parse({"--autotest"}, options, error));
  EXPECT_NE(error.find("--autotest needs a value"), std::string::npos) << error;
  // A flag must match in full: an unknown name that merely starts with a registered one is
  // refused.
  EXPECT_FALSE(Parse({"--autotests", "x"}, options, error));

  const std::string usage = EngineHarness::Usage();
  EXPECT_NE(usage.find("[--autotest NAME]"), std::string::npos) << usage;
  EXPECT_NE(usage.find("  --autotest NAME    runs the automated test NAME\n"), std::string::npos) << usage;
  EXPECT_EQ(usage.find("OTHER"), std::string::npos) << usage;

  HarnessOptions running;
  running.gameFlags["--autotest"] = "vpCTestRatings";
  // GetGameFlag reads the options installed here, not those that Parse filled in above.
  EngineHarness::SetOptions(running);
  EXPECT_EQ(EngineHarness::GetGameFlag("--autotest"), "vpCTestRatings");
  EXPECT_EQ(EngineHarness::GetGameFlag("--input"), "");
  // The installed options outlast the test, so defaults go back for the tests that follow.
  EngineHarness::SetOptions(HarnessOptions());
}

}  // namespace
