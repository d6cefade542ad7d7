// The info box, the confirm box, the splash layout and the fade's close of the quit menu,
// on the real window system and the demo layouts.
#include <gtest/gtest.h>

#include <string>

#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGConfirmMenu.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpCHOGScreenFade.h"
#include "menus/vpCHOGSplashScreens.h"
#include "menus/vpNMenuHelpers.h"
#include "menus/vpNMenuRegistration.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIStringTable.h"
#include "tests/support/ServiceFixture.h"

namespace {

// Puts brackets round the label it is asked for, so "yes" comes back as "[yes]". A bracketed text
// in a window therefore came through the string table, and the tests depend on no real language
// file.
class EchoStrings : public vpIStringTable {
 public:
  EngineString GetText(const EngineString& label) override { return EngineString("[") + label + "]"; }
};

const char* kFade = "vpCHOGScreenFade\n{\n name=ScreenFadeWindow\n width=1024\n height=768\n}\n";

// Each test gets a fresh window system with the fade already in the root window. The string table
// is a member, so it outlives the window system that TearDown stops.
class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    StartWindowSystem(&m_strings, RegisterHOGMenus);
    m_wm = vpNGlobals::windowManager;
    // The cast gives null when the layout fails to load and also when it yields another class. The
    // fatal check after it then keeps the test body from running, so the tests may use m_fade
    // unchecked.
    m_fade = dynamic_cast<vpCHOGScreenFade*>(
        m_wm->LoadLayoutText(kFade, "fade.txt", false, vpNGlobals::rootWindow));
    ASSERT_NE(m_fade, nullptr);
  }
  void TearDown() override {
    StopWindowSystem();
    TFile::SetAssetRoot({});
  }
  // The text of a text element (a text box or a text button's label).
  static std::string TextOf(const char* name) {
    vpCWindow* text = vpNGlobals::windowManager->FindWindowByName(name);
    // A cast of a null pointer is null again, so a missing window and a window of another type
    // both give the placeholder. The comparison then fails with a readable text instead of
    // crashing the test.
    const bool shows = dynamic_cast<vpCTextBox*>(text) || dynamic_cast<vpCTextButton*>(text);
    return shows ? GetMenuText(text).ToStd() : std::string("<no text element>");
  }

  EchoStrings m_strings;
  vpCWindowManager* m_wm = nullptr;
  vpCHOGScreenFade* m_fade = nullptr;
};

}  // namespace

// Each name makes a round trip: it is hashed, the factory creates a menu from the hash, and the
// menu must give back the same name and hash. A missing registration ends the test at once, with
// the name in the message.
TEST_F(MessageBoxTest, MenusAreRegisteredUnderTheirClassNames) {
  for (const char* name :
       {"vpCHOGConfirmMenu", "vpCHOGInfoBoxMenu", "vpCHOGSplashScreens", "vpCHOGScreenFade", "vpCHOGMainMenu",
        "vpCHOGOptionsMenu", "vpCHOGHighScoresMenu", "vpCHOGChoosePlayerMenu", "vpCHOGNewPlayerMenu",
        "vpCHOGCreditsMenu", "vpCHOGQuitMenu", "vpCHOGLanguageMenu", "CGameSpecificMainMenu",
        "CMiniGameHelpMenu", "CGameTypeMenu", "CGameDifficultyMenu", "CGameLevelMenu", "CGameLevelInfoMenu",
        "CWelcomeMessageMenu"}) {
    vpIHOGMenu* menu = vpNGlobals::menuFactory->Create(TypeIdHash(name));
    ASSERT_NE(menu, nullptr) << name;
    EXPECT_EQ(menu->GetClassName(), name);
    EXPECT_EQ(menu->GetTypeID(), TypeIdHash(name));
    EXPECT_FALSE(menu->blocksInput);
    // The menu was never attached to a window, so the test has to delete it itself.
    delete menu;
  }
}

TEST_F(MessageBoxTest, InfoBoxOkClosesTheBoxOverTheMainMenu) {
  vpCWindow* mainMenu =
      m_wm->LoadLayoutText("Panel\n{\n name=MainMenuWindow\n}\n", "main.txt", true, vpNGlobals::rootWindow);
  ASSERT_NE(mainMenu, nullptr);
  // The box is loaded as a child of the main menu, so that the test can show that closing the
  // child leaves its parent open.
  vpCWindow* box = m_wm->LoadLayout("gui/layouts/menus/infoBox.txt", true, mainMenu);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetName(), "InfoBoxWindow");
  SetInfoBoxTexts(m_strings.GetText("demoinfotitle"), m_strings.GetText("displayerror"));
  EXPECT_EQ(TextOf("InfoBoxTitle"), "[demoinfotitle]");
  EXPECT_EQ(TextOf("InfoBoxMessage"), "[displayerror]");
  vpCWindow* ok = m_wm->FindWindowByName("InfoBoxButton");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(ok->action, nullptr);
  (*ok->action)();
  // Looked up by name, since box and ok may point to a closed window after the action and must not
  // be used again.
  EXPECT_EQ(m_wm->FindWindowByName("InfoBoxWindow"), nullptr);
  EXPECT_EQ(m_wm->FindWindowByName("MainMenuWindow"), mainMenu);
}

TEST_F(MessageBoxTest, TheRuleUnderTheTitleShowsOnlyWithATitle) {
  ASSERT_NE(m_wm->LoadLayout("gui/layouts/menus/infoBox.txt", true, vpNGlobals::rootWindow), nullptr);
  vpCWindow* rule = m_wm->FindWindowByName("InfoBoxRule");
  ASSERT_NE(rule, nullptr);
  // A message without a title: the rule must be hidden although the box itself is open.
  SetInfoBoxTexts(EngineString(), m_strings.GetText("nameinuse"));
  EXPECT_TRUE(rule->IsHiddenWithParents());
  // The same box gets a title now, which shows that the rule comes back and that hiding it is not
  // final.
  SetInfoBoxTexts(m_strings.GetText("demoinfotitle"), m_strings.GetText("demoinfomessage"));
  EXPECT_FALSE(rule->IsHiddenWithParents());
}

TEST_F(MessageBoxTest, ConfirmBoxLendsTheCallersActions) {
  vpCWindow* box = m_wm->LoadLayout("gui/layouts/menus/confirmMenu.txt", true, vpNGlobals::rootWindow);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetName(), "ConfirmMenuWindow");
  EXPECT_TRUE(box->blocksInput);
  // Both actions belong to the test. The buttons must hold these very addresses, not copies, which
  // the pointer comparisons below check.
  CountingAction yes, no;
  SetConfirmTexts(m_strings.GetText("deletetitle"), m_strings.GetText("deleteconfirm"), &yes, &no);
  EXPECT_EQ(TextOf("ConfirmMenuTitle"), "[deletetitle]");
  EXPECT_EQ(TextOf("ConfirmMenuMessage"), "[deleteconfirm]");
  EXPECT_EQ(m_wm->FindWindowByName("ConfirmYesButton")->action, &yes);
  EXPECT_EQ(m_wm->FindWindowByName("ConfirmNoButton")->action, &no);
  // The caller passed no label for the button, so the brackets show that it came from the string
  // table.
  EXPECT_EQ(TextOf("ConfirmYesButton"), "[yes]");
}

TEST_F(MessageBoxTest, SplashLayoutCountsItsPicturesAndFadesIn) {
  auto* splash = dynamic_cast<vpCHOGSplashScreens*>(
      m_wm->LoadLayout("gui/layouts/misc/splashSequence.txt", true, vpNGlobals::rootWindow));
  ASSERT_NE(splash, nullptr);
  // One past the last picture: three pictures give 4.
  EXPECT_EQ(splash->screenEnd, 4);
  EXPECT_EQ(splash->currentScreen, 1);
  // A new fade stands at full cover with target 400, so a target of 0 while running means that
  // opening the splash has started the fade in.
  EXPECT_EQ(m_fade->target, 0);
  EXPECT_TRUE(m_fade->running);
  // The three taps of a player: the splash closes itself.
  for (int i = 0; i < 3; ++i) vpNGlobals::rootWindow->DispatchTap(vpPoint(0, 0), 0, 1);
  // No Update runs between the taps and this check, so the third tap itself must close the window
  // and not a later frame.
  EXPECT_EQ(m_wm->FindWindowByName("SplashScreensWindow"), nullptr);
}

TEST_F(MessageBoxTest, FullCoverClosesTheQuitMenu) {
  m_wm->LoadLayoutText("Panel\n{\n name=QuitGameMenuWindow\n}\n", "quit.txt", true, vpNGlobals::rootWindow);
  ASSERT_NE(m_wm->FindWindowByName("QuitGameMenuWindow"), nullptr);
  // Level and target are both set to 0 to get a clear screen without playing the fade in.
  // Otherwise FadeOut would find the cover already complete and would not run.
  m_fade->level = 0;
  m_fade->target = 0;
  m_fade->FadeOut(false);
  // Six steps of 66 make 396, four short of full cover, so the menu must still be open.
  for (int i = 0; i < 6; ++i) m_fade->Update(66);
  EXPECT_EQ(m_fade->level, 396);
  EXPECT_NE(m_wm->FindWindowByName("QuitGameMenuWindow"), nullptr);
  // The seventh step would give 462 but stops at 400, and reaching that level is what closes the
  // menu.
  m_fade->Update(66);
  EXPECT_EQ(m_fade->level, 400);
  EXPECT_EQ(m_wm->FindWindowByName("QuitGameMenuWindow"), nullptr);
  EXPECT_TRUE(vpCWindowManager::IsScreenFadeCovering());
}
