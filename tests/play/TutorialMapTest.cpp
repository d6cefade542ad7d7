// The tutorial and the map on real scene windows: a casual player's tutorial lets clicks
// through only on its step's target, a mask step passes any click and completes itself,
// the steps seen are kept (as whole entries) and never come back after a restart; the map
// arranges its pins, stars, glow and marker for the player, and its way back leads to the
// scene the player came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "autotest/vpCTestManager.h"
#include "autotest/vpCTestPlayLevels.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCRotateComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCTextBox.h"
#include "menus/vpCHOGTutorialDialogue.h"
#include "menus/vpNMenuRegistration.h"
#include "platform/vpISprite.h"
#include "play/vpCHOGMap.h"
#include "play/vpCTutorialManager.h"
#include "tests/play/SceneTestSupport.h"

namespace {

class TutorialMapTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterHOGMenus();
    WriteAsset("gui/layouts/game/tutorialDialogue.txt",
               "vpCHOGTutorialDialogue { name=TutorialDialogueWindow\n"
               " TextBox { name=TutorialDialogueTextBox }\n TextButton { name=TuorialQuitButton } }\n");
    WriteScene("lesson", "",
               {{"Background.png", 0, 0, 1024, 768},
                {"MASK-welcome.png", 0, 0, 1024, 768},
                {"HDN-lamp.png", 100, 100, 40, 40},
                {"HDN-cup.png", 300, 100, 40, 40},
                {"TUT-MASK-welcome.png", 0, 0, 20, 20},
                {"TUT-HDN-lamp.png", 90, 90, 60, 60}});
  }
  vpCHOGEntity* Entity(const char* name) {
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == name) return entity;
    return nullptr;
  }
  vpCTutorialManager* Tutorial() { return Logic()->tutorialManager.get(); }
  bool Shows(const char* name) {
    vpCSpriteComponent* sprite = nullptr;
    return GetComponent(Entity(name), sprite) && sprite && sprite->IsVisible();
  }
  vpCWindow* Find(const char* name) { return vpNGlobals::windowManager->FindWindowByName(name); }
};

TEST_F(TutorialMapTest, ATutorialLetsClicksThroughOnlyOnItsStepAndKeepsWhatWasSeen) {
  m_player->casualMode = true;
  LoadLevel("lesson");
  vpCTutorialManager* tutorial = Tutorial();
  ASSERT_TRUE(tutorial->active);
  ASSERT_EQ(tutorial->steps.size(), 2u);
  EXPECT_EQ(GetEntityName(tutorial->steps.front()), "TUT-HDN-lamp");  // in name order
  EXPECT_FALSE(Shows("TUT-HDN-lamp"));                                // until its dialogue opens

  tutorial->Update(16);
  EXPECT_TRUE(Shows("TUT-HDN-lamp"));
  vpCWindow* dialogue = Find("TutorialDialogueWindow");
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(static_cast<vpCHOGTutorialDialogue*>(dialogue)->tutorialManager, tutorial);
  m_strings.texts["tutorial-HDN-lamp"] = "Click the lamp.";
  tutorial->Update(16);
  EXPECT_EQ(static_cast<vpCTextBox*>(Find("TutorialDialogueTextBox"))->GetText(), "Click the lamp.");

  // Only the lamp takes a click; the cup is refused and the cursor stays for it.
  EXPECT_TRUE(tutorial->FilterClick(Entity("HDN-cup")));
  EXPECT_FALSE(tutorial->AllowsEntity(Entity("HDN-cup")));
  EXPECT_FALSE(tutorial->FilterClick(Entity("HDN-lamp")));
  tutorial->AfterClick(Entity("HDN-lamp"));
  EXPECT_EQ(m_player->tutorialsSeen, "-HDN-lamp");
  EXPECT_EQ(Find("TutorialDialogueWindow"), nullptr);
  ASSERT_EQ(tutorial->steps.size(), 1u);

  // The mask step: any click completes it and goes through.
  tutorial->Update(16);
  tutorial->Update(16);
  EXPECT_TRUE(tutorial->IsStepDone());
  EXPECT_FALSE(tutorial->FilterClick(Entity("HDN-cup")));
  EXPECT_EQ(m_player->tutorialsSeen, "-HDN-lamp -MASK-welcome");
  EXPECT_EQ(m_player->GetDataMap()->GetString("tutorialsSeen"), "-HDN-lamp -MASK-welcome");
  EXPECT_TRUE(tutorial->steps.empty());
  EXPECT_FALSE(tutorial->active);
  EXPECT_FALSE(tutorial->FilterClick(Entity("HDN-cup")));

  // The next visit (a restart reads the same data) shows no step again.
  DestroyLevel();
  m_player->ReadAll();
  LoadLevel("lesson");
  EXPECT_TRUE(Tutorial()->steps.empty());
  EXPECT_FALSE(Tutorial()->active);
}

TEST_F(TutorialMapTest, ThePlayTestClicksAStepsPieceThroughTheLevelLogicsClick) {
  // A step over a rotating piece: the play test's click turns it once, with its sound, and
  // ends the step, as a player's click does.
  WriteScene("wheel", "",
             {{"Background.png", 0, 0, 1024, 768},
              {"ROT-1.png", 300, 300, 80, 80},
              {"ROT-2.png", 500, 300, 80, 80},
              {"TUT-ROT-1.png", 290, 290, 100, 100}});
  m_player->casualMode = true;
  vpNGlobals::testManager = std::make_shared<vpCTestManager>();
  LoadLevel("wheel");
  ASSERT_EQ(vpNGlobals::testManager->GetLevelLogic(), Logic());
  ASSERT_TRUE(Tutorial()->active);
  Tutorial()->Update(16);
  Tutorial()->Update(16);
  vpCRotateComponent* piece = nullptr;
  ASSERT_TRUE(GetComponent(Entity("ROT-1"), piece) && piece);
  const uint32_t before = piece->step;
  m_audio.events.clear();
  vpCTestPlayLevels play;
  EXPECT_EQ(play.ClickTutorialStep(Entity("ROT-2")), nullptr) << "not the step's piece";
  EXPECT_EQ(play.ClickTutorialStep(Entity("ROT-1")), Entity("ROT-1"));
  EXPECT_EQ(piece->step, (before + 1) % piece->steps) << "turned once";
  EXPECT_EQ(std::count(m_audio.events.begin(), m_audio.events.end(), "sound audio/sfx/fit.ogg group 0"), 1);
  EXPECT_TRUE(Tutorial()->steps.empty());
  DestroyLevel();
  vpNGlobals::testManager.reset();
}

TEST_F(TutorialMapTest, AStepThatAnyClickEndsEndsWithAClickOnEmptyFloor) {
  // As in the study: the step's marker is a small picture, and nothing lies where the
  // player clicks.
  WriteScene("floor", "",
             {{"Background.png", 0, 0, 1024, 768},
              {"MASK-welcome.png", 0, 0, 2, 2},
              {"HDN-lamp.png", 100, 100, 40, 40},
              {"TUT-MASK-welcome.png", 0, 0, 2, 2}});
  m_player->casualMode = true;
  LoadLevel("floor");
  vpCTutorialManager* tutorial = Tutorial();
  ASSERT_TRUE(tutorial->active);
  tutorial->Update(16);
  tutorial->Update(16);
  ASSERT_NE(Find("TutorialDialogueWindow"), nullptr);
  Logic()->HandleClick(vpPoint(300, 200));
  EXPECT_TRUE(tutorial->steps.empty());
  EXPECT_FALSE(tutorial->active);
  EXPECT_EQ(m_player->tutorialsSeen, "-MASK-welcome");
  vpNGlobals::windowManager->Update(16);
  EXPECT_EQ(Find("TutorialDialogueWindow"), nullptr);
}

TEST_F(TutorialMapTest, TheSeenListIsComparedByWholeEntries) {
  m_player->casualMode = true;
  m_player->tutorialsSeen = "-HDN-lamp2 -HDN-la";
  LoadLevel("lesson");
  ASSERT_EQ(Tutorial()->steps.size(), 2u);  // "-HDN-lamp" is neither entry
  EXPECT_TRUE(Tutorial()->active);
  Tutorial()->ShowNextStep();
  Tutorial()->ShowNextStep();
  EXPECT_EQ(m_player->tutorialsSeen, "-HDN-lamp2 -HDN-la -HDN-lamp -MASK-welcome");
  Tutorial()->seenList = "-HDN-lamp";
  EXPECT_TRUE(vpCTutorialManager::SeenListHolds("a -HDN-lamp b", "-HDN-lamp"));
  EXPECT_FALSE(vpCTutorialManager::SeenListHolds("a -HDN-lamps b", "-HDN-lamp"));
}

TEST_F(TutorialMapTest, NoTutorialRunsOutsideCasualPlayOrOnceSkipped) {
  m_player->casualMode = false;  // a new player starts casual
  LoadLevel("lesson");
  EXPECT_FALSE(Tutorial()->active);
  EXPECT_FALSE(Tutorial()->FilterClick(Entity("HDN-cup")));
  DestroyLevel();
  m_player->casualMode = true;
  m_player->tutorialSkipped = true;
  LoadLevel("lesson");
  EXPECT_FALSE(Tutorial()->hasSteps);
  EXPECT_FALSE(Tutorial()->active);
}

TEST_F(TutorialMapTest, QuittingTheTutorialEndsItAndIsKeptForThePlayer) {
  m_player->casualMode = true;
  LoadLevel("lesson");
  Tutorial()->Update(16);
  vpCWindow* quit = Find("TuorialQuitButton");
  ASSERT_NE(quit, nullptr);
  ASSERT_NE(quit->action, nullptr);
  (*quit->action)();
  EXPECT_TRUE(m_player->tutorialSkipped);
  EXPECT_EQ(m_player->GetDataMap()->GetInt("tutorialSkipped"), 1);
  EXPECT_FALSE(Tutorial()->active);
  EXPECT_EQ(Tutorial()->dialogueState, vpCTutorialManager::kIdle);
  EXPECT_FALSE(Tutorial()->FilterClick(Entity("HDN-cup")));
  EXPECT_EQ(Find("TutorialDialogueWindow"), nullptr);
}

TEST_F(TutorialMapTest, LeavingInTheMiddleOfAMaskStepCountsItAsSeen) {
  m_player->casualMode = true;
  m_player->tutorialsSeen = "-HDN-lamp";
  LoadLevel("lesson");
  ASSERT_TRUE(Tutorial()->IsStepDone());
  DestroyLevel();
  EXPECT_EQ(m_player->tutorialsSeen, "-HDN-lamp -MASK-welcome");
}

class MapTest : public TutorialMapTest {
 protected:
  void SetUp() override {
    TutorialMapTest::SetUp();
    WritePicture("gui/graphics/panels/mapStars/gold.png", 44, 44);
    WriteScene("map", "forest = forest,\nlake = lake,\nstudy = study,\n",
               {{"Background.png", 0, 0, 1024, 768},
                {"NAVP-forest.png", 100, 100, 50, 50},
                {"NAVP-lake.png", 500, 300, 50, 50},
                {"NAVP-study.png", 800, 500, 50, 50},
                {"MASK-forest-p.png", 160, 80, 30, 30},
                {"MASK-lake-g.png", 470, 270, 110, 110},
                {"MASK-lake-p.png", 560, 280, 30, 30},
                {"MASK-study-p.png", 860, 480, 30, 30},
                {"ANM-myPos.png", 10, 10, 2, 2},
                {"NAVIN-exit.png", 900, 700, 100, 50}});
  }
  // The player leaves the forest for the map with the lake waiting.
  void ComeFromTheForest(const char* mapNewLevel) {
    m_player->AddVisitedScene("scenes/forest/forest.txt");
    m_player->SetCurrentLocation("forest");
    m_player->SetCurrentLocation(mapNewLevel[0] ? (std::string("map->") + mapNewLevel).c_str() : "map");
    LoadLevel(mapNewLevel[0] ? (std::string("map->") + mapNewLevel) : "map");
  }
};

TEST_F(MapTest, TheMapShowsVisitedScenesTheWaitingOneAndWhereThePlayerCameFrom) {
  ComeFromTheForest("lake");
  // The scene load saves the player, and a player is never saved as being on the map.
  EXPECT_EQ(m_player->GetCurrentLocation(), "forest");
  EXPECT_EQ(m_player->previousLocation, "forest");
  EXPECT_EQ(m_player->GetMapNewLevel(), "lake");
  struct Case {
    const char* name;
    bool shown;
  };
  for (const Case& c : {Case{"NAVP-forest", true}, Case{"NAVP-lake", true}, Case{"NAVP-study", false},
                        Case{"MASK-forest-p", true}, Case{"MASK-lake-g", true}, Case{"MASK-lake-p", false},
                        Case{"MASK-study-p", false}, Case{"NAVIN-exit", true}})
    EXPECT_EQ(Shows(c.name), c.shown) << c.name;
  vpCNavigationComponent* exit = nullptr;
  ASSERT_TRUE(GetComponent(Entity("NAVIN-exit"), exit));
  EXPECT_EQ(exit->GetDestination(1), "forest");
  vpCSpriteComponent* marker = nullptr;
  vpCSpriteComponent* forest = nullptr;
  ASSERT_TRUE(GetComponent(Entity("ANM-myPos"), marker) && GetComponent(Entity("NAVP-forest"), forest));
  EXPECT_EQ(marker->GetPosition(), forest->GetPosition());

  // The waiting scene's glow pulses between half and full.
  vpCHOGMap* map = Logic()->map.get();
  ASSERT_EQ(map->GetGlowingMarker(), Entity("MASK-lake-g"));
  map->UpdateMarkerPulse(157);
  EXPECT_NEAR(map->GetPulseAlpha(), 1.0f, 0.001f);
  map->UpdateMarkerPulse(314);
  EXPECT_NEAR(map->GetPulseAlpha(), 0.5f, 0.001f);
}

// Come from a place without a pin (a puzzle), the player is nowhere on the map: the marker
// does not stand on the exit, which leads back there too, and hides.
TEST_F(MapTest, FromAPlaceWithoutAPinTheMarkerHidesInsteadOfCoveringTheExit) {
  m_player->SetCurrentLocation("pairs");
  m_player->SetCurrentLocation("map->lake");
  LoadLevel("map->lake");
  EXPECT_EQ(m_player->previousLocation, "pairs");
  vpCSpriteComponent* marker = nullptr;
  vpCSpriteComponent* exit = nullptr;
  ASSERT_TRUE(GetComponent(Entity("ANM-myPos"), marker) && GetComponent(Entity("NAVIN-exit"), exit));
  EXPECT_NE(marker->GetPosition(), exit->GetPosition());
  vpCAnimatingSpriteComponent* pin = nullptr;
  if (GetComponent(Entity("ANM-myPos"), pin) && pin) {
    EXPECT_FALSE(pin->IsVisible());
  }
  EXPECT_FALSE(marker->IsVisible());
  EXPECT_TRUE(Shows("NAVIN-exit"));
}

// Arranged again with the exit already leading back (a map restored from its saved state),
// the marker stays on the pin: the exit, last in the list, is no pin.
TEST_F(MapTest, TheMarkerStaysOnThePinWhenTheExitAlreadyLeadsBack) {
  ComeFromTheForest("lake");
  m_player->SetCurrentLocation("map");
  ASSERT_EQ(m_player->previousLocation, "forest");
  Logic()->map->SetupMapMarkers(Logic()->GetMainLayer());
  vpCSpriteComponent* marker = nullptr;
  vpCSpriteComponent* forest = nullptr;
  ASSERT_TRUE(GetComponent(Entity("ANM-myPos"), marker) && GetComponent(Entity("NAVP-forest"), forest));
  EXPECT_EQ(marker->GetPosition(), forest->GetPosition());
}

TEST_F(MapTest, WithoutAWaitingSceneOnlyVisitedScenesShowAndNothingGlows) {
  ComeFromTheForest("");
  EXPECT_FALSE(Shows("NAVP-lake"));
  EXPECT_FALSE(Shows("MASK-lake-g"));
  EXPECT_EQ(Logic()->map->GetGlowingMarker(), nullptr);
  EXPECT_TRUE(Shows("NAVP-forest"));
}

TEST_F(MapTest, AScenesLaterActStandsOnItsPin) {
  // Left in its second act, the forest is still the pin the marker stands on.
  m_player->AddVisitedScene("scenes/forest/forest.txt");
  m_player->SetCurrentLocation("forest-ACT2");
  m_player->SetCurrentLocation("map->lake");
  LoadLevel("map->lake");
  EXPECT_EQ(m_player->previousLocation, "forest-ACT2");
  vpCSpriteComponent* marker = nullptr;
  vpCSpriteComponent* forest = nullptr;
  ASSERT_TRUE(GetComponent(Entity("ANM-myPos"), marker) && GetComponent(Entity("NAVP-forest"), forest));
  EXPECT_EQ(marker->GetPosition(), forest->GetPosition());
}

TEST_F(MapTest, OffTheMapNothingIsArranged) {
  m_player->SetCurrentLocation("forest");
  LoadLevel("map");
  EXPECT_TRUE(Shows("NAVP-study"));
  EXPECT_TRUE(Shows("MASK-lake-p"));
}

}  // namespace
