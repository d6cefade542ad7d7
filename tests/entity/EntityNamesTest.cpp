// Name markers, short names, display texts and the attribute and name save lines.
#include <gtest/gtest.h>

#include <string>

#include "EntityTestSupport.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCJournalTaskComponent.h"
#include "entity/vpCNameComponent.h"

// Pins down how one text, the scene name, decides an entity's attributes, extra components, names,
// displayed text and save lines. The marker test follows the normal path: the factory creates the
// entity from the raw name, ApplyEntityNameMarkers strips the markers, and the results are read
// back through component lookups. The display and save tests build entities by hand, so that each
// has just the components its case needs. The rule test calls free functions on plain strings and
// therefore needs no fixture.
TEST_F(EntityTest, SceneNameMarkersSetAttributesComponentsAndNames) {
  struct Row {
    const char* sceneName;
    const char* fullName;
    const char* shortName;
    bool hidden, remain, cmnTex, journal;
    const char* actList;  // null: no act trigger
  };
  // Leading signs are markers until one no longer fits: "-+INV-key" loses both, while "+-x" loses
  // just the "+" and keeps "-x" as its full name. An act tag is cut out with the character after
  // it, so "HDN-coin-ACT2", where nothing follows, keeps its trailing "-". In
  // "ACTor-ACT3-HDN-ring" the first ACT has no number and stays; the short name is what follows
  // the first "-" of the rest.
  const Row rows[] = {
      {"-+INV-key", "INV-key", "key", true, true, false, false, nullptr},
      {"+-x", "-x", "x", false, true, false, false, nullptr},
      {"lamp", "lamp", "lamp", false, false, false, false, nullptr},
      {"ACT2-HDN-coin", "HDN-coin", "coin", false, false, false, false, "2"},
      {"HDN-coin-ACT2", "HDN-coin-", "coin-", false, false, false, false, "2"},
      {"ACTX-NAVN-door", "NAVN-door", "door", false, false, false, false, ""},
      {"HDN-CMN-vase", "HDN-vase", "vase", false, false, true, false, nullptr},
      {"-!JTD-ACT12-dot", "JTD-dot", "dot", true, false, false, true, "12"},
      {"ACTor-ACT3-HDN-ring", "ACTor-HDN-ring", "HDN-ring", false, false, false, false, "3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sceneName);
    vpIEntity* entity = vpNGlobals::entityFactory->CreateEntity(row.sceneName);
    ApplyEntityNameMarkers(entity, row.sceneName);
    EXPECT_EQ(GetEntityName(entity), row.fullName);
    EXPECT_EQ(GetEntityShortName(entity), row.shortName);
    vpCNameComponent* name = nullptr;
    ASSERT_TRUE(GetComponent(entity, name));
    // The scene name is expected without its markers too, so it equals the full name and not the
    // raw text given to the factory.
    EXPECT_EQ(name->GetSceneName(), row.fullName);
    vpCAttributeComponent* attributes = nullptr;
    ASSERT_TRUE(GetComponent(entity, attributes));
    EXPECT_EQ(attributes->GetBool("hidden"), row.hidden);
    EXPECT_EQ(attributes->GetBool("remain"), row.remain);
    EXPECT_EQ(attributes->GetBool("cmnTex"), row.cmnTex);
    // A false from GetBool does not show that the attribute was defined, so its presence is
    // checked apart.
    EXPECT_TRUE(attributes->HasBool("hidden") && attributes->HasBool("remain") &&
                attributes->HasBool("cmnTex"));
    EXPECT_EQ(entity->GetComponent(vpCJournalTaskComponent::StaticTypeID()) != nullptr, row.journal);
    vpCActTriggerComponent* trigger = nullptr;
    EXPECT_EQ(GetComponent(entity, trigger), row.actList != nullptr);
    // EXPECT lets the test run on after a failure, so the pointer is tested again before it is
    // used. For "ACTX-NAVN-door" the trigger exists with an empty list, which differs from having
    // no trigger.
    if (row.actList && trigger) {
      EXPECT_EQ(trigger->GetActList(), row.actList);
    }
    delete entity;
  }
}

TEST_F(EntityTest, DisplayTextComesFromTheStringTableOrItsReadableFallback) {
  m_strings.texts["HDN-coin"] = "Gold coin";
  m_strings.texts["INV-rope"] = "Rope";
  struct Row {
    const char* fullName;
    int required, held;  // inventory pieces; required 0: no inventory component
    const char* display;
  };
  // The full name is looked up first; failing that, the part after the last "-" is shown with "_"
  // as a space. "INV-rope-3" with 3 of 3 held is looked up as "INV-rope" and gives "Rope"; with 2
  // of 3 it finds no entry and falls back to "rope".
  const Row rows[] = {
      {"HDN-coin", 0, 0, "Gold coin"},
      {"HDN-blue_vase", 0, 0, "blue vase"},
      {"INV-old_key-2", 0, 0, "old key"},
      {"INV-old_key-x2", 0, 0, "x2"},  // no digit right after the last "-"
      {"HDN-old_key-2", 0, 0, "2"},    // the piece cut is for inventory names only
      {"a-b-c_d", 0, 0, "c d"},
      {"lamp", 0, 0, "lamp"},
      {"INV-rope-3", 3, 3, "Rope"},   // a whole item of pieces loses its number
      {"INV-rope-3", 3, 2, "rope"},   // an incomplete one falls back
      {"INV-rope-x3", 3, 3, "Rope"},  // a digit anywhere after the last "-" cuts
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fullName);
    vpCHOGEntity entity;
    entity.AddComponent(vpCNameComponent::StaticTypeID());
    if (row.required > 0) {
      auto* inventory =
          dynamic_cast<vpCInventoryComponent*>(entity.AddComponent(vpCInventoryComponent::StaticTypeID()));
      ASSERT_NE(inventory, nullptr);
      // The counts come from the row and not from the number in the name, so a row can pair a name
      // with either a whole or an incomplete item.
      inventory->SetRequiredCount(row.required);
      inventory->SetHeldCount(row.held);
    }
    SetEntityName(&entity, row.fullName);
    EXPECT_EQ(GetEntityDisplayName(&entity), row.display);
  }

  // Kept once computed: renaming the entity keeps the old text.
  vpCHOGEntity entity;
  entity.AddComponent(vpCNameComponent::StaticTypeID());
  SetEntityName(&entity, "HDN-coin");
  // This first read is what fixes the text. Read only after the renaming, it would be "blue vase",
  // as in the second row above.
  EXPECT_EQ(GetEntityDisplayName(&entity), "Gold coin");
  SetEntityName(&entity, "HDN-blue_vase");
  EXPECT_EQ(GetEntityDisplayName(&entity), "Gold coin");
  EXPECT_TRUE(EntityNameEquals(&entity, "HDN-blue_vase"));
  EXPECT_EQ(GetEntityShortName(&entity), "blue_vase");
}

TEST(EntityNameRulesTest, NumberAfterTagAndDefinitionFiles) {
  struct TagRow {
    const char* name;
    int number;
    const char* rest;
  };
  // The call returns the number and edits the name in place; with -1 the name stays as it was. In
  // "ACTa-ACT31x-y" the first ACT is passed over for lack of a digit, then "ACT31x" goes, which
  // leaves "ACTa--y".
  const TagRow tagRows[] = {
      {"ACT2-HDN-coin", 2, "HDN-coin"},         {"HDN-coin-ACT2", 2, "HDN-coin-"},
      {"ACTX-NAVN-door", -1, "ACTX-NAVN-door"}, {"lamp", -1, "lamp"},
      {"ACTa-ACT31x-y", 31, "ACTa--y"},         {"SUB12Background", -1, "SUB12Background"},
      {"HDN-coinACT", -1, "HDN-coinACT"},       {"ACT7", 7, ""},
  };
  for (const TagRow& row : tagRows) {
    EngineString name(row.name);
    EXPECT_EQ(NumberAfterTag(name, "ACT"), row.number) << row.name;
    EXPECT_EQ(name, row.rest) << row.name;
  }
  // The character after the digits is dropped whatever it is, so the "B" is lost here.
  EngineString sub("SUB12Background");
  EXPECT_EQ(NumberAfterTag(sub, "SUB"), 12);
  EXPECT_EQ(sub, "ackground");

  struct DefRow {
    const char* name;
    bool takes;
  };
  // An act tag in front is looked past: "ACT2-ANM-bird" is judged as "ANM-bird", and "ACT2" alone
  // has nothing left to judge.
  const DefRow defRows[] = {
      {"lamp", false},        {"ANM-bird", true},   {"MASK-floor", false},     {"MSG-note", false},
      {"SUB1-cellar", false}, {"NAVN-door", false}, {"ACT2-NAVN-door", false}, {"ACT2-ANM-bird", true},
      {"HDN-coin", true},     {"ACT2", false},
  };
  for (const DefRow& row : defRows) EXPECT_EQ(NameTakesDefinitions(row.name), row.takes) << row.name;
}

TEST_F(EntityTest, AttributeAndNameLinesRoundTrip) {
  vpCHOGEntity entity;
  auto* attributes =
      dynamic_cast<vpCAttributeComponent*>(entity.AddComponent(vpCAttributeComponent::StaticTypeID()));
  ASSERT_NE(attributes, nullptr);
  EngineString text;
  // Strings come first and booleans second, each as a name line and a value line, and each group
  // has its own end line even when it is empty.
  attributes->Save(text);
  EXPECT_EQ(text, "strEnd\nboolEnd\n");

  // Loading defines the saved values; later definitions never overwrite them.
  text = "a\nx\nstrEnd\nb\n1\nc\n0\nboolEnd\nrest";
  // Load takes its own lines off the front of the text and leaves the rest for whoever reads next.
  attributes->Load(text);
  EXPECT_EQ(text, "rest");
  EXPECT_EQ(attributes->GetString("a"), "x");
  EXPECT_TRUE(attributes->GetBool("b"));
  EXPECT_FALSE(attributes->GetBool("c"));
  attributes->AddBool("b", false);
  attributes->AddString("a", "y");
  EXPECT_TRUE(attributes->GetBool("b"));
  EXPECT_EQ(attributes->GetString("a"), "x");
  // SetBool changes defined attributes only; it does not create one.
  attributes->SetBool("undefined", true);
  EXPECT_FALSE(attributes->HasBool("undefined"));
  // A text cut short stops the reader without harm.
  text = "k\n";
  // Here a name has neither a value nor an end line, and the reader must still use up the text and
  // return.
  attributes->Load(text);
  EXPECT_TRUE(text.IsEmpty());

  auto* name = dynamic_cast<vpCNameComponent*>(entity.AddComponent(vpCNameComponent::StaticTypeID()));
  ASSERT_NE(name, nullptr);
  // The line holds the full name and the scene name. The short name is not saved but worked out
  // again from the full one.
  text = "INV-old_key-2,-INV-old_key-2\n";
  name->Load(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(name->GetFullName(), "INV-old_key-2");
  EXPECT_EQ(name->GetShortName(), "old_key-2");
  EXPECT_EQ(name->GetSceneName(), "-INV-old_key-2");
  name->Save(text);
  EXPECT_EQ(text, "INV-old_key-2,-INV-old_key-2\n");
}
