// The level rules through a real scene window of this game: completing a level adds its
// bonus to the score and shows it, leaving it complete saves the completed flags (a gold
// star) and resets it, so a replay starts afresh (a puzzle shuffled anew) and earns the
// bonus again; a replay left unfinished is still completed before (gold) but not complete
// when left. An act's end says whether the room goes on, and the room's end shows its goal
// reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "game/CGameSpecificEntityManager.h"
#include "game/CGameSpecificGameLevel.h"
#include "game/CGameSpecificUserSettings.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "tests/play/SceneTestSupport.h"

namespace {

class LevelBonusSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The heads-up display's score box stands in the window tree.
    vpNGlobals::windowManager->LoadLayoutText("TextBox { name=score width=200 height=30 }", "score.txt",
                                              false, vpNGlobals::rootWindow);
  }
  void Enter(const std::string& scene) {
    DestroyLevel();
    m_level = new CGameSpecificGameLevel(m_player);
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_level);
    m_level->LoadScene(scene.c_str(), nullptr);
  }
  vpCCollectableComponent* Coin() {
    for (vpCHOGEntity* entity : Logic()->GetLayers().front()->GetEntities())
      if (GetEntityName(entity) == "BNS-coin")
        return GetFirstComponentImplementing<vpCCollectableComponent>(entity);
    return nullptr;
  }
  void FindTheCoin() {
    vpCSpriteComponent* sprite = nullptr;
    for (vpCHOGEntity* entity : Logic()->GetLayers().front()->GetEntities())
      if (GetEntityName(entity) == "BNS-coin") GetComponent(entity, sprite);
    ASSERT_NE(sprite, nullptr);
    Logic()->HandleClick(sprite->GetScreenPosition());
    // The level-complete sequence's pause passes before the act ends.
    for (int i = 0; i < 140; ++i) m_level->Update(16);
  }
  int32_t State(const std::string& scene) {
    return CGameSpecificUserSettings::LevelStateOf(
        SavedText("scenes/" + scene + "/" + scene + ".txt").c_str());
  }
  std::vector<vpCRotateComponent*> RotatePieces() {
    std::vector<vpCRotateComponent*> pieces;
    for (vpCHOGEntity* entity : Logic()->GetLayers().front()->GetEntities()) {
      vpCRotateComponent* piece = nullptr;
      if (GetComponent(entity, piece) && piece) pieces.push_back(piece);
    }
    return pieces;
  }
  std::vector<uint32_t> Steps() {
    std::vector<uint32_t> steps;
    for (vpCRotateComponent* piece : RotatePieces()) steps.push_back(piece->step);
    return steps;
  }
  // Every piece clicked upright in list order (in a ring each click turns the next one
  // back; the last comes right with the others), then the level-complete sequence plays
  // until it leads back to the choice of puzzles.
  void SolveByClicks() {
    for (vpCRotateComponent* piece : RotatePieces()) {
      vpCSpriteComponent* sprite = nullptr;
      ASSERT_TRUE(GetComponent(piece->GetOwner(), sprite) && sprite);
      for (int click = 0; click < 8 && piece->step != 0; ++click) {
        Logic()->HandleClick(sprite->GetScreenPosition());
        m_level->Update(16);
      }
      ASSERT_EQ(piece->step, 0u);
    }
    for (int i = 0; i < 2000 && vpNGlobals::core->pendingScene != "gameTypeMenu"; ++i) m_level->Update(16);
    ASSERT_EQ(vpNGlobals::core->pendingScene, "gameTypeMenu");
    vpNGlobals::core->pendingScene.Clear();
  }
  std::string ScoreShown() {
    return GetMenuText(vpNGlobals::windowManager->FindWindowByName("score")).ToStd();
  }
};

TEST_F(LevelBonusSceneTest, ACompletedLevelPaysItsBonusEachTimeAndIsResetWhenLeft) {
  WriteScene("jig_garden_X0001", "ACT1NextLev = gameTypeMenu,\n",
             {{"Background.png", 0, 0, 1024, 768}, {"BNS-coin.png", 200, 500, 30, 30}});
  m_player->GetDataMap()->SetString("score", "40");
  Enter("jig_garden_X0001");
  // Shown as the scene is prepared; the level is begun.
  EXPECT_EQ(ScoreShown(), "40");
  EXPECT_EQ(State("jig_garden_X0001"), CGameSpecificUserSettings::kBegun);
  FindTheCoin();
  // Extreme: 1000, added once however many updates the finished sequence rests.
  EXPECT_EQ(m_player->GetValue("score"), "1040");
  EXPECT_EQ(ScoreShown(), "1040");
  EXPECT_EQ(vpNGlobals::core->pendingScene, "gameTypeMenu");
  // Left complete: both flags, and a fresh scene inside the saved state.
  DestroyLevel();
  EXPECT_EQ(SavedText("scenes/jig_garden_X0001/jig_garden_X0001.txt").substr(0, 4), "1,1,");
  EXPECT_EQ(State("jig_garden_X0001"), CGameSpecificUserSettings::kCompleted);

  // The replay starts with the coin to find again, and pays again.
  Enter("jig_garden_X0001");
  ASSERT_NE(Coin(), nullptr);
  EXPECT_FALSE(Coin()->IsCollected());
  FindTheCoin();
  EXPECT_EQ(m_player->GetValue("score"), "2040");
  DestroyLevel();
  EXPECT_EQ(State("jig_garden_X0001"), CGameSpecificUserSettings::kCompleted);

  // A replay left unfinished: completed before, not complete when left.
  Enter("jig_garden_X0001");
  DestroyLevel();
  EXPECT_EQ(SavedText("scenes/jig_garden_X0001/jig_garden_X0001.txt").substr(0, 4), "1,0,");
  EXPECT_EQ(State("jig_garden_X0001"), CGameSpecificUserSettings::kCompletedLeftUnfinished);
  EXPECT_EQ(m_player->GetValue("score"), "2040");
}

TEST_F(LevelBonusSceneTest, TheBonusFollowsTheSceneNameAndOtherScenesEarn250) {
  const struct {
    const char* scene;
    const char* score;
  } cases[] = {
      {"jig_pond_E0001", "100"}, {"rot_pond_H0001", "500"}, {"pond", "250"}, {"jig_pond_E001", "250"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    WriteScene(c.scene, "", {{"Background.png", 0, 0, 1024, 768}, {"BNS-coin.png", 200, 500, 30, 30}});
    m_player->GetDataMap()->SetString("score", "");
    Enter(c.scene);
    FindTheCoin();
    EXPECT_EQ(m_player->GetValue("score"), c.score);
    DestroyLevel();
  }
}

TEST_F(LevelBonusSceneTest, ARoomWhoseLastActLeadsBackToTheMenusIsCompleteWithThingsLeftForLaterActs) {
  // The second act's thing is never played: the first act's end leads back to the menus.
  WriteScene("attic", "ACT1NextLev = gameTypeMenu,\n",
             {{"Background.png", 0, 0, 1024, 768},
              {"BNS-coin.png", 200, 500, 30, 30},
              {"ACT2-HDN-late.png", 600, 300, 30, 30}});
  Enter("attic");
  FindTheCoin();
  EXPECT_EQ(vpNGlobals::core->pendingScene, "gameTypeMenu");
  DestroyLevel();
  EXPECT_EQ(SavedText("scenes/attic/attic.txt").substr(0, 4), "1,1,");
  EXPECT_EQ(State("attic"), CGameSpecificUserSettings::kCompleted);

  // Leading on to another scene before the room's later act is not the level's end: the
  // story comes back for the second act.
  WriteScene("cellar", "ACT1NextLev = attic,\nACT2NextLev = gameTypeMenu,\n",
             {{"Background.png", 0, 0, 1024, 768},
              {"BNS-coin.png", 200, 500, 30, 30},
              {"ACT2-HDN-late.png", 600, 300, 30, 30}});
  Enter("cellar");
  FindTheCoin();
  EXPECT_EQ(vpNGlobals::core->pendingScene, "attic");
  DestroyLevel();
  EXPECT_EQ(State("cellar"), CGameSpecificUserSettings::kBegun);

  // The last act leading on to another scene (through the map, say) ends the level.
  const struct {
    const char* scene;
    const char* next;
  } leadsOn[] = {{"porch", "map->garden"}, {"shed", "garden"}, {"hall", "garden-ACT2"}};
  for (const auto& c : leadsOn) {
    SCOPED_TRACE(c.scene);
    WriteScene(c.scene, std::string("ACT1NextLev = ") + c.next + ",\n",
               {{"Background.png", 0, 0, 1024, 768}, {"BNS-coin.png", 200, 500, 30, 30}});
    Enter(c.scene);
    FindTheCoin();
    EXPECT_EQ(vpNGlobals::core->pendingScene, c.next);
    vpNGlobals::core->pendingScene.Clear();
    DestroyLevel();
    EXPECT_EQ(State(c.scene), CGameSpecificUserSettings::kCompleted);
  }
}

TEST_F(LevelBonusSceneTest, ARoomLeftAfterItsLastFindButBeforeItsActEndsIsBegunAndEndsItsActOnReturn) {
  WriteScene("porch", "ACT1NextLev = map->garden,\n",
             {{"Background.png", 0, 0, 1024, 768}, {"BNS-coin.png", 200, 500, 30, 30}});
  m_player->GetDataMap()->SetString("score", "10");
  Enter("porch");
  vpCSpriteComponent* sprite = nullptr;
  for (vpCHOGEntity* entity : Logic()->GetLayers().front()->GetEntities())
    if (GetEntityName(entity) == "BNS-coin") GetComponent(entity, sprite);
  ASSERT_NE(sprite, nullptr);
  // Left at once after the find (with a list, while the find still flies to it): the act
  // has not ended.
  Logic()->HandleClick(sprite->GetScreenPosition());
  ASSERT_TRUE(Coin()->IsCollected());
  DestroyLevel();
  EXPECT_EQ(State("porch"), CGameSpecificUserSettings::kBegun) << "no gold star before the act ends";
  EXPECT_EQ(m_player->GetValue("score"), "10") << "no bonus yet";

  // Back again: the find is kept and the act ends now, paying its bonus once.
  Enter("porch");
  ASSERT_NE(Coin(), nullptr);
  EXPECT_TRUE(Coin()->IsCollected());
  for (int i = 0; i < 400; ++i) m_level->Update(16);
  EXPECT_EQ(m_player->GetValue("score"), "260");
  EXPECT_EQ(vpNGlobals::core->pendingScene, "map->garden");
  vpNGlobals::core->pendingScene.Clear();
  DestroyLevel();
  EXPECT_EQ(State("porch"), CGameSpecificUserSettings::kCompleted);
  EXPECT_EQ(m_player->GetValue("score"), "260");
}

TEST_F(LevelBonusSceneTest, AnActEndThatStaysInTheRoomIsAnActsAndOnlyTheRoomsEndReachesItsGoal) {
  vpCWindow* goal = vpNGlobals::windowManager->LoadLayoutText(
      "TextBox { name=HOGGUIGoalText width=600 height=30 }", "goal.txt", false, vpNGlobals::rootWindow);
  const struct {
    const char* scene;
    const char* next;
    const char* actDone;  // what the well-done screen is told
    bool goalReached;
  } cases[] = {
      {"den", "ACT1NextLev = den-ACT2,\nACT2NextLev = gameTypeMenu,\n", "1", false},
      {"loft", "ACT2NextLev = gameTypeMenu,\n", "1", false},
      {"porch", "ACT1NextLev = map->garden,\n", "", true},
      {"yard", "ACT1NextLev = gameTypeMenu,\n", "", true},
      // The story leaves for another room and comes back for the later act.
      {"cellar", "ACT1NextLev = attic,\nACT2NextLev = gameTypeMenu,\n", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    WriteScene(c.scene, std::string(c.next) + "goalDone = yardgoaldone,\n",
               {{"Background.png", 0, 0, 1024, 768},
                {"BNS-coin.png", 200, 500, 30, 30},
                {"ACT2-HDN-late.png", 600, 300, 30, 30}});
    SetMenuText(goal, "Open the chest");
    Enter(c.scene);
    FindTheCoin();
    EXPECT_EQ(GetSetting(m_level->GetSceneSettings(), "levelActDone").ToStd(), c.actDone);
    EXPECT_EQ(GetMenuText(goal), c.goalReached ? MenuText("yardgoaldone") : EngineString("Open the chest"));
    vpNGlobals::core->pendingScene.Clear();
    DestroyLevel();
  }
}

TEST_F(LevelBonusSceneTest, ACompletedRoomStartsAfreshInEveryLayer) {
  // The coin of the close-up is found too; the replay finds both to find again.
  WriteScene("nook", "ACT1NextLev = gameTypeMenu,\n",
             {{"Background.png", 0, 0, 1024, 768},
              {"SUB1-box.png", 400, 400, 60, 60},
              {"BNS-coin.png", 200, 500, 30, 30},
              {"SUB1Background.png", 152, 114, 720, 540},
              {"BNS-coin-m2.png", 300, 300, 30, 30}});
  Enter("nook");
  for (vpCEntityLayer* layer : Logic()->GetLayers())
    for (vpCHOGEntity* entity : layer->GetEntities())
      if (auto* coin = GetFirstComponentImplementing<vpCCollectableComponent>(entity))
        coin->SetCollected(true);
  static_cast<CGameSpecificEntityManager*>(Logic())->lastActEnded = true;
  DestroyLevel();
  EXPECT_EQ(State("nook"), CGameSpecificUserSettings::kCompleted);
  Enter("nook");
  int coins = 0;
  for (vpCEntityLayer* layer : Logic()->GetLayers())
    for (vpCHOGEntity* entity : layer->GetEntities())
      if (auto* coin = GetFirstComponentImplementing<vpCCollectableComponent>(entity)) {
        ++coins;
        EXPECT_FALSE(coin->IsCollected()) << GetEntityName(entity).ToStd();
      }
  EXPECT_EQ(coins, 2);
}

TEST_F(LevelBonusSceneTest, EachSolvedPuzzleLeavesItsReplayADifferentShuffle) {
  // A ring of rotating pieces. From this seed the first eight draws turn by whole rounds
  // (or not at all), so the first piece's shuffle retries them, and a shuffle begun up to
  // eight draws later comes out the same. Every visit after the first is restored and draws
  // again from the word saved with its puzzle, a few draws before the next shuffle.
  std::vector<Record> records = {{"Background.png", 0, 0, 1024, 768}};
  for (int i = 0; i < 12; ++i)
    records.push_back(
        {"ROT-" + std::to_string(i + 1) + ".png", 200 + (i % 4) * 120, 200 + (i / 4) * 120, 80, 80});
  WriteScene("rot_ring_X0001", "steps = 4,\nlinked = true,\nACT1NextLev = gameTypeMenu,\n", records);
  vpNGlobals::randomState = 8445;
  Enter("rot_ring_X0001");
  const std::vector<uint32_t> fresh = Steps();
  ASSERT_EQ(fresh.size(), 12u);
  ASSERT_NE(fresh, std::vector<uint32_t>(12, 0));
  // Left unsolved and entered again: the same puzzle, restored.
  DestroyLevel();
  Enter("rot_ring_X0001");
  ASSERT_EQ(Steps(), fresh);
  std::vector<uint32_t> solved = fresh;
  for (int replay = 1; replay <= 3; ++replay) {
    SolveByClicks();
    DestroyLevel();
    ASSERT_EQ(State("rot_ring_X0001"), CGameSpecificUserSettings::kCompleted);
    Enter("rot_ring_X0001");
    const std::vector<uint32_t> next = Steps();
    EXPECT_NE(next, solved) << "replay " << replay;
    EXPECT_NE(next, std::vector<uint32_t>(12, 0)) << "replay " << replay;
    solved = next;
  }
}

}  // namespace
