// The real program, headless, with symbolic links planted in its user folder under the
// names of the files it writes there besides its data files: the test log, the recording
// of a record run and a screenshot of the harness. Every link's target is left as it was;
// the files are written in the links' place.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/HeadlessGame.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The recording's names for this minute and the next ("events-D-M-h-m.txt", no leading
// zeros), so that a run that starts in either finds its link.
std::vector<std::string> RecordingNames() {
  std::vector<std::string> names;
  const std::time_t now = std::time(nullptr);
  for (std::time_t at : {now, now + 60}) {
    std::tm local{};
    localtime_r(&at, &local);
    names.push_back("events-" + std::to_string(local.tm_mday) + "-" + std::to_string(local.tm_mon + 1) + "-" +
                    std::to_string(local.tm_hour) + "-" + std::to_string(local.tm_min) + ".txt");
  }
  return names;
}

}  // namespace

TEST(UserFolderLinksHeadless, TheTestLogTheRecordingAndAScreenshotReplaceLinksAndLeaveTheirTargets) {
  HeadlessGame game("user-folder-links");
  const fs::path targets = game.Folder() / "targets";
  fs::create_directories(targets);
  fs::create_directories(game.UserDir());
  // Named once: the run may end in the next minute, and the names planted are the ones to look at.
  const std::vector<std::string> recordingNames = RecordingNames();
  std::vector<std::string> links = recordingNames;
  links.push_back("autoTestLog.txt");
  links.push_back("shot.png");
  for (const std::string& name : links) {
    std::ofstream(targets / name) << "precious " << name;
    fs::create_symlink(targets / name, game.UserDir() / name);
  }

  const std::string shot = (game.UserDir() / "shot.png").string();
  const GameRun run = game.Play("5 screenshot " + shot + "\n", 20, {"--input", "record"});
  EXPECT_EQ(run.exitCode, 0) << run.output;

  for (const std::string& name : links)
    EXPECT_EQ(ReadFile(targets / name), "precious " + name) << name << " was written through its link";
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(game.UserDir() / "autoTestLog.txt")));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(game.UserDir() / "shot.png")));
  EXPECT_EQ(ReadFile(game.UserDir() / "shot.png").substr(1, 3), "PNG") << run.output;
  int recordings = 0;
  for (const std::string& name : recordingNames) {
    const fs::path recording = game.UserDir() / name;
    if (fs::is_symlink(fs::symlink_status(recording))) continue;
    ++recordings;
    EXPECT_FALSE(ReadFile(recording).empty()) << name;
  }
  EXPECT_EQ(recordings, 1) << "the recording stands in its link's place\n" << run.output;
}
