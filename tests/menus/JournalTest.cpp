// The journal: its pages follow the player's unlocked entries, each with its own layout or
// the common one and its picture; the buttons show where there is a page to turn to; task
// markers show the tasks found; the page is remembered as "jrnCurrPg"; and a journal
// without entries, or with a stored page outside them, neither breaks nor reads past them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "gui/vpCButton.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGJournal.h"
#include "menus/vpNMenuRegistration.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpISprite.h"
#include "tests/menus/TestPictures.h"
#include "tests/support/ServiceFixture.h"

namespace fs = std::filesystem;

namespace {

// Buttons of 40 x 40 at known places, a background, a decoration panel and two markers.
const char* kParts = R"(
Panel { name=JournalBackground image=gui/graphics/journal/book.png }
Panel { name=JournalOverlay image=gui/graphics/journal/entry0.png }
Button { name=JournalPrevPageButton imageUp=gui/graphics/journal/button.png xPos=-300 }
Button { name=JournalNextPageButton imageUp=gui/graphics/journal/button.png xPos=300 }
Button { name=JournalExitButton imageUp=gui/graphics/journal/button.png yPos=300 }
Panel { name=letter image=gui/graphics/journal/marker.png }
Panel { name=key image=gui/graphics/journal/marker.png }
)";

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory_symlink(fs::path(PELMORA_ASSET_DIR) / "fonts", m_assets.path / "fonts");
    const fs::path layouts = m_assets.path / "gui/layouts/journal";
    fs::create_directories(layouts);
    std::ofstream(layouts / "parts.txt") << kParts;
    std::ofstream(layouts / "journal.txt")
        << "vpCHOGJournal { name=JournalWindow width=1024 height=768 fadeAlphaPercentage=50 "
           "include=gui/layouts/journal/parts.txt }";
    // Entry 5 has a layout of its own, with one more panel.
    std::ofstream(layouts / "entry5.txt")
        << "vpCHOGJournal { name=JournalWindow include=gui/layouts/journal/parts.txt Panel { name=OwnLayout "
           "} }";
    const fs::path graphics = m_assets.path / "gui/graphics/journal";
    WriteTestPicture(graphics / "book.png", 8, 8);
    WriteTestPicture(graphics / "button.png", 40, 40);
    WriteTestPicture(graphics / "marker.png", 4, 4);
    for (int entry : {0, 3, 5, 7})
      WriteTestPicture(graphics / ("entry" + std::to_string(entry) + ".png"), 10 + entry, 10);
    TFile::SetAssetRoot(m_assets.path);
    StartWindowSystem(&m_strings, RegisterHOGMenus);
    m_wm = vpNGlobals::windowManager;
    vpNScreenInfo::GetOverrides().screenToGame = [](const vpPoint& p) { return p; };
    vpNGlobals::profileManager = new vpCProfileManager;
    m_player = new vpCUserSettings("");
    m_player->Open("user00");  // a new player: entry 0 unlocked
    vpNGlobals::profileManager->ReplaceUserSettings(m_player);
    EngineLog::SetSink([this](const std::string& line) { m_log.push_back(line); });
  }
  void TearDown() override {
    EngineLog::SetSink(nullptr);
    StopWindowSystem();
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    TFile::SetAssetRoot({});
  }

  vpCHOGJournal* Journal() { return dynamic_cast<vpCHOGJournal*>(m_wm->FindWindowByName("JournalWindow")); }
  bool Shown(const char* name) {
    vpCWindow* w = Journal() ? Journal()->FindChildByName(name) : nullptr;
    return w && w->GetSprite()->IsVisible();
  }
  // The page picture's width: 10 + the entry number.
  unsigned PageWidth() {
    auto* overlay = dynamic_cast<vpCPanel*>(Journal()->FindChildByName("JournalOverlay"));
    return overlay->image->GetWidth();
  }
  void Entries(std::vector<int> entries, int page) {
    m_player->journalEntries.clear();
    for (int e : entries) m_player->AddJournalEntry(e);
    m_player->jrnCurrPg = page;
    m_player->GetDataMap()->SetInt("jrnCurrPg", page);
  }
  void Click(const vpPoint& p) {
    m_input.PointerDown(p, 0, 0);
    m_input.PointerUp(p, 0, 0);
  }

  TestFolder m_assets{"journal-assets"};
  TempUserFolder m_user{"journal-user"};
  MapStringTable m_strings;
  vpCWindowManager* m_wm = nullptr;
  vpCUserSettings* m_player = nullptr;
  vpCHOGInputManager m_input;
  std::vector<std::string> m_log;
};

TEST_F(JournalTest, PageButtonsShowWhereThereIsAPageToTurnTo) {
  struct Case {
    std::vector<int> entries;
    int page;
    bool previous, next;
    unsigned pageWidth;
  };
  for (const Case& c : {Case{{0, 3, 7}, 0, false, true, 10}, Case{{0, 3, 7}, 1, true, true, 13},
                        Case{{0, 3, 7}, 2, true, false, 17}, Case{{0}, 0, false, false, 10}}) {
    Entries(c.entries, c.page);
    OpenJournal();
    ASSERT_NE(Journal(), nullptr);
    EXPECT_EQ(Shown("JournalPrevPageButton"), c.previous) << c.page;
    EXPECT_EQ(Shown("JournalNextPageButton"), c.next) << c.page;
    EXPECT_EQ(PageWidth(), c.pageWidth) << c.page;
    EXPECT_TRUE(Journal()->blocksInput);
    m_wm->CloseWindow(Journal(), false);
  }
}

TEST_F(JournalTest, AnEntryUsesItsOwnLayoutOrTheCommonOneButAlwaysItsPicture) {
  Entries({5, 7}, 0);
  OpenJournal();
  EXPECT_NE(Journal()->FindChildByName("OwnLayout"), nullptr);
  EXPECT_EQ(PageWidth(), 15u);
  // Entry 7 has no layout of its own: the common one, with entry 7's picture.
  Click(vpPoint(300, 0));
  ASSERT_NE(Journal(), nullptr);
  EXPECT_EQ(Journal()->FindChildByName("OwnLayout"), nullptr);
  EXPECT_EQ(PageWidth(), 17u);
}

TEST_F(JournalTest, MarkersShowTheTasksFoundAndLeaveTheRestAlone) {
  m_player->AddJournalTask("key");
  OpenJournal();
  EXPECT_TRUE(Shown("key"));
  EXPECT_FALSE(Shown("letter"));
  EXPECT_TRUE(Shown("JournalBackground"));
  EXPECT_TRUE(Shown("JournalOverlay"));
  EXPECT_TRUE(Journal()->fadePanel->GetSprite()->IsVisible());  // the dimming is no marker
  EXPECT_TRUE(Shown("JournalExitButton"));
}

TEST_F(JournalTest, TurningAPageRemembersItAndTheButtonsTurnAndClose) {
  Entries({0, 3, 7}, 0);
  OpenJournal();
  Click(vpPoint(300, 0));  // next
  ASSERT_NE(Journal(), nullptr);
  EXPECT_EQ(m_player->jrnCurrPg, 1);
  EXPECT_EQ(m_player->GetDataMap()->GetInt("jrnCurrPg"), 1);
  EXPECT_EQ(PageWidth(), 13u);
  Click(vpPoint(300, 0));
  EXPECT_EQ(PageWidth(), 17u);
  Click(vpPoint(300, 0));  // the next button is hidden on the last page: nothing turns
  EXPECT_EQ(m_player->jrnCurrPg, 2);
  Click(vpPoint(-300, 0));  // previous
  EXPECT_EQ(m_player->GetDataMap()->GetInt("jrnCurrPg"), 1);
  EXPECT_EQ(vpNGlobals::rootWindow->children.size(), 1u);  // each turn replaced the window
  Click(vpPoint(0, 300));                                  // exit
  EXPECT_EQ(Journal(), nullptr);
  // Opened again, it shows the page it was left on.
  OpenJournal();
  EXPECT_EQ(PageWidth(), 13u);
}

TEST_F(JournalTest, NoEntriesOrAPageOutsideThemNeitherBreaksNorReadsPastTheList) {
  // A stored page beyond the list, or below it: the journal opens on the nearest page and
  // keeps that as the current one.
  struct Case {
    int stored, page;
    unsigned pageWidth;
  };
  for (const Case& c : {Case{9, 2, 17}, Case{-4, 0, 10}, Case{3, 2, 17}}) {
    Entries({0, 3, 7}, c.stored);
    OpenJournal();
    ASSERT_NE(Journal(), nullptr) << c.stored;
    EXPECT_EQ(PageWidth(), c.pageWidth) << c.stored;
    EXPECT_EQ(m_player->jrnCurrPg, c.page) << c.stored;
    EXPECT_EQ(m_player->GetDataMap()->GetInt("jrnCurrPg"), c.page) << c.stored;
    m_wm->CloseWindow(Journal(), false);
  }
  // A page action run from outside the list (a stale page) lands inside it too.
  Entries({0, 3}, 1);
  OpenJournal();
  m_player->jrnCurrPg = 5;
  Journal()->nextPageAction();
  EXPECT_EQ(m_player->jrnCurrPg, 1);
  EXPECT_EQ(PageWidth(), 13u);
  m_wm->CloseWindow(Journal(), false);

  // No entries at all: the journal does not open, and says why.
  m_player->journalEntries.clear();
  m_log.clear();
  OpenJournal();
  EXPECT_EQ(Journal(), nullptr);
  ASSERT_EQ(m_log.size(), 1u);
  EXPECT_NE(m_log[0].find("no journal entries"), std::string::npos) << m_log[0];
}

}  // namespace
