// The lists of things to find over a small display of slot text boxes: the plain list's
// captions, counts and strike lines, the single-item sentence, and the deferred list's
// queue, counter, transitions and complete window, with its one-slot case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HogTestSupport.h"
#include "core/vpRandom.h"
#include "gui/vpCPanel.h"
#include "platform/vpISprite.h"
#include "platform/vpITextSprite.h"
#include "play/vpCDeferredShoppingList.h"
#include "play/vpCDeferredShoppingListEntry.h"
#include "play/vpCGUI.h"
#include "play/vpCShoppingList.h"
#include "play/vpCStrikeOutShoppingListEntry.h"

namespace {

class ShoppingListTest : public HogTest {
 protected:
  void SetUp() override {
    HogTest::SetUp();
    vpNGlobals::randomState = 7;
  }

  // A display of item slots under a plain panel (not a heads-up display, so no list of
  // its own), with a "singleItem" box and, for a deferred list, a counter and a complete
  // window.
  vpCWindow* Display(const std::string& slots) {
    return Layout("Panel\n{\nname=TestDisplay\n" + slots +
                  "TextBox\n{\nname=singleItem\nwidth=400\nheight=30\n}\n"
                  "TextBox\n{\nname=listSize\nwidth=100\nheight=30\n}\n"
                  "Panel\n{\nname=itemComplete\n}\n}\n");
  }

  // Adds one entity per name (names repeat for copies); the display text is the name.
  void Fill(vpCShoppingList& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      m_strings.texts["HDN-" + name] = name;
      list.AddItem(Make("HDN-" + name));
    }
  }

  // Runs the list's frames until its transitions are over (at most ten seconds).
  static void Settle(vpCShoppingList& list) {
    for (int i = 0; i < 625; ++i) list.Update(16);
  }

  // The first thing of that name not collected yet (copies share one name).
  vpCHOGEntity* Find(const char* name) {
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == name && !IsEntityCollected(entity)) return entity;
    return nullptr;
  }

  // The level logic's click on a thing of the scene, and the frames of its flight to the list.
  void ClickAndLand(const char* name) {
    vpCHOGEntity* entity = Find(name);
    ASSERT_NE(entity, nullptr) << name << " in " << ::testing::PrintToString(Names(Logic()->GetMainLayer()));
    Logic()->ClickSceneEntity(entity);
    for (int i = 0; i < 250 && !Logic()->gui->AreTransitionsIdle(); ++i) Logic()->Update(16);
  }

  static int StrikeWidth(const char* slot) {
    vpCWindow* box = vpNGlobals::windowManager->FindWindowByName(slot);
    auto* strike = box ? dynamic_cast<vpCPanel*>(box->FindChildByName("strikeOut")) : nullptr;
    if (!strike || !strike->image) return -1;
    return static_cast<int>(static_cast<float>(strike->image->GetWidth()) * strike->image->GetScale() + 0.5f);
  }
};

TEST_F(ShoppingListTest, APlainListCountsCopiesDownAndStrikesAFoundItemThrough) {
  vpCWindow* display = Display(SlotLines("item", 4, false, 15));
  vpCShoppingList list(display, "item", new vpCStrikeOutShoppingListEntry::SStrikeOutCreate());
  Fill(list, {"Candle", "Candle", "Ox", "Candle", "Key"});
  list.Relayout();
  EXPECT_EQ(list.GetSize(), 3) << "distinct names, not copies";
  EXPECT_EQ(TextOf("item1"), "Candle(3)");
  EXPECT_EQ(TextOf("item2"), "Ox");
  EXPECT_EQ(TextOf("item3"), "Key");
  EXPECT_EQ(TextOf("item4"), "");

  // Each find of a name: the caption shown, whether a strike line lies over it and its
  // width ((15 / 2) x max(3, characters)), and the list's unfound entries.
  struct Row {
    const char* found;
    const char* slot;
    const char* caption;
    int strikeWidth;
    int unfound;
  } rows[] = {
      {"Candle", "item1", "Candle(2)", -1, 3},
      {"Candle", "item1", "Candle", -1, 3},
      {"Candle", "item1", "Candle", 42, 2},
      {"Ox", "item2", "Ox", 21, 1},
      {"Key", "item3", "Key", 21, 0},
      {"Candle", "item1", "Candle", 42, 0},
      {"Lamp", "item4", "", -1, 0},
  };
  for (const Row& row : rows) {
    list.ItemFound(row.found);
    EXPECT_EQ(TextOf(row.slot), row.caption) << row.found;
    EXPECT_EQ(StrikeWidth(row.slot), row.strikeWidth) << row.found;
    EXPECT_EQ(list.CountUnfound(), row.unfound) << row.found;
  }
  // A find past the last copy counts nothing and lays no second strike line.
  int strikeLines = 0;
  for (vpCWindow* child : vpNGlobals::windowManager->FindWindowByName("item1")->children)
    strikeLines += child->name == "strikeOut" ? 1 : 0;
  EXPECT_EQ(strikeLines, 1);
  auto* candle = dynamic_cast<vpCStrikeOutShoppingListEntry*>(list.FindEntry("Candle"));
  ASSERT_NE(candle, nullptr);
  EXPECT_EQ(candle->count, 0);
  // The found colour (the default "b0e0b0ff").
  auto* box = dynamic_cast<vpCTextBox*>(vpNGlobals::windowManager->FindWindowByName("item1"));
  EXPECT_NE(box->textSprite, nullptr);
}

TEST_F(ShoppingListTest, AClearedListLeavesNoCaptionOrStrikeLineForTheNextLayersItems) {
  // Entering a close-up clears the list and fills it with the close-up's things: the
  // room's captions and strike lines must not stay in the slots the new entries leave free.
  vpCWindow* display = Display(SlotLines("item", 4, false, 15));
  vpCShoppingList list(display, "item", new vpCStrikeOutShoppingListEntry::SStrikeOutCreate());
  Fill(list, {"Hat", "Globe", "Scroll"});
  list.ItemFound("Globe");
  ASSERT_EQ(StrikeWidth("item2"), 35);
  list.Clear();
  EXPECT_EQ(list.GetSize(), 0);
  for (const char* slot : {"item1", "item2", "item3", "item4"}) {
    EXPECT_EQ(TextOf(slot), "") << slot;
    EXPECT_EQ(StrikeWidth(slot), -1) << slot;
  }
  Fill(list, {"Ring"});
  EXPECT_EQ(TextOf("item1"), "Ring");
  EXPECT_EQ(TextOf("item2"), "");
  EXPECT_EQ(list.CountUnfound(), 1);
}

TEST_F(ShoppingListTest, ASlotThatIsNoTextBoxIsSkippedAndItsEntryStillCounts) {
  // "item2" is a panel: nothing is written into it, the walk goes on past it, and the
  // entry that would have taken it is unbound but still on the list.
  vpCWindow* display = Display(
      "TextBox\n{\nname=item1\nwidth=100\nheight=30\n}\nPanel\n{\nname=item2\n}\n"
      "TextBox\n{\nname=item3\nwidth=100\nheight=30\ntext=preset\n}\n");
  m_strings.texts["preset"] = "preset";
  vpCShoppingList list(display, "item", new vpCStrikeOutShoppingListEntry::SStrikeOutCreate());
  EXPECT_EQ(TextOf("item3"), "") << "the walk reached the slot after the panel";
  Fill(list, {"Cup", "Spoon", "Bell"});
  EXPECT_EQ(TextOf("item1"), "Cup");
  EXPECT_EQ(TextOf("item3"), "Bell");
  EXPECT_TRUE(list.Contains("Spoon"));
  auto* spoon = dynamic_cast<vpCStrikeOutShoppingListEntry*>(list.FindEntry("Spoon"));
  ASSERT_NE(spoon, nullptr);
  EXPECT_EQ(spoon->window, nullptr);
  list.ItemFound("Spoon");
  EXPECT_EQ(spoon->count, 0);
  EXPECT_EQ(list.CountUnfound(), 2);
}

TEST_F(ShoppingListTest, AListOfOneItemShowsItsSentenceAndCountsItDownToNothing) {
  m_strings.texts = {
      {"find", "Find"}, {"roomSingle", "apple"}, {"roomPlural", "apples"}, {"inTheScene", "in the room"}};
  vpCWindow* display = Display(SlotLines("item", 2, false));
  vpCShoppingList list(display, "item", new vpCStrikeOutShoppingListEntry::SStrikeOutCreate());
  list.SetSceneName("scenes/room/room.txt");
  EXPECT_EQ(list.sceneName, "room");
  Fill(list, {"Apple", "Apple"});
  list.Relayout();
  EXPECT_TRUE(list.singleItem);
  EXPECT_EQ(TextOf("item1"), "");
  EXPECT_EQ(TextOf("singleItem"), "Find 2 apples in the room");
  list.ItemFound("Apple");
  EXPECT_EQ(TextOf("singleItem"), "Find 1 apple in the room");
  // A close-up clears the list, and the room's next fill takes it up again (marking what was
  // found before): the mode and the sentence stay, no caption lands in a slot.
  list.Clear();
  EXPECT_TRUE(list.singleItem);
  EXPECT_EQ(TextOf("singleItem"), "Find 1 apple in the room");
  Fill(list, {"Apple", "Apple"});
  list.ItemFound("Apple");
  EXPECT_EQ(TextOf("singleItem"), "Find 1 apple in the room");
  EXPECT_EQ(TextOf("item1"), "");
  list.ItemFound("Apple");
  EXPECT_EQ(TextOf("singleItem"), "");
  list.ItemFound("Apple");
  EXPECT_EQ(TextOf("singleItem"), "") << "the count stops at 0";
  EXPECT_EQ(list.CountUnfound(), 0);

  // Two entries keep their slots and empty the sentence.
  vpCShoppingList two(display, "item", new vpCStrikeOutShoppingListEntry::SStrikeOutCreate());
  Fill(two, {"Pear", "Plum"});
  two.Relayout();
  EXPECT_FALSE(two.singleItem);
  EXPECT_EQ(TextOf("item1"), "Pear");
  EXPECT_EQ(TextOf("singleItem"), "");
}

TEST_F(ShoppingListTest, ADeferredListRefillsACompletedSlotFromItsQueueAfterTheFall) {
  vpCWindow* display = Display(SlotLines("item", 4, true));
  vpCDeferredShoppingList list(display, "item", new vpCDeferredShoppingListEntry::SDeferredCreate(), 4,
                               "listSize");
  EXPECT_FALSE(Shows("itemComplete"));
  const std::vector<std::string> names = {"A1", "B2", "C3", "D4", "E5", "F6", "G7", "H8", "I9", "J10"};
  Fill(list, names);
  Fill(list, {"B2", "F6"});  // a copy in view and a copy that waits
  list.Relayout();
  EXPECT_EQ(list.GetSize(), 4);
  EXPECT_EQ(list.pending.size(), 6u);
  EXPECT_EQ(list.totalItems, 10u);
  EXPECT_EQ(TextOf("listSize"), "0 / 10");
  EXPECT_EQ(TextOf("item2"), "B2(2)");
  EXPECT_FALSE(list.singleItem);

  // The item of slot 2 found twice: its panel falls away and comes back with the first
  // waiting name.
  list.vpCShoppingList::ItemFound("B2");
  EXPECT_EQ(TextOf("item2"), "B2");
  EXPECT_EQ(TextOf("listSize"), "0 / 10");
  list.vpCShoppingList::ItemFound("B2");
  EXPECT_EQ(TextOf("listSize"), "1 / 10");
  ASSERT_EQ(list.transitions.size(), 1u);
  const vpPoint home = vpNGlobals::windowManager->FindWindowByName("item2panel")->GetPosition();
  list.Update(16);
  EXPECT_NE(vpNGlobals::windowManager->FindWindowByName("item2panel")->GetPosition(), home) << "it falls";
  EXPECT_EQ(TextOf("item2"), "B2") << "not replaced before the fall ends";
  Settle(list);
  EXPECT_TRUE(list.transitions.empty());
  EXPECT_EQ(vpNGlobals::windowManager->FindWindowByName("item2panel")->GetPosition(), home);
  EXPECT_EQ(TextOf("item2"), "E5");
  EXPECT_EQ(list.pending.size(), 5u);
  EXPECT_FALSE(list.vpCShoppingList::Contains("F6")) << "a waiting name is not in view";

  // The restore path: a waiting name found is taken off the queue; one in view is
  // replaced at once, without frames.
  list.ItemFound("F6");
  list.ItemFound("F6");
  EXPECT_EQ(list.pending.size(), 4u);
  list.ItemFound("A1");
  EXPECT_TRUE(list.transitions.empty());
  EXPECT_EQ(TextOf("item1"), "G7");
  EXPECT_EQ(TextOf("listSize"), "3 / 10");

  // Everything found: the slots empty one by one, and the complete window shows in the
  // first frame with every transition over.
  for (const char* name : {"C3", "D4", "E5", "G7", "H8", "I9", "J10"}) {
    list.vpCShoppingList::ItemFound(name);
    Settle(list);
  }
  EXPECT_EQ(TextOf("listSize"), "10 / 10");
  EXPECT_EQ(list.CountUnfound(), 0);
  EXPECT_TRUE(Shows("itemComplete"));
  EXPECT_FALSE(Shows("item1panel")) << "a completed slot with nothing waiting is hidden";

  // A cleared list keeps its total on the counter until items come again.
  list.Clear();
  EXPECT_EQ(TextOf("listSize"), "0 / 10");
}

TEST_F(ShoppingListTest, ADeferredListWithOneSlotGoesOnThroughItsQueue) {
  // One slot and three items: no single-item mode, or the waiting items could never come
  // into view (and never be found).
  vpCWindow* display = Display(SlotLines("item", 1, true));
  vpCDeferredShoppingList list(display, "item", new vpCDeferredShoppingListEntry::SDeferredCreate(), 1,
                               "listSize");
  Fill(list, {"Ring", "Comb", "Bell"});
  list.Relayout();
  EXPECT_FALSE(list.singleItem);
  EXPECT_EQ(TextOf("listSize"), "0 / 3");
  for (const char* name : {"Ring", "Comb", "Bell"}) {
    EXPECT_TRUE(list.vpCShoppingList::Contains(name)) << name << " comes into view";
    list.vpCShoppingList::ItemFound(name);
    Settle(list);
  }
  EXPECT_EQ(TextOf("listSize"), "3 / 3");
  EXPECT_TRUE(Shows("itemComplete"));

  // One slot and one item in all: the sentence, the counter hidden, and the complete
  // window once its copies are found.
  m_strings.texts = {{"find", "Find"}, {"Single", "thing"}, {"Plural", "things"}, {"inTheScene", "here"}};
  Layout("Panel\n{\nname=Second\n" + SlotLines("slot", 1, true) +
         "TextBox\n{\nname=slotCount\nwidth=100\nheight=30\n}\nPanel\n{\nname=slotComplete\n}\n}\n");
  vpCWindow* second = vpNGlobals::windowManager->FindWindowByName("Second");
  vpCDeferredShoppingList one(second, "slot", new vpCDeferredShoppingListEntry::SDeferredCreate(), 1,
                              "slotCount");
  Fill(one, {"Vase", "Vase"});
  one.Relayout();
  EXPECT_TRUE(one.singleItem);
  EXPECT_FALSE(Shows("slot1panel"));
  EXPECT_FALSE(Shows("slotCount"));
  one.vpCShoppingList::ItemFound("Vase");
  // Cleared and filled again, it stays a sentence: no slot panel, no counter.
  one.Clear();
  Fill(one, {"Vase", "Vase"});
  one.vpCShoppingList::ItemFound("Vase");
  EXPECT_TRUE(one.singleItem);
  EXPECT_EQ(TextOf("slot1"), "");
  EXPECT_FALSE(Shows("slot1panel"));
  EXPECT_FALSE(Shows("slotCount"));
  one.vpCShoppingList::ItemFound("Vase");
  one.Update(16);
  EXPECT_TRUE(Shows("slotComplete"));
}

TEST_F(ShoppingListTest, ARoomsListKeepsItsOrderAndItsSentenceWhenACloseUpCloses) {
  WriteAsset("gui/hud.txt", "vpCHOGGUI\n{\nname=HOGGUI\n" + SlotLines("item", 8, false) +
                                "TextBox\n{\nname=singleItem\nwidth=400\nheight=30\n}\n}\n");
  auto slots = [] {
    std::string shown;
    for (int i = 1; i <= 8; ++i) shown += TextOf(("item" + std::to_string(i)).c_str()) + "|";
    return shown;
  };
  auto throughTheCloseUp = [this] {
    Logic()->ClickSceneEntity(Find("SUB1-box"));
    EXPECT_EQ(Logic()->currentKey, 1u);
    Logic()->ClickSceneEntity(Find("SUB0-out"));
    EXPECT_EQ(Logic()->currentKey, 0u);
  };
  // Seven things of the room and the close-up's one: the list is shuffled at every fill.
  std::vector<Record> room = {{"Background.png", 0, 0, 1024, 768}};
  for (const char* name : {"PCK-a", "PCK-b", "PCK-c", "PCK-d", "PCK-e", "PCK-f", "PCK-g"}) {
    m_strings.texts[name] = name + 4;
    room.push_back({std::string(name) + ".png", 60 * static_cast<int>(room.size()), 50, 30, 30});
  }
  m_strings.texts["PCK-h"] = "h";
  for (const Record& record : std::vector<Record>{{"SUB1-box.png", 400, 600, 60, 40},
                                                  {"SUB1Background.png", 212, 184, 600, 400},
                                                  {"PCK-h.png", 400, 300, 20, 20},
                                                  {"SUB0-out.png", 700, 200, 30, 30}})
    room.push_back(record);
  WriteScene("attic", "GUI = gui/hud.txt,\n", room);
  for (uint32_t seed : {3u, 11u, 2024u}) {
    vpNGlobals::randomState = seed;
    DestroyLevel();
    m_player->GetDataMap()->SetString("scenes/attic/attic.txt", "");  // a fresh start each time
    LoadLevel("attic");
    const std::string before = slots();
    throughTheCloseUp();
    EXPECT_EQ(slots(), before) << "seed " << seed;
    ClickAndLand("PCK-c");
    const std::string found = slots();
    throughTheCloseUp();
    EXPECT_EQ(slots(), found) << "seed " << seed << ", after a find";
  }

  // A room of one thing keeps its sentence, counting on where it was.
  m_strings.texts = {{"find", "Find"},
                     {"denSingle", "apple"},
                     {"denPlural", "apples"},
                     {"inTheScene", "here"},
                     {"PCK-apple", "Apples"}};
  WriteScene("den", "GUI = gui/hud.txt,\n",
             {{"Background.png", 0, 0, 1024, 768},
              {"PCK-apple-m1.png", 100, 100, 30, 30},
              {"PCK-apple-m2.png", 200, 100, 30, 30},
              {"SUB1-box.png", 400, 600, 60, 40},
              {"SUB1Background.png", 212, 184, 600, 400},
              {"SUB0-out.png", 700, 200, 30, 30}});
  LoadLevel("den");
  EXPECT_EQ(TextOf("singleItem"), "Find 2 apples here");
  ClickAndLand("PCK-apple");
  EXPECT_EQ(TextOf("singleItem"), "Find 1 apple here");
  throughTheCloseUp();
  EXPECT_EQ(TextOf("singleItem"), "Find 1 apple here");
  EXPECT_EQ(TextOf("item1"), "");
  ClickAndLand("PCK-apple");
  EXPECT_EQ(TextOf("singleItem"), "");
}

}  // namespace
