// The way to a level on the demo layouts: the game type and difficulty menus, the level
// menu built from a level file with its stars, the level information of a level played
// before, and the game type menu's close, which enters the score.
#include <filesystem>
#include <set>
#include <string>

#include "engine/TTexture.h"
#include "game/CGameDifficultyMenu.h"
#include "game/CGameLevelInfoMenu.h"
#include "game/CGameLevelMenu.h"
#include "gui/vpCButton.h"
#include "gui/vpCPanel.h"
#include "menus/vpNHighScores.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTexturePF.h"
#include "platform/vpISprite.h"
#include "platform/vpITextSprite.h"
#include "platform/vpSettings.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

// Drives the game menus with a player named Ann: a test opens a layout, presses buttons by name
// and checks the windows that result. Progress comes from the player's data map, which Save fills,
// so a state is saved before the menus that show it are opened. StarOf then reads back how a level
// button shows that state. Where a test opens a menu again it first closes the old one, so that
// lookups by name meet the new windows.
class GameMenusTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddPlayer("Ann");
  }
  // The key is the path of the scene's own file: Save("one", "0,0,") stores the state under
  // "scenes/one/one.txt". The tests use "0,0," for a level begun, "1,1," for one completed and
  // "1,0," for one completed but left unfinished.
  void Save(const char* scene, const char* state) {
    const std::string bare = scene;
    Player()->GetDataMap()->SetString(("scenes/" + bare + "/" + bare + ".txt").c_str(), state);
  }
  // The star on a level button: "" none, else its picture's name.
  std::string StarOf(int button) {
    const std::string n = std::to_string(button);
    vpCWindow* star = Find(("GameLevelStar" + n).c_str());
    if (!star) return "";
    EXPECT_EQ(star->parent, Find(("GameLevelButton" + n).c_str()));
    // Tells only whether the star sits where it should; which picture it shows is checked apart
    // from this. The button picture is 212 x 164, and half of that is 106 and 82, so the offset
    // from the centre is the top-left corner.
    return star->GetPosition() == vpPoint(-106, -82) ? "placed" : "misplaced";
  }
};

// Follows two routes from the type menu: rotate by way of the hard difficulty, and others straight
// to its levels. The parent checks matter because the tests clear these menus by closing
// GameTypeWindow alone.
TEST_F(GameMenusTest, TheKindsLeadThroughTheDifficultyToTheirLevelFiles) {
  Open("gui/gameTypeMenu/gameTypeMenu.txt");
  Press("GameTypeWindowRotateButton");
  auto* difficulty = Find<CGameDifficultyMenu>("GameDifficultyWindow");
  ASSERT_NE(difficulty, nullptr);
  EXPECT_EQ(difficulty->gameType, 1);
  EXPECT_EQ(difficulty->parent, Find("GameTypeWindow"));
  Press("GameDifficultyHardButton");
  auto* levels = Find<CGameLevelMenu>("GameLevelWindow");
  ASSERT_NE(levels, nullptr);
  // "rotate" at "hard": the file of the difficulty, the pictures of the kind's folder.
  EXPECT_EQ(levels->levelFolder, "gui/gameLevelMenu/rotate/");
  // Fatal on a mismatch, because the lines below index both entries.
  ASSERT_EQ(levels->levelActions.size(), 2u);
  EXPECT_EQ(levels->levelActions[0]->destination, "rot_lake_H0001");
  EXPECT_EQ(levels->levelActions[0]->panelImage, "gui/gameLevelMenu/rotate/lakePanel.png");
  EXPECT_EQ(levels->levelActions[1]->viewImage, "gui/gameLevelMenu/rotate/coastDone.png");
  // Buttons count from 1 and levelActions from 0, so GameLevelButton1 belongs to levelActions[0],
  // and two levels leave no GameLevelButton3.
  auto* first = Find<vpCButton>("GameLevelButton1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->images[0]->GetWidth(), 212u);
  EXPECT_EQ(first->GetPosition(), vpPoint(-150, -20));
  EXPECT_EQ(Find("GameLevelButton3"), nullptr);
  // The first route must be gone before the second starts, or the lookup of GameLevelWindow could
  // find the old menu and its rotate levels.
  m_wm->CloseWindow(Find("GameTypeWindow"), false);

  // "others" has no difficulty: its own folder's file, straight from the type menu.
  Open("gui/gameTypeMenu/gameTypeMenu.txt");
  Press("GameTypeWindowOthersButton");
  levels = Find<CGameLevelMenu>("GameLevelWindow");
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->parent, Find("GameTypeWindow"));
  EXPECT_EQ(levels->levelFolder, "gui/gameLevelMenu/others/");
  EXPECT_FALSE(levels->levelActions.empty());
}

// Covers nine level menus, two kinds at four difficulties each plus others, and looks for the
// files each level names directly in the asset folder.
TEST_F(GameMenusTest, EveryLevelOfTheDemoMenusHasItsSceneItsPicturesAndItsTitle) {
  namespace fs = std::filesystem;
  const fs::path root = PELMORA_ASSET_DIR;
  // Shared by all nine passes, so a scene listed in two different menus fails just as one listed
  // twice in the same menu does.
  std::set<std::string> destinations;
  // A null difficultyButton means that the kind opens its levels directly. A failed ASSERT returns
  // from this lambda only, so the menus after it are still checked.
  const auto check = [&](const char* typeButton, const char* difficultyButton) {
    SCOPED_TRACE(std::string(typeButton) + " " + (difficultyButton ? difficultyButton : ""));
    Open("gui/gameTypeMenu/gameTypeMenu.txt");
    Press(typeButton);
    if (difficultyButton) Press(difficultyButton);
    auto* levels = Find<CGameLevelMenu>("GameLevelWindow");
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(levels->levelActions.empty());
    for (const auto& level : levels->levelActions) {
      const std::string scene = level->destination.ToStd();
      SCOPED_TRACE(scene);
      EXPECT_TRUE(destinations.insert(scene).second) << "listed twice";
      EXPECT_TRUE(fs::is_regular_file(root / "scenes" / scene / (scene + ".txt")));
      EXPECT_TRUE(fs::is_regular_file(root / level->panelImage.ToStd()));
      // The view picture is optional: an empty name is accepted, but a name that is given must
      // lead to a file.
      if (!level->viewImage.IsEmpty()) {
        EXPECT_TRUE(fs::is_regular_file(root / level->viewImage.ToStd()));
      }
      EXPECT_NE(m_table.GetText(level->textKey).ToStd(), "#####") << level->textKey.ToStd();
    }
    m_wm->CloseWindow(Find("GameTypeWindow"), false);
  };
  for (const char* type : {"GameTypeWindowJigsawButton", "GameTypeWindowRotateButton"})
    for (const char* difficulty : {"GameDifficultyEasyButton", "GameDifficultyMediumButton",
                                   "GameDifficultyHardButton", "GameDifficultyExtremeButton"})
      check(type, difficulty);
  check("GameTypeWindowOthersButton", nullptr);
}

// Hands CreateLevelButtons a text written here instead of a level file, so that gaps, positions
// and saved states can be chosen. Index 3 is left out on purpose: index 4 has a picture, a scene
// and a saved state, and must still give no button.
TEST_F(GameMenusTest, LevelButtonsRunToTheFirstMissingUpPictureAndCarryTheirStars) {
  Save("one", "0,0,");
  Save("two", "1,1,");
  Save("three", "1,0,");
  Save("five", "1,1,");
  auto* menu = dynamic_cast<CGameLevelMenu*>(Open("gui/gameLevelMenu/gameLevelMenu.txt"));
  ASSERT_NE(menu, nullptr);
  // Set by hand because the menu is opened directly, without the kind that would have chosen the
  // folder. The picture names in the text below carry no folder of their own.
  menu->levelFolder = "gui/gameLevelMenu/jigsaw/";
  vpSettingsMap file;
  const std::string text =
      "levelButtonUp0 = flowersUp.png, levelDest0 = one,"
      "levelButtonUp1 = fruitUp.png, levelDest1 = two, levelButtonPosX1 = 200, levelButtonPosY1 = -30,"
      "levelButtonUp2 = fruitUp.png, levelDest2 = three,"
      "levelButtonUp4 = fruitUp.png, levelDest4 = five,";
  ParseSettingsText(&file, text.c_str(), text.size());
  menu->CreateLevelButtons(file);
  // Three buttons, named from 1; the keys for n = 4 are never read.
  EXPECT_NE(Find("GameLevelButton1"), nullptr);
  EXPECT_NE(Find("GameLevelButton3"), nullptr);
  EXPECT_EQ(Find("GameLevelButton4"), nullptr);
  EXPECT_EQ(Find("GameLevelButton5"), nullptr);
  EXPECT_EQ(menu->levelActions.size(), 3u);
  // The second button is index 1, the one entry that gives its own position.
  EXPECT_EQ(Find("GameLevelButton2")->GetPosition(), vpPoint(200, -30));
  // Begun: silver; completed: gold; both at the top-left corner of the 212 x 164 picture.
  EXPECT_EQ(StarOf(1), "placed");
  EXPECT_EQ(StarOf(2), "placed");
  auto* silver = Find<vpCPanel>("GameLevelStar1");
  auto* gold = Find<vpCPanel>("GameLevelStar2");
  ASSERT_NE(silver, nullptr);
  ASSERT_NE(gold, nullptr);
  // Goes from the panel down to the engine texture. The checks below compare pointers, not pixels,
  // so they pass only when the star uses the very texture that TTexture::Get returns for that
  // path.
  const auto picture = [](vpCPanel* panel) {
    return static_cast<vpCSpritePF*>(panel->image.get())->GetTexture()->GetEngineTexture();
  };
  EXPECT_EQ(picture(silver), TTexture::Get("gui/gameLevelMenu/silver.png"));
  EXPECT_EQ(picture(gold), TTexture::Get("gui/gameLevelMenu/gold.png"));
  EXPECT_EQ(silver->image->GetWidth(), 48u);
  // Completed but left unfinished: gold as well.
  EXPECT_EQ(StarOf(3), "placed");
  EXPECT_EQ(picture(Find<vpCPanel>("GameLevelStar3")), TTexture::Get("gui/gameLevelMenu/gold.png"));

  // An empty up picture for n = 0: no level at all.
  m_wm->CloseWindow(menu, false);
  menu = dynamic_cast<CGameLevelMenu*>(Open("gui/gameLevelMenu/gameLevelMenu.txt"));
  vpSettingsMap empty;
  // Index 1 has a usable picture, which shows that an empty value ends the list as a missing key
  // does and is not just skipped.
  const std::string emptyFirst = "levelButtonUp0 = , levelButtonUp1 = fruitUp.png,";
  ParseSettingsText(&empty, emptyFirst.c_str(), emptyFirst.size());
  menu->CreateLevelButtons(empty);
  EXPECT_EQ(Find("GameLevelButton1"), nullptr);
  EXPECT_TRUE(menu->levelActions.empty());
}

// Offers 5000 levels against the limit of kMaxLevels. Both the count and the buttons must stop
// there, and the count must also report that levels were left over.
TEST_F(GameMenusTest, ALevelMenuShowsAtMostItsHundredLevels) {
  auto* menu = dynamic_cast<CGameLevelMenu*>(Open("gui/gameLevelMenu/gameLevelMenu.txt"));
  ASSERT_NE(menu, nullptr);
  menu->levelFolder = "gui/gameLevelMenu/jigsaw/";
  std::string text;
  for (int n = 0; n < 5000; ++n)
    text += "levelButtonUp" + std::to_string(n) + " = fruitUp.png, levelDest" + std::to_string(n) + " = x,";
  vpSettingsMap file;
  ParseSettingsText(&file, text.c_str(), text.size());
  bool more = false;
  EXPECT_EQ(CGameLevelMenu::CountLevels(file, &more), CGameLevelMenu::kMaxLevels);
  EXPECT_TRUE(more);
  menu->CreateLevelButtons(file);
  EXPECT_EQ(menu->levelActions.size(), static_cast<size_t>(CGameLevelMenu::kMaxLevels));
  EXPECT_NE(Find(("GameLevelButton" + std::to_string(CGameLevelMenu::kMaxLevels)).c_str()), nullptr);
  // Button numbers start at 1, so the last button carries kMaxLevels itself and the next number
  // must not exist.
  EXPECT_EQ(Find(("GameLevelButton" + std::to_string(CGameLevelMenu::kMaxLevels + 1)).c_str()), nullptr);
  // Exactly as many as it shows: nothing more to tell.
  vpSettingsMap full;
  // Cuts the text just before index 100, which leaves indices 0 to 99, a hundred levels.
  const std::string hundred = text.substr(0, text.find("levelButtonUp100 "));
  ParseSettingsText(&full, hundred.c_str(), hundred.size());
  // The variable is still true from the first call, so this also shows that CountLevels sets it to
  // false and does not merely leave it alone.
  EXPECT_EQ(CGameLevelMenu::CountLevels(full, &more), CGameLevelMenu::kMaxLevels);
  EXPECT_FALSE(more);
}

// Starts one level with no saved state, then with three saved states. In these cases a first
// figure of 1 brings the view button, and the caption turns to Replay only when both figures are
// 1.
TEST_F(GameMenusTest, ALevelPlayedBeforeShowsItsInformationFirst) {
  Open("gui/gameTypeMenu/gameTypeMenu.txt");
  Press("GameTypeWindowJigsawButton");
  Press("GameDifficultyEasyButton");
  auto* levels = Find<CGameLevelMenu>("GameLevelWindow");
  ASSERT_NE(levels, nullptr);
  // Never played: no star, and the button starts the scene behind the fade, the menus
  // going once the screen is covered.
  EXPECT_EQ(StarOf(1), "");
  Press("GameLevelButton1");
  EXPECT_EQ(vpCHOGCore::GetInstance()->pendingScene, "jig_flowers_E0001");
  EXPECT_TRUE(m_fade->running);
  EXPECT_TRUE(Find("GameTypeWindow")->closePending);
  EXPECT_TRUE(Find("GameTypeWindow")->closeAfterFade);
  // The menu has only been marked for closing and is still open, so it is closed by hand before
  // the loop opens it again.
  m_wm->CloseWindow(Find("GameTypeWindow"), false);

  const struct {
    const char* saved;
    bool view;
    const char* caption;
  } cases[] = {
      {"0,0,", false, "<u>P</u>lay"}, {"1,1,", true, "<u>R</u>eplay"}, {"1,0,", true, "<u>P</u>lay"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // Replaces the state of the pass before. It comes ahead of the menus, so that they are built
    // from the new state.
    Save("jig_flowers_E0001", c.saved);
    Open("gui/gameTypeMenu/gameTypeMenu.txt");
    Press("GameTypeWindowJigsawButton");
    Press("GameDifficultyEasyButton");
    Press("GameLevelButton1");
    auto* info = Find<CGameLevelInfoMenu>("GameLevelInfoWindow");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->parent, Find("GameLevelWindow"));
    EXPECT_EQ(info->destination, "jig_flowers_E0001");
    EXPECT_EQ(Text("GameLevelInfoWindowTitle"), m_table.GetText("flowerslevel").ToStd());
    // Begun only: no completed picture to view, even though the level has one.
    EXPECT_EQ(Shown("GameLevelInfoWindowViewButton"), c.view);
    // The underline tags mark the shortcut letter, so the caption decides the key as well: P for
    // Play, R for Replay.
    EXPECT_EQ(Find<vpCTextButton>("GameLevelInfoWindowContinueButton")->textSprite->GetText(), c.caption);
    // The completed picture shows over the menu, taking the clicks, until its button.
    EXPECT_FALSE(Shown("GameLevelPopupBg"));
    // The flag is already set while the picture is hidden, so showing the window is all it takes
    // for it to catch clicks.
    EXPECT_TRUE(Find("GameLevelPopupBg")->blocksInput);
    if (c.view) {
      Press("GameLevelInfoWindowViewButton");
      EXPECT_TRUE(Shown("GameLevelPopupBg"));
      Press("GameLevelInfoPopupCloseButton");
      EXPECT_FALSE(Shown("GameLevelPopupBg"));
    }
    Press("GameLevelInfoWindowContinueButton");
    EXPECT_EQ(vpCHOGCore::GetInstance()->pendingScene, "jig_flowers_E0001");
    m_wm->CloseWindow(Find("GameTypeWindow"), false);
    // The core outlives the pass. Left in place, the name would let the next pass find its
    // expected scene even if its button had done nothing.
    vpCHOGCore::GetInstance()->pendingScene.Clear();
  }
}

// The score is saved as text and must reach the table as the number 3000, in first place and under
// Ann's name.
TEST_F(GameMenusTest, ClosingTheTypeMenuReturnsToTheMainMenuAndEntersTheScore) {
  for (uint32_t& value : vpNHighScores::highScoreValues) value = 0;  // loaded afresh
  Player()->GetDataMap()->SetString("score", "3000");
  Open("gui/gameTypeMenu/gameTypeMenu.txt");
  Press("GameTypeWindowCloseButton");
  EXPECT_EQ(Find("GameTypeWindow"), nullptr);
  EXPECT_NE(Find("MainMenuWindow"), nullptr);
  EXPECT_EQ(vpNHighScores::highScoreValues[0], 3000u);
  EXPECT_EQ(vpNConstants::highScoreNames[0], "Ann");
  // The table is on disk at once.
  vpCDataMap saved("globalValues");
  // Read through a newly built data map, so that the value comes from what was stored and not from
  // the arrays in memory.
  EXPECT_EQ(saved.GetString("highScore0"), "3000");
  // The table is global, so the score is wiped to keep it from the tests that follow.
  for (uint32_t& value : vpNHighScores::highScoreValues) value = 0;
}

}  // namespace
