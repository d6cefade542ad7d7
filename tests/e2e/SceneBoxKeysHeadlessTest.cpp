// The keyboard over the boxes a running scene opens, played by the real program headless in
// English and in French, the way a player reaches each box: the conversation before the
// study, the tutorial's dialogue, the journal, the hint dialogue, the collect screen of the
// greenhouse, the map's story panel, the map's panel of the scene waiting next and the popup
// of a pin. For each box: the letters that can fire while it shows are exactly its own, no
// two buttons share one, and each letter and Return, typed as a player types them (the key
// and its character in one frame), leave the expected window in front.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/TFile.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCUserSettings.h"
#include "tests/e2e/HeadlessGame.h"
#include "tests/e2e/SplitPictures.h"
#include "tests/support/ServiceFixture.h"

namespace {

namespace fs = std::filesystem;

enum class Language { kEnglish, kFrench };

// The route to a box: what the player does up to it, then the frame from which the box
// takes keys.
struct Route {
  std::string events;
  int ready = 0;
};

struct BoxRow {
  Language language;
  const char* box;                 // a route below
  const char* watched;             // the box's window, "in front" while it shows and nothing covers it
  const char* keys;                // the letters its labels underline in this language; '\r' is Return
  std::vector<const char*> after;  // what is in front after each key
  bool offerNextScene = false;     // the player's map offers the kitchen
};

class SceneBoxKeysHeadless : public ::testing::TestWithParam<BoxRow> {
 protected:
  void SetUp() override {
    const BoxRow& row = GetParam();
    const fs::path seed = m_game.Folder() / "seed";
    SeedPlayer(seed, "Ann");
    TFile::SetUserRoot(seed);
    {
      if (row.language == Language::kFrench) {
        vpCDataMap globals("globalValues");
        globals.SetInt("language", 1);
        EXPECT_TRUE(globals.Save());
      }
      if (row.offerNextScene) {
        vpCUserSettings player("user00");
        player.SetMapNewLevel("kitchen");
        EXPECT_TRUE(player.GetDataMap()->Save());
      }
    }
    TFile::SetUserRoot({});
    ASSERT_GT(Play("", 2).screenWidth, 0);
  }

  // Every run starts from the seeded user folder.
  GameRun Play(const std::string& events, int frames) {
    m_game.ClearUserDir();
    fs::copy(m_game.Folder() / "seed", m_game.UserDir(), fs::copy_options::recursive);
    return m_game.Play(events, frames);
  }

  bool French() const { return GetParam().language == Language::kFrench; }
  // A keystroke: the key (a letter upper case) and the character it types.
  static std::string Type(int frame, char key) {
    const std::string at = std::to_string(frame);
    if (key == '\r') return at + " key 13\n";
    return at + " key " + key + "\n" + at + " text " + static_cast<char>(key - 'A' + 'a') + "\n";
  }
  std::string Click(int frame, int x, int y) const { return m_game.Click(frame, x, y); }
  std::string Click(int frame, const std::string& scene, const char* record) const {
    const vpPoint at = SplitPictures(m_game.Assets(), scene).PointOn(record);
    return m_game.Click(frame, at.x, at.y);
  }

  // Past the splash, the main menu's Demo button (D), the demo screen's Study scene button:
  // the study's conversation shows from frame 330.
  std::string ToTheStudy() const {
    return Click(45, 0, 0) + Click(60, 0, 0) + Click(75, 0, 0) + "140 key 68\n" + Click(260, 400, -255);
  }
  // The conversation's three lines (Next: N, Suivant: S); the tutorial's dialogue follows.
  std::string PastTheConversation() const {
    const char next = French() ? 'S' : 'N';
    return ToTheStudy() + Type(330, next) + Type(350, next) + Type(370, next);
  }
  // The study's arrow: the greenhouse takes clicks from frame 600.
  std::string ToTheGreenhouse() const {
    return PastTheConversation() + Click(460, "study", "NAVE-greenhouse.png");
  }
  // The greenhouse's Map button (Map: M, Carte: C): the map shows the story's page over it
  // from frame 700; its Continue (C) closes it.
  std::string ToTheMap() const { return ToTheGreenhouse() + Type(620, French() ? 'C' : 'M'); }

  Route RouteTo(const std::string& box) const {
    const std::map<std::string, std::function<Route()>> routes = {
        {"conversation",
         [&] {
           return Route{ToTheStudy(), 340};
         }},
        {"last line",
         [&] {
           const char next = French() ? 'S' : 'N';
           return Route{ToTheStudy() + Type(330, next) + Type(350, next), 380};
         }},
        {"tutorial",
         [&] {
           return Route{PastTheConversation(), 460};
         }},
        {"journal",
         [&] {
           return Route{PastTheConversation() + Click(460, -562, 354), 500};
         }},
        // The hammer of the seed crate held over the chest: "Nothing happens."
        {"hint",
         [&] {
           return Route{ToTheGreenhouse() + Click(660, "greenhouse", "SUB1-crate.png") +
                            Click(700, "greenhouse", "INS-hammer.png") +
                            Click(740, "greenhouse", "+PRE-key-gem+chest.png"),
                        770};
         }},
        // The candle of the seed crate.
        {"collect",
         [&] {
           return Route{ToTheGreenhouse() + Click(660, "greenhouse", "SUB1-crate.png") +
                            Click(700, "greenhouse", "INV-candle.png"),
                        740};
         }},
        {"story panel",
         [&] {
           return Route{ToTheMap(), 760};
         }},
        {"map",
         [&] {
           return Route{ToTheMap() + Type(760, 'C'), 800};
         }},
        {"pin",
         [&] {
           return Route{ToTheMap() + Type(760, 'C') + Click(800, "map", "NAVP-study.png"), 840};
         }},
    };
    EXPECT_EQ(routes.count(box), 1u) << box;
    return routes.count(box) ? routes.at(box)() : Route{};
  }

  // The dump's windows: name, depth, shown (with every window above it), its shortcut,
  // whether it takes the keys now ("top"), and its parent's index.
  struct Line {
    std::string name;
    size_t depth = 0;
    bool shown = false;
    char key = 0;
    bool top = false;
    int parent = -1;
  };
  static std::vector<Line> Lines(const GameRun& run) {
    std::vector<Line> lines;
    std::vector<int> open;  // the indices of the current line's ancestors, by depth
    for (const std::string& text : run.windows) {
      Line line;
      const size_t first = text.find_first_not_of(' ');
      line.depth = first / 2;
      line.name = text.substr(first, text.find(' ', first) - first);
      open.resize(std::min(open.size(), line.depth));
      line.parent = open.empty() ? -1 : open.back();
      line.shown =
          text.find(" visible") != std::string::npos && (line.parent < 0 || lines[line.parent].shown);
      const size_t key = text.find(" key=");
      if (key != std::string::npos) line.key = text[key + 5];
      line.top = text.size() > 4 && text.compare(text.size() - 4, 4, " top") == 0;
      open.push_back(static_cast<int>(lines.size()));
      lines.push_back(line);
    }
    return lines;
  }
  static int TopOf(const std::vector<Line>& lines) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].top) return static_cast<int>(i);
    return -1;
  }
  static bool Within(const std::vector<Line>& lines, int i, int ancestor) {
    for (; i >= 0; i = lines[i].parent)
      if (i == ancestor) return true;
    return false;
  }
  // Whether the scene itself takes the keys (no box that blocks input is open).
  static bool SceneTakesKeys(const std::vector<Line>& lines) {
    const int top = TopOf(lines);
    return top < 0 || lines[top].name == "RootWindow" || lines[top].name == "vpCHOGGameLevel";
  }
  std::string Location() const {
    TFile::SetUserRoot(m_game.UserDir());
    vpCDataMap player("user00");
    TFile::SetUserRoot({});
    return player.GetString("currentLocation").ToStd();
  }
  // What stands in front: the row's box while it shows and nothing stands over it; else the
  // window that takes the keys; else the scene the player is in ("scene study").
  std::string InFront(const GameRun& run) const {
    const std::vector<Line> lines = Lines(run);
    const int top = TopOf(lines);
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].name == GetParam().watched && lines[i].shown &&
          (SceneTakesKeys(lines) || Within(lines, static_cast<int>(i), top)))
        return lines[i].name;
    if (!SceneTakesKeys(lines)) return lines[top].name;
    return "scene " + Location();
  }
  // The letters that can fire now: those of the shown buttons inside the window that takes
  // the keys, or of every shown button while the scene itself takes them.
  static std::map<char, std::vector<std::string>> Letters(const GameRun& run) {
    const std::vector<Line> lines = Lines(run);
    const int top = TopOf(lines);
    std::map<char, std::vector<std::string>> letters;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].key && lines[i].shown &&
          (SceneTakesKeys(lines) || Within(lines, static_cast<int>(i), top)))
        letters[lines[i].key].push_back(lines[i].name);
    return letters;
  }

  HeadlessGame m_game{"scene-box-keys"};
};

TEST_P(SceneBoxKeysHeadless, EachLetterAndReturnLeaveTheExpectedWindowInFront) {
  const BoxRow& row = GetParam();
  const std::string keys = row.keys;
  ASSERT_EQ(keys.size(), row.after.size());
  const Route route = RouteTo(row.box);

  // The box is open and in front, and its letters are the row's, each on one button.
  const GameRun open = Play(route.events, route.ready + 5);
  ASSERT_EQ(open.exitCode, 0) << open.output;
  ASSERT_EQ(InFront(open), row.watched) << open.output;
  std::string shown;
  for (const auto& [letter, buttons] : Letters(open)) {
    shown += letter;
    EXPECT_EQ(buttons.size(), 1u) << letter << " on " << buttons.front() << " and " << buttons.back();
  }
  std::string expected;
  for (char c : keys)
    if (c != '\r') expected += c;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shown, expected) << open.output;

  // Each key on its own run: long enough for a scene asked for to have loaded.
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i] == '\r' ? std::string("Return") : keys.substr(i, 1));
    const GameRun run = Play(route.events + Type(route.ready + 5, keys[i]), route.ready + 120);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // "X in kitchen": X in front, in the scene the player has gone to.
    const std::string want = row.after[i];
    const std::string seen =
        want.find(" in ") == std::string::npos ? InFront(run) : InFront(run) + " in " + Location();
    EXPECT_EQ(seen, want) << run.output;
  }
}

const BoxRow kRows[] = {
    {Language::kEnglish,
     "conversation",
     "ConversationPanel",
     "N\r",
     {"ConversationPanel", "ConversationPanel"}},
    {Language::kEnglish, "last line", "ConversationPanel", "N\r", {"scene study", "scene study"}},
    {Language::kEnglish,
     "tutorial",
     "TutorialDialogueWindow",
     "S\r",
     {"scene study", "TutorialDialogueWindow"}},
    {Language::kEnglish, "journal", "JournalWindow", "C\r", {"scene study", "JournalWindow"}},
    {Language::kEnglish, "hint", "hintDialoguePanel", "M\r", {"StoryPanel", "hintDialoguePanel"}},
    {Language::kEnglish,
     "collect",
     "CollectInventoryWindow",
     "D\r",
     {"scene greenhouse", "scene greenhouse"}},
    {Language::kEnglish, "story panel", "StoryPanel", "C\r", {"scene map", "scene map"}},
    {Language::kEnglish,
     "map",
     "GUIMapSceneInfoBg",
     "MTL\r",
     {"PauseMenuWindow", "ConversationPanel in kitchen", "scene map", "GUIMapSceneInfoBg"},
     true},
    {Language::kEnglish, "pin", "ScenePopupWindow", "GS\r", {"scene study", "scene map", "ScenePopupWindow"}},
    {Language::kFrench,
     "conversation",
     "ConversationPanel",
     "S\r",
     {"ConversationPanel", "ConversationPanel"}},
    {Language::kFrench, "last line", "ConversationPanel", "S\r", {"scene study", "scene study"}},
    {Language::kFrench,
     "tutorial",
     "TutorialDialogueWindow",
     "P\r",
     {"scene study", "TutorialDialogueWindow"}},
    {Language::kFrench, "journal", "JournalWindow", "F\r", {"scene study", "JournalWindow"}},
    {Language::kFrench, "hint", "hintDialoguePanel", "C\r", {"StoryPanel", "hintDialoguePanel"}},
    {Language::kFrench, "collect", "CollectInventoryWindow", "T\r", {"scene greenhouse", "scene greenhouse"}},
    {Language::kFrench, "story panel", "StoryPanel", "C\r", {"scene map", "scene map"}},
    {Language::kFrench,
     "map",
     "GUIMapSceneInfoBg",
     "MVP\r",
     {"PauseMenuWindow", "ConversationPanel in kitchen", "scene map", "GUIMapSceneInfoBg"},
     true},
    {Language::kFrench, "pin", "ScenePopupWindow", "AR\r", {"scene study", "scene map", "ScenePopupWindow"}},
};

INSTANTIATE_TEST_SUITE_P(Boxes, SceneBoxKeysHeadless, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BoxRow>& row) {
                           std::string name =
                               std::string(row.param.language == Language::kFrench ? "French_" : "English_") +
                               row.param.box;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
