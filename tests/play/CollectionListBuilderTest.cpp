// The one pass that chooses a scene's things to find: fixed items counted by display text,
// inventory items always listed, random items drawn by display text for the places left,
// and sub-scene layers drawn with the layer that leads to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "entity/EntityNames.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "play/vpCCollectionListBuilder.h"
#include "tests/entity/EntityTestSupport.h"

namespace {

class CollectionListBuilderTest : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    m_savedLength = vpNGlobals::shoppingListLength;
    vpNGlobals::randomState = 12345;
  }
  void TearDown() override {
    m_layers.clear();
    vpNGlobals::shoppingListLength = m_savedLength;
    EntityTest::TearDown();
  }

  // Entities by scene name into the layer of that key (the layer made on first use);
  // "name=text" gives the entity a display text.
  void Add(uint32_t key, const std::vector<std::string>& names) {
    for (const std::string& entry : names) {
      const size_t equals = entry.find('=');
      const std::string name = entry.substr(0, equals);
      auto* entity = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntity(name.c_str()));
      InitSceneEntity(entity, name.c_str(), "");
      if (equals != std::string::npos)
        m_strings.texts[GetEntityName(entity).ToStd()] = entry.substr(equals + 1);
      auto layer = std::find_if(m_layers.begin(), m_layers.end(), [key](auto& l) { return l->key == key; });
      if (layer == m_layers.end())
        m_layers.push_back(std::make_unique<vpCEntityLayer>(key, entity));
      else
        (*layer)->AddEntity(entity);
    }
  }

  std::vector<vpCEntityLayer*> Layers() const {
    std::vector<vpCEntityLayer*> layers;
    for (const auto& layer : m_layers) layers.push_back(layer.get());
    return layers;
  }

  void Build(uint32_t length, uint32_t act = 1) {
    vpNGlobals::shoppingListLength = length;
    vpCCollectionListBuilder builder;
    builder.Build(Layers(), act);
  }

  // The full names of the entities that carry a list part now, in layer order.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& layer : m_layers)
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (entity->GetComponent(vpCCollectionListComponent::StaticTypeID()))
          names.push_back(GetEntityName(entity).ToStd());
    return names;
  }
  int CountListedWithPrefix(const std::string& prefix) const {
    int count = 0;
    for (const std::string& name : Listed()) count += name.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

  std::vector<std::unique_ptr<vpCEntityLayer>> m_layers;

 private:
  uint32_t m_savedLength = 0;
};

TEST_F(CollectionListBuilderTest, TwelvePlacesLessTwoInventoryItemsLessThreeFixedTextsDrawSevenRandomTexts) {
  // Four fixed items, two of one text (three texts); two inventory items; ten random
  // texts, one of them shown by three entities.
  Add(0, {"Background", "HDN-a=Apple", "HDN-b=Book", "HDN-c=Cup", "HDN-c2=Cup", "INV-x=Axe", "INV-y=Yarn"});
  Add(0, {"PCK-r1=R1", "PCK-r2=R2", "PCK-r3=R3", "PCK-r4=R4", "PCK-r5=R5", "PCK-r6=R6", "PCK-r7=R7",
          "PCK-r8=R8", "PCK-r9=R9", "PCK-s1=Same", "PCK-s2=Same", "PCK-s3=Same"});
  Build(12);
  std::vector<std::string> randomTexts;
  for (vpCHOGEntity* entity : m_layers[0]->GetEntities()) {
    if (GetEntityName(entity).StartsWith("PCK-") &&
        entity->GetComponent(vpCCollectionListComponent::StaticTypeID())) {
      const std::string text = m_strings.texts[GetEntityName(entity).ToStd()];
      if (std::find(randomTexts.begin(), randomTexts.end(), text) == randomTexts.end())
        randomTexts.push_back(text);
      EXPECT_NE(entity->GetComponent(vpCCollectionTrailComponent::StaticTypeID()), nullptr) << "and a trail";
    }
  }
  EXPECT_EQ(randomTexts.size(), 7u);
  const int sames = CountListedWithPrefix("PCK-s");
  EXPECT_TRUE(sames == 0 || sames == 3) << "entities of one text are drawn together";
  EXPECT_EQ(CountListedWithPrefix("INV-"), 2) << "inventory items are always listed";
  EXPECT_EQ(CountListedWithPrefix("HDN-"), 4) << "fixed items keep their list parts";
}

TEST_F(CollectionListBuilderTest, DrawTable) {
  struct Row {
    const char* what;
    uint32_t length;
    std::vector<std::string> names;
    int randomListed;  // list items among the "PCK-" entities
  } rows[] = {
      {"three of one text count as one place",
       2,
       {"Background", "PCK-s1=Same", "PCK-s2=Same", "PCK-s3=Same", "PCK-o=Other"},
       4},
      {"a listed bonus item takes no place",
       3,
       {"Background", "BNSL-coin=Coin", "HDN-a=Apple", "PCK-r1=R1", "PCK-r2=R2", "PCK-r3=R3"},
       2},
      {"fixed and inventory items filling the list leave no place",
       2,
       {"Background", "HDN-a=Apple", "INV-k=Key", "PCK-r1=R1"},
       0},
      {"fewer random texts than places: all of them", 9, {"Background", "PCK-r1=R1", "PCK-r2=R2"}, 2},
      {"another act's random item is not drawn", 5, {"Background", "ACT2-PCK-late=Late", "PCK-r1=R1"}, 1},
      {"a layer without random items is no group: nothing is drawn",
       5,
       {"Background", "HDN-a=Apple", "INV-k=Key"},
       0},
  };
  for (const Row& row : rows) {
    m_layers.clear();
    m_strings.texts.clear();
    Add(0, row.names);
    Build(row.length);
    EXPECT_EQ(CountListedWithPrefix("PCK-"), row.randomListed) << row.what;
  }
  // The last row's inventory item: outside a group nothing is listed either.
  EXPECT_EQ(CountListedWithPrefix("INV-"), 0);
}

TEST_F(CollectionListBuilderTest, ADrawAgainStartsCleanAndFixedItemsKeepTheirParts) {
  Add(0, {"Background", "HDN-a=Apple", "PCK-r1=R1", "PCK-r2=R2", "PCK-r3=R3", "PCK-r4=R4", "PCK-r5=R5"});
  Build(3);
  EXPECT_EQ(CountListedWithPrefix("PCK-"), 2);
  // Another seed, another draw: still exactly two random items, the fixed one still listed.
  for (uint32_t seed : {1u, 99u, 4242u}) {
    vpNGlobals::randomState = seed;
    Build(3);
    EXPECT_EQ(CountListedWithPrefix("PCK-"), 2) << seed;
    EXPECT_EQ(CountListedWithPrefix("HDN-"), 1) << seed;
  }
}

TEST_F(CollectionListBuilderTest, ASubSceneIsDrawnWithTheLayerThatLeadsToIt) {
  // Layer 0 leads to layer 1; layer 2 has random items but nothing leads to it; layer 3
  // has none. The sub-scene's items share the main layer's places.
  Add(0, {"Background", "PCK-r1=R1", "SUB1-box", "SUB9-nowhere", "PCK-r2=R2"});
  Add(1, {"SUB1Background", "PCK-in1=In1", "PCK-in2=In2", "SUB0-back"});
  Add(2, {"SUB2Background", "PCK-far=Far"});
  Add(3, {"SUB3Background", "HDN-z=Zed"});
  Build(4);
  EXPECT_EQ(m_layers[1]->parentKey, 0);
  EXPECT_EQ(m_layers[0]->parentKey, -1);
  EXPECT_EQ(m_layers[2]->parentKey, -1);
  // Four places over the first group (r1, r2, in1, in2) and four more in layer 2's own.
  EXPECT_EQ(CountListedWithPrefix("PCK-in"), 2);
  EXPECT_EQ(CountListedWithPrefix("PCK-r"), 2);
  EXPECT_EQ(CountListedWithPrefix("PCK-far"), 1);

  Build(1);
  EXPECT_EQ(CountListedWithPrefix("PCK-r") + CountListedWithPrefix("PCK-in"), 1) << "one place for the pair";
}

}  // namespace
