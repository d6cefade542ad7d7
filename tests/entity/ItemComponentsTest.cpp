// The components of travel and items: a navigation arrow's direction, destination per act
// and saved lines; an act list filled from the settings; an inventory item's pieces, icon
// and combinations; a lock's keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCInstantToolComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCNavigationComponent.h"

namespace {

// Runs arrows, act lists, inventory items and locks on entities that are set up from their scene
// names. Make creates an entity, passes it through InitSceneEntity and keeps it in m_made, while
// Part fetches one of its components. The tests then call single steps such as InitLua, PostInit,
// Save or Clone and compare fields and texts. Pointers from Make and Part are borrowed and stay
// valid until TearDown.
class ItemComponentsTest : public EntityTest {
 protected:
  void TearDown() override {
    // The entities go first, while the factories that the base class deletes are still there.
    m_made.clear();
    EntityTest::TearDown();
  }
  // A set-up scene entity of that scene name.
  vpCHOGEntity* Make(const std::string& name) {
    // Growing the vector moves the owning pointers but not the entities, so pointers returned
    // earlier remain good.
    m_made.emplace_back(static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntity(name.c_str())));
    InitSceneEntity(m_made.back().get(), name.c_str(), "");
    return m_made.back().get();
  }
  template <class T>
  T* Part(vpCHOGEntity* entity) {
    T* part = nullptr;
    GetComponent(entity, part);
    return part;
  }
  std::vector<std::unique_ptr<vpCHOGEntity>> m_made;
};

TEST_F(ItemComponentsTest, AnArrowTakesItsDirectionFromItsNameAndItsWayFromTheSettings) {
  const vpSettingsMap settings = {{"door", "Library"}, {"hall", "Hall-1ACT1-2ACT2"}, {"well", "Well"}};
  struct Case {
    const char* name;
    // Directions count clockwise from north: 0 is N, 1 NE, 2 E and so on up to 7 for NW. Names
    // without a compass point, such as NAVIN and NAVP, give 8.
    int direction;
    bool advancesAct;
    const char* destination;
  };
  // The short name is tried as a key first, then its last part. "NAVNE-hall-+-" finds nothing
  // although "hall" is a key, because its short name is "hall-+-" and the part after the last "-"
  // is empty.
  for (const Case& c : {Case{"NAVSW-door", 5, false, "Library"}, Case{"NAVS-door", 4, false, "Library"},
                        Case{"NAVIN-well", 8, false, "Well"}, Case{"NAVP-tower", 8, false, ""},
                        Case{"NAVNW-gate", 7, false, ""}, Case{"NAVNE-hall-+-", 1, true, ""},
                        Case{"NAVN-north", 0, false, ""}, Case{"NAVE-east", 2, false, ""},
                        Case{"NAVW-west", 6, false, ""}, Case{"NAVSE-x", 3, false, ""},
                        // The short name's part after its last "-" is the second key tried.
                        Case{"NAVW-old-door", 6, false, "Library"}}) {
    vpCNavigationComponent* navigation = Part<vpCNavigationComponent>(Make(c.name));
    ASSERT_NE(navigation, nullptr) << c.name;
    navigation->InitLua(settings);
    EXPECT_EQ(navigation->direction, c.direction) << c.name;
    EXPECT_EQ(navigation->advancesAct, c.advancesAct) << c.name;
    EXPECT_EQ(navigation->destination, c.destination) << c.name;
  }
}

TEST_F(ItemComponentsTest, AnArrowLeadsToTheVariantOfTheAct) {
  struct Case {
    const char* destination;
    uint32_t act;
    const char* scene;
  };
  vpCNavigationComponent* navigation = Part<vpCNavigationComponent>(Make("NAVE-way"));
  // The number before ACT is the act a variant is meant for, and X covers acts not listed. For
  // "Library-1ACT1-2ACT2-XACT3", act 2 picks "2ACT2" and gives "Library-ACT2", while act 5 falls
  // to the X part and gives "Library-ACT3". Numbers are compared whole, so act 1 does not match
  // "11ACT4", and without a match the bare scene name is left.
  for (const Case& c :
       {Case{"Library-1ACT1-2ACT2-XACT3", 1, "Library-ACT1"},
        Case{"Library-1ACT1-2ACT2-XACT3", 2, "Library-ACT2"},
        Case{"Library-1ACT1-2ACT2-XACT3", 5, "Library-ACT3"}, Case{"Tower-1ACT", 1, "Tower-ACT"},
        Case{"Tower-1ACT", 2, "Tower"}, Case{"Hall-11ACT4", 1, "Hall"}, Case{"Hall-11ACT4", 11, "Hall-ACT4"},
        Case{"study", 3, "study"}}) {
    navigation->destination = c.destination;
    EXPECT_EQ(navigation->GetDestination(c.act), c.scene) << c.destination << " in act " << c.act;
  }
}

TEST_F(ItemComponentsTest, AnArrowSavesItsThreeLinesAndACopyKeepsOnlyTheWay) {
  vpCNavigationComponent* navigation = Part<vpCNavigationComponent>(Make("NAVNE-+-hall"));
  navigation->InitLua({{"hall", "Hall-2ACT3"}});
  EngineString text;
  navigation->Save(text);
  EXPECT_EQ(text, "Hall-2ACT3\n1\n1\n");
  // This arrow starts out pointing south with another name, so the values checked below can only
  // come from the loaded text.
  vpCNavigationComponent* restored = Part<vpCNavigationComponent>(Make("NAVS-other"));
  restored->Load(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(restored->destination, "Hall-2ACT3");
  EXPECT_EQ(restored->direction, 1);
  EXPECT_TRUE(restored->advancesAct);
  // The clone is handed its owner but is not added to that entity, so the test owns it and frees
  // it.
  std::unique_ptr<vpIComponent> copy(navigation->Clone(m_made.back().get()));
  auto* copied = static_cast<vpCNavigationComponent*>(copy.get());
  EXPECT_EQ(copied->destination, "Hall-2ACT3");
  EXPECT_EQ(copied->direction, vpCNavigationComponent::kSouth);
  EXPECT_FALSE(copied->advancesAct);
}

TEST_F(ItemComponentsTest, AnEmptyActListIsFilledFromTheSettingsUnderTheNamesLastPart) {
  vpCHOGEntity* entity = Make("HDN-old-lamp");
  // The component is added after the set-up, so its act list is still empty when FillFromSettings
  // runs.
  auto* trigger =
      static_cast<vpCActTriggerComponent*>(entity->AddComponent(vpCActTriggerComponent::StaticTypeID()));
  ASSERT_NE(trigger, nullptr);
  trigger->FillFromSettings({{"lamp", "ACT2-ACT5"}});
  EXPECT_EQ(trigger->GetActList(), "ACT2-ACT5");
  // "ACT2-ACT5" lists two acts and is not a range: act 5 is in it, act 3 is not.
  EXPECT_TRUE(trigger->IsActiveInAct(5));
  EXPECT_FALSE(trigger->IsActiveInAct(3));
  trigger->FillFromSettings({{"lamp", "3"}});  // a list once filled stays
  EXPECT_EQ(trigger->GetActList(), "ACT2-ACT5");
}

TEST_F(ItemComponentsTest, AnItemInPiecesCountsThemAndNamesItsIconByWhetherItIsWhole) {
  struct Case {
    const char* name;
    int required, held;
    const char* icon;
  };
  // Only a name of the form item, "-", number is an item in pieces, and it starts with one piece
  // held. "INV-coin-03" needs 3 like "INV-coin-3", but its icon keeps the digits as written. Other
  // forms, even "INV-a-b-2" with its extra part, get -1 required and 0 held.
  for (const Case& c : {Case{"INV-coin-3", 3, 1, "inventoryIcons/coin-3.png"},
                        Case{"INV-coin-03", 3, 1, "inventoryIcons/coin-03.png"},
                        Case{"INV-coin", -1, 0, "inventoryIcons/coin.png"},
                        Case{"INV-coin-x3", -1, 0, "inventoryIcons/coin-x3.png"},
                        Case{"INV-coin-", -1, 0, "inventoryIcons/coin-.png"},
                        Case{"INV-a-b-2", -1, 0, "inventoryIcons/a-b-2.png"}}) {
    vpCInventoryComponent* item = Part<vpCInventoryComponent>(Make(c.name));
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->requiredCount, c.required) << c.name;
    EXPECT_EQ(item->heldCount, c.held) << c.name;
    EXPECT_EQ(item->GetIconPath(), c.icon) << c.name;
    EXPECT_FALSE(item->isTool);
  }
  vpCInventoryComponent* coins = Part<vpCInventoryComponent>(Make("INV-coin-3"));
  coins->heldCount = 3;  // whole now: the icon drops the count
  EXPECT_EQ(coins->GetIconBaseName(), "coin");
  coins->heldCount = 1;
  // With nothing required the item counts as whole, so its icon loses the number as well.
  coins->requiredCount = 0;
  EXPECT_EQ(coins->GetIconBaseName(), "coin");
  EXPECT_TRUE(Part<vpCInventoryComponent>(Make("TLZ-spade"))->isTool);
}

TEST_F(ItemComponentsTest, TwoItemsCombineWhenOneNameHoldsTheOthersShortName) {
  vpCHOGEntity* rope = Make("INV-rope-hook");
  vpCHOGEntity* hook = Make("INV-hook");
  // The result is the absorbed item. "INV-rope-hook" contains the short name "hook", so that part
  // is cut from it, and the hook is marked as used.
  EXPECT_EQ(Part<vpCInventoryComponent>(rope)->CombineWith(hook), hook);
  EXPECT_EQ(GetEntityName(rope), "INV-rope");
  EXPECT_EQ(GetEntityShortName(rope), "rope");
  EXPECT_TRUE(Part<vpCInventoryComponent>(hook)->used);
  EXPECT_FALSE(Part<vpCInventoryComponent>(rope)->used);

  // The other way round: the held item is the one absorbed.
  vpCHOGEntity* candle = Make("INV-candle");
  vpCHOGEntity* lantern = Make("INV-lantern-candle");
  // The call is made on the candle and returns the candle itself, so a caller must look at the
  // result to learn which of the two items is gone.
  EXPECT_EQ(Part<vpCInventoryComponent>(candle)->CombineWith(lantern), candle);
  EXPECT_EQ(GetEntityName(lantern), "INV-lantern");
  EXPECT_TRUE(Part<vpCInventoryComponent>(candle)->used);

  // A tool absorbed stays usable; names that do not name each other do not combine.
  vpCHOGEntity* box = Make("INV-box-spade");
  vpCHOGEntity* spade = Make("TLZ-spade");
  EXPECT_EQ(Part<vpCInventoryComponent>(box)->CombineWith(spade), spade);
  EXPECT_FALSE(Part<vpCInventoryComponent>(spade)->used);
  vpCHOGEntity* apple = Make("INV-apple");
  EXPECT_EQ(Part<vpCInventoryComponent>(apple)->CombineWith(Make("INV-pear")), nullptr);
  EXPECT_EQ(GetEntityName(apple), "INV-apple");
}

TEST_F(ItemComponentsTest, AnItemSavesItsCountsAndFlagsAndACopyKeepsThemButNotTheCollect) {
  vpCInventoryComponent* coins = Part<vpCInventoryComponent>(Make("INV-coin-3"));
  coins->used = true;
  coins->SetCollected(true);
  EngineString text;
  coins->Save(text);
  // The required count 3 comes first and flags are written as 0 or 1. Load depends on this order,
  // since the lines carry no names.
  EXPECT_EQ(text, "3\n1\n0\n1\n0\n1\n");
  vpCInventoryComponent* restored = Part<vpCInventoryComponent>(Make("INV-other"));
  restored->Load(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(restored->requiredCount, 3);
  EXPECT_TRUE(restored->used);
  EXPECT_TRUE(restored->IsCollected());
  std::unique_ptr<vpIComponent> copy(coins->Clone(m_made.back().get()));
  auto* copied = static_cast<vpCInventoryComponent*>(copy.get());
  EXPECT_EQ(copied->requiredCount, 3);
  EXPECT_TRUE(copied->used);
  // The collect does not pass to a copy, although the used flag does.
  EXPECT_FALSE(copied->IsCollected());
}

TEST_F(ItemComponentsTest, ALockTakesEachOfItsKeysOnceAndOnlyWholeItems) {
  // Before the "+", the last part is the award and those before it are the keys: rope and hook
  // open the lock and coin is given. What follows the "+" is the name that remains.
  vpCHOGEntity* chest = Make("PRE-rope-hook-coin+chest");
  vpCLockComponent* lock = Part<vpCLockComponent>(chest);
  lock->PostInit();
  ASSERT_EQ(lock->prerequisites.size(), 2u);
  EXPECT_EQ(lock->GetAward(), "coin");
  EXPECT_EQ(lock->GetRemainingName(), "chest");
  vpCHOGEntity* rope = Make("INV-rope");
  EXPECT_TRUE(lock->AcceptsItem(rope));
  EXPECT_TRUE(lock->MarkKeyUsed(rope));
  EXPECT_TRUE(lock->MarkKeyUsed(rope));  // marked again, still a prerequisite
  // A used key is no longer accepted, even though MarkKeyUsed still answers true for it. That
  // answer means the item is one of the keys, not that it was unused.
  EXPECT_FALSE(lock->AcceptsItem(rope));
  EXPECT_EQ(lock->BuildRemainingName(), "hook-coin+chest");
  EXPECT_FALSE(lock->AllKeysUsed());

  // A hook in pieces fits only once every piece is there; its key name drops the count.
  vpCHOGEntity* hook = Make("INV-hook-2");
  // Only a piece number is cut from the key name; "INV-red-key" further down keeps both of its
  // parts.
  EXPECT_EQ(vpCLockComponent::KeyNameOf(hook), "hook");
  EXPECT_FALSE(lock->AcceptsItem(hook));
  Part<vpCInventoryComponent>(hook)->heldCount = 2;
  EXPECT_TRUE(lock->AcceptsItem(hook));
  EXPECT_TRUE(lock->MarkKeyUsed(hook));
  EXPECT_TRUE(lock->AllKeysUsed());
  EXPECT_FALSE(lock->MarkKeyUsed(Make("INV-apple")));

  // An instant tool always fits; something that is neither never does.
  vpCLockComponent* vase = Part<vpCLockComponent>(Make("PRE-hammer-ring+vase"));
  vase->PostInit();
  EXPECT_TRUE(vase->AcceptsItem(Make("INS-hammer")));
  // The short name fits the lock, but a plain HDN entity is neither an inventory item nor an
  // instant tool.
  EXPECT_FALSE(vase->AcceptsItem(Make("HDN-hammer")));
  // A lock without keys has nothing left to use, so it counts as done from the start.
  EXPECT_TRUE(Part<vpCLockComponent>(Make("PRE-door"))->AllKeysUsed());
  EXPECT_EQ(vpCLockComponent::KeyNameOf(Make("INV-red-key")), "red-key");
}

TEST_F(ItemComponentsTest, AnInstantToolRemainsWhenItIsCollected) {
  vpCHOGEntity* hammer = Make("INS-hammer");
  vpCAttributeComponent* attributes = Part<vpCAttributeComponent>(hammer);
  ASSERT_NE(attributes, nullptr);
  // The scene name has no "+" marker, so the flag comes from the set-up of an INS name.
  EXPECT_TRUE(attributes->GetBool("remain"));
}

}  // namespace
