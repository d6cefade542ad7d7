// The ten-place high-score table: defaults, entering a player's score, and the ordering.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/vpNConstants.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "menus/vpNHighScores.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "tests/support/ServiceFixture.h"

namespace {

using vpNHighScores::highScoreHashes;
using vpNHighScores::highScoreValues;

class HighScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    for (int i = 0; i < vpNConstants::highScoreCount; ++i) highScoreValues[i] = 0;
    vpNGlobals::profileManager = new vpCProfileManager;
    auto* player = new vpCUserSettings("");
    player->Open("user00");
    vpNGlobals::profileManager->ReplaceUserSettings(player);
    vpNGlobals::profileManager->GetGlobalValues()->SetString("profile0", "Anna");
    vpNGlobals::profileManager->GetGlobalValues()->SetString("lastProfile", "0");
  }
  void TearDown() override {
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    delete vpNGlobals::core;
    vpCHOGCore::AllowNewInstance();
  }
  void SetPlayer(uint32_t score, uint16_t id, const char* name = "Anna") {
    vpNGlobals::profileManager->GetGlobalValues()->SetString("profile0", name);
    vpCUserSettings* player = vpNGlobals::profileManager->GetUserSettings();
    player->GetDataMap()->SetString("score", EngineString::Format("%u", score));
    player->playerIdHash = id;
  }
  std::vector<uint32_t> Scores() const {
    return {highScoreValues, highScoreValues + vpNConstants::highScoreCount};
  }
  int EntryOf(int32_t id) const {
    for (int i = 0; i < vpNConstants::highScoreCount; ++i)
      if (highScoreHashes[i] == id) return i;
    return -1;
  }
  TempUserFolder m_folder{"highscores"};
};

TEST_F(HighScoresTest, FirstLoadWritesTheDefaultTable) {
  LoadHighScores();
  EXPECT_EQ(Scores(), (std::vector<uint32_t>{2500, 2000, 1750, 1500, 1250, 1000, 800, 600, 400, 350}));
  for (int i = 0; i < vpNConstants::highScoreCount; ++i) EXPECT_EQ(highScoreHashes[i], i + 1);
  const vpCDataMap* globals = vpNGlobals::profileManager->GetGlobalValues();
  EXPECT_EQ(globals->GetString("highScore0"), "2500");
  EXPECT_EQ(globals->GetString("highScore9"), "350");
  EXPECT_EQ(globals->GetString("highHash9"), "10");
  EXPECT_FALSE(globals->GetString("highName0").IsEmpty());
}

TEST_F(HighScoresTest, ATenthPlaceScoreIsNotEnoughOneMorePointRisesToItsPlace) {
  SetPlayer(350, 777);
  EXPECT_FALSE(SubmitHighScore());
  EXPECT_EQ(EntryOf(777), -1);

  SetPlayer(1251, 777);
  EXPECT_TRUE(SubmitHighScore());
  EXPECT_EQ(EntryOf(777), 4);
  EXPECT_EQ(vpNConstants::highScoreNames[4], "Anna");
  EXPECT_EQ(Scores(), (std::vector<uint32_t>{2500, 2000, 1750, 1500, 1251, 1250, 1000, 800, 600, 400}));
  EXPECT_EQ(vpNGlobals::profileManager->GetGlobalValues()->GetString("highHash4"), "777");
}

TEST_F(HighScoresTest, OwnEntryIsRaisedButNeverLoweredAndEqualScoresStayBelow) {
  SetPlayer(1500, 42);  // equal to entry 3: enters below it
  EXPECT_TRUE(SubmitHighScore());
  EXPECT_EQ(EntryOf(42), 4);

  SetPlayer(900, 42);  // lower than its own entry: kept, still true
  EXPECT_TRUE(SubmitHighScore());
  EXPECT_EQ(EntryOf(42), 4);
  EXPECT_EQ(highScoreValues[4], 1500u);

  SetPlayer(2200, 42);  // rises past every lower entry in one pass
  EXPECT_TRUE(SubmitHighScore());
  EXPECT_EQ(EntryOf(42), 1);
  EXPECT_EQ(Scores(), (std::vector<uint32_t>{2500, 2200, 2000, 1750, 1500, 1250, 1000, 800, 600, 400}));
}

TEST_F(HighScoresTest, AnEntryBelongsToAPlayerByIdAndNameAndADefaultToNobody) {
  // Each step: the player who submits (score, id, name), the result, and the whole table.
  struct Step {
    uint32_t score;
    uint16_t id;
    const char* name;
    bool entered;
    std::vector<uint32_t> scores;
  } steps[] = {
      {1800, 777, "Anna", true, {2500, 2000, 1800, 1750, 1500, 1250, 1000, 800, 600, 400}},
      // Another player whose random id happens to be Anna's: an entry of his own.
      {900, 777, "Bert", true, {2500, 2000, 1800, 1750, 1500, 1250, 1000, 900, 800, 600}},
      // Anna's own entry is raised, never lowered; Bert's stays.
      {1900, 777, "Anna", true, {2500, 2000, 1900, 1750, 1500, 1250, 1000, 900, 800, 600}},
      {100, 777, "Anna", true, {2500, 2000, 1900, 1750, 1500, 1250, 1000, 900, 800, 600}},
      // A player named like a default entry, with its id (3: "Cleo", 1750), does not take it
      // over: a tie with it enters below it as a new entry.
      {1750, 3, "Cleo", true, {2500, 2000, 1900, 1750, 1750, 1500, 1250, 1000, 900, 800}},
      // A tie with the tenth place is not enough.
      {800, 4242, "Dan", false, {2500, 2000, 1900, 1750, 1750, 1500, 1250, 1000, 900, 800}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.name) + " " + std::to_string(step.score));
    SetPlayer(step.score, step.id, step.name);
    EXPECT_EQ(SubmitHighScore(), step.entered);
    EXPECT_EQ(Scores(), step.scores);
  }
  // Who is where: Anna once, Bert once, the default Cleo above the new one.
  const auto& names = vpNConstants::highScoreNames;
  EXPECT_EQ(names[2], "Anna");
  EXPECT_EQ(names[3], "Cleo");
  EXPECT_EQ(highScoreHashes[3], 3);
  EXPECT_EQ(names[4], "Cleo");
  EXPECT_EQ(names[8], "Bert");
  EXPECT_EQ(highScoreHashes[8], 777);
  // The table reached the global values, names included.
  EXPECT_EQ(vpNGlobals::profileManager->GetGlobalValues()->GetString("highName8"), "Bert");
}

}  // namespace
