// The real program, headless, on the demo screen (a player made before, the main menu's Demo
// button): the conversation plays its lines and closes after the last, the journal turns
// its pages and shows the stamp of the task the player found, and the hint button shows its
// hint once and refuses while it recharges.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class TextWindowsHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(folder.path / "player", "Ann");
    // The player has found one of the journal's two tasks.
    TFile::SetUserRoot(folder.path / "player");
    {
      vpCUserSettings player("user00");
      player.AddJournalTask("brass_key");
      EXPECT_TRUE(player.GetDataMap()->Save());
    }
    TFile::SetUserRoot({});
  }

  ProgramRun Play(const std::string& events, int frames) {
    fs::remove_all(folder.path / "user");
    fs::copy(folder.path / "player", folder.path / "user", fs::copy_options::recursive);
    std::ofstream(folder.path / "events.txt", std::ios::trunc) << events;
    return RunHeadless("--assets '" + std::string(PELMORA_ASSET_DIR) + "' --user-dir '" +
                       (folder.path / "user").string() + "' --step 16 --frames " + std::to_string(frames) +
                       " --dump-windows --events '" + (folder.path / "events.txt").string() + "'");
  }
  // A click at a scene position on the 1366 x 768 screen the headless display uses.
  static std::string Click(int frame, int x, int y) { return SceneClick(frame, x, y, 1366, 768); }
  // Three taps end the splash, the main menu's Demo button (key D) opens the demo screen;
  // by frame 260 it takes input.
  static std::string PastTheSplash() {
    return Click(45, 0, 0) + Click(60, 0, 0) + Click(75, 0, 0) + "140 key 68\n";
  }
  static std::string Key(int frame, char key) { return std::to_string(frame) + " key " + key + "\n"; }
  // The line of the window dump naming the window, or "" when it is not there.
  static std::string Window(const ProgramRun& run, const std::string& window) {
    const size_t start = run.output.find("[windows]");
    if (start == std::string::npos) return "";
    size_t line = start;
    while ((line = run.output.find('\n', line)) != std::string::npos) {
      ++line;
      const size_t end = run.output.find('\n', line);
      const std::string text = run.output.substr(line, end - line);
      const size_t name = text.find_first_not_of(' ');
      if (name != std::string::npos && text.compare(name, window.size() + 1, window + " ") == 0) return text;
      if (end == std::string::npos) break;
    }
    return "";
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  TestFolder folder{"text-windows"};
};

TEST_F(TextWindowsHeadless, TheConversationShowsEachLineAndClosesAfterTheLast) {
  // T opens it; Next (key N) four times reaches the fifth and last line.
  std::string events = PastTheSplash() + Key(260, 'T');
  for (int i = 0; i < 4; ++i) events += Key(300 + 20 * i, 'N');
  const ProgramRun open = Play(events, 420);
  EXPECT_EQ(open.exitCode, 0) << open.output;
  EXPECT_NE(Window(open, "ConversationPanel"), "") << open.output;
  EXPECT_NE(Window(open, "MugShot").find("visible"), std::string::npos);
  EXPECT_EQ(Count(open.output, "demo: conversation opened"), 1);
  // One more Next: nobody has a sixth line, the conversation is over.
  const ProgramRun over = Play(events + Key(400, 'N'), 440);
  EXPECT_EQ(over.exitCode, 0) << over.output;
  EXPECT_EQ(Window(over, "ConversationPanel"), "") << over.output;
}

TEST_F(TextWindowsHeadless, TheJournalTurnsToItsLastPageWithTheFoundTaskStamped) {
  const std::string events =
      PastTheSplash() + Key(260, 'J') + Click(290, 392, 300) + Click(320, 392, 300) + Click(350, 392, 300);
  const ProgramRun run = Play(events, 400);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(Window(run, "JournalWindow"), "") << run.output;
  // The third page is entry 2's own layout, with its two markers.
  EXPECT_NE(Window(run, "brass_key").find("visible"), std::string::npos) << run.output;
  EXPECT_NE(Window(run, "torn_letter").find("hidden"), std::string::npos) << run.output;
  EXPECT_NE(Window(run, "JournalNextPageButton").find("hidden"), std::string::npos);
  EXPECT_NE(Window(run, "JournalPrevPageButton").find("visible"), std::string::npos);
  // Close (key C) shuts the book.
  const ProgramRun closed = Play(events + Key(370, 'C'), 400);
  EXPECT_EQ(Window(closed, "JournalWindow"), "") << closed.output;
  EXPECT_EQ(Window(closed, "ConfirmMenuWindow"), "");  // the key went to the journal only
}

TEST_F(TextWindowsHeadless, TheHintButtonGivesOneHintAndRefusesWhileItRecharges) {
  // H twice in a row: one hint; the second press meets an empty bar.
  const std::string events = PastTheSplash() + Key(260, 'H') + Key(280, 'H');
  const ProgramRun run = Play(events, 330);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "demo: hint shown"), 1) << run.output;
  EXPECT_NE(Window(run, "hintDialoguePanel"), "") << run.output;
  // A click on the recharging button goes on to the screen behind it, which closes the
  // hint as a click into a scene does.
  const ProgramRun clicked = Play(events + Click(300, 0, 116), 340);
  EXPECT_EQ(Count(clicked.output, "demo: hint shown"), 1) << clicked.output;
  EXPECT_EQ(Count(clicked.output, "demo: click on no control at 0,116"), 1) << clicked.output;
  EXPECT_EQ(Window(clicked, "hintDialoguePanel"), "") << clicked.output;
  // Recharged after its six seconds, it gives the next hint.
  const ProgramRun again = Play(events + Key(700, 'H'), 730);
  EXPECT_EQ(Count(again.output, "demo: hint shown"), 2) << again.output;
}

}  // namespace
