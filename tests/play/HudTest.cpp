// The heads-up display built from its layout: which lists its slot windows make, the
// list length it gives the level logic, the inventory markers, the hint button's charge
// kept in the player's data, a charging hint button that lets the pointer go, the panels'
// hit test, and the flights of found items to their entries.
#include <gtest/gtest.h>

#include <string>

#include "HogTestSupport.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpIEntity.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCHOGInputManager.h"
#include "platform/vpNScreenInfo.h"
#include "play/vpCCollectedEntity.h"
#include "play/vpCDeferredShoppingList.h"
#include "play/vpCGUI.h"
#include "play/vpCHOGGUI.h"
#include "play/vpCShoppingList.h"
#include "play/vpCTextShoppingListEntry.h"

namespace {

// A button's three looks, its picture and the display's panels.
const char* const kButtonLooks =
    "imageUp=\"hud/button.png\" imageOver=\"hud/button.png\" imageDown=\"hud/button.png\" ";

class HudTest : public HogTest {
 protected:
  void SetUp() override {
    HogTest::SetUp();
    WritePicture("hud/button.png", 60, 40);
    WritePicture("hud/bar.png", 1024, 100);
    WritePicture("hud/listpanel.png", 300, 60);
    vpNScreenInfo::GetOverrides().screenToGame = [](const vpPoint& p) { return p; };
    m_savedLength = vpNGlobals::shoppingListLength;
  }
  void TearDown() override {
    vpNGlobals::shoppingListLength = m_savedLength;
    vpNGlobals::itemCountOverride = 0;
    HogTest::TearDown();
  }

  // A display layout with the extra lines inside its root.
  static std::string HudText(const std::string& inside) {
    return "vpCHOGGUI\n{\nname=HOGGUI\n"
           "Panel\n{\nname=HOGGUIBackground\nimage=\"hud/bar.png\"\nhitMap=1\nyPos=334\n}\n" +
           inside + "}\n";
  }
  vpCHOGGUI* Hud(const std::string& inside) { return dynamic_cast<vpCHOGGUI*>(Layout(HudText(inside))); }

  vpCHOGEntity* Listed(vpCHOGGUI* hud, const std::string& name, const std::string& text) {
    m_strings.texts[name] = text;
    vpCHOGEntity* entity = Make(name, 30, 30);
    hud->AddToShoppingList(entity);
    return entity;
  }

  uint32_t m_savedLength = 0;
};

TEST_F(HudTest, TheLayoutsSlotsChooseTheListsAndTheirLength) {
  struct Row {
    const char* what;
    std::string inside;
    uint32_t override;
    bool deferred;
    uint32_t length;
  } rows[] = {
      {"six slots, no counter: a plain list of six", SlotLines("item", 6, false), 0, false, 6},
      {"four slots and a counter reading 12: a deferred list of 12",
       SlotLines("item", 4, true) + "TextBox\n{\nname=listSize\ntext=twelve\n}\n", 0, true, 12},
      {"the scene's numHogItems wins over the counter",
       SlotLines("item", 4, true) + "TextBox\n{\nname=listSize\ntext=twelve\n}\n", 8, true, 8},
      // The counter shows the missing-text mark, which leaves the length of the slots.
      {"a counter with no text: a deferred list as long as its slots",
       SlotLines("item", 4, true) + "TextBox\n{\nname=listSize\n}\n", 0, true, 4},
  };
  m_strings.texts["twelve"] = "12";
  for (const Row& row : rows) {
    vpNGlobals::itemCountOverride = row.override;
    vpCHOGGUI* hud = Hud(row.inside);
    ASSERT_NE(hud, nullptr) << row.what;
    ASSERT_NE(hud->GetMainList(), nullptr) << row.what;
    EXPECT_EQ(dynamic_cast<vpCDeferredShoppingList*>(hud->GetMainList()) != nullptr, row.deferred)
        << row.what;
    EXPECT_EQ(vpNGlobals::shoppingListLength, row.length) << row.what;
    EXPECT_EQ(vpNGlobals::itemCountOverride, 0u) << row.what;
    EXPECT_EQ(hud->GetLostAndFoundList(), nullptr) << row.what;
    vpNGlobals::windowManager->CloseWindow(hud, false);
  }

  // Silhouette slots make a lost-and-found list that takes the bonus items; position
  // markers are read and gone from the tree.
  std::string inside = SlotLines("item", 3, false) + SlotLines("lostAndFound", 3, false);
  for (int i = 1; i <= 5; ++i)
    inside +=
        "Panel\n{\nname=inv" + std::to_string(i) + "\nxPos=" + std::to_string(100 * i) + "\nyPos=300\n}\n";
  vpCHOGGUI* hud = Hud(inside);
  ASSERT_NE(hud->GetLostAndFoundList(), nullptr);
  EXPECT_EQ(hud->GetLostAndFoundList()->GetSize(), 3);
  EXPECT_EQ(hud->inventorySlotPositions.size(), 5u);
  EXPECT_EQ(hud->GetInventorySlotPosition(2), vpPoint(300, 300));
  EXPECT_EQ(vpNGlobals::windowManager->FindWindowByName("inv1"), nullptr);
  EXPECT_EQ(vpNGlobals::windowManager->FindWindowByName("inv5"), nullptr);
  vpCHOGEntity* coin = Listed(hud, "BNSL-coin", "Coin");
  vpCHOGEntity* cup = Listed(hud, "HDN-cup", "Cup");
  EXPECT_TRUE(hud->GetLostAndFoundList()->Contains("Coin"));
  EXPECT_FALSE(hud->GetMainList()->Contains("Coin"));
  EXPECT_TRUE(hud->GetMainList()->Contains("Cup"));
  EXPECT_TRUE(hud->IsInShoppingList(coin));
  EXPECT_TRUE(hud->IsInShoppingList(cup));
  EXPECT_FALSE(hud->IsInShoppingList(Make("HDN-plate"))) << "a list item not listed is refused";
  EXPECT_TRUE(hud->IsInShoppingList(Make("BNS-gem"))) << "anything that is no list item is not";
}

TEST_F(HudTest, TheDisplaysOwnScrollButtonsTakeTheirActionsAndLieAboveTheBar) {
  // A window of the same name elsewhere in the tree is not the display's button.
  vpCWindow* stray = Layout(std::string("Button\n{\nname=HOGGUIInvScrollLeft\n") + kButtonLooks + "}\n");
  ASSERT_NE(stray, nullptr);
  std::string inside = "Panel\n{\nname=HOGGUIInvPanel\n";
  for (const char* name : {"HOGGUIInvScrollLeft", "HOGGUIInvScrollRight"})
    inside += std::string("Button\n{\nname=") + name + "\n" + kButtonLooks + "}\n";
  inside += "Panel\n{\nname=icons\n}\n}\n";
  vpCHOGGUI* hud = Hud(inside);
  ASSERT_NE(hud, nullptr);
  vpCWindow* bar = hud->FindChildByName("HOGGUIInvPanel");
  for (const char* name : {"HOGGUIInvScrollLeft", "HOGGUIInvScrollRight"}) {
    vpCWindow* scroll = hud->FindChildByName(name);
    ASSERT_NE(scroll, nullptr) << name;
    EXPECT_EQ(scroll->layer, 1) << name;
    EXPECT_NE(scroll->action, nullptr) << name;
  }
  // Sorted again: the buttons come after the icons' panel, so they are drawn above it.
  ASSERT_EQ(bar->children.size(), 3u);
  EXPECT_EQ(bar->children.front()->name, "icons");
  EXPECT_EQ(stray->action, nullptr);
  EXPECT_EQ(stray->layer, 0);
  vpNGlobals::windowManager->CloseWindow(hud, false);
  vpNGlobals::windowManager->CloseWindow(stray, false);
}

TEST_F(HudTest, TheHintButtonsChargeComesFromThePlayerAndGoesBackToThePlayer) {
  const std::string hint = std::string("DelayedTextButton\n{\nname=GUIHintButton\n") + kButtonLooks +
                           "fillDelaySecs=30\nyPos=300\n}\n";
  m_player->casualMode = true;
  struct Row {
    int saved;
    int charge;
  } rows[] = {{-1, 30000}, {12000, 12000}, {0, 0}, {90000, 30000}};
  for (const Row& row : rows) {
    m_player->GetDataMap()->SetInt("hintTime", row.saved);
    vpCHOGGUI* hud = Hud(hint);
    auto* button = dynamic_cast<vpCDelayedTextButton*>(hud->FindChildByName("GUIHintButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->charge, row.charge) << row.saved;
    button->charge = 4321;
    vpNGlobals::windowManager->CloseWindow(hud, false);
    EXPECT_EQ(m_player->GetDataMap()->GetInt("hintTime"), 4321) << "written when the display goes";
  }
}

TEST_F(HudTest, AChargingHintButtonLetsThePointerGoSoTheNextButtonClicks) {
  m_player->GetDataMap()->SetInt("hintTime", 0);
  vpCHOGGUI* hud = Hud(std::string("DelayedTextButton\n{\nname=GUIHintButton\n") + kButtonLooks +
                       "fillDelaySecs=30\nxPos=-200\nyPos=300\n}\nButton\n{\nname=HOGGUIOptionsButton\n" +
                       kButtonLooks + "xPos=200\nyPos=300\n}\n");
  auto* hint = dynamic_cast<vpCDelayedTextButton*>(hud->FindChildByName("GUIHintButton"));
  vpCWindow* options = hud->FindChildByName("HOGGUIOptionsButton");
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(hint->IsCharging());
  CountingAction optionsClicks;
  options->SetAction(&optionsClicks);

  // The pointer comes onto the charging button, presses and lets go: no hint, and the
  // pointer belongs to nobody afterwards.
  vpCHOGInputManager input;
  input.PointerMove(vpPoint(-200, 300));
  input.PointerDown(vpPoint(-200, 300), 0, 0);
  input.PointerUp(vpPoint(-200, 300), 0, 0);
  EXPECT_EQ(vpNGlobals::windowManager->hotElement, nullptr);
  EXPECT_FALSE(hint->pressed);
  EXPECT_TRUE(hint->IsCharging());
  // So the options button takes the very next click.
  input.PointerMove(vpPoint(200, 300));
  input.PointerDown(vpPoint(200, 300), 0, 0);
  input.PointerUp(vpPoint(200, 300), 0, 0);
  EXPECT_EQ(optionsClicks.runs, 1);
}

TEST_F(HudTest, ThePanelsTellTheDisplayFromTheScene) {
  WriteAsset("gui/hud.txt", HudText("Panel\n{\nname=HOGGUIListPanel\nimage=\"hud/listpanel.png\"\nhitMap=1\n"
                                    "yPos=334\n}\n" +
                                    SlotLines("item", 2, false)));
  vpCGUI gui("gui/hud.txt", nullptr);
  ASSERT_NE(gui.GetHOGGUI(), nullptr);
  EXPECT_FALSE(Shows("HOGGUIListPanel")) << "the list panel starts hidden";
  EXPECT_TRUE(gui.HitTestPanels(vpPoint(0, 334)));
  EXPECT_TRUE(gui.HitTestPanels(vpPoint(-500, 300)));
  EXPECT_FALSE(gui.HitTestPanels(vpPoint(0, 0))) << "the scene";
  gui.ShowListPanel();
  EXPECT_FALSE(gui.HitTestPanels(vpPoint(0, 334))) << "the list panel counts as scene";
  EXPECT_TRUE(gui.HitTestPanels(vpPoint(-500, 300)));
}

TEST_F(HudTest, AFoundItemCountsItsEntryWhenItsFlightOrItsFadeEnds) {
  WriteAsset("gui/hud.txt", HudText(SlotLines("item", 3, false)));
  vpCGUI gui("gui/hud.txt", nullptr);
  vpCHOGGUI* hud = gui.GetHOGGUI();
  ASSERT_NE(hud, nullptr);
  vpCHOGEntity* flying = Listed(hud, "HDN-kite", "Kite");
  vpCHOGEntity* trailless = Listed(hud, "HDN-drum", "Drum");
  trailless->RemoveComponent(vpCCollectionTrailComponent::StaticTypeID());
  vpCHOGEntity* busy = Listed(hud, "HDN-bell", "Bell");
  auto* busyTrail = dynamic_cast<vpCCollectionTrailComponent*>(
      busy->GetComponent(vpCCollectionTrailComponent::StaticTypeID()));
  ASSERT_NE(busyTrail, nullptr);
  busyTrail->state = vpCCollectionTrailComponent::kFlying;  // still on an earlier flight
  auto count = [&](const char* name) {
    return static_cast<vpCTextShoppingListEntry*>(hud->GetMainList()->FindEntry(name))->count;
  };

  for (vpCHOGEntity* entity : {flying, trailless, busy}) gui.AddToInventory(entity);
  EXPECT_EQ(hud->collectionFlights.size(), 3u);
  EXPECT_FALSE(gui.AreTransitionsIdle());
  auto* kiteTrail = dynamic_cast<vpCCollectionTrailComponent*>(
      flying->GetComponent(vpCCollectionTrailComponent::StaticTypeID()));
  EXPECT_EQ(kiteTrail->state, vpCCollectionTrailComponent::kFlying);

  // Frames of 100 ms: the entities' parts and the display's flights, as the level logic
  // runs them. The flown entry counts when its trail arrives; the others when their fade
  // ends, each exactly once.
  vpIEntity::FncComponentUpdate update(100);
  int frames = 0;
  while (!gui.AreTransitionsIdle() && frames < 50) {
    flying->ForEachComponent(update);
    gui.Update(100);
    if (++frames == 10) {
      EXPECT_EQ(count("Drum"), 1) << "counted when the fade ends, not before";
      EXPECT_EQ(count("Bell"), 1);
    }
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(count("Kite"), 0);
  EXPECT_EQ(count("Drum"), 0);
  EXPECT_EQ(count("Bell"), 0);
  EXPECT_EQ(gui.GetShoppingListEntryCount(), 0);

  // One long frame finishes a flight at once, without a step in between.
  vpCCollectedEntity once(hud->GetMainList(), Make("HDN-cone"));
  EXPECT_TRUE(once.Update(2500));
}

}  // namespace
