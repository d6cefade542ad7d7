// The game's level rules read from scene names and saves: the kind and difficulty of a
// scene and its level bonus, and the level state (the stars) from the saved scene state.
#include <gtest/gtest.h>

#include <string>

#include "game/CGameSpecificUserSettings.h"
#include "game/vpNGameScenes.h"
#include "persistence/vpCDataMap.h"
#include "tests/support/ServiceFixture.h"

namespace {

TEST(LevelRules, KindDifficultyAndBonusComeFromTheBareSceneName) {
  const struct {
    const char* scene;
    int kind, difficulty;
    unsigned bonus;
  } cases[] = {
      {"jig_garden_E0001", 0, 0, 100},
      {"jig_garden_M0001", 0, 1, 250},
      {"jig_garden_X0001", 0, 3, 1000},
      {"rot_lake_H0001", 1, 2, 500},
      // The last "_" must stand six from the end: otherwise no jigsaw, and medium.
      {"jig_garden_E001", 2, 1, 250},
      // An unknown letter keeps the caller's difficulty (easy here).
      {"rot_lake_Q0001", 1, 0, 100},
      {"study", 2, 1, 250},
      {"", 2, 1, 250},
      // The scene path the level logic holds reads as its bare name.
      {"scenes/jig_flowers_E0001/jig_flowers_E0001.txt", 0, 0, 100},
      {"scenes/rot_coast_X0002/rot_coast_X0002.lua", 1, 3, 1000},
      {"scenes\\jig_fruit_H0002\\jig_fruit_H0002.txt", 0, 2, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    int kind = -1, difficulty = 0;
    vpNGameScenes::SceneKind(vpNGameScenes::BareSceneName(c.scene), kind, difficulty);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(difficulty, c.difficulty);
    EXPECT_EQ(vpNGameScenes::SceneBonus(c.scene), c.bonus);
  }
  EXPECT_EQ(vpNGameScenes::LevelBonus(7), 250u);
  EXPECT_EQ(vpNGameScenes::LevelBonus(-1), 250u);
}

class LevelStateTest : public ::testing::Test {
 protected:
  TempUserFolder m_folder{"level-state"};
  CGameSpecificUserSettings m_player{"user00"};
  vpCDataMap& Data() { return *m_player.GetDataMap(); }
};

TEST_F(LevelStateTest, TheFirstTwoNumbersOfTheScenesOwnStateGiveItsStar) {
  const struct {
    const char* saved;
    int32_t state;
  } cases[] = {{"1,1,0,3,\n741013346\n", 2},
               {"1,0,", 3},
               {"0,0,", 1},
               {"0,1,", 1},
               {"2,1,", 1},
               {",,", 1},
               {"garbage", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    Data().SetString("scenes/jig_a_E0001/jig_a_E0001.txt", c.saved);
    EXPECT_EQ(m_player.GetLevelState("jig_a_E0001"), c.state);
    // A name that is the scene's path already stands for itself.
    EXPECT_EQ(m_player.GetLevelState("scenes/jig_a_E0001/jig_a_E0001.txt"), c.state);
  }
  // A scene saved from its ".lua" file counts the same.
  Data().SetString("scenes/lua_scene/lua_scene.lua", "1,1,");
  EXPECT_EQ(m_player.GetLevelState("lua_scene"), 2);
}

TEST_F(LevelStateTest, OnlyTheStateOfExactlyThatSceneCounts) {
  EXPECT_EQ(m_player.GetLevelState("pairs1"), 0);
  // An empty value is no state.
  Data().SetString("scenes/pairs1/pairs1.txt", "");
  EXPECT_EQ(m_player.GetLevelState("pairs1"), 0);
  // The play test's visit list sorts first and holds the name, and a longer scene name holds
  // it too: neither is the state of "pairs1".
  Data().SetString("navHistoryscenes/pairs1/pairs1.txt", "scenes/pairs1/pairs1.txt,3\n");
  Data().SetString("scenes/pairs10/pairs10.txt", "1,1,");
  Data().SetString("map", "pairs1pairs10");
  EXPECT_EQ(m_player.GetLevelState("pairs1"), 0);
  EXPECT_EQ(m_player.GetLevelState("pairs10"), 2);
  Data().SetString("scenes/pairs1/pairs1.txt", "1,0,");
  EXPECT_EQ(m_player.GetLevelState("pairs1"), 3);
  EXPECT_EQ(m_player.GetLevelState(""), 0);
}

}  // namespace
