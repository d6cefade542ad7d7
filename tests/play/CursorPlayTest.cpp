// The cursor in play: the kind chosen for what lies under the pointer (by the component
// classes' real type ids), the misclick crack opened and closed through the real crack
// layout on a clock the test sets (the layout load's own reset leaves the crack's count
// alone), and the cursor adapter's pictures, hot spots and hardware crack cycle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/vpCGame.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCRouletteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScreenCrack.h"
#include "menus/vpNMenuRegistration.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCCursorPF.h"
#include "platform/vpCPlatformPF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpITexture.h"
#include "play/vpCCursorManager.h"
#include "play/vpCGUI.h"
#include "tests/support/ServiceFixture.h"

namespace {

class ClockGame : public vpCGame {
 public:
  int64_t GetPlayTime() override { return now; }
  void Draw() override {}
  int64_t now = 0;
};

class CursorPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    vpNGlobals::platform = &m_platform;
    vpNGlobals::componentFactory = new vpCHOGComponentFactory();
    vpNGlobals::componentFactory->RegisterComponents();
    vpNGlobals::entityFactory = new vpCHOGEntityFactory();
    vpNGlobals::textureManager = new vpCTextureManager();
    vpNGlobals::profileManager = new vpCProfileManager;
    vpNGlobals::game = &m_game;
    StartWindowSystem(&m_strings, RegisterHOGMenus);
  }
  void TearDown() override {
    m_entities.clear();
    StopWindowSystem();
    vpNGlobals::game = nullptr;
    DeleteAndClear(vpNGlobals::profileManager);
    DeleteAndClear(vpNGlobals::textureManager);
    DeleteAndClear(vpNGlobals::entityFactory);
    DeleteAndClear(vpNGlobals::componentFactory);
    vpNGlobals::platform = nullptr;
  }
  // An entity with these components (and a name).
  vpCHOGEntity* Make(const char* name, const std::vector<uint32_t>& types) {
    m_entities.emplace_back(
        static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntityWithComponents(types)));
    SetEntityName(m_entities.back().get(), name);
    return m_entities.back().get();
  }
  // Misclicks in quick succession and a frame of the crack's update after each.
  void Misclicks(vpCCursorManager& cursors, int count) {
    for (int i = 0; i < count; ++i) {
      m_game.now += 10;
      cursors.RegisterMisclick();
      cursors.UpdateScreenCrack();
    }
  }
  bool CrackShows() { return vpNGlobals::windowManager->FindWindowByName("ScreenCrackWindow") != nullptr; }

  vpCPlatformPF m_platform;
  ClockGame m_game;
  MapStringTable m_strings;
  TempUserFolder m_user{"cursor-play"};
  std::vector<std::unique_ptr<vpCHOGEntity>> m_entities;
};

TEST_F(CursorPlayTest, TheKindTableRunsInTypeIdOrderSoTheHighestClassWins) {
  vpCCursorManager cursors;
  // The class-name hashes order the table: sub-scene, inventory, lock, navigation, hint,
  // roulette, hot.
  std::vector<uint32_t> order;
  for (const auto& entry : cursors.kindTable) order.push_back(entry.first);
  EXPECT_EQ(order,
            (std::vector<uint32_t>{vpCSubSceneComponent::StaticTypeID(),
                                   vpCInventoryComponent::StaticTypeID(), vpCLockComponent::StaticTypeID(),
                                   vpCNavigationComponent::StaticTypeID(), vpCHintComponent::StaticTypeID(),
                                   vpCRouletteComponent::StaticTypeID(), vpCHotComponent::StaticTypeID()}));

  vpCGUI noList("gui/layouts/none.txt", nullptr);  // a display whose list has no entries
  struct Case {
    const char* name;
    std::vector<uint32_t> types;
    int direction;
    unsigned kind;
  };
  const uint32_t hot = vpCHotComponent::StaticTypeID(), lock = vpCLockComponent::StaticTypeID(),
                 nav = vpCNavigationComponent::StaticTypeID(), sub = vpCSubSceneComponent::StaticTypeID(),
                 hint = vpCHintComponent::StaticTypeID(), roulette = vpCRouletteComponent::StaticTypeID(),
                 item = vpCInventoryComponent::StaticTypeID();
  for (const Case& c :
       {Case{"HOT-PRE-box", {hot, lock}, -1, 1}, Case{"PRE-box", {lock}, -1, 3},
        Case{"MSG-note", {hint}, -1, 3}, Case{"NAVE-hall", {nav}, 2, 9}, Case{"NAVIN-door", {nav}, 8, 15},
        Case{"NAVN-up", {nav}, 0, 7}, Case{"SUB1-drawer", {sub}, -1, 1}, Case{"SUB0-close", {sub}, -1, 11},
        Case{"SKL-dice", {roulette}, -1, 6}, Case{"HOT-SKL-dice", {hot, roulette}, -1, 1},
        Case{"INV-key", {item}, -1, 2}, Case{"MASK-wall", {}, -1, 0}}) {
    vpCHOGEntity* entity = Make(c.name, c.types);
    vpCNavigationComponent* navigation = nullptr;
    if (GetComponent(entity, navigation) && navigation) navigation->direction = c.direction;
    cursors.UpdateHover(entity, &noList);
    EXPECT_EQ(cursors.GetCursor()->GetKind(), c.kind) << c.name;
    EXPECT_EQ(cursors.hoveredEntity, entity) << c.name;
  }
}

TEST_F(CursorPlayTest, HoverLeavesTheCursorForItemsWhileTheListShowsAndForUsedSkillItems) {
  vpCCursorManager cursors;
  vpCHOGEntity* lock = Make("PRE-box", {vpCLockComponent::StaticTypeID()});
  cursors.UpdateHover(lock, nullptr);
  ASSERT_EQ(cursors.GetCursor()->GetKind(), 3u);
  // Without a display (or while its list has entries) an inventory item changes nothing.
  vpCHOGEntity* key = Make("INV-key", {vpCInventoryComponent::StaticTypeID()});
  cursors.UpdateHover(key, nullptr);
  EXPECT_EQ(cursors.GetCursor()->GetKind(), 3u);
  EXPECT_EQ(cursors.hoveredEntity, lock);
  vpCHOGEntity* dice = Make("SKL-dice", {vpCRouletteComponent::StaticTypeID()});
  static_cast<vpCRouletteComponent*>(dice->GetComponent(vpCRouletteComponent::StaticTypeID()))->used = true;
  cursors.UpdateHover(dice, nullptr);
  EXPECT_EQ(cursors.GetCursor()->GetKind(), 3u);
  // The hovered entity is forgotten when a scene starts.
  cursors.ResetMisclickCrack();
  EXPECT_EQ(cursors.hoveredEntity, nullptr);
}

TEST_F(CursorPlayTest, FourQuickMisclicksCrackTheScreenUntilTheCountHasDecayedToThree) {
  // As in the game: every layout load resets the misclicks (not the crack's own).
  vpCCursorManager cursors;
  vpCWindowManager::layoutLoadHook = [&cursors] { cursors.ResetMisclickCrack(); };
  m_game.now = 1000;
  Misclicks(cursors, 3);
  EXPECT_FALSE(CrackShows());
  Misclicks(cursors, 1);
  EXPECT_TRUE(CrackShows());
  EXPECT_NE(
      dynamic_cast<vpCHOGScreenCrack*>(vpNGlobals::windowManager->FindWindowByName("ScreenCrackWindow")),
      nullptr);
  EXPECT_EQ(cursors.GetCursor()->GetKind(), vpICursor::kCrazyKind);
  EXPECT_EQ(cursors.GetMisclickCount(), 6u);  // 4 + 4 / 2

  for (uint32_t expected : {5u, 4u}) {
    m_game.now += 951;
    cursors.DecayMisclicks();
    cursors.UpdateScreenCrack();
    EXPECT_EQ(cursors.GetMisclickCount(), expected);
    EXPECT_TRUE(CrackShows());
    EXPECT_EQ(cursors.GetCursor()->GetKind(), vpICursor::kCrazyKind);
  }
  m_game.now += 951;
  cursors.DecayMisclicks();
  cursors.UpdateScreenCrack();
  EXPECT_EQ(cursors.GetMisclickCount(), 0u);
  EXPECT_FALSE(CrackShows());
  EXPECT_EQ(cursors.GetCursor()->GetKind(), 0u);
  vpCWindowManager::layoutLoadHook = nullptr;
}

TEST_F(CursorPlayTest, ACasualPlayerMayMisclickSixTimesAndTheSeventhCracks) {
  vpNGlobals::profileManager->GetUserSettings()->casualMode = true;
  vpCCursorManager cursors;
  m_game.now = 1000;
  Misclicks(cursors, 6);
  EXPECT_FALSE(CrackShows());
  Misclicks(cursors, 1);
  EXPECT_TRUE(CrackShows());
  EXPECT_EQ(cursors.GetMisclickCount(), 10u);
  // A new scene's reset closes the crack.
  cursors.ResetMisclickCrack();
  EXPECT_FALSE(CrackShows());
}

TEST_F(CursorPlayTest, TheAdapterLoadsSixteenPicturesWithHotSpotsAndCyclesTheCrackOnTheSystemCursor) {
  vpCCursorPF cursor;
  cursor.Load();
  ASSERT_EQ(cursor.GetHardwareCursors().size(), 16u);
  for (unsigned kind = 0; kind < 16; ++kind) {
    const vpCCursorPF::HardwareCursor& entry = cursor.GetHardwareCursors()[kind];
    ASSERT_NE(entry.texture, nullptr) << vpCCursorPF::KindName(kind).ToStd();
    EXPECT_GT(entry.texture->GetWidth(), 0u);
    EXPECT_GE(entry.hotSpot.x, 0);
    EXPECT_LT(entry.hotSpot.x, static_cast<int>(entry.texture->GetWidth()));
    EXPECT_NE(cursor.GetAnimatedCursors()[kind], nullptr);
  }
  // The default arrow's tip is near its top left; the direction arrows turn about their middle.
  EXPECT_LT(cursor.GetHardwareCursors()[0].hotSpot.x, 8);
  EXPECT_EQ(cursor.GetHardwareCursors()[7].hotSpot.x * 2,
            static_cast<int>(cursor.GetHardwareCursors()[7].texture->GetWidth()));

  const unsigned calls = cursor.GetHardwareCursorCalls();
  cursor.SetKind(2, 0);
  cursor.SetKind(2, 0);
  EXPECT_EQ(cursor.GetHardwareCursorCalls(), calls + 1);
  cursor.SetKind(16, 0);  // no such kind (a damaged save): ignored
  cursor.SetKind(9, 8);
  EXPECT_EQ(cursor.GetKind(), 2u);

  cursor.SetKind(vpCCursorPF::kCrazyKind, 0);
  std::vector<unsigned> shown;
  for (int elapsed = 30; elapsed <= 540; elapsed += 30) {
    cursor.Update(30);
    if (shown.empty() || shown.back() != cursor.GetHardwareKindShown())
      shown.push_back(cursor.GetHardwareKindShown());
  }
  // 64 ms a direction, north round to northWest, then north again.
  EXPECT_EQ(shown, (std::vector<unsigned>{5, 8, 9, 10, 11, 12, 13, 14, 7}));
}

}  // namespace
