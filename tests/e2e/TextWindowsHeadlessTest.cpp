// The real program, headless, on the demo screen (a player made before, the main menu's Demo
// button): the conversation plays its lines and closes after the last, the journal turns
// its pages and shows the stamp of the task the player found, and the hint button shows its
// hint once and refuses while it recharges; the journal's words are the player's language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/e2e/ScreenPixels.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class TextWindowsHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.Folder() / "player", "Ann");
    // The player has found one of the journal's two tasks.
    TFile::SetUserRoot(m_game.Folder() / "player");
    {
      vpCUserSettings player("user00");
      player.AddJournalTask("HDN-key");
      EXPECT_TRUE(player.GetDataMap()->Save());
    }
    TFile::SetUserRoot({});
    // The screen size the display chose, for the clicks.
    ASSERT_GT(Play("", 2).screenWidth, 0);
  }

  // Every run starts from the user folder the seeded player left.
  GameRun Play(const std::string& events, int frames) {
    m_game.ClearUserDir();
    fs::copy(m_game.Folder() / "player", m_game.UserDir(), fs::copy_options::recursive);
    return m_game.Play(events, frames);
  }
  std::string Click(int frame, int x, int y) const { return m_game.Click(frame, x, y); }
  static std::string Key(int frame, char key) { return std::to_string(frame) + " key " + key + "\n"; }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  HeadlessGame m_game{"text-windows"};
};

TEST_F(TextWindowsHeadless, TheConversationShowsEachLineAndClosesAfterTheLast) {
  // T opens it; Next (key N) four times reaches the fifth and last line.
  std::string events = m_game.ToTheDemoScreen() + Key(260, 'T');
  for (int i = 0; i < 4; ++i) events += Key(300 + 20 * i, 'N');
  const GameRun open = Play(events, 420);
  EXPECT_EQ(open.exitCode, 0) << open.output;
  EXPECT_NE(open.Window("ConversationPanel"), "") << open.output;
  EXPECT_NE(open.Window("MugShot").find("visible"), std::string::npos);
  EXPECT_EQ(Count(open.output, "demo: conversation opened"), 1);
  // Every line so far had its spoken voice in the asset tree, and the speaker's animation.
  EXPECT_EQ(open.output.find("audio/speech/"), std::string::npos) << open.output;
  EXPECT_EQ(open.output.find("characters/"), std::string::npos) << open.output;
  EXPECT_NE(open.Window("MugShotAnim").find("visible"), std::string::npos);
  // One more Next: nobody has a sixth line, the conversation is over.
  const GameRun over = Play(events + Key(400, 'N'), 440);
  EXPECT_EQ(over.exitCode, 0) << over.output;
  EXPECT_EQ(over.Window("ConversationPanel"), "") << over.output;
}

TEST_F(TextWindowsHeadless, TheJournalTurnsToItsLastPageWithTheFoundTaskStamped) {
  const std::string events = m_game.ToTheDemoScreen() + Key(260, 'J') + Click(290, 392, 300) +
                             Click(320, 392, 300) + Click(350, 392, 300);
  const GameRun run = Play(events, 400);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.Window("JournalWindow"), "") << run.output;
  // The third page is entry 2's own layout, with its two markers.
  EXPECT_NE(run.Window("HDN-key").find("visible"), std::string::npos) << run.output;
  EXPECT_NE(run.Window("HDN-letter").find("hidden"), std::string::npos) << run.output;
  EXPECT_NE(run.Window("JournalNextPageButton").find("hidden"), std::string::npos);
  EXPECT_NE(run.Window("JournalPrevPageButton").find("visible"), std::string::npos);
  // Close (key C) shuts the book.
  const GameRun closed = Play(events + Key(370, 'C'), 400);
  EXPECT_EQ(closed.Window("JournalWindow"), "") << closed.output;
  EXPECT_EQ(closed.Window("ConfirmMenuWindow"), "");  // the key went to the journal only
}

// The page picture holds no words: the headings, the notes and the caption are written over
// it in the player's language, so the French page shows other ink than the English one in
// each place a text is written.
TEST_F(TextWindowsHeadless, TheJournalPageIsWrittenInThePlayersLanguage) {
  const std::string events = m_game.ToTheDemoScreen() + Key(260, 'J');
  const GameRun english = Play(events, 300);
  ASSERT_NE(english.Window("JournalLeftText"), "") << english.output;
  const ScreenPixels englishShot(english.screenshot);
  TFile::SetUserRoot(m_game.Folder() / "player");
  {
    vpCDataMap globals("globalValues");
    globals.SetInt("language", 1);
    EXPECT_TRUE(globals.Save());
  }
  TFile::SetUserRoot({});
  const GameRun french = Play(events, 300);
  ASSERT_NE(french.Window("JournalLeftText"), "") << french.output;
  const ScreenPixels frenchShot(french.screenshot);
  // Brown ink on the paper; the paper and the rules are light.
  auto ink = [](uint32_t rgb) { return (rgb >> 16) < 0x90; };
  struct Place {
    const char* element;
    int halfWidth, halfHeight;
  };
  for (const Place& place : {Place{"JournalLeftHeading", 200, 22}, Place{"JournalLeftText", 198, 180},
                             Place{"JournalRightHeading", 200, 22}, Place{"JournalSketchCaption", 200, 15}}) {
    const auto [cx, cy] = m_game.LayoutPlace("gui/layouts/journal/entry0.txt", place.element);
    int englishInk = 0, frenchInk = 0, different = 0;
    for (int y = cy - place.halfHeight; y < cy + place.halfHeight; ++y)
      for (int x = cx - place.halfWidth; x < cx + place.halfWidth; ++x) {
        const bool e = ink(englishShot.AtScene(x, y)), f = ink(frenchShot.AtScene(x, y));
        englishInk += e, frenchInk += f, different += e != f;
      }
    SCOPED_TRACE(place.element);
    EXPECT_GT(englishInk, 100);
    EXPECT_GT(frenchInk, 100);
    EXPECT_GT(different, std::min(englishInk, frenchInk) / 4);
  }
}

TEST_F(TextWindowsHeadless, TheHintButtonGivesOneHintAndRefusesWhileItRecharges) {
  // H twice in a row: one hint; the second press meets an empty bar.
  const std::string events = m_game.ToTheDemoScreen() + Key(260, 'H') + Key(280, 'H');
  const GameRun run = Play(events, 330);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "demo: hint shown"), 1) << run.output;
  EXPECT_NE(run.Window("hintDialoguePanel"), "") << run.output;
  // A click on the recharging button goes on to the screen behind it, which closes the
  // hint as a click into a scene does.
  const GameRun clicked = Play(events + Click(300, 0, 116), 340);
  EXPECT_EQ(Count(clicked.output, "demo: hint shown"), 1) << clicked.output;
  EXPECT_EQ(Count(clicked.output, "demo: click on no control at 0,116"), 1) << clicked.output;
  EXPECT_EQ(clicked.Window("hintDialoguePanel"), "") << clicked.output;
  // Recharged after its six seconds, it gives the next hint.
  const GameRun again = Play(events + Key(700, 'H'), 730);
  EXPECT_EQ(Count(again.output, "demo: hint shown"), 2) << again.output;
}

}  // namespace
