// The whole demo played unattended, counting how often each picture file is decoded: the
// menus come back again and again and the study is visited in both its acts, yet every
// picture of the menus and of the study is decoded once. (A picture is decoded when it is
// first drawn or hit-tested; a frame drawn every few seconds of play shows the screens.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/e2e/HeadlessGame.h"

namespace {

TEST(DecodeCountHeadless, APlayThroughDecodesEachMenuPictureAndEachPictureOfAVisitedSceneOnce) {
  HeadlessGame game("decodes");
  // The main menu shows after the splash (at about frame 750), then a frame every 13 s.
  std::string events;
  for (int frame = 760; frame < 40000; frame += 800)
    events += std::to_string(frame) + " screenshot " + (game.Folder() / "shot.png").string() + "\n";
  const std::filesystem::path eventsFile = game.Folder() / "draws.txt";
  std::ofstream(eventsFile) << events;
  const GameRun run = game.Run({"--headless", "--step", "16", "--frames", "400000", "--assets",
                                game.Assets().string(), "--user-dir", game.UserDir().string(), "--events",
                                eventsFile.string(), "--autotest", "vpCTestPlayLevels", "--count-decodes"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const size_t begin = run.out.find("[decodes]"), end = run.out.find("[end decodes]");
  ASSERT_NE(begin, std::string::npos) << run.out;
  ASSERT_NE(end, std::string::npos) << run.out;
  std::istringstream lines(run.out.substr(begin, end - begin));
  std::string heading;
  std::getline(lines, heading);
  std::map<std::string, unsigned> decodes;
  // A line is the count, a space and the file (which may hold spaces itself).
  for (std::string line; std::getline(lines, line);) {
    const size_t space = line.find(' ');
    if (space != std::string::npos)
      decodes[line.substr(space + 1)] = unsigned(std::stoul(line.substr(0, space)));
  }

  int menuPictures = 0, studyPictures = 0;
  for (const auto& [file, times] : decodes) {
    const bool menu = file.rfind("gui/", 0) == 0, study = file.rfind("scenes/study/", 0) == 0;
    menuPictures += menu;
    studyPictures += study;
    if (menu || study) {
      EXPECT_EQ(times, 1u) << file << " (" << heading << ")";
    }
  }
  // The play reached the menus and the study at all.
  EXPECT_GT(menuPictures, 40) << heading;
  EXPECT_GT(studyPictures, 10) << heading;
  EXPECT_NE(decodes.count("gui/graphics/menus/background.png"), 0u) << heading;
}

}  // namespace
