// The corrupt-save sequence with the real window system: the info box tells the player,
// and closing it rebuilds the list from the player files that load intact.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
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
#include "platform/vpCTextSpritePF.h"
#include "platform/vpIStringTable.h"
#include "platform/vpNScreenInfo.h"
#include "tests/persistence/ProfileTestSupport.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

class FixedStrings : public vpIStringTable {
 public:
  EngineString GetText(const EngineString& label) override {
    return label == "savecorrupt" ? EngineString("Your save was damaged.") : EngineString("#####");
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
  FlipByte("globalValues.dat", 10);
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
