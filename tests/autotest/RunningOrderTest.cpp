// The scene running order over small asset trees written by the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "autotest/vpNRunningOrder.h"
#include "engine/TFile.h"
#include "tests/support/ServiceFixture.h"

namespace {

// Tests here run against a tree they write themselves: SetUp makes the fresh folder m_tree the
// asset root before the test writes anything into it. The root is static state of TFile and
// outlives the test, so TearDown has to point it back at the demo tree.
class RunningOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { TFile::SetAssetRoot(m_tree.path); }
  void TearDown() override { TFile::SetAssetRoot(PELMORA_ASSET_DIR); }

  // The parent folders are made first because an ofstream does not create them. The stream is a
  // temporary, so the file is closed and complete when the statement ends.
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = m_tree.path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A scene folder with its settings file.
  void Scene(const std::string& name, const std::string& settings, const char* extension = ".txt") {
    // The settings file has to bear the folder's name to count as a scene: Scene("Q", text,
    // ".lua") writes scenes/Q/Q.lua.
    Write("scenes/" + name + "/" + name + extension, settings);
  }
  static std::vector<std::string> Names(const std::vector<EngineString>& list) {
    std::vector<std::string> names;
    for (const EngineString& name : list) names.push_back(name.ToStd());
    return names;
  }

  TestFolder m_tree{"runningorder"};
};

TEST(RunningOrderNames, NormaliseCutsFoldersExtensionAndActAndSpotsMiniGameFolders) {
  // In the first row both kinds of slash end a folder, then ".txt" and "-ACT2" go, which leaves
  // "scene". Only the last extension is cut, so "x.y.lua" keeps "x.y".
  const struct {
    const char* given;
    const char* bare;
  } cases[] = {{"a\\b/scene-ACT2.txt", "scene"},
               {"scenes/study/study.txt", "study"},
               {"study-ACT2", "study"},
               {"plain", "plain"},
               {"", ""},
               {"x.y.lua", "x.y"}};
  for (const auto& c : cases) {
    EngineString name = c.given;
    NormaliseSceneName(name);
    EXPECT_EQ(name.ToStd(), c.bare) << c.given;
  }
  // The prefix has to stand at the start, in small letters and with its underscore: "jigsaw" lacks
  // the underscore and "xjig_a" has the prefix in the wrong place.
  for (const char* yes : {"diff_a", "flp_b", "jig_c", "jtd_d", "prs_e", "rot_f", "ins_g"})
    EXPECT_TRUE(IsMiniGameFolder(yes)) << yes;
  for (const char* no : {"JIG_a", "study", "jigsaw", "xjig_a"}) EXPECT_FALSE(IsMiniGameFolder(no)) << no;
}

TEST_F(RunningOrderTest, TheChainFollowsEachVisitsNextKeyAndKeepsFirstOccurrences) {
  // P leads to Q, and Q leads back to P's second act, whose key "map->R" adds two names at once. P
  // is met again on the way but keeps its first place.
  Write("appSettings.txt", "firstScene = scenes\\P/P-ACT1.txt,\n");
  Scene("P", "ACT1NextLev = Q,\nACT2NextLev = map->R,\n");
  Scene("Q", "ACT1NextLev = P-ACT2,\n", ".lua");
  Scene("R", "ACT2NextLev = P,\n");
  EXPECT_EQ(Names(BuildRunningOrder("")), (std::vector<std::string>{"P", "Q", "map", "R"}));
  // Three scene folders and a chain of four names: the chain holds.
  EXPECT_EQ(Names(GetRunningOrder("")), (std::vector<std::string>{"P", "Q", "map", "R"}));
}

TEST_F(RunningOrderTest, MoreFoldersThanChainGivesTheSortedFoldersOtherScenesFirstAndNamesTheMissing) {
  Write("appSettings.txt", "firstScene = p1,\n");
  Scene("p1", "ACT1NextLev = p2,\n");
  Scene("p2", "ACT1NextLev = jig_p3,\n");
  Scene("jig_p3", "");
  Scene("rot_p5", "");
  Scene("p4", "");
  Write("scenes/readme.txt", "a file, not a scene");
  // Folders without their scene file are no scenes: shared pictures, a file named after
  // another folder.
  Write("scenes/common/picture.png", "not a scene");
  Write("scenes/jig_x/other.txt", "ACT1NextLev = p1,\n");
  std::vector<EngineString> missing;
  // The chain is p1, p2, jig_p3, three names against five scene folders, so the folders are listed
  // instead. The jig_ and rot_ folders come after p4 although "jig_p3" sorts before "p1", and p4
  // and rot_p5 are reported because the chain lacks them.
  EXPECT_EQ(Names(GetRunningOrder("", &missing)),
            (std::vector<std::string>{"p1", "p2", "p4", "jig_p3", "rot_p5"}));
  EXPECT_EQ(Names(missing), (std::vector<std::string>{"Scene p4 is not in the running order.",
                                                      "Scene rot_p5 is not in the running order."}));
}

TEST_F(RunningOrderTest, NoFirstSceneOrNoScenesFolder) {
  Scene("b", "");
  Scene("a", "");
  // No "appSettings.txt": an empty chain, so the folders.
  EXPECT_EQ(Names(GetRunningOrder("")), (std::vector<std::string>{"a", "b"}));
  // Under a root without a "scenes" folder: nothing at all.
  Write("other/appSettings.txt", "firstScene = a,\n");
  // The settings do name a first scene here, yet without a scenes folder even that name is not
  // listed.
  EXPECT_TRUE(GetRunningOrder("other").empty());
  // A root whose first scene exists under it.
  Write("other/scenes/a/a.txt", "ACT1NextLev = gone,\n");
  // The next key leads to "gone", which has no folder under this root, and the order ends at "a".
  EXPECT_EQ(Names(GetRunningOrder("other")), (std::vector<std::string>{"a"}));
}

TEST(RunningOrderDemo, TheDemoTreeListsEverySceneOnceAndNothingElse) {
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  const std::vector<EngineString> order = GetRunningOrder("");
  const std::filesystem::path scenes = std::filesystem::path(PELMORA_ASSET_DIR) / "scenes";
  ASSERT_FALSE(order.empty());
  size_t sceneFolders = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    const bool isScene = std::filesystem::exists(entry.path() / (folder + ".txt")) ||
                         std::filesystem::exists(entry.path() / (folder + ".lua"));
    sceneFolders += isScene ? 1 : 0;
    // A scene folder must be listed exactly once and other folders not at all. Together with the
    // size check after the loop this also rules out names that have no folder.
    EXPECT_EQ(CountOccurrences(order, EngineString(folder)), isScene ? 1 : 0) << folder;
  }
  EXPECT_EQ(order.size(), sceneFolders);
  // The demo screen's folder holds only its names: it is no scene.
  EXPECT_EQ(CountOccurrences(order, "demo"), 0);
}

}  // namespace
