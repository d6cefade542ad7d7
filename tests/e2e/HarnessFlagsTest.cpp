// The harness fails loudly: a bad command line, an asset folder that is not the game's, a
// screenshot that cannot be written or a missing display end the program with a message
// and an exit code instead of starting a game nobody asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/HeadlessGame.h"

namespace {

// The arguments go through Run and not Play, which would put its own valid flags in front. A
// refusal has to speak on stderr alone, with the particular complaint and the usage, while stdout
// stays empty.
TEST(HarnessFlags, ABadCommandLinePrintsTheUsageAndExitsWithTwo) {
  HeadlessGame game("bad-flags");
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // Each case breaks one rule: a misspelled name, a word where a number belongs, a flag at the
  // very end with nothing left to take as its value, a bare word, and a value given to a flag that
  // takes none.
  const Case cases[] = {
      {{"--headles"}, "unknown flag \"--headles\""},
      {{"--headless", "--frames", "ten"}, "--frames needs a whole number"},
      {{"--headless", "--step"}, "--step needs a value"},
      {{"--headless", "stray"}, "unexpected argument \"stray\""},
      {{"--headless", "--help=yes"}, "--help takes no value"},
  };
  for (const Case& c : cases) {
    const GameRun run = game.Run(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.message << "\n" << run.output;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("usage: pelmora"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_TRUE(run.windows.empty()) << c.message;
  }
}

TEST(HarnessFlags, HelpListsEveryFlagWithItsMeaningAndVersionPrintsTheVersion) {
  HeadlessGame game("help");
  const GameRun help = game.Run({"--help"});
  EXPECT_EQ(help.exitCode, 0) << help.output;
  // The newline and two spaces pin a flag to the start of its own line; the trailing space keeps a
  // longer name from passing for the flag.
  for (const char* flag :
       {"--assets DIR ", "--user-dir DIR ", "--headless ", "--frames N ", "--step MS ", "--events FILE ",
        "--screenshot FILE ", "--dump-windows ", "--help ", "--version "})
    EXPECT_NE(help.out.find(std::string("\n  ") + flag), std::string::npos) << flag << "\n" << help.out;
  EXPECT_TRUE(help.err.empty()) << help.err;

  const GameRun version = game.Run({"--version"});
  EXPECT_EQ(version.exitCode, 0) << version.output;
  // rfind limited to position 0 is a starts-with test. The bare "Pelmora \n" is 9 characters, so
  // the size check below needs at least one more for the version.
  EXPECT_EQ(version.out.rfind("Pelmora ", 0), 0u) << version.out;
  EXPECT_GT(version.out.size(), std::string("Pelmora \n").size()) << version.out;
}

TEST(HarnessFlags, AnAssetFolderWithoutTheApplicationSettingsIsRefused) {
  HeadlessGame game("no-app-settings");
  // The folder exists but is empty, so the refusal has to come from the settings file it lacks.
  const std::filesystem::path empty = game.Folder() / "not-the-game";
  std::filesystem::create_directories(empty);
  const GameRun run = game.Run({"--headless", "--assets", empty.string(), "--user-dir",
                                game.UserDir().string(), "--frames", "2", "--dump-windows"});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.err.find(empty.string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("appSettings.txt"), std::string::npos) << run.err;
  EXPECT_TRUE(run.windows.empty()) << run.out;
}

TEST(HarnessFlags, AScreenshotThatCannotBeWrittenFailsTheRun) {
  HeadlessGame game("bad-screenshot");
  const std::string nowhere = (game.Folder() / "no-such-folder" / "shot.png").string();
  // Play already passes a --screenshot of its own; this one follows it, and the check on stderr
  // needs the later path to be the one used.
  const GameRun atEnd = game.Play("", 2, {"--screenshot", nowhere});
  EXPECT_NE(atEnd.exitCode, 0) << atEnd.output;
  EXPECT_NE(atEnd.err.find(nowhere), std::string::npos) << atEnd.err;

  // The final picture can still go to Play's usual path here, so the failure has to come from the
  // event.
  const GameRun byEvent = game.Play("1 screenshot " + nowhere + "\n", 3);
  EXPECT_NE(byEvent.exitCode, 0) << byEvent.output;
  EXPECT_NE(byEvent.err.find(nowhere), std::string::npos) << byEvent.err;
}

TEST(HarnessFlags, WithoutADisplayTheProgramSaysToUseHeadless) {
  HeadlessGame game("no-display");
  const std::vector<std::string> arguments = {
      "--assets", game.Assets().string(), "--user-dir", game.UserDir().string(), "--frames", "2"};
  // nullopt takes a variable out of the child's environment. SDL_VIDEODRIVER must be named in the
  // first case because Run would otherwise set it to "dummy".
  const HeadlessGame::Environment environments[] = {
      // No display server to reach.
      {{"SDL_VIDEODRIVER", std::nullopt}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
      // A driver that shows nothing.
      {{"SDL_VIDEODRIVER", "dummy"}},
  };
  for (const auto& environment : environments) {
    const GameRun run = game.Run(arguments, environment);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
  }
}

}  // namespace
