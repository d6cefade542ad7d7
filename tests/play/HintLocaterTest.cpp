// The hint locater over a loaded scene with its display: what counts as useful, the
// order of hints (each useful thing once, then over again), the trail from the button,
// the player's hint count, and "nothing to do here".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HogTestSupport.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCJoinTheDotsComponent.h"
#include "entity/vpCSpotTheDiffComponent.h"
#include "menus/vpNConversations.h"
#include "platform/vpIParticleSprite.h"
#include "play/vpCHintLocater.h"

namespace {

// A difference not found yet, whatever the puzzle's own rules say.
class UnfoundDifference : public vpCSpotTheDiffComponent {
 public:
  using vpCSpotTheDiffComponent::vpCSpotTheDiffComponent;
  bool IsSolved() override { return false; }
};

// Each test writes a scene, loads it with LoadLevel and then questions the running level's own
// locater. Find and Locater go through Logic() without checking it, so they may be called only
// once a level is loaded.
class HintLocaterTest : public HogTest {
 protected:
  void SetUp() override {
    HogTest::SetUp();
    // Eight plain slots, item1 to item8, without panels. A scene gets this display only by naming
    // it in its GUI setting, which the dots scene does not.
    WriteAsset("gui/hud.txt", "vpCHOGGUI\n{\nname=HOGGUI\n" + SlotLines("item", 8, false) + "}\n");
    WriteAsset(
        "gui/layouts/game/hintDialogue.txt",
        "Panel\n{\nname=hintDialoguePanel\nTextBox\n{\nname=hintDialogueText\nwidth=600\nheight=30\n}\n}\n");
    // The text for nothingToDoHere is left out on purpose: the last test first needs it missing
    // and then adds it.
    m_strings.texts = {{"PCK-cup", "Cup"}, {"PCK-pin", "Pin"}, {"HDN-key", "Key"}, {"BNSL-coin", "Coin"}};
  }

  // Returns the first match in layer order, or null. Names are given without the picture's
  // extension and without an act prefix: ACT2-HDN-key.png is found as HDN-key.
  vpCHOGEntity* Find(const char* name) {
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == name) return entity;
    return nullptr;
  }
  vpCHintLocater* Locater() { return Logic()->hintLocater.get(); }
  // Swaps the part under the same type ID, so lookups by that ID reach the replacement. The name
  // must be in the loaded scene, since a null from Find is not caught here.
  void MakeUnfound(const char* name) {
    vpCHOGEntity* entity = Find(name);
    entity->RemoveComponent(vpCSpotTheDiffComponent::StaticTypeID());
    entity->InsertComponent(vpCSpotTheDiffComponent::StaticTypeID(), new UnfoundDifference(entity));
  }
  int Hints() { return m_player->GetDataMap()->GetInt("hints"); }
};

TEST_F(HintLocaterTest, UsefulnessTable) {
  // Order matters in this list: PCK-pin follows SUB1Background, which makes it the close-up's item
  // and the reason SUB1-box is useful.
  WriteScene("den", "GUI = gui/hud.txt,\n",
             {{"Background.png", 0, 0, 1024, 768},
              {"PCK-cup.png", 100, 100, 40, 40},
              {"ACT2-HDN-key.png", 200, 100, 40, 20},
              {"DIF-spot.png", 300, 100, 40, 40},
              {"BNSL-coin.png", 400, 100, 30, 30},
              {"MASK-rug.png", 500, 500, 200, 60},
              {"SUB1-box.png", 700, 300, 80, 60},
              {"SUB1Background.png", 212, 184, 600, 400},
              {"PCK-pin.png", 400, 300, 30, 30}});
  LoadLevel("den");
  ASSERT_NE(Logic(), nullptr);
  ASSERT_NE(Locater(), nullptr);
  MakeUnfound("DIF-spot");
  struct Row {
    const char* name;
    bool useful;
    const char* why;
  } rows[] = {
      {"PCK-cup", true, "a listed item usable in the act"},
      {"HDN-key", false, "listed in another act: not usable now"},
      {"DIF-spot", true, "an unfound difference, usable or not"},
      {"BNSL-coin", false, "a bonus item is not pointed at as listed"},
      {"MASK-rug", false, "scenery"},
      {"SUB1-box", true, "a sub-scene holding an item that can be taken now"},
  };
  // All rows are checked before anything is collected, because taking an item changes the answers
  // for PCK-cup and SUB1-box.
  for (const Row& row : rows) {
    vpCHOGEntity* entity = Find(row.name);
    ASSERT_NE(entity, nullptr) << row.name;
    EXPECT_EQ(Locater()->IsUseful(entity), row.useful) << row.name << ": " << row.why;
  }
  // The close-up's item taken, the way into it is no use any more; nor a collected item.
  GetFirstComponentImplementing<vpCCollectableComponent>(Find("PCK-pin"))->Collect();
  // PCK-cup is still untaken here, so the box's changed answer comes from the pin alone.
  EXPECT_FALSE(Locater()->IsUseful(Find("SUB1-box")));
  GetFirstComponentImplementing<vpCCollectableComponent>(Find("PCK-cup"))->Collect();
  EXPECT_FALSE(Locater()->IsUseful(Find("PCK-cup")));
}

TEST_F(HintLocaterTest, AJoinTheDotsHintPointsAtTheNextDotOnly) {
  // The dots are joined from the last of the list to the first.
  WriteScene("dots", "",
             {{"Background.png", 0, 0, 1024, 768},
              {"JTD-1.png", 100, 100, 20, 20},
              {"JTD-2.png", 200, 100, 20, 20},
              {"JTD-3.png", 300, 100, 20, 20}});
  LoadLevel("dots");
  ASSERT_NE(Logic(), nullptr);
  EXPECT_FALSE(Locater()->IsUseful(Find("JTD-1")));
  EXPECT_FALSE(Locater()->IsUseful(Find("JTD-2")));
  EXPECT_TRUE(Locater()->IsUseful(Find("JTD-3")));
  ASSERT_TRUE(Locater()->Locate(nullptr)) << "a hint on a puzzle of dots has something to point at";
  EXPECT_EQ(Locater()->alreadyShown.back(), Find("JTD-3"));
  // The pointer's type picks the component that GetComponent looks for, and the call fills the
  // pointer in.
  vpCJoinTheDotsComponent* third = nullptr;
  ASSERT_TRUE(GetComponent(Find("JTD-3"), third) && third);
  third->Join("");
  EXPECT_FALSE(Locater()->IsUseful(Find("JTD-3"))) << "a joined dot";
  EXPECT_TRUE(Locater()->IsUseful(Find("JTD-2")));
}

TEST_F(HintLocaterTest, EachUsefulThingIsShownOnceThenTheRoundStartsOver) {
  WriteScene("den", "GUI = gui/hud.txt,\n",
             {{"Background.png", 0, 0, 1024, 768},
              {"PCK-cup.png", 100, 100, 40, 40},
              {"DIF-spot.png", 300, 100, 40, 40},
              {"MASK-rug.png", 500, 500, 200, 60}});
  LoadLevel("den");
  // Has to come before the first Locate: the round is two long only if the difference counts as
  // useful beside the cup. The rug is scenery and adds nothing.
  MakeUnfound("DIF-spot");
  ASSERT_EQ(Hints(), 0);
  // A set, so the test requires both things to be shown but not which comes first.
  std::set<vpCHOGEntity*> round;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Locater()->Locate(nullptr));
    ASSERT_EQ(Locater()->alreadyShown.size(), static_cast<size_t>(i + 1));
    round.insert(Locater()->alreadyShown.back());
  }
  EXPECT_EQ(round, (std::set<vpCHOGEntity*>{Find("PCK-cup"), Find("DIF-spot")}));
  EXPECT_TRUE(Locater()->Locate(nullptr)) << "the third starts a new round";
  // The list of shown things goes 1, 2 and then back to 1, holding only the new round's first,
  // while the player's count runs on to 3.
  EXPECT_EQ(Locater()->alreadyShown.size(), 1u);
  EXPECT_EQ(Hints(), 3);

  // The trail flies its four seconds, then hides.
  EXPECT_TRUE(Locater()->active);
  ASSERT_NE(Locater()->trailSprite, nullptr);
  EXPECT_TRUE(Locater()->trailSprite->IsVisible());
  // Forty steps of 100 ms make exactly 4000 ms, so the trail of the third hint must be over by the
  // last step.
  for (int t = 0; t < 4000; t += 100) Locater()->Update(100);
  EXPECT_FALSE(Locater()->active);
  EXPECT_FALSE(Locater()->trailSprite->IsVisible());
}

TEST_F(HintLocaterTest, NothingUsefulSaysSoAndCountsNoHint) {
  WriteScene("bare", "GUI = gui/hud.txt,\n",
             {{"Background.png", 0, 0, 1024, 768}, {"MASK-rug.png", 500, 500, 200, 60}});
  LoadLevel("bare");
  EXPECT_FALSE(Locater()->Locate(nullptr));
  EXPECT_EQ(TextOf("hintDialogueText"), "<none>") << "no text for it: nothing is shown";
  m_strings.texts["nothingToDoHere"] = "Nothing to do here.";
  // The same call on the same level now finds the text, so it is looked up on each request and not
  // kept from loading.
  EXPECT_FALSE(Locater()->Locate(nullptr));
  EXPECT_EQ(TextOf("hintDialogueText"), "Nothing to do here.");
  EXPECT_FALSE(Locater()->active);
  EXPECT_EQ(Hints(), 0);
  // The second call left its dialogue open, so it is closed before the fixture is torn down.
  CloseHintDialogue();
}

}  // namespace
