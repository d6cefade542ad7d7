// The small in-game screens on the demo tree's layouts: the scene popup's place beside its
// pin and its redirected destination, the map's offer of the waiting scene, the collect
// screen's large picture (or the bar icon without one), the advert buttons bound to their
// lines, and the screens that close themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entity/EntitySetUp.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCPanel.h"
#include "menus/vpCHOGAdvertMenu.h"
#include "menus/vpCHOGCollectInventoryScreen.h"
#include "menus/vpCHOGMapGUI.h"
#include "menus/vpCHOGScenePopupMenu.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCPlatformPF.h"
#include "platform/vpISprite.h"
#include "play/vpCHOGGameLevel.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

// Stands in for the platform layer so that opening a link only notes the address; a press on an
// advert can then be checked without starting a browser.
class OpeningPlatform : public vpCPlatformPF {
 public:
  void OpenUrl(const EngineString& url) override { opened.push_back(url.ToStd()); }
  std::vector<std::string> opened;
};

// Adds a current player and a noting platform to the menu fixture. The base set-up has to run
// first, because adding a player goes through the profile manager it creates.
class SmallScreensTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddPlayer("Ada");
    vpNGlobals::platform = &m_platform;
  }
  void TearDown() override {
    // The global pointer outlives this fixture, while the platform it points to is a member, so it
    // is cleared before the fixture goes.
    vpNGlobals::platform = nullptr;
    MenuTest::TearDown();
  }
  // A scene window under the root with these scene settings.
  vpCHOGGameLevel* Scene(const vpSettingsMap& settings) {
    // Needs the player made in SetUp. The settings are copied into a map the level owns, so a
    // caller may pass a temporary such as {}. The level stays under the root for the rest of the
    // test.
    auto* level = new vpCHOGGameLevel(Player());
    level->sceneSettings = std::make_unique<vpSettingsMap>(settings);
    vpCWindow::AttachChild(vpNGlobals::rootWindow, level);
    return level;
  }
  OpeningPlatform m_platform;
};

TEST_F(SmallScreensTest, APopupOpensBesideItsPinInsideTheSceneAndTravelsToTheRedirectedScene) {
  Scene({{"forestOverride", "forest2"}});
  auto* popup = dynamic_cast<vpCHOGScenePopupMenu*>(Open("gui/layouts/game/scenePopup.txt"));
  ASSERT_NE(popup, nullptr);
  // Furthest the popup's middle may go sideways in a scene 1024 wide, with x counted from the
  // scene's middle. A background 300 wide, for example, would give 512 - 150 = 362, and pins at
  // -600 and 600 would end at -362 and 362.
  const int half = 1024 / 2 - popup->FindChildByName("ScenePopupBackground")->width / 2;
  struct Case {
    vpPoint pin, at;
  };
  // The popup sits 150 from its pin, on the side towards the middle: a pin y of zero or more loses
  // 150 (200 gives 50, 0 gives -150), a negative one gains it (-1 gives 149, -300 gives -150). The
  // pairs 0 and -1 pin down where the side changes.
  for (const Case& c : {Case{{0, 200}, {0, 50}}, Case{{0, -1}, {0, 149}}, Case{{-600, 0}, {-half, -150}},
                        Case{{600, -300}, {half, -150}}}) {
    popup->ShowAt(c.pin, "forest");
    EXPECT_EQ(popup->GetPosition().x, c.at.x) << c.pin.x << "," << c.pin.y;
    EXPECT_EQ(popup->GetPosition().y, c.at.y) << c.pin.x << "," << c.pin.y;
  }
  // The redirection touches only where Go leads: the popup still reports the destination it was
  // given, and the scene setting named after it plus "Override" supplies the target.
  EXPECT_EQ(popup->GetDestination(), "forest");
  EXPECT_EQ(popup->goAction.target, "forest2");
  EXPECT_EQ(Text("ScenePopupDestintationText"), "#####");  // the destination's own text
  // The scene has no override for this name, so the target is the name itself; it also shows that
  // the earlier redirection does not stick to a popup used again.
  popup->ShowAt({0, 0}, "greenhouse");
  EXPECT_EQ(popup->goAction.target, "greenhouse");
  EXPECT_EQ(Text("ScenePopupDestintationText"), "The greenhouse");

  Press("ScenePopupGoButton");
  EXPECT_EQ(Find("ScenePopupWindow"), nullptr);
  EXPECT_EQ(vpCHOGCore::GetInstance()->TakePendingScene(), "greenhouse");
}

TEST_F(SmallScreensTest, TheMapOffersTheWaitingSceneWithItsPictureAndHoldsInputUntilThePanelCloses) {
  Scene({});
  // Set before the layout is loaded, since the checks below read the map's state straight after
  // loading, with no update between.
  Player()->SetMapNewLevel("greenhouse");
  auto* map = dynamic_cast<vpCHOGMapGUI*>(
      m_wm->LoadLayout("gui/layouts/game/mapGUI.txt", false, vpNGlobals::rootWindow));
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Shown("GUIMapSceneInfoBg"));
  EXPECT_TRUE(Shown("GUIMapContinueButton"));
  EXPECT_EQ(Text("GUIMapSceneNameText"), "The greenhouse");
  EXPECT_TRUE(map->blocksInput);
  Press("GUIMapClosePanelButton");
  EXPECT_FALSE(Shown("GUIMapSceneInfoBg"));
  EXPECT_FALSE(map->blocksInput);
  // Press runs the action whether or not the button can be seen, so this shows that the waiting
  // scene survives closing the panel, not that the button is still visible.
  Press("GUIMapContinueButton");
  EXPECT_EQ(vpCHOGCore::GetInstance()->TakePendingScene(), "greenhouse");
  m_wm->CloseWindow(map, false);

  // Neither value leaves a scene to offer, so the map must open without panel or button and
  // without holding input.
  for (const char* none : {"", vpCHOGMapGUI::kNoMoreLevels}) {
    Player()->SetMapNewLevel(none);
    vpCWindow* again = m_wm->LoadLayout("gui/layouts/game/mapGUI.txt", false, vpNGlobals::rootWindow);
    EXPECT_FALSE(Shown("GUIMapSceneInfoBg")) << none;
    EXPECT_FALSE(Shown("GUIMapContinueButton")) << none;
    EXPECT_FALSE(again->blocksInput) << none;
    m_wm->CloseWindow(again, false);
  }
}

// The panel's buttons take their underlined letters, as a player presses them on the map.
TEST_F(SmallScreensTest, TheMapPanelAnswersItsLetters) {
  Scene({});
  Player()->SetMapNewLevel("greenhouse");
  auto* map = dynamic_cast<vpCHOGMapGUI*>(
      m_wm->LoadLayout("gui/layouts/game/mapGUI.txt", false, vpNGlobals::rootWindow));
  ASSERT_NE(map, nullptr);
  Tick();
  // Sends a letter as the key and character pair of a real key press. It takes capitals only: 'L'
  // is key 76, and adding 32 gives the character 108, 'l'. The update afterwards lets the effects
  // settle before they are checked.
  auto type = [&](char letter) {
    vpNGlobals::keyInputHandler->QueueKey(static_cast<uint8_t>(letter));
    vpNGlobals::keyInputHandler->QueueChar(static_cast<uint32_t>(letter + 32));
    vpNGlobals::keyInputHandler->DispatchQueuedKeys();
    Tick();
  };
  type('L');
  EXPECT_FALSE(Shown("GUIMapSceneInfoBg"));
  EXPECT_FALSE(map->blocksInput);
  m_wm->CloseWindow(map, false);
  // A fresh map is loaded because the first letter closed the panel; the player's waiting scene is
  // still set, so the panel is offered again.
  map = dynamic_cast<vpCHOGMapGUI*>(
      m_wm->LoadLayout("gui/layouts/game/mapGUI.txt", false, vpNGlobals::rootWindow));
  Tick();
  type('T');
  EXPECT_EQ(vpCHOGCore::GetInstance()->TakePendingScene(), "greenhouse");
}

TEST_F(SmallScreensTest, TheCollectScreenShowsTheLargePictureOrElseTheBarIcon) {
  vpNGlobals::componentFactory = new vpCHOGComponentFactory();
  vpNGlobals::componentFactory->RegisterComponents();
  vpNGlobals::entityFactory = new vpCHOGEntityFactory();
  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c :
       {Case{"INV-key", "A small iron key from the back of the drawer. Which lock is it for?"},
        Case{"INV-hammer", "#####"}}) {
    // The item belongs to no scene, so the test owns it and deletes it at the end of each round,
    // after its screen has been closed.
    std::unique_ptr<vpCHOGEntity> item(
        static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntity(c.name)));
    InitSceneEntity(item.get(), c.name, "");
    vpCWindow* screen = Open(vpCHOGCollectInventoryScreen::kLayout);
    ASSERT_NE(dynamic_cast<vpCHOGCollectInventoryScreen*>(screen), nullptr);
    // Takes only the item and fills the screen that is already open, so the screen has to be
    // opened first.
    SetupCollectInventoryScreen(item.get());
    EXPECT_EQ(Text("CollectInventoryTxt"), c.text) << c.name;
    auto* graphic = Find<vpCPanel>("CollectInventoryItemGraphic");
    ASSERT_NE(graphic, nullptr);
    // Both items must show some picture. The width then tells which kind: over 200 for the key,
    // 200 or less for the hammer.
    ASSERT_NE(graphic->image, nullptr);
    // The key has its large picture; the hammer only a carried icon, so it shows none.
    EXPECT_EQ(graphic->image->GetWidth() > 200, std::string(c.name) == "INV-key") << c.name;
    Press("CollectInventoryDoneButton");
    EXPECT_EQ(Find(vpCHOGCollectInventoryScreen::kWindowName), nullptr);
  }
  // Taken down in the reverse of the order they were made; the items are already gone by then.
  DeleteAndClear(vpNGlobals::entityFactory);
  DeleteAndClear(vpNGlobals::componentFactory);
}

TEST_F(SmallScreensTest, AdvertButtonsOpenTheirLinesAndMissingButtonsSkipALine) {
  auto* adverts = dynamic_cast<vpCHOGAdvertMenu*>(Open("gui/layouts/menus/advertMenu.txt"));
  ASSERT_NE(adverts, nullptr);
  ASSERT_EQ(adverts->adActions.size(), 2u);
  // The second button must open the second line, which shows that buttons and lines are paired by
  // number.
  Press("AdvertPlayButton2");
  EXPECT_EQ(m_platform.opened, (std::vector<std::string>{"https://example.com/pelmora/garden-mysteries"}));
  // Closed before the next layout, which uses the same window name, so that the lookup below can
  // only find the new menu.
  Press("AdvertDoneButton");
  EXPECT_EQ(Find("AdvertMenuWindow"), nullptr);
  // A layout with only the first and third play buttons binds lines 1 and 3.
  m_wm->LoadLayoutText(
      "vpCHOGAdvertMenu { name=AdvertMenuWindow TextButton { name=AdvertPlayButton1 }\n"
      " TextButton { name=AdvertPlayButton3 } TextButton { name=AdvertDoneButton } }",
      "adverts-test.txt", true, vpNGlobals::rootWindow);
  auto* sparse = Find<vpCHOGAdvertMenu>("AdvertMenuWindow");
  ASSERT_NE(sparse, nullptr);
  EXPECT_EQ(sparse->adActions.size(), 1u);  // the tree's list has two lines: the third has none
  // The one action is the first button's; the third button did not take the second line in place
  // of the missing button.
  EXPECT_EQ(sparse->adActions.front()->address, "https://example.com/pelmora/more-puzzles");
}

TEST_F(SmallScreensTest, TheStoryPanelAndTheCrackAreReadyToShow) {
  Open("gui/layouts/game/storyPanel.txt");
  ASSERT_TRUE(Shown("StoryPanel"));
  Press("StoryPanelDoneButton");
  EXPECT_EQ(Find("StoryPanel"), nullptr);
  vpCWindow* crack = Open("gui/layouts/game/screenCrack/screenCrack.txt");
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(crack->GetName(), "ScreenCrackWindow");
  // Input is blocked as soon as the layout is loaded, with no update needed.
  EXPECT_TRUE(crack->blocksInput);
}

TEST_F(SmallScreensTest, BoxesTheGameFillsLaterStartBlankNotWithTheMissingTextMark) {
  // The tutorial's text comes an update after its dialogue, the caret once the player types.
  struct Row {
    const char* layout;
    const char* box;
  } rows[] = {
      {"gui/layouts/game/tutorialDialogue.txt", "TutorialDialogueTextBox"},
      {"gui/layouts/menus/newPlayerMenu.txt", "NewPlayerCursor"},
  };
  for (const Row& row : rows) {
    vpCWindow* screen = Open(row.layout);
    ASSERT_NE(screen, nullptr) << row.layout;
    ASSERT_NE(Find(row.box), nullptr) << row.box;
    // Read before any update, so this is the text the layout itself starts with and not one the
    // game has filled in since.
    EXPECT_EQ(Text(row.box), "") << row.box;
    m_wm->CloseWindow(screen, false);
  }
}

}  // namespace
