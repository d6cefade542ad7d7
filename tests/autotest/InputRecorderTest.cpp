// The input recorder and player: the recording's text both ways, the play-time order, the
// seed, the snapshot names and a recording that does not read.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/vpCGame.h"
#include "autotest/vpCTestInputManagerPF.h"
#include "core/vpNGlobals.h"
#include "engine/EngineEvent.h"
#include "engine/TFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ServiceFixture.h"

namespace {

// A game object whose play time the test sets.
class ClockGame : public vpCGame {
 public:
  // The recorder reads the play time through the game global, so setting the field moves its clock
  // at will.
  int64_t GetPlayTime() override { return now; }
  int64_t now = 0;
};

class InputRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { vpNGlobals::game = &m_game; }
  void TearDown() override {
    vpNGlobals::game = nullptr;
    // Restores the root, because a test here may have pointed it at a temporary folder.
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  }
  static EngineEvent Event(int type, int value, int x, int y, int modifiers = 0) {
    EngineEvent event;
    event.type = type;
    event.value = value;
    event.x = x;
    event.y = y;
    event.modifiers = modifiers;
    return event;
  }
  // Reads the file in binary mode, so line ends come back as written. A file that cannot be opened
  // gives an empty string.
  std::string UserFile(const std::string& name) const {
    std::ifstream in(m_folder.user / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ClockGame m_game;
  TempUserFolder m_folder{"recorder"};
};

TEST_F(InputRecorderTest, ARecordingIsWrittenNewestFirstAndPlaysBackOldestFirstOneAtATime) {
  EngineString name;
  {
    // The inner block destroys the recorder before its file is read; only the file's name is kept.
    vpCTestInputManagerPF recorder("record");
    ASSERT_EQ(recorder.GetMode(), vpCTestInputManagerPF::kRecord);
    name = recorder.GetRecordingName();
    // The start-up seed is kept; later seeds (a restored scene's) pass through.
    EXPECT_EQ(recorder.ExchangeSeed(0x90000001u), 0x90000001u);
    EXPECT_EQ(recorder.ExchangeSeed(7u), 7u);
    m_game.now = 100;
    recorder.RecordEvent(Event(kEventLeftDown, 0, 10, 20));
    m_game.now = 116;
    recorder.RecordEvent(Event(kEventKeyDown, 65, 10, 20, 1));  // Shift is not kept
    recorder.RecordEvent(Event(kEventLeftUp, 0, -3, 40));
    EXPECT_FALSE(recorder.IsEventDue());  // only a replay has events due
  }
  // The seed is written as a signed number, here -1879048191 for 0x90000001. Each event follows as
  // type, value, x, y and play time with a blank after it, the latest first. The modifiers have no
  // field, so the Shift of the key event is lost.
  EXPECT_EQ(UserFile(name.ToStd()), std::to_string(static_cast<int>(0x90000001u)) + " " +
                                        std::to_string(kEventLeftUp) + ",0,-3,40,116 " +
                                        std::to_string(kEventKeyDown) + ",65,10,20,116 " +
                                        std::to_string(kEventLeftDown) + ",0,10,20,100 ");
  // No player: no snapshot.
  EXPECT_FALSE(
      std::filesystem::exists(m_folder.user / vpCTestInputManagerPF::MakeSnapshotName(name).ToStd()));

  // Played back from the asset tree.
  TestFolder tree("recorder-tree");
  std::filesystem::copy_file(m_folder.user / name.ToStd(), tree.path / "replay.txt");
  TFile::SetAssetRoot(tree.path);
  m_game.now = 0;
  // Where "record" started a recording, a file name starts a replay of that file from the asset
  // root.
  vpCTestInputManagerPF player("replay.txt");
  ASSERT_EQ(player.GetMode(), vpCTestInputManagerPF::kPlay);
  EXPECT_EQ(player.ExchangeSeed(12345u), 0x90000001u);  // the date seed is replaced
  EXPECT_EQ(player.ExchangeSeed(6u), 6u);               // a scene's saved word is not
  player.RecordEvent(Event(kEventLeftDown, 0, 1, 1));   // nothing is recorded while playing
  EXPECT_FALSE(player.IsEventDue());
  // An event is due once the play time has reached its own. At 100 that holds for the first event
  // but not for the two at 116.
  m_game.now = 100;
  ASSERT_TRUE(player.IsEventDue());
  EngineEvent first;
  player.PopEvent(first);
  EXPECT_EQ(first.type, kEventLeftDown);
  EXPECT_EQ(first.x, 10);
  EXPECT_FALSE(player.IsEventDue());
  // Now both events of 116 are due. They still come out one by one and in the order they were
  // recorded, the key before the button.
  m_game.now = 200;
  EngineEvent second;
  player.PopEvent(second);
  EXPECT_EQ(second.type, kEventKeyDown);
  EXPECT_EQ(second.value, 65);
  EXPECT_EQ(second.modifiers, 0);
  ASSERT_TRUE(player.IsEventDue());
  EngineEvent third;
  player.PopEvent(third);
  EXPECT_EQ(third.x, -3);
  EXPECT_FALSE(player.IsEventDue());
  // With the recording used up, PopEvent leaves the event as it was, so the type keeps its default
  // of -1.
  EngineEvent untouched;
  player.PopEvent(untouched);
  EXPECT_EQ(untouched.type, -1);
}

// Seeds from 0x80000000 up are written as negative numbers, 0xffffffff for instance as -1, and
// must turn back into the same 32 bits. The unsigned spelling 4294967295 is accepted as well.
TEST_F(InputRecorderTest, SeedsAboveTwoToTheThirtyFirstReadBackWhole) {
  vpCTestInputManagerPF reader("");
  for (uint32_t seed : {0u, 1u, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu}) {
    reader.seed = seed;
    const std::string text = reader.FormatRecording();
    // Overwritten so that a parse that leaves the seed alone cannot pass by accident.
    reader.seed = 42;
    ASSERT_TRUE(reader.ParseRecording(text, "seed.txt")) << text;
    EXPECT_EQ(reader.seed, seed) << text;
  }
  ASSERT_TRUE(reader.ParseRecording("4294967295 ", "u.txt"));
  EXPECT_EQ(reader.seed, 0xffffffffu);
}

TEST_F(InputRecorderTest, ARecordingThatDoesNotReadIsNotReplayedAndTheMessageNamesFileAndLine) {
  vpCTestInputManagerPF reader("");
  // In order: a seed that is no number, an event with four fields, one with six, a letter on the
  // second line, an empty field, a time beyond the integer range, a trailing comma, and a seed one
  // below the smallest 32-bit integer.
  const struct {
    const char* text;
    const char* where;
  } cases[] = {
      {"x 1,0,0,0,5 ", "bad.txt:1:"},   {"5 1,0,0,0 ", "bad.txt:1:"},
      {"5 1,0,0,0,5,6 ", "bad.txt:1:"}, {"5 1,0,0,0,5\n1,a,0,0,5 ", "bad.txt:2:"},
      {"5 1,,0,0,5 ", "bad.txt:1:"},    {"5 1,0,0,0,99999999999 ", "bad.txt:1:"},
      {"5 1,0,0,0,5, ", "bad.txt:1:"},  {"-2147483649 ", "bad.txt:1:"},
  };
  for (const auto& c : cases) {
    CaptureLog();
    EXPECT_FALSE(reader.ParseRecording(c.text, "bad.txt")) << c.text;
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find(c.where), std::string::npos) << c.text << "\n" << log;
    // Reading is all or nothing: in the case that fails on its second line, the good event of the
    // first line is dropped too.
    EXPECT_TRUE(reader.events.empty()) << c.text;
  }
  // Blanks of any kind between the parts read as the recorder's single spaces.
  ASSERT_TRUE(reader.ParseRecording("  -5\r\n1,2,3,4,5\t6,7,8,9,-10", "ok.txt"));
  EXPECT_EQ(reader.seed, static_cast<uint32_t>(-5));
  ASSERT_EQ(reader.events.size(), 2u);
  // The list keeps the order of the text, so back() is the event written last. As recordings run
  // from newest to oldest, it is also the one to play first. A negative time is accepted.
  EXPECT_EQ(reader.events.back().time, -10);
}

TEST_F(InputRecorderTest, APositionBeyondAnyWindowIsKeptFarOutsideIt) {
  // Made relative to the screen centre, INT_MIN would overflow.
  vpCTestInputManagerPF reader("");
  ASSERT_TRUE(reader.ParseRecording("0 4,0,-2147483648,2147483647,0 1,0,-1000000,999999,5 ", "far.txt"));
  ASSERT_EQ(reader.events.size(), 2u);
  // Coordinates are limited to one million either way: the two extreme integers become -1000000
  // and 1000000, while 999999 in the second event stays as it is.
  EXPECT_EQ(reader.events[0].event.x, -1000000);
  EXPECT_EQ(reader.events[0].event.y, 1000000);
  EXPECT_EQ(reader.events[1].event.x, -1000000);
  EXPECT_EQ(reader.events[1].event.y, 999999);
}

TEST_F(InputRecorderTest, RecordingAndSnapshotNamesStayInTheUserFolder) {
  const EngineString made = vpCTestInputManagerPF::MakeRecordingName();
  // Numbers without leading zeros; a zero hour or minute is a lone "0".
  EXPECT_TRUE(std::regex_match(made.ToStd(), std::regex(R"(events(-(0|[1-9][0-9]*))+\.txt)")))
      << made.ToStd();
  const struct {
    const char* recording;
    const char* snapshot;
  } cases[] = {{"events-17-3-9-41.txt", "events-17-3-9-41Usr.dat"},
               {"events.txt", "eventsUsr.dat"},
               {"tests/replays/run.2.txt", "runUsr.dat"},
               {"..\\..\\evil.txt", "evilUsr.dat"},
               {"/etc/passwd", "passwdUsr.dat"}};
  for (const auto& c : cases) {
    // The folder goes first, with either kind of slash, then everything from the first dot on, and
    // "Usr.dat" is added: "tests/replays/run.2.txt" becomes "run" and then "runUsr.dat". Cutting
    // at the dot first would leave nothing of a name that begins with "..".
    EXPECT_EQ(vpCTestInputManagerPF::MakeSnapshotName(c.recording).ToStd(), c.snapshot) << c.recording;
    // Find gives -1 when the text does not occur, so the player's name holds no slash.
    EXPECT_EQ(vpCTestInputManagerPF::MakeReplayPlayerName(c.recording).Find("/"), -1) << c.recording;
  }
  // A recording outside the asset tree is not read.
  CaptureLog();
  vpCTestInputManagerPF outside("../../etc/passwd");
  TakeCapturedLog();
  EXPECT_TRUE(outside.events.empty());
  // No recording was read, so the seed comes back unchanged instead of being replaced as in a
  // replay.
  EXPECT_EQ(outside.ExchangeSeed(9u), 9u);
}

TEST_F(InputRecorderTest, IdleRecordsNothingAndHandsTheSeedThrough) {
  vpCTestInputManagerPF recorder("");
  EXPECT_EQ(recorder.GetMode(), vpCTestInputManagerPF::kOff);
  recorder.RecordEvent(Event(kEventLeftDown, 0, 10, 0));
  EXPECT_FALSE(recorder.IsEventDue());
  EXPECT_EQ(recorder.ExchangeSeed(0xDEADBEEFu), 0xDEADBEEFu);
  EXPECT_EQ(recorder.ExchangeSeed(42u), 42u);
  // While idle the stored seed follows the latest one handed in, whereas a recorder keeps the
  // first.
  EXPECT_EQ(recorder.GetSeed(), 42u);
}

}  // namespace
