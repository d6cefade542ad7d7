// The framework menus on the demo layouts: the main menu's buttons for the player there is,
// the new-player and choose-player menus (with names shown as typed), the options (full
// screen, volumes, saving), credits and language.
#include <string>
#include <vector>

#include "app/vpProgram.h"
#include "engine/EngineEvent.h"
#include "gui/vpCCheckBox.h"
#include "gui/vpCSlider.h"
#include "menus/vpCHOGCreditsMenu.h"
#include "menus/vpCHOGMainMenu.h"
#include "menus/vpCHOGNewPlayerMenu.h"
#include "menus/vpCHOGOptionsMenu.h"
#include "platform/vpITextSprite.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

// The engine's full-screen key event (Alt+Enter).
EngineEvent FullScreenKey(bool full) {
  EngineEvent event;
  event.type = kEventFullScreen;
  event.value = full ? 1 : 0;
  return event;
}

using PlayerMenusTest = MenuTest;

TEST_F(PlayerMenusTest, TheMainMenuShowsTheButtonsOfThePlayerThereIs) {
  // No player: nothing to press, and the new-player menu opens on the first update.
  Open("gui/layouts/menus/mainMenu.txt");
  EXPECT_FALSE(Shown("MainMenuNewGameButton"));
  EXPECT_FALSE(Shown("MainMenuQuitButton"));
  EXPECT_EQ(Find("NewPlayerMenuWindow"), nullptr);
  Tick();
  ASSERT_NE(Find("NewPlayerMenuWindow"), nullptr);
  EXPECT_EQ(Find("NewPlayerMenuWindow")->parent, Find("MainMenuWindow"));
  m_wm->CloseWindow(Find("MainMenuWindow"), false);

  // A player without progress: New Game, not Continue; greeted by name, shown as typed.
  AddPlayer("Ann & <u>Bo</u>");
  Open("gui/layouts/menus/mainMenu.txt");
  Tick();
  EXPECT_EQ(Find("NewPlayerMenuWindow"), nullptr);
  EXPECT_TRUE(Shown("MainMenuNewGameButton"));
  EXPECT_FALSE(Shown("MainMenuContinueButton"));
  for (const char* name : {"MainMenuChoosePlayerButton", "MainMenuHighScoresButton", "MainMenuOptionsButton",
                           "MainMenuQuitButton", "MainMenuDemoButton"})
    EXPECT_TRUE(Shown(name)) << name;
  EXPECT_EQ(Text("MainMenuWelcomeMessage"), "Welcome, Ann &amp; &lt;u>Bo&lt;/u>!");

  // New Game leads to the welcome message, without a scene request.
  Press("MainMenuNewGameButton");
  EXPECT_EQ(Find("MainMenuWindow"), nullptr);
  EXPECT_NE(Find("WelcomeMessageWindow"), nullptr);
  EXPECT_TRUE(vpCHOGCore::GetInstance()->pendingScene.IsEmpty());
  Press("WelcomeMessageCloseButton");
  EXPECT_EQ(Find("WelcomeMessageWindow"), nullptr);
  ASSERT_NE(Find("GameTypeWindow"), nullptr);
  m_wm->CloseWindow(Find("GameTypeWindow"), false);

  // With a game in progress: Continue, which goes to the game type menu.
  Player()->SetCurrentLocation("jig_flowers_E0001");
  Open("gui/layouts/menus/mainMenu.txt");
  Tick();
  EXPECT_FALSE(Shown("MainMenuNewGameButton"));
  EXPECT_TRUE(Shown("MainMenuContinueButton"));
  Press("MainMenuContinueButton");
  EXPECT_NE(Find("GameTypeWindow"), nullptr);
  EXPECT_EQ(Find("MainMenuWindow"), nullptr);
}

TEST_F(PlayerMenusTest, ANewPlayerNeedsANameOfHisOwnAndStartsAtTheWelcome) {
  AddPlayer("Ann");
  vpCWindow* main = StandIn("MainMenuWindow");
  auto* menu = dynamic_cast<vpCHOGNewPlayerMenu*>(Open("gui/layouts/menus/newPlayerMenu.txt", main));
  ASSERT_NE(menu, nullptr);
  // Opened by the main menu: no way out but a player.
  EXPECT_FALSE(Shown("NewPlayerCancelButton"));
  EXPECT_FALSE(Shown("NewPlayerOkButton"));
  auto* field = Find<vpCTextButton>("NewPlayerTextField");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->textSprite->GetText(), "Type your name");

  for (char c : std::string("Ann")) field->OnChar(c);
  Tick();
  EXPECT_EQ(menu->enteredName, "Ann");
  EXPECT_TRUE(Shown("NewPlayerOkButton"));
  EXPECT_NE(menu->caretTimer, 0);
  // Taken: the info box says so on the next update, the menu stays.
  Press("NewPlayerOkButton");
  ASSERT_NE(Find("InfoBoxWindow"), nullptr);
  Tick();
  EXPECT_EQ(Text("InfoBoxMessage"), m_table.GetText("nameinuse").ToStd());
  EXPECT_NE(Find("NewPlayerMenuWindow"), nullptr);
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileCount(), 1);
  m_wm->CloseWindow(Find("InfoBoxWindow"), false);

  // Deleting every character hides OK again; another name is accepted, a case variant too.
  for (int i = 0; i < 3; ++i) field->OnChar(8);
  Tick();
  EXPECT_FALSE(Shown("NewPlayerOkButton"));
  for (char c : std::string("ann")) field->OnChar(c);
  Tick();
  // The male character is chosen, and his picture shown.
  Find<vpCCheckBox>("NewPlayerRadioMale")->Toggle();
  Press("NewPlayerOkButton");
  // Made and current; the main menu (and this menu with it) goes; the welcome is asked for.
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileCount(), 2);
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileName(1), "ann");
  EXPECT_EQ(vpNGlobals::profileManager->GetGlobalValue("lastProfile"), "1");
  EXPECT_TRUE(Player()->maleCharacter);
  EXPECT_TRUE(Player()->casualMode);
  EXPECT_EQ(Find("MainMenuWindow"), nullptr);
  EXPECT_EQ(vpCHOGCore::GetInstance()->pendingScene, "welcomeMessageMenu");
}

TEST_F(PlayerMenusTest, ChoosePlayerListsSwitchesAndDeletesPlayers) {
  AddPlayer("&Ann");
  AddPlayer("<br>Bo");
  vpCWindow* main = StandIn("MainMenuWindow");
  Open("gui/layouts/menus/choosePlayerMenu.txt", main);
  // Two slots in use, named as typed (no shortcut, no markup); the current one lit.
  auto slot = [this](int n) {
    return Find<vpCTextButton>(("ChoosePlayerProfile" + std::to_string(n)).c_str());
  };
  EXPECT_TRUE(Shown("ChoosePlayerProfile0"));
  EXPECT_TRUE(Shown("ChoosePlayerProfile1"));
  EXPECT_FALSE(Shown("ChoosePlayerProfile2"));
  EXPECT_EQ(slot(0)->textSprite->GetText(), "&amp;Ann");
  EXPECT_EQ(slot(0)->shortcutKey, 0);
  EXPECT_EQ(slot(1)->textSprite->GetText(), "&lt;br>Bo");
  EXPECT_TRUE(slot(1)->isSelected);
  EXPECT_FALSE(slot(0)->isSelected);
  EXPECT_FALSE(Shown("ChoosePlayerEditButton"));
  EXPECT_TRUE(Shown("ChoosePlayerNewButton"));

  // A slot makes its player current at once.
  Press("ChoosePlayerProfile0");
  EXPECT_EQ(vpNGlobals::profileManager->GetGlobalValue("lastProfile"), "0");
  EXPECT_EQ(Player()->pName, "&Ann");
  EXPECT_TRUE(slot(0)->isSelected);

  // Delete asks first: No keeps the player, Yes deletes the current one.
  Press("ChoosePlayerDeleteButton");
  Tick();
  EXPECT_EQ(Text("ConfirmMenuTitle"), m_table.GetText("deletetitle").ToStd());
  // The question names the player it would delete, as typed.
  EXPECT_EQ(Text("ConfirmMenuMessage"), "Delete \u201c&amp;Ann\u201d and all of their progress?");
  Press("ConfirmNoButton");
  EXPECT_EQ(Find("ConfirmMenuWindow"), nullptr);
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileCount(), 2);
  for (int round = 0; round < 2; ++round) {
    Press("ChoosePlayerDeleteButton");
    Tick();
    Press("ConfirmYesButton");
  }
  // The last player gone: only New is left, so a player has to be made.
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileCount(), 0);
  EXPECT_FALSE(Shown("ChoosePlayerProfile0"));
  EXPECT_FALSE(Shown("ChoosePlayerOKButton"));
  EXPECT_FALSE(Shown("ChoosePlayerDeleteButton"));
  EXPECT_TRUE(Shown("ChoosePlayerNewButton"));
  Press("ChoosePlayerNewButton");
  EXPECT_TRUE(Shown("NewPlayerCancelButton"));  // opened from the list: it may be left
}

TEST_F(PlayerMenusTest, OptionsKeepFullScreenWhereAWindowCannotFitAndFollowTheKeyboard) {
  AddPlayer("Ann");
  m_display.canRunWindowed = false;
  vpCWindow* main = StandIn("MainMenuWindow");
  Open("gui/layouts/menus/optionsMenu.txt", main);
  auto* full = Find<vpCCheckBox>("OptionsToggleFullScreen");
  ASSERT_NE(full, nullptr);
  // Full screen that cannot become a window stays on, also in the saved settings.
  EXPECT_TRUE(full->GetValue());
  EXPECT_EQ(Player()->GetValue("fullScr"), "1");
  EXPECT_TRUE(Shown("OptionsLanguageButton"));

  // Unticked: refused with the message, the box ticked again, the display left alone.
  full->Toggle();
  EXPECT_TRUE(full->GetValue());
  EXPECT_TRUE(m_display.switches.empty());
  Tick();
  EXPECT_EQ(Text("InfoBoxMessage"), m_table.GetText("displayerror").ToStd());
  EXPECT_EQ(Player()->GetValue("fullScr"), "1");
  m_wm->CloseWindow(Find("InfoBoxWindow"), false);

  // Where a window fits, the box switches the display.
  m_display.canRunWindowed = true;
  full->Toggle();
  EXPECT_EQ(m_display.switches, std::vector<bool>{false});
  EXPECT_EQ(Player()->GetValue("fullScr"), "0");
  // Alt+Enter switches back elsewhere: the box follows on the next update.
  DispatchEngineEvent(FullScreenKey(true));
  Tick();
  EXPECT_TRUE(full->GetValue());
}

TEST_F(PlayerMenusTest, OptionsVolumesMuteAndDone) {
  AddPlayer("Ann");
  EXPECT_EQ(vpCHOGOptionsMenu::VolumeOf(0.7505f), 750);
  EXPECT_EQ(vpCHOGOptionsMenu::VolumeOf(1.0f), 1000);
  EXPECT_EQ(vpCHOGOptionsMenu::VolumeOf(0.0f), 0);
  vpCWindow* pause = StandIn("PauseMenuWindow");
  auto* options = dynamic_cast<vpCHOGOptionsMenu*>(Open("gui/layouts/menus/optionsMenu.txt", pause));
  ASSERT_NE(options, nullptr);
  // Over the pause menu the language cannot change.
  EXPECT_FALSE(Shown("OptionsLanguageButton"));
  auto* effects = Find<vpCSlider>("OptionsSfxVolumeSlider");
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->knobX, effects->minX + static_cast<int>(effects->range * 0.75f));

  // The effects volume is kept when the drag ends, with a sound to hear it by.
  const vpPoint knob = effects->GetScreenPosition() + vpPoint(effects->knobX, 0);
  m_input.PointerDown(knob, 0, 0);
  m_input.PointerMove(knob - vpPoint(effects->range * 3 / 4, 0));
  m_input.PointerUp(knob - vpPoint(effects->range * 3 / 4, 0), 0, 0);
  EXPECT_EQ(Player()->sfxVol, 0);
  EXPECT_EQ(Player()->GetValue("sfxVol"), "0");
  EXPECT_EQ(m_audio.played, std::vector<std::string>{"audio/sfx/volSliderFeedback.ogg"});

  // The music volume is kept every update; muted, nothing is heard.
  Find<vpCCheckBox>("OptionsToggleMute")->Toggle();
  EXPECT_TRUE(Player()->muteAll);
  options->musicVolume = 0.4f;
  Tick();
  EXPECT_EQ(Player()->GetValue("musicVol"), "400");
  EXPECT_EQ(m_audio.groups[1], 0.0f);

  // Done saves the player's file and closes the menu.
  Press("OptionsDoneButton");
  EXPECT_EQ(Find("OptionsMenuWindow"), nullptr);
  vpCDataMap saved(vpNGlobals::profileManager->GetProfileFileName(0));
  EXPECT_EQ(saved.GetString("musicVol"), "400");
  EXPECT_EQ(saved.GetString("muteAll"), "1");
  EXPECT_EQ(saved.GetString("sfxVol"), "0");
}

TEST_F(PlayerMenusTest, CreditsHeadingsLoseTheirBracketsAndTurnYellow) {
  const struct {
    const char* line;
    bool heading;
    const char* shown;
  } cases[] = {{"[Music]", true, "Music"}, {"Music", false, ""},   {"[Music", true, "Music"},
               {"Mu[sic", false, ""},      {"[a]b]", true, "a]b"}, {"", false, ""}};
  for (const auto& c : cases) {
    EngineString shown;
    EXPECT_EQ(vpCHOGCreditsMenu::HeadingText(c.line, shown), c.heading) << c.line;
    if (c.heading) {
      EXPECT_EQ(shown, c.shown) << c.line;
    }
  }
  vpCWindow* options = StandIn("OptionsMenuWindow");
  Open("gui/layouts/menus/creditsScreen.txt", options);
  EXPECT_EQ(Text("CreditsText1"), "Game and framework");
  EXPECT_EQ(Text("CreditsText2"), "The Pelmora team");
  Press("CreditsScreenDoneButton");
  EXPECT_EQ(Find("CreditsScreenWindow"), nullptr);
}

TEST_F(PlayerMenusTest, ALanguageChoiceChangesTheTextsAndBringsBackTheMainMenu) {
  AddPlayer("Ann");
  Open("gui/layouts/menus/languageMenu.txt");
  Press("LangFrButton");
  EXPECT_EQ(Find("LanguageMenuWindow"), nullptr);
  ASSERT_NE(Find("MainMenuWindow"), nullptr);
  Tick();
  EXPECT_EQ(Find<vpCTextButton>("MainMenuQuitButton")->textSprite->GetText(), "<u>Q</u>uitter");
  EXPECT_EQ(vpNGlobals::profileManager->GetGlobalValue("language"), "1");
  m_wm->CloseWindow(Find("MainMenuWindow"), false);
  Open("gui/layouts/menus/languageMenu.txt");
  Press("LangEngButton");
  Tick();
  EXPECT_EQ(Find<vpCTextButton>("MainMenuQuitButton")->textSprite->GetText(), "<u>Q</u>uit");
  EXPECT_EQ(vpNGlobals::profileManager->GetGlobalValue("language"), "0");
}

}  // namespace
