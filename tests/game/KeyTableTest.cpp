// The keyboard over every modal box of the demo, in English and in French: each underlined
// letter and Return, typed as the engine sends a keystroke (a key and its character in one
// update), and the window left on top afterwards. No two buttons of one box share a letter.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/vpCKeyInputHandler.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

// What a box is left showing: the top window's name, or one of these outcomes.
const char* const kScene = "<scene requested>";
// The angle brackets keep these outcomes apart from window names, since Outcome returns both as
// plain strings.
const char* const kQuit = "<program ends>";

// One box and what each key does to it. The keys and outcomes run in step: with "YN\r", after[0]
// belongs to Y, after[1] to N and after[2] to Return.
struct KeyRow {
  const char* box;                 // a name of the table below
  const char* keys;                // the letters of the language's labels; '\r' is Return
  std::vector<const char*> after;  // one outcome per key
};

// Check drives the tables. For each row it opens the box once to compare its shortcut letters with
// the row, then opens it again for every key, types the key, compares the outcome and resets. The
// box is built afresh each time because a key may close it, switch the language, delete the player
// or request a scene.
class KeyTableTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddPlayer("Ann");
  }
  // Sets the state of the level behind GameLevelButton1 in the easy jigsaw menu. It must run
  // before that button is pressed, because without a saved state the button starts the scene and
  // no information box appears.
  void Played(const char* state) {
    Player()->GetDataMap()->SetString("scenes/jig_flowers_E0001/jig_flowers_E0001.txt", state);
  }
  // The flag is set first because LoadTable reads it. Reset calls LoadTable too, so the choice
  // holds for the rest of the test.
  void UseFrench() {
    m_french = true;
    LoadTable();
  }
  // The language menu switches the table: each row starts in the test's language. French
  // lies over English, as in the game.
  void LoadTable() {
    // Emptied first, so that no label of the other language is left over from a key that switched
    // it.
    m_table.Clear();
    ASSERT_TRUE(m_table.Load("assets/stringtable.txt"));
    if (m_french) {
      // Loaded second, so that its labels win and any it lacks keep their English text.
      ASSERT_TRUE(m_table.LoadOver("assets/stringtable_fr.txt"));
    }
  }

  void MainMenu() {
    Open("gui/layouts/menus/mainMenu.txt");
    Tick();
  }
  // Puts up a window under the level's name. The pause and help boxes open above it, and once they
  // close, Outcome finds this name on top, as the rows expect.
  void Scene() { StandIn("vpCHOGGameLevel"); }
  // Each entry holds the way to one box as a function, so only the way asked for is run. The names
  // are those in the first column of the tables. The commas inside the functions chain calls that
  // run from left to right, and that order matters, since each press needs the window opened by
  // the one before.
  void OpenBox(const std::string& box) {
    const std::map<std::string, std::function<void()>> boxes = {
        {"main", [&] { MainMenu(); }},
        {"choose player", [&] { MainMenu(), Press("MainMenuChoosePlayerButton"); }},
        {"delete player",
         [&] {
           MainMenu(), Press("MainMenuChoosePlayerButton"), Press("ChoosePlayerDeleteButton");
           Tick();
         }},
        {"high scores", [&] { MainMenu(), Press("MainMenuHighScoresButton"); }},
        {"options", [&] { MainMenu(), Press("MainMenuOptionsButton"); }},
        {"credits", [&] { MainMenu(), Press("MainMenuOptionsButton"), Press("OptionsCreditsButton"); }},
        {"language", [&] { MainMenu(), Press("MainMenuOptionsButton"), Press("OptionsLanguageButton"); }},
        {"quit", [&] { MainMenu(), Press("MainMenuQuitButton"); }},
        {"adverts", [&] { MainMenu(), Press("MainMenuAdvertButton"); }},
        {"welcome", [&] { Open("gui/welcomeMessageMenu/welcomeMessageMenu.txt"); }},
        {"game type", [&] { Open("gui/gameTypeMenu/gameTypeMenu.txt"); }},
        {"difficulty",
         [&] { Open("gui/gameTypeMenu/gameTypeMenu.txt"), Press("GameTypeWindowJigsawButton"); }},
        {"levels",
         [&] {
           Open("gui/gameTypeMenu/gameTypeMenu.txt"), Press("GameTypeWindowJigsawButton");
           Press("GameDifficultyEasyButton");
         }},
        {"level info",
         [&] {
           Played("0,0,");
           Open("gui/gameTypeMenu/gameTypeMenu.txt"), Press("GameTypeWindowJigsawButton");
           Press("GameDifficultyEasyButton"), Press("GameLevelButton1");
         }},
        {"level info, completed",
         [&] {
           // The presses are the same as for a level only begun; the saved state alone changes the
           // box, and its letters go from P and B to R, V and B.
           Played("1,1,");
           Open("gui/gameTypeMenu/gameTypeMenu.txt"), Press("GameTypeWindowJigsawButton");
           Press("GameDifficultyEasyButton"), Press("GameLevelButton1");
         }},
        {"completed picture",
         [&] {
           Played("1,1,");
           Open("gui/gameTypeMenu/gameTypeMenu.txt"), Press("GameTypeWindowJigsawButton");
           Press("GameDifficultyEasyButton"), Press("GameLevelButton1");
           Press("GameLevelInfoWindowViewButton");
         }},
        {"pause", [&] { Scene(), Open("gui/layouts/game/pauseMenu.txt"); }},
        {"help", [&] { Scene(), Open("gui/layouts/game/pauseMenu.txt"), Press("PauseHelpButton"); }},
        {"puzzle help", [&] { Scene(), Open("gui/miniGameHelpWindow/miniGameHelpWindow.txt"); }},
        {"info", [&] { MainMenu(), Open("gui/layouts/menus/infoBox.txt", Find("MainMenuWindow")); }},
        {"new player",
         [&] { MainMenu(), Press("MainMenuChoosePlayerButton"), Press("ChoosePlayerNewButton"); }},
        {"demo", [&] { MainMenu(), Press("MainMenuDemoButton"); }},
        {"demo info", [&] { MainMenu(), Press("MainMenuDemoButton"), Press("DemoInfoButton"); }},
        {"demo confirm", [&] { MainMenu(), Press("MainMenuDemoButton"), Press("DemoConfirmButton"); }},
        {"demo name", [&] { MainMenu(), Press("MainMenuDemoButton"), Press("DemoOkButton"); }},
        {"movies", [&] { MainMenu(), Press("MainMenuDemoButton"), Press("DemoMoviesButton"); }},
        {"advert",
         [&] {
           // The pause menu must be open first, because the advert box is made its child and
           // returns to it when closed.
           Scene(), Open("gui/layouts/game/pauseMenu.txt");
           Open("gui/layouts/menus/advertMenu.txt", Find("PauseMenuWindow"));
         }},
    };
    // Catches a misspelt name in a row with a readable message, before at() would throw for it.
    ASSERT_EQ(boxes.count(box), 1u) << box;
    boxes.at(box)();
    Tick();
  }

  // One keystroke: a letter as its key (upper case) and its character (lower case);
  // Return as key and character 13.
  void Type(char c) {
    const bool isReturn = c == '\r';
    const uint8_t key = isReturn ? 13 : static_cast<uint8_t>(c);
    // Rows hold capitals, which serve as key codes as they are; adding 32 gives the small letter.
    // N is sent as key 78 and character 110.
    const uint32_t character = isReturn ? 13u : static_cast<uint32_t>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    vpNGlobals::keyInputHandler->QueueKey(key);
    vpNGlobals::keyInputHandler->QueueChar(character);
    // Both halves go out in one dispatch, so the outcome would show it if the character acted on
    // the window that the key had just brought up.
    vpNGlobals::keyInputHandler->DispatchQueuedKeys();
    // Long enough for a fade to cover the screen and the windows closed behind it to go.
    for (int i = 0; i < 10; ++i) Tick();
  }
  // Characters as typed, each with its key.
  void TypeText(const std::string& text) {
    for (char c : text) {
      // The reverse of the step in Type: the text keeps its case as the character, and small
      // letters are raised for the key. The n in "Ann" is key 78 and character 110, while A is 65
      // for both.
      vpNGlobals::keyInputHandler->QueueKey(static_cast<uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c));
      vpNGlobals::keyInputHandler->QueueChar(static_cast<uint32_t>(c));
      vpNGlobals::keyInputHandler->DispatchQueuedKeys();
      Tick();
    }
  }
  // The order of the tests matters. A request to quit or to start a scene is looked for first,
  // since windows may still be open when it is made. An empty string means that no modal window is
  // left.
  std::string Outcome() {
    if (vpNGlobals::core && vpNGlobals::core->quit) return kQuit;
    if (vpNGlobals::core && !vpNGlobals::core->pendingScene.IsEmpty()) return kScene;
    vpCWindow* top = m_wm->FindTopModalWindow();
    return top ? top->name.ToStd() : "";
  }
  // The shortcut letters of the visible buttons of the top box, each with its button.
  std::map<char, std::vector<std::string>> Letters() {
    std::map<char, std::vector<std::string>> letters;
    vpCWindow* top = m_wm->FindTopModalWindow();
    // Held in a std::function because the lambda calls itself for the children.
    std::function<void(vpCWindow*)> walk = [&](vpCWindow* w) {
      // A hidden window takes its whole branch out of the walk. This is why V is absent from the
      // row of a level only begun, whose view button is hidden.
      if (w->IsHiddenWithParents()) return;
      // A shortcutKey of zero means that the button has none. Buttons with the same letter land in
      // one list, so Check sees a shared letter as a list longer than one.
      if (auto* button = dynamic_cast<vpCButton*>(w))
        if (button->shortcutKey) letters[static_cast<char>(button->shortcutKey)].push_back(w->name.ToStd());
      for (vpCWindow* child : w->children) walk(child);
    };
    // Starts from the top modal window, so the letters of the boxes beneath it do not count.
    if (top) walk(top);
    return letters;
  }
  // Back to a bare root between two rows.
  void Reset() {
    CloseAllButFade();
    // Y in the delete box removes the only player, so Ann is put back for the boxes that follow.
    if (vpNGlobals::profileManager->GetProfileCount() == 0) AddPlayer("Ann");
    LoadTable();
  }
  // Each test gets a new fixture object, so French chosen in one test does not carry over to the
  // next.
  bool m_french = false;

  void Check(const std::vector<KeyRow>& rows) {
    for (const KeyRow& row : rows) {
      const std::string keys = row.keys;
      // Must hold before the key loop, which indexes both lists with the same number. A mismatch
      // ends Check and leaves the later rows unchecked.
      ASSERT_EQ(keys.size(), row.after.size()) << row.box;
      // Every letter of the box is in the row, and no two buttons share one.
      OpenBox(row.box);
      std::string shown;
      for (const auto& [letter, buttons] : Letters()) {
        shown += letter;
        EXPECT_EQ(buttons.size(), 1u)
            << row.box << ": " << letter << " on " << buttons.front() << " and " << buttons.back();
      }
      std::string expectedLetters;
      // Return is left out because it belongs to no label and so does not appear among the
      // shortcut letters.
      for (char c : keys)
        if (c != '\r') expectedLetters += c;
      // The map gives its letters in order, so the row's must be sorted to match: "NPHOQDG"
      // becomes "DGHNOPQ". The comparison fails for a letter the row lacks as well as for one the
      // box does not show.
      std::sort(expectedLetters.begin(), expectedLetters.end());
      EXPECT_EQ(shown, expectedLetters) << row.box;
      // The box has only been looked at so far. Closing it lets the first key start from the same
      // state as the later ones.
      Reset();
      for (size_t i = 0; i < keys.size(); ++i) {
        // Return is written out as a word, because a raw carriage return would spoil the failure
        // message.
        SCOPED_TRACE(std::string(row.box) + ", key " +
                     (keys[i] == '\r' ? std::string("Return") : keys.substr(i, 1)));
        OpenBox(row.box);
        Type(keys[i]);
        EXPECT_EQ(Outcome(), row.after[i]);
        Reset();
      }
    }
  }
};

// The last outcome in each row is Return's. In the quit box it stays on QuitGameMenuWindow, so
// Return answers neither Y nor N, while in adverts it closes the box as D does. Some keys share an
// outcome: Y and N in the delete box both lead back to the player list, so that row shows that the
// box closed, not whether a player went.
TEST_F(KeyTableTest, EveryLetterOfEveryBoxInEnglish) {
  Check({
      {"main",
       "NPHOQDG\r",
       {"WelcomeMessageWindow", "ChoosePlayerMenuWindow", "HighScoresWindow", "OptionsMenuWindow",
        "QuitGameMenuWindow", "DemoScreenWindow", "AdvertMenuWindow", "MainMenuWindow"}},
      {"adverts", "D\r", {"MainMenuWindow", "MainMenuWindow"}},
      {"choose player",
       "OND\r",
       {"MainMenuWindow", "NewPlayerMenuWindow", "ConfirmMenuWindow", "ChoosePlayerMenuWindow"}},
      {"delete player", "YN\r", {"ChoosePlayerMenuWindow", "ChoosePlayerMenuWindow", "ConfirmMenuWindow"}},
      {"high scores", "C\r", {"MainMenuWindow", "MainMenuWindow"}},
      {"options",
       "DCL\r",
       {"MainMenuWindow", "CreditsScreenWindow", "LanguageMenuWindow", "OptionsMenuWindow"}},
      {"credits", "C\r", {"OptionsMenuWindow", "OptionsMenuWindow"}},
      {"language", "EF\r", {"MainMenuWindow", "MainMenuWindow", "LanguageMenuWindow"}},
      {"quit", "YN\r", {kQuit, "MainMenuWindow", "QuitGameMenuWindow"}},
      {"welcome", "L\r", {"GameTypeWindow", "GameTypeWindow"}},
      {"game type", "B\r", {"MainMenuWindow", "GameTypeWindow"}},
      {"difficulty",
       "EMHXB\r",
       {"GameLevelWindow", "GameLevelWindow", "GameLevelWindow", "GameLevelWindow", "GameTypeWindow",
        "GameDifficultyWindow"}},
      {"levels", "B\r", {"GameDifficultyWindow", "GameLevelWindow"}},
      {"level info", "PB\r", {kScene, "GameLevelWindow", "GameLevelInfoWindow"}},
      {"level info, completed",
       "RVB\r",
       {kScene, "GameLevelPopupBg", "GameLevelWindow", "GameLevelInfoWindow"}},
      {"completed picture", "C\r", {"GameLevelInfoWindow", "GameLevelPopupBg"}},
      {"pause",
       "COSHM\r",
       {"vpCHOGGameLevel", "OptionsMenuWindow", "InfoBoxWindow", "HelpWindow", "vpCHOGGameLevel",
        "PauseMenuWindow"}},
      {"help", "C\r", {"PauseMenuWindow", "PauseMenuWindow"}},
      {"puzzle help", "O\r", {"vpCHOGGameLevel", "vpCHOGGameLevel"}},
      {"info", "O\r", {"MainMenuWindow", "MainMenuWindow"}},
      {"demo",
       "BCHIJKMOST\r",
       {"MainMenuWindow", "ConfirmMenuWindow", "DemoScreenWindow", "InfoBoxWindow", "JournalWindow", kScene,
        "DemoMoviesWindow", "DemoNameBox", kScene, "ConversationPanel", "DemoScreenWindow"}},
      {"demo info", "O\r", {"DemoScreenWindow", "DemoScreenWindow"}},
      {"demo confirm", "YN\r", {"DemoScreenWindow", "DemoScreenWindow", "ConfirmMenuWindow"}},
      {"demo name", "D\r", {"DemoNameBox", "DemoScreenWindow"}},
      {"movies", "BFO\r", {"DemoScreenWindow", "MoviePanel", "MoviePanel", "DemoMoviesWindow"}},
      {"advert", "D\r", {"PauseMenuWindow", "PauseMenuWindow"}},
  });
}

// Visits the same boxes by other letters, and one letter can lead elsewhere: B in the demo box
// closes it in English but requests a scene in French. A row's outcomes therefore follow the order
// of its own keys and cannot be copied from the English table.
TEST_F(KeyTableTest, EveryLetterOfEveryBoxInFrench) {
  // Needed before Check, which opens its first box before any Reset has loaded the table.
  UseFrench();
  Check({
      {"main",
       "NJMOQDA\r",
       {"WelcomeMessageWindow", "ChoosePlayerMenuWindow", "HighScoresWindow", "OptionsMenuWindow",
        "QuitGameMenuWindow", "DemoScreenWindow", "AdvertMenuWindow", "MainMenuWindow"}},
      {"adverts", "T\r", {"MainMenuWindow", "MainMenuWindow"}},
      {"choose player",
       "ONS\r",
       {"MainMenuWindow", "NewPlayerMenuWindow", "ConfirmMenuWindow", "ChoosePlayerMenuWindow"}},
      {"delete player", "ON\r", {"ChoosePlayerMenuWindow", "ChoosePlayerMenuWindow", "ConfirmMenuWindow"}},
      {"high scores", "F\r", {"MainMenuWindow", "MainMenuWindow"}},
      {"options",
       "TCL\r",
       {"MainMenuWindow", "CreditsScreenWindow", "LanguageMenuWindow", "OptionsMenuWindow"}},
      {"credits", "F\r", {"OptionsMenuWindow", "OptionsMenuWindow"}},
      {"language", "EF\r", {"MainMenuWindow", "MainMenuWindow", "LanguageMenuWindow"}},
      {"quit", "ON\r", {kQuit, "MainMenuWindow", "QuitGameMenuWindow"}},
      {"welcome", "J\r", {"GameTypeWindow", "GameTypeWindow"}},
      {"game type", "R\r", {"MainMenuWindow", "GameTypeWindow"}},
      {"difficulty",
       "FMDXR\r",
       {"GameLevelWindow", "GameLevelWindow", "GameLevelWindow", "GameLevelWindow", "GameTypeWindow",
        "GameDifficultyWindow"}},
      {"levels", "R\r", {"GameDifficultyWindow", "GameLevelWindow"}},
      {"level info", "JR\r", {kScene, "GameLevelWindow", "GameLevelInfoWindow"}},
      {"level info, completed",
       "JVR\r",
       {kScene, "GameLevelPopupBg", "GameLevelWindow", "GameLevelInfoWindow"}},
      {"completed picture", "F\r", {"GameLevelInfoWindow", "GameLevelPopupBg"}},
      {"pause",
       "COEAM\r",
       {"vpCHOGGameLevel", "OptionsMenuWindow", "InfoBoxWindow", "HelpWindow", "vpCHOGGameLevel",
        "PauseMenuWindow"}},
      {"help", "F\r", {"PauseMenuWindow", "PauseMenuWindow"}},
      {"puzzle help", "O\r", {"vpCHOGGameLevel", "vpCHOGGameLevel"}},
      {"info", "O\r", {"MainMenuWindow", "MainMenuWindow"}},
      {"demo",
       "ABCFIJNOPR\r",
       {"DemoScreenWindow", kScene, "ConfirmMenuWindow", "DemoMoviesWindow", "InfoBoxWindow", "JournalWindow",
        kScene, "DemoNameBox", "ConversationPanel", "MainMenuWindow", "DemoScreenWindow"}},
      {"demo info", "O\r", {"DemoScreenWindow", "DemoScreenWindow"}},
      {"demo confirm", "ON\r", {"DemoScreenWindow", "DemoScreenWindow", "ConfirmMenuWindow"}},
      {"demo name", "T\r", {"DemoNameBox", "DemoScreenWindow"}},
      {"movies", "GPR\r", {"MoviePanel", "MoviePanel", "DemoScreenWindow", "DemoMoviesWindow"}},
      {"advert", "T\r", {"PauseMenuWindow", "PauseMenuWindow"}},
  });
}

// Ann already exists from SetUp, so entering that name again must bring up the message and no
// second profile.
TEST_F(KeyTableTest, ReturnOnTheNameTakenMessageLeavesTheNameSelectedWithoutAskingAgain) {
  OpenBox("new player");
  auto* field = Find<vpCTextButton>("NewPlayerTextField");
  ASSERT_NE(field, nullptr);
  TypeText("Ann");
  EXPECT_EQ(field->enteredText, "Ann");
  Type('\r');
  ASSERT_EQ(Outcome(), "InfoBoxWindow");
  // This Return must close the message and go no further. If it also reached the name box beneath,
  // the taken name would be entered again and InfoBoxWindow would be back on top.
  Type('\r');
  EXPECT_EQ(Outcome(), "NewPlayerMenuWindow");
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileCount(), 1);
  // The pointer found at the start still serves, because the name box stays open under the
  // message.
  EXPECT_TRUE(field->textSelected);
  // Typing replaces the selected name; Return then makes the new player.
  TypeText("Bo");
  EXPECT_FALSE(field->textSelected);
  // Without the selection the new letters would have been added to the old name, giving "AnnBo".
  EXPECT_EQ(field->enteredText, "Bo");
  Type('\r');
  // The count rises from 1 to 2 only now, which shows that the refused name added nothing.
  EXPECT_EQ(vpNGlobals::profileManager->GetProfileCount(), 2);
  EXPECT_EQ(Outcome(), kScene);
}

}  // namespace
