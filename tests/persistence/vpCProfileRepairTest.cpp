// The corrupt-save sequence with the real window system: the info box tells the player,
// and closing it rebuilds the list from the player files that load intact.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "engine/TStringTable.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGInfoBoxMenu.h"
#include "menus/vpCHOGScreenFade.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCStringTablePF.h"
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIStringTable.h"
#include "platform/vpNScreenInfo.h"
#include "tests/persistence/ProfileTestSupport.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class FixedStrings : public vpIStringTable {
 public:
  // Each of the damaged-save messages reads the same here.
  EngineString GetText(const EngineString& label) override {
    return label.StartsWith("save") ? EngineString("Your save was damaged.") : EngineString("#####");
  }
};

// The info box as the demo tree builds it, with text elements for the title and message.
const char* kInfoBox = R"(vpCHOGInfoBoxMenu
{
    name=InfoBoxWindow
    width=800
    height=600
    fadeAlphaPercentage=60
    TextButton
    {
        name=InfoBoxTitle
        yPos=-120
        width=600
        height=40
        font="fonts/Title.mvec"
        lineSize=30
    }
    TextButton
    {
        name=InfoBoxMessage
        width=700
        height=100
        font="fonts/Body.mvec"
        lineSize=22
    }
    Button
    {
        name=InfoBoxButton
        yPos=100
        imageUp="gui/graphics/buttons/generic/buttonup.png"
        imageOver="gui/graphics/buttons/generic/buttonrollover.png"
    }
}
)";

const char* kScreenFade = R"(vpCHOGScreenFade
{
    name=ScreenFadeWindow
    width=1024
    height=768
    TextBox
    {
        name=SavingDataMessage
        Panel { image="gui/graphics/misc/fade.png" }
    }
}
)";

class ProfileRepairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_folder / "assets/gui/layouts/menus");
    // The pictures and fonts come from the demo tree; the box layout is the test's own.
    fs::create_directory_symlink(fs::path(PELMORA_ASSET_DIR) / "fonts", m_folder / "assets/fonts");
    fs::create_directory_symlink(fs::path(PELMORA_ASSET_DIR) / "gui/graphics",
                                 m_folder / "assets/gui/graphics");
    std::ofstream(m_folder / "assets/gui/layouts/menus/infoBox.txt") << kInfoBox;
    TFile::SetAssetRoot(m_folder / "assets");
    vpNGlobals::threadManager = new vpCThreadManager();
  }
  void TearDown() override {
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    StopWindowSystem();
    delete vpNGlobals::threadManager;
    vpNGlobals::threadManager = nullptr;
    TFile::SetAssetRoot({});
  }

  void StartWindowSystem() {
    ::StartWindowSystem(&m_strings, [] {
      vpNGlobals::menuFactory->RegisterMenu<vpCHOGInfoBoxMenu>();
      vpNGlobals::menuFactory->RegisterMenu<vpCHOGScreenFade>();
    });
    m_fade = dynamic_cast<vpCHOGScreenFade*>(vpNGlobals::windowManager->LoadLayoutText(
        kScreenFade, "screenFade.txt", false, vpNGlobals::rootWindow));
    ASSERT_NE(m_fade, nullptr);
  }

  void FlipByte(const std::string& name, size_t offset) { FlipFileByte(m_folder / "user" / name, offset); }

  static std::string TextOf(const char* windowName) {
    auto* text = dynamic_cast<vpCTextButton*>(vpNGlobals::windowManager->FindWindowByName(windowName));
    return text && text->textSprite ? text->textSprite->GetText().ToStd() : std::string("<no text element>");
  }

  TempUserFolder m_temp{"profile-repair", "user"};
  const fs::path& m_folder = m_temp.path;
  FixedStrings m_strings;
  vpCHOGScreenFade* m_fade = nullptr;
};

}  // namespace

TEST_F(ProfileRepairTest, CorruptGlobalValuesShowTheBoxThenTheListIsRebuilt) {
  {
    vpCProfileManager profiles;
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(profiles.AddPlayer(name, true, false));
  }
  // The list is damaged with no whole generation before it to stand in.
  FlipByte("globalValues.dat", 10);
  fs::remove(m_folder / "user/globalValues.dat.prev");
  FlipByte("user01.dat", 12);
  StartWindowSystem();
  vpNGlobals::profileManager = new vpCProfileManager();
  vpCProfileManager& profiles = *vpNGlobals::profileManager;
  EXPECT_TRUE(profiles.IsCorrupt());
  EXPECT_EQ(profiles.GetProfileCount(), 0);
  EXPECT_EQ(profiles.GetGlobalValue("lastProfile"), "-1");

  // The main menu asks on each of its updates until the sequence is over.
  EXPECT_TRUE(profiles.ShowCorruptSaveBox());
  vpCWindow* box = vpNGlobals::windowManager->FindWindowByName("InfoBoxWindow");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->blocksInput);
  EXPECT_EQ(TextOf("InfoBoxMessage"), "Your save was damaged.");
  EXPECT_EQ(TextOf("InfoBoxTitle"), "");
  EXPECT_TRUE(profiles.ShowCorruptSaveBox());
  EXPECT_TRUE(profiles.IsCorrupt());

  // The player presses OK.
  vpCWindow* ok = vpNGlobals::windowManager->FindWindowByName("InfoBoxButton");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(ok->action, nullptr);
  (*ok->action)();
  EXPECT_EQ(vpNGlobals::windowManager->FindWindowByName("InfoBoxWindow"), nullptr);

  EXPECT_FALSE(profiles.ShowCorruptSaveBox());
  EXPECT_FALSE(profiles.IsCorrupt());
  EXPECT_TRUE(m_fade->IsSavingShown());
  EXPECT_EQ(Names(profiles), (std::vector<std::string>{"A@user00", "C@user02"}));
  EXPECT_EQ(profiles.GetCurrentIndex(), 0);
  EXPECT_EQ(profiles.GetUserSettings()->pName, "A");
  EXPECT_TRUE(fs::exists(m_folder / "user/user01.dat.bad"));
  // The damaged global values (high scores among them) are kept beside the rebuilt ones.
  EXPECT_TRUE(fs::exists(m_folder / "user/globalValues.dat.bad"));
  EXPECT_TRUE(fs::exists(m_folder / "user/globalValues.dat"));
  EXPECT_FALSE(profiles.ShowCorruptSaveBox());

  m_fade->Update(16);
  EXPECT_FALSE(m_fade->IsSavingShown());

  delete vpNGlobals::profileManager;
  vpNGlobals::profileManager = nullptr;
  vpCProfileManager restarted;
  EXPECT_FALSE(restarted.IsCorrupt());
  EXPECT_EQ(Names(restarted), (std::vector<std::string>{"A@user00", "C@user02"}));
  EXPECT_EQ(restarted.GetUserSettings()->pName, "A");
}

TEST_F(ProfileRepairTest, SavesShowTheSavingMessage) {
  StartWindowSystem();
  vpNGlobals::profileManager = new vpCProfileManager();
  ASSERT_TRUE(vpNGlobals::profileManager->AddPlayer("Kit", true, false));
  EXPECT_TRUE(m_fade->IsSavingShown());
  m_fade->Update(16);
  EXPECT_FALSE(m_fade->IsSavingShown());
  vpNGlobals::profileManager->SaveAll(true);  // nothing changed: no job, no message
  EXPECT_FALSE(m_fade->IsSavingShown());
}

TEST_F(ProfileRepairTest, BoxOpenedDuringTheWindowUpdateIsFilledBeforeItIsAttached) {
  {
    vpCProfileManager setup;
    ASSERT_TRUE(setup.AddPlayer("Lone", true, false));
  }
  fs::remove(m_folder / "user/globalValues.dat");  // a player file without a list
  StartWindowSystem();
  vpNGlobals::profileManager = new vpCProfileManager();
  ASSERT_TRUE(vpNGlobals::profileManager->IsCorrupt());
  // The main menu asks from its own update, while the window manager is busy.
  vpNGlobals::windowManager->busy = true;
  EXPECT_TRUE(vpNGlobals::profileManager->ShowCorruptSaveBox());
  EXPECT_EQ(TextOf("InfoBoxMessage"), "Your save was damaged.");
  vpNGlobals::windowManager->ApplyDeferredAttaches();
  vpNGlobals::windowManager->busy = false;
  vpCWindow* box = vpNGlobals::windowManager->FindWindowByName("InfoBoxWindow");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent, vpNGlobals::rootWindow);
  EXPECT_TRUE(vpNGlobals::profileManager->ShowCorruptSaveBox());
  vpNGlobals::windowManager->CloseWindow(box, false);
  EXPECT_FALSE(vpNGlobals::profileManager->ShowCorruptSaveBox());
  EXPECT_EQ(Names(*vpNGlobals::profileManager), (std::vector<std::string>{"Lone@user00"}));
}

// The demo's own string tables, in English and French, over the damaged-save cases: a file
// restored from the save before, the list restored, a file with no whole copy left, and
// two at once, each told in a box of its own.
TEST_F(ProfileRepairTest, TheBoxSaysWhatHappenedToEachDamagedFileInBothLanguages) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::vector<std::string> english, french;  // the message of each box, in turn
    std::vector<std::string> namesAfter;
    const char* current;  // the current player after the repair, and the score
    const char* score;
  };
  auto userFile = [this](const std::string& name) { return m_folder / "user" / name; };
  const std::string restoredC =
      "The saved game of C could not be read.\n"
      "Your progress up to the save before was restored.";
  const std::string restoredCFrench =
      "La partie de C n'a pas pu être lue.\n"
      "Elle est rétablie comme à la sauvegarde précédente.";
  const std::string lostB = "The saved game of B could not be read\nand no whole copy is left: it is lost.";
  const std::string lostBFrench =
      "La partie de B n'a pas pu être lue\n"
      "et aucune copie n'est intacte : elle est perdue.";
  auto lose = [&](const char* file) {
    FlipFileByte(userFile(std::string(file) + ".dat"), 12);
    fs::remove(userFile(std::string(file) + ".dat.prev"));
  };
  const Case cases[] = {
      {"the current player's file",
       [&] { FlipFileByte(userFile("user02.dat"), 12); },
       {restoredC},
       {restoredCFrench},
       {"A@user00", "B@user01", "C@user02"},
       "C",
       "10"},
      {"the list of players",
       [&] { FlipFileByte(userFile("globalValues.dat"), 12); },
       {"The list of players and scores could not be read.\n"
        "They were restored as they stood at the save before."},
       {"La liste des joueurs et des scores était illisible.\n"
        "Elle est rétablie comme à la sauvegarde précédente."},
       {"A@user00", "B@user01", "C@user02"},
       "C",
       "20"},
      // The list is made again, and its first player chosen.
      {"a file with no whole copy",
       [&] { lose("user01"); },
       {lostB},
       {lostBFrench},
       {"A@user00", "C@user02"},
       "A",
       ""},
      {"two files",
       [&] {
         lose("user01");
         FlipFileByte(userFile("user02.dat"), 12);
       },
       {lostB, restoredC},
       {lostBFrench, restoredCFrench},
       {"A@user00", "C@user02"},
       "A",
       ""},
  };
  for (int language : {0, 1}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + (language ? ", in French" : ", in English");
      fs::remove_all(m_folder / "user");
      {
        // Three players; C saves twice, so the save before gives the score 10, the last 20.
        vpCProfileManager profiles;
        for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(profiles.AddPlayer(name, true, false));
        for (const char* score : {"10", "20"}) {
          profiles.GetUserSettings()->GetDataMap()->SetString("score", score);
          profiles.GetGlobalValues()->SetString("randomTuneNum", score);
          profiles.SaveAll(false);
        }
      }
      c.damage();
      TFile::SetAssetRoot(std::filesystem::path(PELMORA_SOURCE_DIR) / "assets");
      TStringTable table;
      ASSERT_TRUE(table.Load("assets/stringtable.txt"));
      if (language == 1) {
        ASSERT_TRUE(table.LoadOver("assets/stringtable_fr.txt"));
      }
      TFile::SetAssetRoot(m_folder / "assets");
      vpCStringTablePF strings(&table);
      ::StartWindowSystem(&strings, [] { vpNGlobals::menuFactory->RegisterMenu<vpCHOGInfoBoxMenu>(); });
      vpNGlobals::profileManager = new vpCProfileManager();
      vpCProfileManager& profiles = *vpNGlobals::profileManager;
      EXPECT_TRUE(profiles.IsCorrupt()) << what;
      for (const std::string& message : language ? c.french : c.english) {
        EXPECT_TRUE(profiles.ShowCorruptSaveBox()) << what;
        EXPECT_EQ(TextOf("InfoBoxMessage"), message) << what;
        vpCWindow* ok = vpNGlobals::windowManager->FindWindowByName("InfoBoxButton");
        ASSERT_TRUE(ok && ok->action) << what;
        (*ok->action)();
      }
      EXPECT_FALSE(profiles.ShowCorruptSaveBox()) << what;
      EXPECT_EQ(Names(profiles), c.namesAfter) << what;
      delete vpNGlobals::profileManager;
      vpNGlobals::profileManager = nullptr;
      StopWindowSystem();

      // The next start finds every file whole, each damaged one kept aside.
      vpCProfileManager restarted;
      EXPECT_FALSE(restarted.IsCorrupt()) << what;
      EXPECT_EQ(Names(restarted), c.namesAfter) << what;
      EXPECT_EQ(restarted.GetUserSettings()->pName, c.current) << what;
      EXPECT_EQ(restarted.GetUserSettings()->GetDataMap()->GetString("score"), c.score) << what;
      size_t kept = 0;
      for (const auto& entry : fs::directory_iterator(m_folder / "user"))
        if (entry.path().extension() == ".bad") ++kept;
      EXPECT_EQ(kept, c.english.size()) << what;
    }
  }
}
