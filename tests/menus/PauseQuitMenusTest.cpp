// The pause and quit menus over a scene window: each holds the scene's pause while it is
// open, and the scene goes on only when the last has closed; the pause menu's quit goes
// back to the main menu behind the fade, and the quit menu's yes ends the program.
#include "menus/vpCHOGPauseMenu.h"
#include "menus/vpCHOGQuitMenu.h"
#include "play/vpCHOGGameLevel.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

class PauseQuitMenusTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddPlayer("Ann");
    m_level = new vpCHOGGameLevel(Player());
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_level);
  }
  void TearDown() override {
    delete m_level;
    MenuTest::TearDown();
  }
  vpCHOGGameLevel* m_level = nullptr;
};

TEST_F(PauseQuitMenusTest, PauseAndQuitMenusShareTheScenesPause) {
  vpCWindow* pause = Open("gui/layouts/game/pauseMenu.txt");
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(m_level->IsPaused());
  // The quit question over the pause menu; No closes it, the scene stays paused.
  m_game.ShowQuitMenu();
  ASSERT_NE(Find("QuitGameMenuWindow"), nullptr);
  m_game.ShowQuitMenu();  // asked twice, opened once
  Press("QuitConfirmNoButton");
  EXPECT_EQ(Find("QuitGameMenuWindow"), nullptr);
  EXPECT_TRUE(m_level->IsPaused());
  // The pause menu's own buttons: options over it, then Continue lets the scene go on.
  Press("PauseOptionsButton");
  EXPECT_EQ(Find("OptionsMenuWindow")->parent, pause);
  Press("PauseContinueButton");
  EXPECT_EQ(Find("PauseMenuWindow"), nullptr);
  EXPECT_FALSE(m_level->IsPaused());

  // Opened in the other order and closed in it too: paused until the last one goes.
  Open("gui/layouts/game/pauseMenu.txt");
  m_game.ShowQuitMenu();
  Press("PauseContinueButton");
  EXPECT_TRUE(m_level->IsPaused());
  Press("QuitConfirmNoButton");
  EXPECT_FALSE(m_level->IsPaused());
}

TEST_F(PauseQuitMenusTest, QuittingTheSceneGoesBackToTheMenuBehindTheFadeAndYesEndsTheProgram) {
  Open("gui/layouts/game/pauseMenu.txt");
  Press("PauseSaveButton");
  Press("PauseQuitButton");
  EXPECT_EQ(Find("PauseMenuWindow"), nullptr);
  EXPECT_FALSE(m_level->IsPaused());
  EXPECT_TRUE(vpCHOGCore::GetInstance()->backToMenu);
  EXPECT_TRUE(m_fade->running);
  EXPECT_EQ(m_fade->target, vpCHOGScreenFade::kCovered);

  m_game.ShowQuitMenu();
  Press("QuitConfirmYesButton");
  EXPECT_TRUE(vpCHOGCore::GetInstance()->quit);
  // Full cover closes the question, and its pause with it.
  m_fade->level = m_fade->target = vpCHOGScreenFade::kCovered - 10;
  m_fade->FadeOut(false);
  Tick();
  Tick();
  EXPECT_EQ(Find("QuitGameMenuWindow"), nullptr);
  EXPECT_FALSE(m_level->IsPaused());
}

TEST_F(PauseQuitMenusTest, AMenuOpenedWithoutASceneLetsNoSceneGoLater) {
  // The quit menu over the main menu holds nothing; a scene made while it is open stays
  // paused only by its own holders.
  delete m_level;
  m_level = nullptr;
  m_game.ShowQuitMenu();
  m_level = new vpCHOGGameLevel(Player());
  vpCWindow::AttachChild(vpNGlobals::rootWindow, m_level);
  m_level->Pause();
  Press("QuitConfirmNoButton");
  EXPECT_TRUE(m_level->IsPaused());
}

}  // namespace

TEST_F(PauseQuitMenusTest, SaveSaysThatItSavedOrThatItCouldNot) {
  Open("gui/layouts/game/pauseMenu.txt");
  Press("PauseSaveButton");
  ASSERT_NE(Find("InfoBoxWindow"), nullptr);
  EXPECT_EQ(Find("InfoBoxWindow")->parent, Find("PauseMenuWindow"));
  Tick();
  EXPECT_EQ(Text("InfoBoxMessage"), "The game is saved.");
  Press("InfoBoxButton");
  EXPECT_EQ(Find("InfoBoxWindow"), nullptr);
  EXPECT_NE(Find("PauseMenuWindow"), nullptr);  // the menu stays for what comes next

  // A player file that cannot be replaced (a folder stands in its place): the save fails,
  // and the box says so instead of claiming it saved.
  const std::filesystem::path file = m_folder.user / "user00.dat";
  std::filesystem::remove(file);
  std::filesystem::create_directories(file / "in-the-way");
  Player()->GetDataMap()->SetInt("score", 10);
  Press("PauseSaveButton");
  Tick();
  EXPECT_EQ(Text("InfoBoxMessage"),
            "The game could not be saved.\nYour progress is kept while the game runs.");
  std::filesystem::remove_all(file);
}
