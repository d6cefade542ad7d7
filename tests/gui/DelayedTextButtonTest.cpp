// The delayed text button: its delay and the current player's casual mode, the fill bar's
// arithmetic, the refusals while charging and the pointer it must let go of then.
#include <filesystem>
#include <string>

#include "GuiTestSupport.h"
#include "engine/TRect.h"
#include "engine/TSprite.h"
#include "gui/vpCButton.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCHOGInputManager.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpISprite.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCScenePauseHold.h"

inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
}
inline void PrintTo(const vpPoint& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

namespace {

const char* kStyles = R"(
    styleDefine=generic {
        imageUp=gui/graphics/buttons/generic/buttonup.png
        imageOver=gui/graphics/buttons/generic/buttonrollover.png
    })";

class DelayedTextButtonTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    vpNScreenInfo::GetOverrides().screenToGame = [](const vpPoint& p) { return p; };
  }
  void TearDown() override {
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
    GuiTest::TearDown();
  }
  // A current player in or out of casual mode; an unopened one is no player.
  void MakePlayer(bool casual, bool opened = true) {
    vpNGlobals::profileManager = new vpCProfileManager;
    auto* player = new vpCUserSettings("");
    if (opened) player->Open("user00");
    vpNGlobals::profileManager->ReplaceUserSettings(player);
    player->casualMode = casual;
  }
  vpCDelayedTextButton* Make(const std::string& keys, bool modal = false) {
    vpCWindow* hud = Load(std::string("Panel { name=Hud ") + kStyles +
                              " DelayedTextButton { name=Hint styleUse=generic " + keys + " } }",
                          modal);
    return dynamic_cast<vpCDelayedTextButton*>(hud->FindChildByName("Hint"));
  }
  static TRect Source(vpCDelayedTextButton* b) { return b->fillSprite->GetEngineNode()->GetSourceRect(); }
  static int Look(vpCButton* b) {
    const bool up = b->images[0]->IsVisible(), over = b->images[1]->IsVisible();
    return up == over ? -1 : (up ? 0 : 1);
  }

  TempUserFolder m_folder{"delayed"};
  vpCHOGInputManager m_input;
};

TEST_F(DelayedTextButtonTest, TheDelayDoublesOutsideCasualMode) {
  struct Case {
    int player;  // -1 none, 0 not casual, 1 casual, 2 settings of no player
    const char* keys;
    int delay;
  };
  for (const Case& c :
       {Case{1, "fillDelaySecs=10", 10000}, Case{0, "fillDelaySecs=10", 20000},
        Case{-1, "fillDelaySecs=10", 10000}, Case{2, "fillDelaySecs=10", 10000}, Case{0, "", 0}}) {
    if (c.player >= 0) MakePlayer(c.player == 1, c.player != 2);
    vpCDelayedTextButton* b = Make(c.keys);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->delay, c.delay) << c.player << " " << c.keys;
    delete vpNGlobals::profileManager;
    vpNGlobals::profileManager = nullptr;
  }
}

TEST_F(DelayedTextButtonTest, StartsEmptyOrFullAndChargesOverItsDelay) {
  vpCDelayedTextButton* empty = Make("fillDelaySecs=2 imageFill=tests/graphics/fill40x101.png");
  EXPECT_EQ(empty->charge, 0);
  EXPECT_TRUE(empty->IsCharging());
  EXPECT_EQ(Source(empty).right - Source(empty).left, 0);  // nothing of the bar shows
  m_wm->Update(1500);
  EXPECT_EQ(empty->charge, 1500);
  m_wm->Update(1500);
  EXPECT_EQ(empty->charge, 2000);
  EXPECT_FALSE(empty->IsCharging());

  vpCDelayedTextButton* full =
      Make("fillDelaySecs=2 startsFull=true imageFill=tests/graphics/fill40x101.png");
  EXPECT_EQ(full->charge, 2000);
  EXPECT_EQ(Source(full), TRect(0, 1, 40, 101));  // 101 shown as 100

  // No delay at all: full at once, with a full bar rather than 0 / 0.
  vpCDelayedTextButton* instant = Make("imageFill=tests/graphics/fill41x20.png");
  EXPECT_FALSE(instant->IsCharging());
  EXPECT_EQ(Source(instant), TRect(0, 0, 40, 20));
}

TEST_F(DelayedTextButtonTest, TheBarKeepsItsEdgesWhereTheFullBarHasThem) {
  struct Case {
    const char* keys;
    int charge;
    TRect source;
    vpPoint position;
  };
  // Image 40 x 101, full bar centred at (30, 10); delay 10 s.
  const Case cases[] = {
      // Half charged, full width kept: 40 x 50, the bottom rows, bottom edge in place.
      {"fillEmptyU=1", 5000, TRect(0, 51, 40, 101), vpPoint(30, 10 + 25)},
      // Inverted: the bar empties as the charge grows and keeps its top edge.
      {"fillEmptyU=1 invertBar=true", 5000, TRect(0, 0, 40, 50), vpPoint(30, 10 - 25)},
      {"fillEmptyU=1 invertBar=true", 2500, TRect(0, 0, 40, 74), vpPoint(30, 10 - 13)},
      // Both sides follow the charge: 10 x 24 at a quarter, left and bottom edges kept.
      {"", 2500, TRect(0, 77, 10, 101), vpPoint(30 + 5 - 20, 10 + 38)},
      // Full height kept: only the width grows.
      {"fillEmptyV=1", 2500, TRect(0, 1, 10, 101), vpPoint(30 + 5 - 20, 10)},
  };
  for (const Case& c : cases) {
    vpCDelayedTextButton* b = Make(
        std::string("fillDelaySecs=10 imageFill=tests/graphics/fill40x101.png fillXOff=30 fillYOff=10 ") +
        c.keys);
    EXPECT_EQ(b->fillImageWidth, 40u);
    EXPECT_EQ(b->fillImageHeight, 101u);
    b->Update(c.charge);
    EXPECT_EQ(Source(b), c.source) << c.keys << " at " << c.charge;
    EXPECT_EQ(b->fillSprite->GetPosition(), c.position) << c.keys << " at " << c.charge;
  }
}

TEST_F(DelayedTextButtonTest, AChargingButtonRefusesAndLetsThePointerGo) {
  Load(std::string("Panel { name=Hud ") + kStyles +
           " DelayedTextButton { name=Hint styleUse=generic fillDelaySecs=5 shortcutKey=H }"
           " Button { name=Other styleUse=generic yPos=100 } }",
       false);
  auto* hint = dynamic_cast<vpCDelayedTextButton*>(m_wm->FindWindowByName("Hint"));
  auto* other = dynamic_cast<vpCButton*>(m_wm->FindWindowByName("Other"));
  CountingAction used, otherClicks;
  hint->SetAction(&used);
  other->SetAction(&otherClicks);

  // Pressed and released on the charging button: refused (the tap goes on to the windows
  // behind), and the pointer is free again.
  m_input.PointerDown(vpPoint(0, 0), 0, 0);
  EXPECT_EQ(m_wm->hotElement, hint);
  EXPECT_FALSE(hint->DispatchTap(vpPoint(0, 0), 1, 1));
  EXPECT_EQ(used.runs, 0);
  EXPECT_FALSE(hint->pressed);
  EXPECT_EQ(m_wm->hotElement, nullptr);
  EXPECT_EQ(Look(hint), 0);
  m_input.PointerUp(vpPoint(0, 0), 0, 0);
  EXPECT_EQ(m_wm->hotElement, nullptr);

  // Nothing holds the pointer now: the other button lights up and clicks.
  m_input.PointerMove(vpPoint(0, 100));
  EXPECT_EQ(m_wm->hotElement, other);
  m_input.PointerDown(vpPoint(0, 100), 0, 0);
  m_input.PointerUp(vpPoint(0, 100), 0, 0);
  EXPECT_EQ(otherClicks.runs, 1);

  // A tap meant for a button that holds the pointer is not taken from it.
  m_input.PointerDown(vpPoint(0, 100), 0, 0);
  EXPECT_FALSE(hint->OnTap(vpPoint(0, 100), 1, 1));
  EXPECT_EQ(m_wm->hotElement, other);
  m_input.PointerUp(vpPoint(0, 100), 0, 0);
  EXPECT_EQ(otherClicks.runs, 2);

  // Its shortcut waits for the charge too.
  vpNGlobals::keyInputHandler->QueueKey('H');
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  EXPECT_EQ(used.runs, 0);

  // Full: it clicks like any button; emptied from outside it refuses again.
  m_wm->Update(5000);
  m_input.PointerDown(vpPoint(0, 0), 0, 0);
  m_input.PointerUp(vpPoint(0, 0), 0, 0);
  EXPECT_EQ(used.runs, 1);
  vpNGlobals::keyInputHandler->QueueKey('H');
  vpNGlobals::keyInputHandler->DispatchQueuedKeys();
  EXPECT_EQ(used.runs, 2);
  hint->charge = 0;
  m_input.PointerDown(vpPoint(0, 0), 0, 0);
  m_input.PointerUp(vpPoint(0, 0), 0, 0);
  EXPECT_EQ(used.runs, 2);
}

TEST_F(DelayedTextButtonTest, TheChargeStandsStillWhileTheSceneIsPaused) {
  vpCDelayedTextButton::scenePausedQuery = &vpCScenePauseHold::IsScenePaused;  // as the game does
  auto* scene = new vpCHOGGameLevel(nullptr);
  vpCWindow::SetParent(scene, m_root);
  vpCDelayedTextButton* b = Make("fillDelaySecs=10 imageFill=tests/graphics/fill40x101.png fillEmptyU=1");
  m_wm->Update(1000);
  EXPECT_EQ(b->charge, 1000);
  {
    vpCScenePauseHold conversation;
    m_wm->Update(3000);
    EXPECT_EQ(b->charge, 1000);
    EXPECT_EQ(Source(b), TRect(0, 91, 40, 101));  // the bar stays at a tenth
  }
  m_wm->Update(16);
  EXPECT_EQ(b->charge, 1016);
  delete scene;
  vpCDelayedTextButton::scenePausedQuery = nullptr;
}

TEST_F(DelayedTextButtonTest, RestoredChargesRedrawAtTheNextUpdate) {
  vpCDelayedTextButton* b = Make("fillDelaySecs=10 imageFill=tests/graphics/fill40x101.png fillEmptyU=1");
  b->charge = b->delay;  // restored full: the bar is not touched
  m_wm->Update(16);
  EXPECT_EQ(Source(b).bottom - Source(b).top, 0);
  b->charge = 0;  // a hint used: the bar empties at the next update
  b->Update(0);
  EXPECT_EQ(Source(b), TRect(0, 101, 40, 101));
  b->Update(10000);
  EXPECT_EQ(Source(b), TRect(0, 1, 40, 101));
}

}  // namespace
