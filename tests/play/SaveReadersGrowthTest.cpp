// The readers of saved text read it in one pass: a scene state's next-level table (also with
// a character beyond ASCII in it), its entity records and the inventory lists take about
// eight times as long for eight times the items, not sixty-four.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "play/vpCEntityManager.h"
#include "play/vpCInventoryManager.h"
#include "tests/entity/EntityTestSupport.h"
#include "tests/support/GrowthRatio.h"

namespace {

class SaveReadersGrowthTest : public EntityTest {
 protected:
  // The record of an inventory item as the scene saves it.
  std::string ItemRecord(int n) {
    std::unique_ptr<vpIEntity> item(vpNGlobals::entityFactory->CreateEntity("INV-key"));
    SetEntityName(item.get(), EngineString::Format("INV-key%d", n));
    EngineString text;
    SaveEntityRecord(text, item.get());
    return text.ToStd();
  }
  // A scene state with n next-level entries and n plain objects; "beyond" puts one character
  // beyond ASCII into the first entry's scene name.
  static std::string SceneState(int n, bool beyond) {
    std::string text = "0,0,1,0,0,42\n";
    for (int i = 0; i < n; ++i)
      text += "ACT" + std::to_string(i) + "NextLev\nscene" + std::to_string(i) +
              (beyond && i == 0 ? "\xc3\xa9" : "") + "\n";
    text += "nextLevEnd\n741013346\nBackground,Background\n*ENT*\n";
    for (int i = 0; i < n; ++i) text += "741013346\nlamp" + std::to_string(i) + ",lamp\n*ENT*\n";
    return text;
  }
};

TEST_F(SaveReadersGrowthTest, ASceneStateIsReadInLinearTimeAlsoWithACharacterBeyondAscii) {
  for (bool beyond : {false, true}) {
    std::string text;
    std::unique_ptr<vpCEntityManager> manager;
    const double ratio = GrowthRatio(
        [&](int n) {
          text = SceneState(n, beyond);
          manager = std::make_unique<vpCEntityManager>("scenes/f/f.txt", nullptr, nullptr, nullptr, 1);
        },
        [&](int) {
          EngineString state(text);
          manager->Load(state);
        });
    EXPECT_LT(ratio, kLinearGrowth) << (beyond ? "with" : "without") << " a character beyond ASCII";
    // All of it read: the table and every object.
    ASSERT_EQ(manager->nextLevels.size(), static_cast<size_t>(kGrowthLarge));
    EXPECT_EQ(manager->nextLevels["ACT0NextLev"], beyond ? "scene0\xc3\xa9" : "scene0");
    ASSERT_EQ(manager->GetLayerCount(), 1u);
    EXPECT_EQ(manager->GetLayers()[0]->GetEntityCount(), static_cast<size_t>(kGrowthLarge) + 1);
  }
}

TEST_F(SaveReadersGrowthTest, InventoryListsAreReadInLinearTime) {
  std::string text;
  std::unique_ptr<vpCInventoryManager> inventory;
  const double ratio = GrowthRatio(
      [&](int n) {
        text.clear();
        for (int i = 0; i < n; ++i) text += ItemRecord(i);
        inventory = std::make_unique<vpCInventoryManager>(nullptr);
      },
      [&](int) { inventory->LoadInventoryList(EngineString(text)); });
  EXPECT_LT(ratio, kLinearGrowth);
  ASSERT_EQ(inventory->GetInventory().size(), static_cast<size_t>(kGrowthLarge));
  EXPECT_EQ(GetEntityName(inventory->GetInventory().back().get()), "INV-key7999");
}

}  // namespace
