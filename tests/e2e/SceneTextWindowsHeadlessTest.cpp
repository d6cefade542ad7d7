// The real program, headless, in the demo's study: the conversation before the scene speaks
// its lines and lets the scene go after the last, the heads-up display's journal button opens
// the book on the pages the player has unlocked (the study's own among them), and the second
// act's key is a journal task: once found, its page shows it stamped.
#include <gtest/gtest.h>

#include <string>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/support/ServiceFixture.h"

namespace {

struct Point {
  int x, y;  // from the scene's centre
};
// The first act's things in the room, the drawer's front and the ring in its close-up.
const Point kRoom[] = {{217, 135},   {302, 142},  {-318, 79},  {96, -7},  {-6, -6},
                       {-324, -139}, {-242, -20}, {-170, 229}, {422, 100}};
constexpr Point kDrawer = {203, 236}, kRing = {-178, -58};
// The second act's brass key, by its bow at the globe's foot.
constexpr Point kKey = {423, 159};
// The display's journal button and the book's next-page arrow.
constexpr Point kJournalButton = {-562, 354}, kNextPage = {392, 300};

class SceneTextWindowsHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.UserDir(), "Tester");
    ASSERT_GT(m_game.Play("", 2).screenWidth, 0);
  }
  // Past the splash, the main menu's Demo button (key D), the demo screen's Study scene button.
  std::string ToTheStudy() const {
    return Click(45, {0, 0}) + Click(60, {0, 0}) + Click(75, {0, 0}) + "140 key 68\n" +
           Click(260, {400, -255});
  }
  std::string Click(int frame, Point at) const { return m_game.Click(frame, at.x, at.y); }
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
};

TEST_F(SceneTextWindowsHeadless, TheStudysConversationPlaysAndItsJournalPageIsUnlocked) {
  // The study opens with its conversation: the speaker's portrait, every line voiced.
  const GameRun open = m_game.Play(ToTheStudy(), 400);
  ASSERT_EQ(open.exitCode, 0) << open.output;
  EXPECT_TRUE(Shown(open, "ConversationPanel")) << open.output;
  EXPECT_TRUE(Shown(open, "MugShot"));
  EXPECT_EQ(open.output.find("audio/speech/"), std::string::npos) << open.output;

  // Three lines, then the scene is the player's: the journal button opens the book on its
  // first page, the next arrow turns to the study's page, and the page is remembered.
  const std::string events =
      ToTheStudy() + Next(330) + Next(350) + Next(370) + Click(420, kJournalButton) + Click(470, kNextPage);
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
  std::string events = ToTheStudy() + Next(330) + Next(350) + Next(370);
  int frame = 400;
  for (const Point& thing : kRoom) {
    events += Click(frame, thing);
    frame += 60;
  }
  events += Click(frame, kDrawer) + Click(frame + 60, kRing);
  for (const int end = frame + 1300; frame < end; frame += 30) events += Next(frame + 120);
  events += Click(frame + 150, kKey) + Click(frame + 270, kJournalButton) + Click(frame + 320, kNextPage);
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
