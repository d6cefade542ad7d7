// The real program, headless, plays the demo's study to its last find by scripted clicks:
// past the conversation before the scene, every thing on the list (the three apples of one
// counted name, the ring in the desk drawer's close-up), one hint; each flight's end counts
// its entry, the last one completes the act, the study goes on in its second act with that
// act's conversation, and the player's file keeps it all. A screenshot shows the heads-up
// display with its list over the scene, after a press on the charging hint button that
// lets the pointer go to the next thing clicked.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/TFile.h"
#include "entity/vpCCollectionListComponent.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/e2e/ScreenPixels.h"
#include "tests/e2e/SplitPictures.h"
#include "tests/support/ServiceFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSceneKey = "scenes/study/study.txt";

// The list's things in the room in the first act, and the ring in the drawer's close-up,
// by their pictures' records; each is clicked where its picture takes the click.
const char* const kRoom[] = {"ACT1-PCK-pocketwatch.png", "ACT1-PCK-apple-m1.png",   "ACT1-PCK-apple-m2.png",
                             "ACT1-PCK-apple-m3.png",    "ACT1-PCK-cup&saucer.png", "ACT1-PCK-hourglass.png",
                             "ACT1-PCK-scroll.png",      "ACT1-PCK-hat.png",        "ACT1-PCK-globe.png"};
constexpr const char* kRing = "ACT1-PCK-ring.png";
constexpr const char* kDrawer = "SUB1-drawer.png";
// The display's hint button, from the screen's centre.
// Frames between two clicks: a found thing's flight to its entry holds the scene's input.
constexpr int kPace = 60;

class HogPlayHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.UserDir(), "Tester");
    const GameRun first = m_game.Play("", 2);
    ASSERT_GT(first.screenWidth, 0) << first.output;
    m_width = first.screenWidth;
    m_height = first.screenHeight;
  }
  std::string Click(int frame, int sceneX, int sceneY) const { return m_game.Click(frame, sceneX, sceneY); }
  std::string Click(int frame, const char* record) const {
    const vpPoint at = m_study.PointOn(record);
    return m_game.Click(frame, at.x, at.y);
  }
  // The saved collection lines of every picture of the thing, by record: the copies of the
  // thing in file order are the copies in the saved text.
  std::map<std::string, std::string> ListedByRecord(const std::string& saved,
                                                    const std::string& record) const {
    const std::string name = SplitPictures::EntityName(record);
    const std::vector<std::string> records = m_study.RecordsNamed(name);
    const std::vector<std::string> lines = ListedLines(saved, name);
    EXPECT_EQ(records.size(), lines.size()) << name;
    std::map<std::string, std::string> listed;
    for (size_t i = 0; i < records.size() && i < lines.size(); ++i) listed[records[i]] = lines[i];
    return listed;
  }

  vpCDataMap* Player() {
    TFile::SetUserRoot(m_game.UserDir());
    m_player = std::make_unique<vpCDataMap>("user00");
    TFile::SetUserRoot({});
    return m_player.get();
  }
  std::string Saved(const char* key) { return Player()->GetString(key).ToStd(); }

  // The collection-list line of every saved entity of that name, in file order.
  static std::vector<std::string> ListedLines(const std::string& text, const std::string& fullName) {
    std::vector<std::string> lines;
    const std::string section = "\n" + std::to_string(vpCCollectionListComponent::StaticTypeID()) + "\n";
    for (size_t at = text.find("\n" + fullName + ","); at != std::string::npos;
         at = text.find("\n" + fullName + ",", at + 1)) {
      const size_t end = text.find("*ENT*", at);
      const size_t found = text.find(section, at);
      if (found == std::string::npos || found > end) {
        lines.push_back("");
        continue;
      }
      const size_t line = found + section.size();
      lines.push_back(text.substr(line, text.find('\n', line) - line));
    }
    return lines;
  }

  // How many pixels of the box around a point (from the screen's centre) are light: the
  // cream of a name or a label on the dark walnut.
  int LightPixels(const ScreenPixels& pixels, int cx, int cy, int halfW, int halfH) const {
    int light = 0;
    for (int y = m_height / 2 + cy - halfH; y < m_height / 2 + cy + halfH; ++y)
      for (int x = m_width / 2 + cx - halfW; x < m_width / 2 + cx + halfW; ++x) {
        const uint32_t p = pixels.At(x, y);
        if ((p >> 16 & 0xff) > 200 && (p >> 8 & 0xff) > 185 && (p & 0xff) > 140) ++light;
      }
    return light;
  }

  HeadlessGame m_game{"hog-play"};
  SplitPictures m_study{m_game.Assets(), "study"};
  const std::pair<int, int> m_hint =
      m_game.LayoutPlace("gui/layouts/game/hogGUIButtons.txt", "GUIHintButton");
  std::unique_ptr<vpCDataMap> m_player;
  int m_width = 0, m_height = 0;
};

TEST_F(HogPlayHeadless, TheStudyIsPlayedToItsLastFindWithOneHintAndGoesOnInItsSecondAct) {
  // The first visit finds everything in the room and leaves: the scene is saved.
  std::string events = m_game.IntoTheStudy();
  int frame = 400;
  for (const char* thing : kRoom) {
    events += Click(frame, thing);
    frame += kPace;
  }
  const GameRun first = m_game.Play(events, frame + 60);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  for (const char* trouble : {"no such scene", "cannot open", "is not name,x,y", "gave no window"})
    EXPECT_EQ(first.output.find(trouble), std::string::npos) << trouble << "\n" << first.output;
  std::string saved = Saved(kSceneKey);
  ASSERT_FALSE(saved.empty()) << first.output;
  // Each flight's end counted its entry: every thing of the first act is collected, the
  // three apples of the one counted name too; the second act's copies, elsewhere in the
  // room, are on no list yet; the ring is still to find, so the act goes on.
  for (const char* thing : kRoom)
    for (const auto& [record, line] : ListedByRecord(saved, thing))
      EXPECT_EQ(line, record.rfind("ACT2-", 0) == 0 ? "" : "1") << record;
  EXPECT_EQ(ListedByRecord(saved, "ACT1-PCK-apple-m1.png").size(), 6u);
  EXPECT_EQ(ListedByRecord(saved, kRing)[kRing], "0");
  EXPECT_EQ(saved.substr(0, 4), "0,0,");
  EXPECT_EQ(Player()->GetInt("hints"), 0);

  // The second visit comes back from the text (no conversation: the act had begun): the
  // hint once, the drawer, the ring, the last find.
  events = m_game.IntoTheStudy() + Click(400, m_hint.first, m_hint.second) + Click(460, kDrawer) +
           Click(520, kRing) +
           // The level-complete sequence's pause and the well-done screen, then the act's
           // closing conversation of two lines.
           "1220 key N\n1240 key N\n";
  const GameRun second = m_game.Play(events, 1700);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  saved = Saved(kSceneKey);
  EXPECT_EQ(Player()->GetInt("hints"), 1) << "the hint was used once";
  // The level-complete step ran and the second act began in the study, its sequence idle
  // again so that this act can end too: its conversation is open and its two things are
  // on the list.
  EXPECT_EQ(saved.substr(0, saved.find(',', saved.find(',', saved.find(',') + 1) + 1)), "0,0,0") << saved;
  EXPECT_EQ(Saved("currentLocation"), "study-ACT2");
  EXPECT_TRUE(second.Lists("ConversationPanel")) << second.output;
  EXPECT_EQ(ListedLines(saved, "HDN-key"), std::vector<std::string>{"0"});
  EXPECT_EQ(ListedLines(saved, "HDN-letter"), std::vector<std::string>{"0"});
}

TEST_F(HogPlayHeadless, TheDisplayShowsItsListOverTheScene) {
  // Past the conversation: a hint, the hint button again while it charges (refused, and it
  // lets the pointer go), then the pocket watch found: its name is struck through.
  const fs::path shot = m_game.Folder() / "hud.png";
  const GameRun run = m_game.Play(m_game.IntoTheStudy() + Click(400, m_hint.first, m_hint.second) +
                                      Click(430, m_hint.first, m_hint.second) + Click(460, kRoom[0]) +
                                      "620 screenshot " + shot.string() + "\n",
                                  630);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const ScreenPixels pixels(shot);
  ASSERT_EQ(pixels.Width(), m_width);
  ASSERT_EQ(pixels.Height(), m_height);
  // The walnut bar runs the whole width at the foot of the screen, past the scene's edges.
  for (int x : {-m_width / 2 + 4, 0, m_width / 2 - 4}) {
    const uint32_t p = pixels.At(m_width / 2 + x, m_height - 30);
    EXPECT_NE(p, 0u) << x;
    EXPECT_GT(p >> 16 & 0xff, p & 0xff) << "brown, not grey or blue, at " << x;
  }
  // Eight names in two rows of four in cream on the dark inset; the found one is dimmed.
  int lit = 0;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 4; ++column)
      if (LightPixels(pixels, -321 + 214 * column, 310 + 44 * row, 90, 12) > 40) ++lit;
  EXPECT_EQ(lit, 7);
  // The buttons' labels and the score.
  EXPECT_GT(LightPixels(pixels, -562, 304, 60, 12), 30) << "Menu";
  EXPECT_GT(LightPixels(pixels, 562, 310, 80, 14), 30) << "Hint";
  const std::string dump = run.Window("strikeOut");
  EXPECT_NE(dump.find("visible"), std::string::npos) << "the found name is struck through\n" << run.output;
  EXPECT_EQ(Player()->GetInt("hints"), 1) << "the charging button refused the second press";
}

}  // namespace
