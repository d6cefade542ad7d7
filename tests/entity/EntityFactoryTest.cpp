// The entity factory: the key a name chooses and the components the key gives.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "core/vpTypeId.h"
#include "entity/ComponentLookups.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCHiddenComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCParticleComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTutorialComponent.h"
#include "entity/vpIEntity.h"

namespace {

// Checks the factory in three stages: which key a name selects, which component ids that key
// lists, and which components the finished entity holds. Two orders must be kept apart. A key's
// list is in creation order, while an entity's components are visited in ascending type id, which
// is the order this helper returns. Keys are tried in registration order, so moving one in the
// table can change the parts of any name that contains two keys.
std::vector<std::string> ClassNames(const vpIEntity* entity) {
  std::vector<std::string> names;
  for (const auto& entry : entity->GetComponents()) names.push_back(entry.second->GetClassName().ToStd());
  return names;
}

}  // namespace

TEST_F(EntityTest, TheFirstRegisteredKeyFoundAnywhereInTheNameWins) {
  struct Row {
    const char* name;
    const char* key;
  };
  // Each name is paired with the key it must select. Position in the name does not matter, only
  // registration order: "ACT2-HDN-coin" has its key in the middle, and "INV-key-TUTx" selects
  // "TUT" although "INV-" stands first. A name that contains no key at all, such as "lamp", falls
  // back to "MASK-".
  const Row rows[] = {
      {"TUT1-INV-key", "TUT"},  // "TUT" anywhere wins over every other key
      {"INV-key-TUTx", "TUT"},
      {"INV-hook-HOT-", "INV-"},  // registered before "HOT-"
      {"SKLL-crown", "SKLL-"},    // "SKL-" is no substring of it
      {"SKL-crown", "SKL-"},
      {"BNSL-gem", "BNSL-"},             // "BNS-" is no substring of "BNSL-"
      {"SUBH1-cellar", "SUB"},           // "SUB" comes before "SUBH"
      {"SUB1Background", "Background"},  // "Background" is registered before "SUB"
      {"Background", "Background"},
      {"HDN-blue_vase", "HDN-"},
      {"ACT2-HDN-coin", "HDN-"},
      {"inv-key", "MASK-"},  // the test is case-sensitive
      {"lamp", "MASK-"},
      {"NAVSW-garden", "NAVSW-"},
      {"NAVNE-tower", "NAVNE-"},
      {"PRE-key-gem+chest", "PRE-"},
      {"TLZ-hammer", "TLZ-"},
      {"PCK-flowers", "PCK-"},
      {"HOT-lever", "HOT-"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(vpNGlobals::entityFactory->EntityKeyForName(row.name), EngineString(row.key)) << row.name;

  const auto& order = vpNGlobals::entityFactory->GetKeyOrder();
  // Stops the test on a wrong size, because the fixed indexes below would otherwise read past the
  // end.
  ASSERT_EQ(order.size(), 39u);
  EXPECT_EQ(order.front(), "BLK-");
  // Index 33 against 36 for "SUB" is what makes "SUB1Background" a background and not a sub-scene.
  EXPECT_EQ(order[33], "Background");
  EXPECT_EQ(order[36], "SUB");
  EXPECT_EQ(order.back(), "HOT-");
  EXPECT_EQ(ToolKeyPrefix(), "TLZ-");
}

TEST_F(EntityTest, AnEntityMadeByNameHasTheStandardPartsAndItsKeysParts) {
  struct Row {
    const char* name;
    std::vector<std::string> classes;  // ascending type id
  };
  // Each row is the three standard parts (name, attributes, sprite) merged with those of the key.
  // "HDN-" creates list, trail and hidden in that order, yet hidden comes first here because its
  // type id is the lowest. "TUT2-INV-key" has no inventory component, since "TUT" wins and the
  // parts of just one key are given.
  const Row rows[] = {
      {"lamp", {"vpCNameComponent", "vpCAttributeComponent", "vpCSpriteComponent"}},
      {"SUB1Background", {"vpCNameComponent", "vpCAttributeComponent", "vpCSpriteComponent"}},
      {"HDN-coin",
       {"vpCHiddenComponent", "vpCNameComponent", "vpCAttributeComponent", "vpCCollectionTrailComponent",
        "vpCSpriteComponent", "vpCCollectionListComponent"}},
      {"TUT2-INV-key",
       {"vpCNameComponent", "vpCTutorialComponent", "vpCAnimatingSpriteComponent", "vpCAttributeComponent",
        "vpCParticleComponent", "vpCSpriteComponent"}},
      {"SUBH2-cellar",
       {"vpCSubSceneComponent", "vpCNameComponent", "vpCAttributeComponent", "vpCParticleComponent",
        "vpCSpriteComponent"}},
      {"INV-key",
       {"vpCInventoryComponent", "vpCNameComponent", "vpCAttributeComponent", "vpCSpriteComponent"}},
  };
  for (const Row& row : rows) {
    // The factory hands over a raw pointer that the caller owns, hence the delete at the end of
    // each round.
    vpIEntity* entity = vpNGlobals::entityFactory->CreateEntity(row.name);
    ASSERT_NE(entity, nullptr) << row.name;
    EXPECT_EQ(ClassNames(entity), row.classes) << row.name;
    delete entity;
  }
  // An empty entity skips even the standard parts, unlike one made by name.
  vpIEntity* empty = vpNGlobals::entityFactory->CreateEmptyEntity();
  EXPECT_TRUE(empty->GetComponents().empty());
  delete empty;
}

TEST_F(EntityTest, EveryKeyOfTheTableGivesItsComponents) {
  // The 39 keys in registration order, each with its components in creation order.
  struct Row {
    const char* key;
    std::vector<std::string> classes;
  };
  const std::string nav = "vpCNavigationComponent";
  const std::string list = "vpCCollectionListComponent";
  const std::string trail = "vpCCollectionTrailComponent";
  const std::string sparkle = "vpCMinigameSparkleComponent";
  // The order within a row counts as much as its content: "BNSL-" creates the trail before the
  // list, "HDN-" the list before the trail. "Background" and "MASK-" add nothing, so their
  // entities have the standard parts alone.
  const Row rows[] = {
      {"BLK-", {"vpCInputBlockingComponent"}},
      {"INS-", {"vpCInstantToolComponent"}},
      {"TXT-", {"vpCTextComponent"}},
      {"JTD-", {"vpCJoinTheDotsComponent"}},
      {"BNS-", {"vpCCollectableComponent", "vpCBonusComponent", trail}},
      {"BNSL-", {"vpCBonusComponent", trail, list}},
      {"TUT", {"vpCTutorialComponent", "vpCAnimatingSpriteComponent", "vpCParticleComponent"}},
      {"SKLL-", {"vpCRouletteComponent", list, trail}},
      {"SKL-", {"vpCRouletteComponent", trail}},
      {"TSK-", {list, trail, "vpCTaskComponent"}},
      {"HDN-", {list, trail, "vpCHiddenComponent"}},
      {"REQ-", {list, trail, "vpCRequiredComponent"}},
      {"DIF-", {"vpCSpotTheDiffComponent", sparkle}},
      {"PRS-", {"vpCPairsComponent", sparkle}},
      {"ANM-", {"vpCAnimatingSpriteComponent"}},
      {"PAR-", {"vpCParticleComponent"}},
      {"ROT-", {"vpCRotateComponent", sparkle}},
      {"FLP-", {"vpCFlipsawComponent", sparkle}},
      {"JIG-", {"vpCJigsawComponent", sparkle}},
      {"MSG-", {"vpCHintComponent"}},
      {"PRE-", {"vpCLockComponent"}},
      {"INV-", {"vpCInventoryComponent"}},
      {"TLZ-", {"vpCInventoryComponent"}},
      {"NAVN-", {nav}},
      {"NAVNE-", {nav}},
      {"NAVE-", {nav}},
      {"NAVSE-", {nav}},
      {"NAVS-", {nav}},
      {"NAVSW-", {nav}},
      {"NAVW-", {nav}},
      {"NAVNW-", {nav}},
      {"NAVIN-", {nav}},
      {"NAVP-", {nav}},
      {"Background", {}},
      {"MASK-", {}},
      {"PCK-", {"vpCRandomSelectionComponent"}},
      {"SUB", {"vpCParticleComponent", "vpCSubSceneComponent"}},
      {"SUBH", {"vpCParticleComponent", "vpCSubSceneComponent"}},
      {"HOT-", {"vpCCollectableComponent", "vpCHotComponent"}},
  };
  const auto& order = vpNGlobals::entityFactory->GetKeyOrder();
  // The loop indexes the factory's order by row number, so the sizes must agree before it starts.
  ASSERT_EQ(order.size(), std::size(rows));
  size_t total = 0;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.key);
    EXPECT_EQ(order[i], row.key);
    const std::vector<uint32_t>* ids = vpNGlobals::entityFactory->GetKeyComponents(row.key);
    ASSERT_NE(ids, nullptr);
    std::vector<uint32_t> expected;
    // A type id is the hash of the class name, so the expected ids can be computed from the
    // strings without including every component's header.
    for (const std::string& name : row.classes) expected.push_back(TypeIdHash(name));
    // Comparing vectors checks the creation order too, not just which ids are present.
    EXPECT_EQ(*ids, expected);

    // The three standard parts are never repeated, so nothing of the list is lost.
    vpIEntity* entity = vpNGlobals::entityFactory->CreateEntity(EngineString("x") + row.key + "y");
    ASSERT_NE(entity, nullptr);
    // An entity holds one component per type id, so a list that repeated an id or named a standard
    // part would come out short of this sum. For "TUT" it is 3 + 3 = 6. The "SUBH" entity is
    // really built from the "SUB" entry, which is found first in "xSUBHy"; the check holds because
    // both keys list the same parts.
    EXPECT_EQ(entity->GetComponents().size(), 3 + ids->size());
    for (uint32_t id : *ids) EXPECT_NE(entity->GetComponent(id), nullptr);
    total += ids->size();
    delete entity;
  }
  // The sum over all 39 lists; adding or removing a component in the table means changing this
  // number along with the row.
  EXPECT_EQ(total, 60u);
}
