// The well-done screen on the demo layout: it says so with the level's bonus, stays for its
// time unless the player clicks, and leaves the bonus line out when the level gave none; an
// act's end in a room that goes on says the act is done, not the room.
#include "menus/vpCHOGWellDoneScreen.h"
#include "platform/vpSettings.h"
#include "play/vpCHOGGameLevel.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

class WellDoneScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    AddPlayer("Ann");
    m_level = new vpCHOGGameLevel(Player());
    m_level->sceneSettings.reset(NewStringMap());
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_level);
  }
  void TearDown() override {
    delete m_level;
    MenuTest::TearDown();
  }
  vpCHOGGameLevel* m_level = nullptr;
};

TEST_F(WellDoneScreenTest, SaysWellDoneWithTheBonusAndGoesAtAClickOrAfterItsTime) {
  SetSetting(m_level->GetSceneSettings(), "levelBonus", "250");
  ASSERT_NE(Open("gui/layouts/game/wellDone.txt"), nullptr);
  EXPECT_EQ(Text("WellDoneTitle"), "Well done!");
  EXPECT_EQ(Text("WellDoneBonus"), "Bonus: 250 points");
  EXPECT_TRUE(Shown("WellDoneBonus"));
  // Five seconds with the demo's settings, long enough to read it.
  for (int t = 0; t < 4900; t += 100) m_wm->Update(100);
  EXPECT_NE(Find("CongratsWindow"), nullptr);
  m_wm->Update(100);
  EXPECT_EQ(Find("CongratsWindow"), nullptr);

  // A click closes it at once.
  Open("gui/layouts/game/wellDone.txt");
  Tick();
  Click(vpPoint(300, -200));
  Tick();
  EXPECT_EQ(Find("CongratsWindow"), nullptr);

  // No bonus known: the line is left out rather than showing nothing or a zero.
  SetSetting(m_level->GetSceneSettings(), "levelBonus", "");
  Open("gui/layouts/game/wellDone.txt");
  EXPECT_FALSE(Shown("WellDoneBonus"));
  EXPECT_TRUE(Shown("WellDoneTitle"));
}

TEST_F(WellDoneScreenTest, SaysOnlyTheActIsDoneWhenTheRoomGoesOn) {
  SetSetting(m_level->GetSceneSettings(), "levelBonus", "250");
  SetSetting(m_level->GetSceneSettings(), "levelActDone", "1");
  ASSERT_NE(Open("gui/layouts/game/wellDone.txt"), nullptr);
  EXPECT_EQ(Text("WellDoneTitle"), "Act 1 done!");
  EXPECT_EQ(Text("WellDoneHint"), "More to find in this room. Click to go on");
  EXPECT_EQ(Text("WellDoneBonus"), "Bonus: 250 points");
  m_wm->CloseWindow(Find("CongratsWindow"), false);
  Tick();
  ASSERT_EQ(Find("CongratsWindow"), nullptr);

  // The room's last act: the plain well done.
  SetSetting(m_level->GetSceneSettings(), "levelActDone", "");
  Open("gui/layouts/game/wellDone.txt");
  EXPECT_EQ(Text("WellDoneTitle"), "Well done!");
  EXPECT_EQ(Text("WellDoneHint"), "Click to go on");
}

}  // namespace
