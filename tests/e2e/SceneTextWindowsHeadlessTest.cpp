// The real program, headless, in the demo's study: the conversation before the scene speaks
// its lines and lets the scene go after the last, the heads-up display's journal button opens
// the book on the pages the player has unlocked (the study's own among them), and the second
// act's key is a journal task: once found, its page shows it stamped.
#include <gtest/gtest.h>

#include <string>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/e2e/SplitPictures.h"
#include "tests/support/ServiceFixture.h"

namespace {

struct Point {
  int x, y;  // from the scene's centre
};
// The first act's things in the room, the drawer's front and the ring in its close-up, and
// the second act's brass key, by their pictures.
const char* const kRoom[] = {"ACT1-PCK-pocketwatch.png", "ACT1-PCK-apple-m1.png",   "ACT1-PCK-apple-m2.png",
                             "ACT1-PCK-apple-m3.png",    "ACT1-PCK-cup&saucer.png", "ACT1-PCK-hourglass.png",
                             "ACT1-PCK-scroll.png",      "ACT1-PCK-hat.png",        "ACT1-PCK-globe.png"};
constexpr const char* kDrawer = "SUB1-drawer.png";
constexpr const char* kRing = "ACT1-PCK-ring.png";
constexpr const char* kKey = "!ACT2-HDN-key.png";

class SceneTextWindowsHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.UserDir(), "Tester");
    ASSERT_GT(m_game.Play("", 2).screenWidth, 0);
  }
  std::string Click(int frame, Point at) const { return m_game.Click(frame, at.x, at.y); }
  // Where the layout places the element.
  Point Place(const char* layout, const char* element) const {
    const auto [x, y] = m_game.LayoutPlace(layout, element);
    return {x, y};
  }
  std::string Click(int frame, const char* record) const {
    const vpPoint at = m_study.PointOn(record);
    return m_game.Click(frame, at.x, at.y);
  }
  static std::string Next(int frame) { return std::to_string(frame) + " key N\n"; }

  std::string Saved(const char* key) const {
    TFile::SetUserRoot(m_game.UserDir());
    vpCDataMap player("user00");
    TFile::SetUserRoot({});
    return player.GetString(key).ToStd();
  }
  static bool Shown(const GameRun& run, const std::string& window) {
    return run.Window(window).find("visible") != std::string::npos;
  }

  HeadlessGame m_game{"scene-text-windows"};
  SplitPictures m_study{m_game.Assets(), "study"};
  // The display's journal button and the book's next-page arrow.
  const Point m_journalButton = Place("gui/layouts/game/hogGUIButtons.txt", "HOGGUIJournalButton");
  const Point m_nextPage = Place("gui/layouts/journal/journalParts.txt", "JournalNextPageButton");
};

TEST_F(SceneTextWindowsHeadless, TheStudysConversationPlaysAndItsJournalPageIsUnlocked) {
  // The study opens with its conversation: the speaker's portrait, every line voiced.
  const GameRun open = m_game.Play(m_game.ToTheStudy(), 400);
  ASSERT_EQ(open.exitCode, 0) << open.output;
  EXPECT_TRUE(Shown(open, "ConversationPanel")) << open.output;
  EXPECT_TRUE(Shown(open, "MugShot"));
  EXPECT_EQ(open.output.find("audio/speech/"), std::string::npos) << open.output;

  // Three lines, then the scene is the player's: the journal button opens the book on its
  // first page, the next arrow turns to the study's page, and the page is remembered.
  const std::string events = m_game.ToTheStudy() + Next(330) + Next(350) + Next(370) +
                             Click(420, m_journalButton) + Click(470, m_nextPage);
  const GameRun journal = m_game.Play(events, 520);
  ASSERT_EQ(journal.exitCode, 0) << journal.output;
  EXPECT_FALSE(journal.Lists("ConversationPanel")) << journal.output;
  ASSERT_TRUE(Shown(journal, "JournalWindow")) << journal.output;
  EXPECT_TRUE(Shown(journal, "JournalPrevPageButton"));
  EXPECT_FALSE(Shown(journal, "JournalNextPageButton")) << "two pages: the first and the study's";
  EXPECT_FALSE(Shown(journal, "HDN-key")) << "not found yet";
  EXPECT_EQ(Saved("jrnEntries"), "0,2,");
  EXPECT_EQ(Saved("jrnCurrPg"), "1");
}

TEST_F(SceneTextWindowsHeadless, TheKeyFoundInTheSecondActIsStampedInTheJournal) {
  // The first act to its last find (the ring in the drawer); whatever follows it until the
  // second act stands (the act's end, the conversations after the first act and before the
  // second) is let by, Next pressed now and then; the key; then the journal on its page.
  std::string events = m_game.ToTheStudy() + Next(330) + Next(350) + Next(370);
  int frame = 400;
  for (const char* thing : kRoom) {
    events += Click(frame, thing);
    frame += 60;
  }
  events += Click(frame, kDrawer) + Click(frame + 60, kRing);
  for (const int end = frame + 1300; frame < end; frame += 30) events += Next(frame + 120);
  events += Click(frame + 150, kKey) + Click(frame + 270, m_journalButton) + Click(frame + 320, m_nextPage);
  frame += 90;
  const GameRun run = m_game.Play(events, frame + 280);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Saved("currentLocation"), "study-ACT2") << run.output;
  EXPECT_EQ(Saved("jrnTasks"), "HDN-key ") << run.output;
  ASSERT_TRUE(Shown(run, "JournalWindow")) << run.output;
  EXPECT_TRUE(Shown(run, "HDN-key"));
  EXPECT_FALSE(Shown(run, "HDN-letter")) << "the letter is still to find";
}

}  // namespace
