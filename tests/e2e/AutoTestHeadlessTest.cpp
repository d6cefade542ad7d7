// The real program, headless, with the automated tests and the input recorder: the exit
// test ends the program at the main menu without touching a real player, the load test
// visits the whole running order, the play test plays a small tree through the menus to
// its end, and a recorded stretch of play replays to byte-identical data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autotest/vpNRunningOrder.h"
#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

// The whole file is read as it stands, without line end translation, so that two files can be
// compared byte for byte. A file that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr int kOkX = -164, kOkY = 228;  // the new player's OK
constexpr int kPlayY = 228;             // the welcome's button
constexpr int kJigsawX = -300, kJigsawY = -40;
constexpr int kEasyY = -150;
// The play test writes the same position, -150 and -20, into the level menu of its own tree.
constexpr int kLevelX = -150, kLevelY = -20;  // the first level button of the jigsaws

// Tests here run the program through m_game and then judge the run by what it leaves behind: the
// exit code, the output, the log and the data files in the user folder. The helpers below read
// those leftovers. The asset tree belongs to m_game, so a test may add, replace or remove files in
// it before a run.
class AutoTestHeadless : public ::testing::Test {
 protected:
  std::string Log() const { return Bytes(m_game.UserDir() / "autoTestLog.txt"); }
  std::string Saved(const char* file, const char* key) const {
    // The data map looks for its file under the user root, so the root points at the game's folder
    // just while the map is built. It is reset before GetString, which works on what the map has
    // already read. Leaving the root set would send later tests to this folder.
    TFile::SetUserRoot(m_game.UserDir());
    const vpCDataMap data{EngineString(file)};
    TFile::SetUserRoot({});
    return data.GetString(key).ToStd();
  }
  // The recording a record run left in the folder, "" when none.
  static std::string RecordingIn(const fs::path& folder) {
    // The first match is returned and folder order is not fixed, so the folder should hold one
    // recording at most. The tests see to that by clearing the user folder at their start.
    // Comparing rfind from position 0 with 0 means "starts with".
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind("events-", 0) == 0 && entry.path().extension() == ".txt")
        return entry.path().filename().string();
    return "";
  }
  // The user folder's files and what they hold, autoTestLog.txt left out.
  static std::vector<std::pair<std::string, std::string>> DataFiles(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".dat")
        files.emplace_back(entry.path().filename().string(), Bytes(entry.path()));
    // A folder is listed in no fixed order. Sorting by name makes two lists comparable with a
    // plain ==, which then covers the names, the number of files and their bytes.
    std::sort(files.begin(), files.end());
    return files;
  }

  HeadlessGame m_game{"autotest"};
};

TEST_F(AutoTestHeadless, TheExitTestQuitsAtTheMainMenuAndLeavesARealPlayerAlone) {
  m_game.ClearUserDir();
  // A player must exist beforehand, or the run would have nobody whose data it could harm.
  SeedPlayer(m_game.UserDir(), "Tester");
  const auto before = DataFiles(m_game.UserDir());
  ASSERT_EQ(before.size(), 2u);  // the global values and Tester's file
  const GameRun run =
      m_game.Run({"--headless", "--step", "16", "--frames", "3000", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--autotest", "vpCTestExitGracefully"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("did not end"), std::string::npos) << run.output;
  EXPECT_EQ(Log(), "");  // the exit test writes nothing
  const auto after = DataFiles(m_game.UserDir());
  // The folder began with two data files, and the test's own player adds one.
  ASSERT_EQ(after.size(), 3u);  // the test player's file beside Tester's
  for (const auto& file : before) {
    // The global values are left out of the byte comparison because they must change: they gain
    // the entry for the new player. The two checks at the end look at their content instead.
    if (file.first.rfind("globalValues", 0) == 0) continue;
    const auto same =
        std::find_if(after.begin(), after.end(), [&](const auto& f) { return f.first == file.first; });
    // This has to stop the test when the file is gone, because the next line reads through the
    // iterator.
    ASSERT_NE(same, after.end()) << file.first;
    EXPECT_EQ(same->second, file.second) << file.first << " was changed by the test";
  }
  // Tester holds slot 0 and the test's player was added as slot 1. That lastProfile is 0 again
  // shows that the earlier player was put back at the end.
  EXPECT_EQ(Saved("globalValues", "profile1"), "AutoTest");
  EXPECT_EQ(Saved("globalValues", "lastProfile"), "0") << "Tester is the current player again";
}

TEST_F(AutoTestHeadless, TheLoadTestAsksForTheWholeRunningOrderAndFinishesAtTheMainMenu) {
  m_game.ClearUserDir();
  const GameRun run =
      m_game.Run({"--headless", "--step", "16", "--frames", "30000", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--autotest", "vpCTestLoadLevels"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("did not end"), std::string::npos) << run.output;
  // The expected order is worked out in the test's own process, from the same tree the game was
  // given. The root then goes back to the demo tree for the tests that follow.
  TFile::SetAssetRoot(m_game.Assets());
  const std::vector<EngineString> order = GetRunningOrder("");
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  std::string expected = "\r\nLoaded : vpCTestLoadLevels\r\n\r\n";
  const std::string log = Log();
  // This stops the test on a log that is too short. Without it the substr further down could start
  // before the beginning of the log and throw.
  ASSERT_EQ(log.substr(0, expected.size()), expected) << log;
  std::string visits;
  // The visits are joined into one block and searched for as a whole, with the closing line right
  // behind it. A scene that is missing, doubled, out of order or followed by another load breaks
  // the match.
  for (const EngineString& scene : order) visits += "auto loading : " + scene.ToStd() + "\r\n";
  EXPECT_NE(log.find(visits + "\r\nFinished vpCTestLoadLevels after "), std::string::npos) << log;
  // The last ten characters are " seconds" with its leading space and the line end, so nothing may
  // be written after the closing line.
  EXPECT_EQ(log.substr(log.size() - 10), " seconds\r\n") << log;
  EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
  EXPECT_EQ(log.find("auto loading : demo\r\n"), std::string::npos) << "the demo screen's folder is no scene";
}

TEST_F(AutoTestHeadless, TheLoadTestFailsTheRunWhenASceneDoesNotLoad) {
  // A scene file without pictures, beside the demo's scenes.
  m_game.WriteAsset("scenes/bare/bare.txt", "GUI = gui/layouts/game/hogGUI.txt,\n");
  m_game.ClearUserDir();
  const GameRun run =
      m_game.Run({"--headless", "--step", "16", "--frames", "30000", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--autotest", "vpCTestLoadLevels"});
  // A scene that does not load turns the exit code from 0 into 5, so a script that starts the test
  // can see the failure without reading the log.
  EXPECT_EQ(run.exitCode, 5) << run.output;
  const std::string log = Log();
  // The failure line must follow directly after the visit it belongs to, which ties it to the
  // scene "bare".
  EXPECT_NE(log.find("auto loading : bare\r\nFAILED: scene bare did not load: nothing of it was built"),
            std::string::npos)
      << log;
  // The search goes on one character past the first failure. Finding nothing more shows that the
  // scenes of the demo tree still loaded.
  EXPECT_EQ(log.find("FAILED", log.find("FAILED") + 1), std::string::npos) << "only the bare scene\n" << log;
  // The test does not stop at the failure but carries on to its normal end.
  EXPECT_NE(log.find("\r\nFinished vpCTestLoadLevels after "), std::string::npos) << log;
  EXPECT_NE(run.output.find("FAILED: scene bare did not load"), std::string::npos) << run.output;
}

TEST_F(AutoTestHeadless, ThePlayTestPlaysEveryLevelOfTheMenusThroughToTheMainMenu) {
  // A tree whose level menus hold one level, a scene completed by finding one coin.
  m_game.WriteAsset("scenes/jig_bench_E0001/jig_bench_E0001.txt", "ACT1NextLev = gameTypeMenu,\n");
  // The scene needs a picture for its background and one coin. The background is a copy of a demo
  // picture, so that the scene really loads.
  m_game.WriteAsset("scenes/jig_bench_E0001/split/coords.txt",
                    "Background.png,0,0\nCMN-BNS-coin.png,480,520\n");
  m_game.WriteAsset("scenes/jig_bench_E0001/split/Background.png",
                    Bytes(fs::path(PELMORA_ASSET_DIR) / "pictures/puzzles/flowers.png"));
  // This replaces the first jigsaw menu with a single button, whose levelDest0 leads to the scene
  // written above.
  m_game.WriteAsset(
      "gui/gameLevelMenu/jigsaw/easy/layout.txt",
      "background = background.png,\nlevelButtonUp0 = flowersUp.png,\nlevelButtonPosX0 = -150,\n"
      "levelButtonPosY0 = -20,\nlevelPanel0 = flowersPanel.png,\nlevelDest0 = jig_bench_E0001,\n");
  // The other menus keep a file with a background but no level entries. Removing the files would
  // not do, because a missing menu is reported as an error in the output, as a later test checks.
  for (const char* menu : {"jigsaw/medium", "jigsaw/hard", "jigsaw/extreme", "rotate/easy", "rotate/medium",
                           "rotate/hard", "rotate/extreme"})
    m_game.WriteAsset(std::string("gui/gameLevelMenu/") + menu + "/layout.txt",
                      "background = background.png,\n");
  m_game.WriteAsset("gui/gameLevelMenu/others/layout.txt", "background = background.png,\n");
  m_game.ClearUserDir();
  const GameRun run =
      m_game.Run({"--headless", "--step", "16", "--frames", "20000", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--autotest", "vpCTestPlayLevels"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("did not end"), std::string::npos) << run.output;
  const std::string log = Log();
  // The log has to begin with these lines, and the second of them shows that the play test enters
  // through the menus and does not jump straight to a scene.
  EXPECT_EQ(log.rfind("\r\nLoaded : vpCTestPlayLevels\r\n\r\nauto loading : welcomeMessageMenu\r\n", 0), 0u)
      << log;
  EXPECT_NE(log.find("\r\nFinished vpCTestPlayLevels after "), std::string::npos) << log;
  EXPECT_EQ(log.find("FAILED"), std::string::npos) << log;
  EXPECT_EQ(Saved("globalValues", "profile0"), "AutoTest");
  // The player's data has an entry under the scene's own path. Just its first four characters are
  // compared, so the rest of the entry may differ from run to run.
  EXPECT_EQ(Saved("user00", "scenes/jig_bench_E0001/jig_bench_E0001.txt").substr(0, 4), "1,1,");
  EXPECT_EQ(Saved("user00", "score"), "100");
}

TEST_F(AutoTestHeadless, ThePlayTestGivesUpOnLevelsTheMenusCannotLeadToWithAFailedLine) {
  // The other puzzles list 20,000 levels (100,000 entries): the pairs a hundred times, then
  // scenes that do not exist. The jigsaws' one level names an act no scene can have.
  std::string others = "background = background.png,\n";
  for (int n = 0; n < 20000; ++n) {
    // Levels 0 to 99 lead to "pairs", which fill the menu's hundred places. From 100 on each level
    // has a name of its own, so "gone100" is the first that does not fit.
    const std::string dest = n < 100 ? "pairs" : "gone" + std::to_string(n);
    others += "levelButtonUp" + std::to_string(n) + " = pairsUp.png,\nlevelButtonPosX" + std::to_string(n) +
              " = 0,\nlevelButtonPosY" + std::to_string(n) + " = 0,\nlevelPanel" + std::to_string(n) +
              " = pairsPanel.png,\nlevelDest" + std::to_string(n) + " = " + dest + ",\n";
  }
  m_game.WriteAsset("gui/gameLevelMenu/others/layout.txt", others);
  // The act number has eleven digits and does not fit into 32 bits. The level must be turned down
  // with a message and not played as some other act.
  m_game.WriteAsset(
      "gui/gameLevelMenu/jigsaw/easy/layout.txt",
      "background = background.png,\nlevelButtonUp0 = flowersUp.png,\nlevelDest0 = study-ACT99999999999,\n");
  for (const char* menu : {"jigsaw/medium", "jigsaw/hard", "jigsaw/extreme", "rotate/easy", "rotate/medium",
                           "rotate/hard", "rotate/extreme"})
    m_game.WriteAsset(std::string("gui/gameLevelMenu/") + menu + "/layout.txt",
                      "background = background.png,\n");
  m_game.ClearUserDir();
  const GameRun run =
      m_game.Run({"--headless", "--step", "16", "--frames", "12000", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--autotest", "vpCTestPlayLevels"});
  // The exit code stays 0 although the log holds failure lines. Levels that the menus cannot reach
  // are reported but do not fail the run, unlike a scene that does not load in the load test.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("did not end"), std::string::npos) << run.output;
  const std::string log = Log();
  EXPECT_NE(
      log.find("FAILED: level gone100 is not played: gui/gameLevelMenu/others/layout.txt lists more than "
               "the 100 levels its menu shows\r\n"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("FAILED: level study-ACT99999999999 is not played: it names an act no scene has\r\n"),
            std::string::npos)
      << log;
  // The hundred levels that fit must not be reported, which shows that the limit falls behind the
  // hundredth level and not before it.
  EXPECT_EQ(log.find("FAILED: level pairs"), std::string::npos) << log;
  // The long list must not keep the test from reaching its end within the frames it is given.
  EXPECT_NE(log.find("\r\nFinished vpCTestPlayLevels after "), std::string::npos) << log;
  EXPECT_NE(run.output.find(
                "gui/gameLevelMenu/others/layout.txt: more than 100 levels; the menu shows the first 100"),
            std::string::npos)
      << run.output;
}

TEST_F(AutoTestHeadless, AMissingOrEmptyLevelMenuIsNamed) {
  // Each of the four menus is spoilt in another way: one file is removed, one has no content, one
  // holds just a comment and one is a folder. The removed file and the folder give the same
  // message, and so do the two without entries.
  m_game.RemoveAsset("gui/gameLevelMenu/jigsaw/medium/layout.txt");
  m_game.WriteAsset("gui/gameLevelMenu/jigsaw/hard/layout.txt", "");
  m_game.WriteAsset("gui/gameLevelMenu/rotate/hard/layout.txt", "-- nothing but a comment,\n");
  // A folder in the file's place is no level menu either.
  m_game.RemoveAsset("gui/gameLevelMenu/rotate/easy/layout.txt");
  fs::create_directories(m_game.Assets() / "gui/gameLevelMenu/rotate/easy/layout.txt");
  m_game.ClearUserDir();
  // Three frames are enough, because the level menus are read as soon as the test starts and the
  // messages are there long before a level could be played.
  const GameRun run =
      m_game.Run({"--headless", "--step", "16", "--frames", "3", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--autotest", "vpCTestPlayLevels"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* line : {"gui/gameLevelMenu/jigsaw/medium/layout.txt: no such level menu; no levels",
                           "gui/gameLevelMenu/jigsaw/hard/layout.txt: the level menu is empty; no levels",
                           "gui/gameLevelMenu/rotate/hard/layout.txt: the level menu is empty; no levels",
                           "gui/gameLevelMenu/rotate/easy/layout.txt: no such level menu; no levels"})
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
  // This menu was left as it was and must draw no message. The colon after the path limits the
  // search to lines that complain about the file.
  EXPECT_EQ(run.output.find("gui/gameLevelMenu/jigsaw/easy/layout.txt:"), std::string::npos) << run.output;
}

TEST_F(AutoTestHeadless, ARecordedStretchOfPlayReplaysToTheSameDataFiles) {
  // The screen size, for the clicks.
  ASSERT_GT(m_game.Play("", 2).screenWidth, 0);
  m_game.ClearUserDir();
  // The script makes a player called Ann and goes through the menus to the first jigsaw, with a
  // last click inside the level. The leading numbers rise from 45 to 420 and stay below the 500
  // given to Play, so all the input falls inside the recorded run.
  const std::string events = m_game.Click(45, 0, 0) + m_game.Click(60, 0, 0) + m_game.Click(75, 0, 0) +
                             "150 text Ann\n" + m_game.Click(170, kOkX, kOkY) + m_game.Click(260, 0, kPlayY) +
                             m_game.Click(290, kJigsawX, kJigsawY) + m_game.Click(310, 0, kEasyY) +
                             m_game.Click(340, kLevelX, kLevelY) + m_game.Click(420, 40, 40);
  const GameRun recorded = m_game.Play(events, 500, {"--input", "record"});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::string recording = RecordingIn(m_game.UserDir());
  ASSERT_FALSE(recording.empty());
  // The data files are read into memory now, because the folder is emptied before the replay.
  const auto afterRecording = DataFiles(m_game.UserDir());
  ASSERT_GE(afterRecording.size(), 2u);  // the global values and Ann's file

  // The replay: the recording in the asset tree, a user folder where the game never ran.
  m_game.WriteAsset(recording, Bytes(m_game.UserDir() / recording));
  // The replay must not find anything the recording left behind, or equal files would prove
  // nothing. The recording itself was copied into the asset tree first, since clearing the folder
  // takes it away too.
  m_game.ClearUserDir();
  // The replay gets 700 frames against the 500 of the recording, so the recorded input has room to
  // play to its end.
  const GameRun replayed =
      m_game.Run({"--headless", "--step", "16", "--frames", "700", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--input", recording});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  // Names, number and bytes of the data files must all agree. One input that took effect
  // differently would show here as soon as it changed something that is saved.
  EXPECT_EQ(DataFiles(m_game.UserDir()), afterRecording);
}

TEST_F(AutoTestHeadless, AReplayBesideARealPlayerPlaysOnAThrowAwayPlayerAndWritesNoRealFile) {
  ASSERT_GT(m_game.Play("", 2).screenWidth, 0);
  m_game.ClearUserDir();
  // Ann is made and plays a little: the real player of this folder.
  const std::string first = m_game.Click(45, 0, 0) + m_game.Click(60, 0, 0) + m_game.Click(75, 0, 0) +
                            "150 text Ann\n" + m_game.Click(170, kOkX, kOkY) + m_game.Click(260, 0, kPlayY);
  ASSERT_EQ(m_game.Play(first, 320).exitCode, 0);
  const auto real = DataFiles(m_game.UserDir());
  ASSERT_EQ(real.size(), 2u);  // the global values and Ann's file
  // The copy lies beside the user folder and not in it, so that clearing the user folder leaves it
  // intact. It is the state that the replay will start from.
  const fs::path before = m_game.Folder() / "before";
  fs::copy(m_game.UserDir(), before, fs::copy_options::recursive);

  // A stretch recorded with Ann present: New game, the welcome, the jigsaws, easy, the first
  // level and a click.
  const std::string stretch = m_game.Click(45, 0, 0) + m_game.Click(60, 0, 0) + m_game.Click(75, 0, 0) +
                              "140 key 78\n" + m_game.Click(260, 0, kPlayY) +
                              m_game.Click(290, kJigsawX, kJigsawY) + m_game.Click(310, 0, kEasyY) +
                              m_game.Click(340, kLevelX, kLevelY) + m_game.Click(420, 40, 40);
  const GameRun recorded = m_game.Play(stretch, 500, {"--input", "record"});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::string recording = RecordingIn(m_game.UserDir());
  ASSERT_FALSE(recording.empty());
  // The files that go with a recording share its name up to the first dot, and the endings
  // "Usr.dat", "Replay.dat" and "ReplayGlobals.dat" are added to that.
  const std::string base = recording.substr(0, recording.find('.'));
  ASSERT_TRUE(fs::exists(m_game.UserDir() / (base + "Usr.dat"))) << "the snapshot of Ann's data";
  // Ann's file and the global values are kept as they were at the end of the recording. They are
  // the target that the replay has to reach on its own files.
  const std::string annAfterRecording = Bytes(m_game.UserDir() / "user00.dat");
  const std::string globalsAfterRecording = Bytes(m_game.UserDir() / "globalValues.dat");
  // If the stretch had left Ann's data alone, a replay that did nothing would also end with equal
  // files, and the checks at the end would be worthless.
  ASSERT_NE(annAfterRecording, Bytes(before / "user00.dat")) << "the stretch changed Ann's data";

  // The replay, in the folder as it was before the recording, with the snapshot beside it.
  m_game.WriteAsset(recording, Bytes(m_game.UserDir() / recording));
  // The snapshot lies in the user folder, so it has to be read before the folder is cleared. It is
  // written back once the earlier state has been restored.
  const std::string snapshot = Bytes(m_game.UserDir() / (base + "Usr.dat"));
  m_game.ClearUserDir();
  // The folder goes back to the moment before the recording, with Ann as she was then. A replay
  // that wrote to her file would therefore change it visibly.
  fs::copy(before, m_game.UserDir(), fs::copy_options::recursive);
  std::ofstream(m_game.UserDir() / (base + "Usr.dat"), std::ios::binary) << snapshot;
  const GameRun replayed =
      m_game.Run({"--headless", "--step", "16", "--frames", "700", "--assets", m_game.Assets().string(),
                  "--user-dir", m_game.UserDir().string(), "--input", recording});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  // Ann's file and the global values are as they were before the replay, byte for byte.
  for (const auto& file : real)
    EXPECT_EQ(Bytes(m_game.UserDir() / file.first), file.second)
        << file.first << " was written by the replay";
  // The throw-away player ends where Ann ended the recording, and so do its global values.
  EXPECT_FALSE(fs::exists(m_game.UserDir() / (base + "Replay.dat.dat")));
  // The replay's player starts from the snapshot and receives the same input, so it must end with
  // the same bytes as Ann did. Together with the loop above this shows that the whole stretch was
  // played and that it was played on other files than hers.
  EXPECT_EQ(Bytes(m_game.UserDir() / (base + "Replay.dat")), annAfterRecording);
  EXPECT_EQ(Bytes(m_game.UserDir() / (base + "ReplayGlobals.dat")), globalsAfterRecording);
}

}  // namespace
