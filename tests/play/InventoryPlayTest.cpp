// The inventory on real scene windows with a heads-up display that has an inventory strip:
// an item taken in one scene is carried into the next (through the player's lists) and sits
// on the bar there; held over a lock it opens it, and the lock awards what it kept; an
// instant tool is taken from the scene, breaks its lock and is gone; two items carried
// combine on the bar into one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HogTestSupport.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "persistence/vpCDataMap.h"
#include "play/vpCEntityManager.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGGUI.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCInventoryBar.h"
#include "play/vpCInventoryManager.h"

namespace {

class InventoryPlayTest : public HogTest {
 protected:
  void SetUp() override {
    HogTest::SetUp();
    // Three wells along the foot of the screen; no list, so the strip shows at once.
    WriteAsset("gui/hud.txt",
               "vpCHOGGUI\n{\nname=HOGGUI\n"
               "Panel\n{\nname=HOGGUIInvPanel\n}\n"
               "Panel\n{\nname=inv1\nxPos=-100\nyPos=330\n}\n"
               "Panel\n{\nname=inv2\nxPos=0\nyPos=330\n}\n"
               "Panel\n{\nname=inv3\nxPos=100\nyPos=330\n}\n}\n");
    WriteAsset("gui/layouts/game/collectInventory.txt",
               "vpCHOGCollectInventoryScreen\n{\nname=CollectInventoryWindow\n"
               "Panel\n{\nname=CollectInventoryItemGraphic\n}\n"
               "Button\n{\nname=CollectInventoryDoneButton\n}\n}\n");
    for (const char* icon : {"key", "gem", "ring", "candle", "lantern", "lantern-candle", "hammer"}) {
      WritePicture(std::string("inventoryIcons/") + icon + ".png", 40, 40);
      WritePicture(std::string("inventoryIcons/") + icon + "C.png", 40, 40);
    }
    WriteScene("porch", "GUI = gui/hud.txt,\n",
               {{"Background.png", 0, 0, 1024, 768},
                {"INV-key.png", 100, 100, 40, 40},
                {"INV-lantern-candle.png", 300, 100, 40, 60},
                {"INV-candle.png", 500, 100, 20, 50}});
    WriteScene("shed", "GUI = gui/hud.txt,\n",
               {{"Background.png", 0, 0, 1024, 768},
                {"PRE-key-gem+chest.png", 400, 300, 100, 80},
                {"-INV-gem.png", 430, 320, 30, 30},
                {"INS-hammer.png", 100, 500, 60, 30},
                {"PRE-hammer-ring+vase.png", 700, 300, 60, 100},
                {"-INV-ring.png", 720, 330, 20, 20}});
  }

  vpCInventoryManager* Inventory() { return Logic()->inventoryManager.get(); }
  vpCHOGEntity* Find(const char* name) {
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == name) return entity;
    return nullptr;
  }
  static vpPoint At(vpCHOGEntity* entity) {
    vpCSpriteComponent* sprite = nullptr;
    return GetComponent(entity, sprite) && sprite ? sprite->GetScreenPosition() : vpPoint(-9999, -9999);
  }
  bool Collected(const char* name) {
    auto* collectable = GetFirstComponentImplementing<vpCCollectableComponent>(Find(name));
    return collectable && collectable->IsCollected();
  }
  // The names the inventory holds, in bar order.
  std::vector<std::string> Carried() {
    std::vector<std::string> names;
    for (const auto& item : Inventory()->GetInventory()) names.push_back(GetEntityName(item.get()).ToStd());
    return names;
  }
  vpCHOGEntity* CarriedItem(const char* name) {
    for (const auto& item : Inventory()->GetInventory())
      if (GetEntityName(item.get()) == name) return item.get();
    return nullptr;
  }
  static vpCInventoryComponent* Part(vpCHOGEntity* item) {
    vpCInventoryComponent* part = nullptr;
    return GetComponent(item, part) ? part : nullptr;
  }
  vpCInventoryBar* Bar() {
    vpCHOGGUI* display = Logic()->gui ? Logic()->gui->GetHOGGUI() : nullptr;
    return display ? display->inventoryBar.get() : nullptr;
  }
  // Closes the collect screen with its button, as the player does, and lets a frame pass.
  bool CloseCollectScreen() {
    vpCWindow* done = vpNGlobals::windowManager->FindWindowByName("CollectInventoryDoneButton");
    if (!done || !done->action) return false;
    (*done->action)();
    for (int i = 0; i < 3; ++i) {
      vpNGlobals::windowManager->Update(16);
      Logic()->Update(16);
    }
    return true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      vpNGlobals::windowManager->Update(16);
      Logic()->Update(16);
    }
  }
};

TEST_F(InventoryPlayTest, TheKeyIsCarriedIntoTheNextSceneAndOpensTheChestThere) {
  LoadLevel("porch");
  Logic()->HandleClick(At(Find("INV-key")));
  EXPECT_TRUE(Collected("INV-key"));
  EXPECT_TRUE(Shows("CollectInventoryWindow"));
  ASSERT_TRUE(CloseCollectScreen());
  EXPECT_EQ(Carried(), std::vector<std::string>{"INV-key"});
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->slots.size(), 1u);

  // Leaving saves the lists in the player's data; the shed reads them back.
  DestroyLevel();
  LoadLevel("shed");
  ASSERT_EQ(Carried(), std::vector<std::string>{"INV-key"});
  vpCHOGEntity* key = CarriedItem("INV-key");
  ASSERT_EQ(Bar()->slots.size(), 1u);
  EXPECT_EQ(At(key), vpPoint(-100, 330)) << "the key sits in the first well";

  // Picked up from the bar and dropped on the chest, it opens it; the gem inside is awarded.
  Logic()->HandleClick(At(key));
  ASSERT_EQ(Inventory()->heldEntity, key);
  Logic()->UpdateHover(At(Find("PRE-key-gem+chest")));
  Logic()->HandleClick(At(Find("PRE-key-gem+chest")));
  EXPECT_EQ(Inventory()->heldEntity, nullptr);
  EXPECT_TRUE(Collected("PRE-key-gem+chest"));
  EXPECT_TRUE(Collected("INV-gem"));
  Frames(2);
  EXPECT_TRUE(Shows("CollectInventoryWindow"));
  ASSERT_TRUE(CloseCollectScreen());
  EXPECT_EQ(Carried(), std::vector<std::string>({"INV-key", "INV-gem"}));
  EXPECT_TRUE(Part(CarriedItem("INV-key"))->used) << "a used key stays in the list, off the bar";
  EXPECT_EQ(Bar()->slots.size(), 1u);

  // The next start of the shed keeps the open chest and what was carried.
  DestroyLevel();
  LoadLevel("shed");
  EXPECT_TRUE(Collected("PRE-key-gem+chest"));
  EXPECT_TRUE(Collected("INV-gem"));
  EXPECT_EQ(Carried(), std::vector<std::string>({"INV-key", "INV-gem"}));
  EXPECT_EQ(Bar()->slots.size(), 1u);
}

TEST_F(InventoryPlayTest, TheHammerBreaksTheVaseAndIsGoneAfterwards) {
  LoadLevel("shed");
  vpCHOGEntity* hammer = Find("INS-hammer");
  Logic()->HandleClick(At(hammer));
  ASSERT_NE(Inventory()->heldEntity, nullptr) << "an instant tool is taken straight into the hand";
  EXPECT_NE(Inventory()->heldEntity, hammer) << "the hand holds a copy; the tool stays where it was";
  vpCHOGEntity* vase = Find("PRE-hammer-ring+vase");
  Logic()->UpdateHover(At(vase));
  Logic()->HandleClick(At(vase));
  EXPECT_EQ(Inventory()->heldEntity, nullptr);
  EXPECT_TRUE(Collected("PRE-hammer-ring+vase"));
  EXPECT_TRUE(Collected("INV-ring"));
  EXPECT_TRUE(Collected("INS-hammer")) << "a tool that no lock wants any more is used up";
  Frames(2);
  ASSERT_TRUE(CloseCollectScreen());
  EXPECT_EQ(Carried(), std::vector<std::string>{"INV-ring"});

  // The next start of the shed keeps the used tool out of the scene.
  DestroyLevel();
  LoadLevel("shed");
  EXPECT_TRUE(Collected("INS-hammer"));
}

TEST_F(InventoryPlayTest, ATakenToolDroppedOnNothingGoesBackWhereItWasFound) {
  LoadLevel("shed");
  vpCHOGEntity* hammer = Find("INS-hammer");
  Logic()->HandleClick(At(hammer));
  ASSERT_NE(Inventory()->heldEntity, nullptr);
  Logic()->HandleClick(vpPoint(0, -300));
  EXPECT_EQ(Inventory()->heldEntity, nullptr);
  EXPECT_FALSE(Collected("INS-hammer"));
  EXPECT_TRUE(Carried().empty());
  EXPECT_FALSE(Collected("PRE-hammer-ring+vase"));
}

TEST_F(InventoryPlayTest, TheCandleDroppedOnTheLanternBecomesOneLanternOnTheBar) {
  LoadLevel("porch");
  Logic()->HandleClick(At(Find("INV-lantern-candle")));
  ASSERT_TRUE(CloseCollectScreen());
  Logic()->HandleClick(At(Find("INV-candle")));
  ASSERT_TRUE(CloseCollectScreen());
  ASSERT_EQ(Bar()->slots.size(), 2u);
  vpCHOGEntity* candle = CarriedItem("INV-candle");
  vpCHOGEntity* lantern = CarriedItem("INV-lantern-candle");
  ASSERT_NE(candle, nullptr);
  ASSERT_NE(lantern, nullptr);
  Logic()->HandleClick(At(candle));
  ASSERT_EQ(Inventory()->heldEntity, candle);
  Logic()->HandleClick(At(lantern));
  EXPECT_EQ(Inventory()->heldEntity, nullptr);
  EXPECT_EQ(GetEntityName(lantern), "INV-lantern");
  EXPECT_TRUE(Part(candle)->used);
  EXPECT_EQ(Bar()->slots.size(), 1u);
  EXPECT_EQ(At(lantern), vpPoint(-100, 330));
}

TEST_F(InventoryPlayTest, WithTheListShowingEachCloseUpsFindsArePresentedWhenItIsDone) {
  // Everything is on the list, the room's things too, so what is found waits to be presented.
  WriteAsset("gui/listhud.txt",
             "vpCHOGGUI\n{\nname=HOGGUI\n" + SlotLines("item", 9, false) +
                 "Panel\n{\nname=HOGGUIInvPanel\n}\nPanel\n{\nname=inv1\nxPos=-100\nyPos=330\n}\n}\n");
  WriteScene("attic", "GUI = gui/listhud.txt,\nnumHogItems = 9,\n",
             {{"Background.png", 0, 0, 1024, 768},
              {"PCK-a.png", 50, 50, 30, 30},
              {"PCK-b.png", 150, 50, 30, 30},
              {"SUB1-box.png", 400, 600, 60, 40},
              {"SUB2-trunk.png", 600, 600, 60, 40},
              {"SUB1Background.png", 212, 184, 600, 400},
              {"INV-candle.png", 300, 300, 20, 40},
              {"PCK-d.png", 400, 300, 20, 20},
              {"SUB0-out1.png", 700, 200, 30, 30},
              {"SUB2Background.png", 212, 184, 600, 400},
              {"INV-key.png", 500, 300, 40, 20},
              {"PCK-e.png", 400, 300, 20, 20},
              {"SUB0-out2.png", 700, 200, 30, 30}});
  LoadLevel("attic");
  for (const char* closeUp : {"SUB1-box", "SUB2-trunk"}) {
    Logic()->HandleClick(At(Find(closeUp)));
    ASSERT_NE(Logic()->currentKey, 0u) << closeUp;
    const bool first = std::string(closeUp) == "SUB1-box";
    const char* item = first ? "INV-candle" : "INV-key";
    ASSERT_GT(Logic()->gui->GetShoppingListEntryCount(), 0) << closeUp;
    Logic()->HandleClick(At(Find(item)));
    EXPECT_TRUE(CarriedItem(item) == nullptr) << "with the list showing, " << item << " waits";
    Logic()->HandleClick(At(Find(first ? "PCK-d" : "PCK-e")));
    // The close-up has nothing left: its find is presented.
    Frames(240);
    EXPECT_TRUE(Shows("CollectInventoryWindow")) << item;
    ASSERT_TRUE(CloseCollectScreen());
    Frames(10);
    EXPECT_NE(CarriedItem(item), nullptr) << item << " reaches the inventory";
    Logic()->HandleClick(At(Find(first ? "SUB0-out1" : "SUB0-out2")));
    Frames(10);
  }
  EXPECT_TRUE(Inventory()->GetPending().empty());
  EXPECT_EQ(Carried().size(), 2u);
}

}  // namespace
