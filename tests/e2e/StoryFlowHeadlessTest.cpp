// The real program, headless, on the story's rooms: a room left by its arrow a few frames
// after its last find (the find still flying to its name, the act not ended) is saved as
// begun, without its bonus; entered again, its act ends there and then, paying the bonus
// once, and the star turns gold only when the room's last act has ended.
//
// The tree is a copy of the demo's in which the study holds the hourglass (to find in both
// acts: the first act's, without its act tag), the letter of its second act and its arrow to
// the greenhouse, whose arrow leads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/support/ServiceFixture.h"

namespace {

namespace fs = std::filesystem;

struct Point {
  int x = 0, y = 0;
};

class StoryFlowHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedPlayer(m_game.UserDir(), "Tester");
    ASSERT_GT(m_game.Play("", 2).screenWidth, 0);
    m_game.WriteAsset("scenes/study/study.txt",
                      "GUI = gui/layouts/game/hogGUI.txt,\nnumHogItems = 1,\nACT1NextLev = study-ACT2,\n"
                      "ACT2NextLev = map->greenhouse,\ngreenhouse = greenhouse,\n");
    // The first act's hourglass, its act tag taken off, stays in both acts.
    std::string kept = Keep(
        "study", {"Background.png", "ACT1-PCK-hourglass.png", "!ACT2-HDN-letter.png", "NAVE-greenhouse.png"});
    kept.replace(kept.find("ACT1-PCK-hourglass.png"), 5, "");
    m_game.WriteAsset("scenes/study/split/coords.txt", kept);
    const fs::path split = m_game.Assets() / "scenes/study/split";
    fs::copy_file(split / "ACT1-PCK-hourglass.png", split / "PCK-hourglass.png",
                  fs::copy_options::overwrite_existing);
    m_hourglass = Centre("study", "PCK-hourglass.png");
    m_letter = Centre("study", "!ACT2-HDN-letter.png");
    m_toGreenhouse = Centre("study", "NAVE-greenhouse.png");
    m_toStudy = Centre("greenhouse", "NAVW-study.png");
  }

  // The scene's split records with only the named pictures kept.
  std::string Keep(const std::string& scene, std::initializer_list<const char*> names) const {
    std::ifstream in(m_game.Assets() / "scenes" / scene / "split/coords.txt");
    std::string line, kept;
    while (std::getline(in, line))
      for (const char* name : names)
        if (line.rfind(std::string(name) + ",", 0) == 0) kept += line + "\n";
    return kept;
  }
  // The centre of a split picture from the scene's centre, from its record and its size.
  Point Centre(const std::string& scene, const std::string& name) const {
    const fs::path split = m_game.Assets() / "scenes" / scene / "split";
    std::ifstream in(split / "coords.txt");
    std::string line;
    Point at;
    while (std::getline(in, line)) {
      if (line.rfind(name + ",", 0) != 0) continue;
      std::istringstream fields(line.substr(name.size() + 1));
      char comma = 0;
      fields >> at.x >> comma >> at.y;
    }
    const auto size = [](const fs::path& png) {
      std::ifstream file(png, std::ios::binary);
      unsigned char header[24] = {};
      file.read(reinterpret_cast<char*>(header), sizeof header);
      const auto word = [&header](int offset) {
        return static_cast<int>(header[offset] << 24 | header[offset + 1] << 16 | header[offset + 2] << 8 |
                                header[offset + 3]);
      };
      return Point{word(16), word(20)};
    };
    const Point picture = size(split / name), background = size(split / "Background.png");
    EXPECT_GT(picture.x, 0) << name;
    return {at.x + picture.x / 2 - background.x / 2, at.y + picture.y / 2 - background.y / 2};
  }
  std::string Click(int frame, const Point& at) const { return m_game.Click(frame, at.x, at.y); }
  // Next (N) every half second over a stretch: the conversations of an act's start and end.
  static std::string Nexts(int from, int to) {
    std::string keys;
    for (int frame = from; frame < to; frame += 30) keys += std::to_string(frame) + " key N\n";
    return keys;
  }

  std::map<std::string, std::string> Saved() const {
    TFile::SetUserRoot(m_game.UserDir());
    vpCDataMap player("user00");
    TFile::SetUserRoot({});
    std::map<std::string, std::string> values;
    for (const char* key : {"scenes/study/study.txt", "score", "currentLocation"})
      values[key] = player.GetString(key).ToStd();
    return values;
  }
  // The completed and perfect flags the study's saved state begins with.
  std::string StudyFlags() const { return Saved()["scenes/study/study.txt"].substr(0, 4); }

  HeadlessGame m_game{"story-flow"};
  Point m_hourglass, m_letter, m_toGreenhouse, m_toStudy;
};

TEST_F(StoryFlowHeadless, ARoomLeftBeforeItsActEndsEndsTheActOnReturnAndTurnsGoldOnlyAfterItsLastAct) {
  // The demo screen's Study scene button, the study's opening conversation, the hourglass,
  // and the arrow five frames later, while the hourglass still flies to its name.
  const std::string leave =
      m_game.ToTheStudy() + Nexts(330, 420) + Click(460, m_hourglass) + Click(465, m_toGreenhouse);
  const GameRun left = m_game.Play(leave, 640);
  ASSERT_EQ(left.exitCode, 0) << left.output;
  auto saved = Saved();
  ASSERT_EQ(saved["currentLocation"], "greenhouse") << left.output;
  EXPECT_EQ(StudyFlags(), "0,0,") << "left before its act ended: begun, no gold star";
  EXPECT_EQ(saved["score"], "") << "no bonus without the act's end";

  // Once more from the start, and back by the greenhouse's arrow: the first act ends now,
  // once, and the second begins.
  const std::string back = m_game.ToTheStudy() + Nexts(330, 420) + Click(460, m_hourglass) +
                           Click(465, m_toGreenhouse) + Click(700, m_toStudy) + Nexts(800, 1900);
  m_game.ClearUserDir();
  SeedPlayer(m_game.UserDir(), "Tester");
  const GameRun returned = m_game.Play(back, 2000);
  ASSERT_EQ(returned.exitCode, 0) << returned.output;
  saved = Saved();
  EXPECT_EQ(saved["currentLocation"], "study-ACT2") << returned.output;
  EXPECT_EQ(saved["score"], "250") << "the first act's bonus, counted once";
  EXPECT_EQ(StudyFlags(), "0,0,") << "the second act is still to play";

  // The room asked for by its name again (the demo screen's button, as an arrow or a pin
  // would) resumes the second act, where the hourglass is to find again beside the letter:
  // the room's last act ends, the map opens, and only now the star is gold; each act has paid
  // its bonus once.
  const std::string finish = m_game.ToTheStudy() + Nexts(330, 420) + Click(460, m_letter) +
                             Click(560, m_hourglass) + Nexts(660, 1500);
  const GameRun finished = m_game.Play(finish, 1600);
  ASSERT_EQ(finished.exitCode, 0) << finished.output;
  saved = Saved();
  EXPECT_EQ(saved["currentLocation"], "map") << finished.output;
  EXPECT_EQ(StudyFlags(), "1,1,");
  EXPECT_EQ(saved["score"], "500");
}

TEST_F(StoryFlowHeadless, ACompletedRoomOfTwoActsIsPlayedAgainFromItsFirstActsList) {
  // The hourglass gets its act tag back: it belongs to the first act only, the letter to the
  // second.
  std::string tagged = Keep("study", {"Background.png", "PCK-hourglass.png", "!ACT2-HDN-letter.png"});
  tagged.insert(tagged.find("PCK-hourglass.png"), "ACT1-");
  m_game.WriteAsset("scenes/study/split/coords.txt", tagged);
  const Point hourglass = Centre("study", "ACT1-PCK-hourglass.png");
  // Each act: the room asked for by its name, its conversation, its one find, its end.
  const auto play = [&](const Point& find) {
    return m_game.Play(m_game.ToTheStudy() + Nexts(330, 420) + Click(460, find) + Nexts(560, 1500), 1600);
  };
  const GameRun first = play(hourglass);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(Saved()["currentLocation"], "study-ACT2") << first.output;
  const GameRun second = play(m_letter);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(Saved()["currentLocation"], "map") << second.output;
  ASSERT_EQ(StudyFlags(), "1,1,");
  ASSERT_EQ(Saved()["score"], "500");

  // Played again, the room starts afresh in its first act: the hourglass stands on the list,
  // a click finds it, and the first act ends once more, with its bonus.
  const GameRun replay = play(hourglass);
  ASSERT_EQ(replay.exitCode, 0) << replay.output;
  auto saved = Saved();
  EXPECT_EQ(saved["currentLocation"], "study-ACT2") << replay.output;
  EXPECT_EQ(saved["score"], "750");
}

TEST_F(StoryFlowHeadless, ARoomsPageOfTheStoryOpensOverItOnTheFirstVisitOnly) {
  // The demo's map opens its page on the first visit; here the study opens the same page.
  std::ifstream map(m_game.Assets() / "scenes/map/map.txt");
  const std::string mapSettings((std::istreambuf_iterator<char>(map)), {});
  EXPECT_NE(mapSettings.find("\nstoryPanel = storymap,"), std::string::npos) << mapSettings;
  m_game.WriteAsset("scenes/study/study.txt",
                    "GUI = gui/layouts/game/hogGUI.txt,\nnumHogItems = 1,\nstoryPanel = storymap,\n");
  const GameRun first = m_game.Play(m_game.ToTheStudy(), 420);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(first.Lists("StoryPanel")) << first.output;
  EXPECT_TRUE(first.Lists("StoryPanelDoneButton"));
  // Its Continue (key C) closes it over the room's opening conversation.
  const GameRun closed = m_game.Play(m_game.ToTheStudy() + "400 key C\n", 440);
  EXPECT_FALSE(closed.Lists("StoryPanel")) << closed.output;
  EXPECT_TRUE(closed.Lists("vpCHOGGameLevel"));
  // The room has a saved state now: no page on the next visit.
  m_game.ClearUserDir();
  SeedPlayer(m_game.UserDir(), "Tester");
  ASSERT_EQ(m_game.Play(m_game.ToTheStudy(), 420).exitCode, 0);
  const GameRun again = m_game.Play(m_game.ToTheStudy(), 420);
  EXPECT_FALSE(again.Lists("StoryPanel")) << again.output;
}

}  // namespace
