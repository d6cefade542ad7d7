// Raw and game input: click radius, taps, drags, two-pointer gestures, leaving the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "engine/EngineEvent.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCRawInputManagerPF.h"
#include "platform/vpIGameInputManager.h"
#include "platform/vpNScreenInfo.h"

namespace {

// Positions are logged in scene units from the centre of the screen, as "x,y".
std::string P(const vpPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The recorder only logs the callbacks. Telling taps, drags and gestures apart is left to the base
// class, whose state the tests read through GetState.
class Recorder : public vpIGameInputManager {
 public:
  std::vector<std::string> log;
  void OnPointerDown(const vpPoint& p) override { log.push_back("down " + P(p)); }
  void OnPointerMove(const vpPoint& p) override { log.push_back("move " + P(p)); }
  void OnTap(const vpPoint& p, int kind, int count) override {
    log.push_back("tap " + P(p) + " kind " + std::to_string(kind) + " count " + std::to_string(count));
  }
  void OnDragBegin(const vpPoint& p) override { log.push_back("dragBegin " + P(p)); }
  void OnDragMove(const vpPoint& p) override { log.push_back("dragMove " + P(p)); }
  void OnDragEnd(const vpPoint& p) override { log.push_back("dragEnd " + P(p)); }
  void OnGestureBegin() override { log.push_back("gestureBegin"); }
  // The distance is cut to a whole number, so the expected logs do not depend on fractions.
  void OnGesture(const vpPoint& c, float d) override {
    log.push_back("gesture " + P(c) + " " + std::to_string(static_cast<int>(d)));
  }
  void OnGestureEnd() override { log.push_back("gestureEnd"); }
};

class InputManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vpNScreenInfo::Overrides o;
    o.screenSize = [](int& w, int& h) {
      w = 1024;
      h = 768;
    };
    // A screen twice the scene size: scene units are half the pixels.
    o.screenToGame = [](const vpPoint& p) { return vpPoint(p.x / 2, p.y / 2); };
    // This function keeps a pointer to the fixture, so TearDown has to remove the overrides before
    // the fixture is gone.
    o.pointerLeft = [this] { ++m_leaves; };
    vpNScreenInfo::SetOverrides(o);
    CreateKeyInputHandler();
  }
  void TearDown() override {
    vpNScreenInfo::SetOverrides({});
    delete vpNGlobals::keyInputHandler;
    vpNGlobals::keyInputHandler = nullptr;
  }
  // Screen pixel positions with the origin at the top left, as the engine gives them.
  void Send(int type, int x, int y, int value = 0) {
    EngineEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.value = value;
    m_raw.HandleEvent(e);
  }
  Recorder m_game;
  // The raw manager is given the address of m_game, so it is declared after it: built later and
  // destroyed first.
  vpCRawInputManagerPF m_raw{&m_game};
  int m_leaves = 0;
};

TEST_F(InputManagerTest, ClickRadiusSeparatesTapsFromDrags) {
  // Centre of the screen is (512, 384); 32 pixels are 16 scene units.
  Send(kEventLeftDown, 512, 384);
  Send(kEventMove, 544, 390);
  Send(kEventLeftUp, 544, 390);
  Send(kEventLeftDown, 512, 384);
  // (546 - 512) / 2 = 17 units is past the radius, while the 16 units of the first press still
  // made a tap. The drag begins at the press position, not where the radius was crossed.
  Send(kEventMove, 546, 384);
  Send(kEventLeftUp, 548, 384);
  const std::vector<std::string> expected = {"down 0,0",    "move 16,3",     "tap 0,0 kind 1 count 1",
                                             "down 0,0",    "dragBegin 0,0", "dragMove 17,0",
                                             "dragEnd 18,0"};
  EXPECT_EQ(m_game.log, expected);
  EXPECT_EQ(m_game.GetState(), 0);
}

TEST_F(InputManagerTest, RightClickTapsWithKindTwoAtThePressPosition) {
  Send(kEventButton, 612, 384, kButtonRightDown);
  // The release is at 54,0, but the tap is reported at 50,0, where the button went down.
  Send(kEventButton, 620, 384, kButtonRightUp);
  const std::vector<std::string> expected = {"down 50,0", "tap 50,0 kind 2 count 1"};
  EXPECT_EQ(m_game.log, expected);
}

TEST_F(InputManagerTest, TwoPointersMakeAGestureThatFallsBackToADrag) {
  Send(kEventLeftDown, 512, 384);
  Send(kEventButton, 612, 384, kButtonRightDown);
  Send(kEventMove, 412, 384);  // left pointer 50 units to the left: the gesture begins
  // The pointers are now at -100 and 50, so the centre is -25 and the distance 150. The gesture
  // reports the growth since its beginning, 150 - 100 = 50, which is why its first report has
  // distance 0.
  Send(kEventMove, 312, 384);  // 50 more: the centre moves half of it
  // One pointer left ends the gesture. The left one is still held, so a drag begins where it is
  // now, at -100,0, and not where it was pressed.
  Send(kEventButton, 612, 384, kButtonRightUp);
  Send(kEventLeftUp, 312, 384);
  const std::vector<std::string> expected = {"down 0,0",         "down 50,0",        "gestureBegin",
                                             "gesture 0,0 0",    "gesture -25,0 50", "gestureEnd",
                                             "dragBegin -100,0", "dragEnd -100,0"};
  EXPECT_EQ(m_game.log, expected);
}

TEST_F(InputManagerTest, TwoPressesReleasedWithoutMovingGiveOneTap) {
  Send(kEventLeftDown, 512, 384);
  Send(kEventButton, 612, 384, kButtonRightDown);
  Send(kEventButton, 612, 384, kButtonRightUp);
  // The first release has already given the tap. State 5 lasts until the remaining pointer is up,
  // so that its release does not give a second tap.
  EXPECT_EQ(m_game.GetState(), 5);
  Send(kEventLeftDown, 520, 384);  // ignored while waiting for every release
  Send(kEventLeftUp, 512, 384);
  const std::vector<std::string> expected = {"down 0,0", "down 50,0", "tap 50,0 kind 2 count 1"};
  EXPECT_EQ(m_game.log, expected);
  EXPECT_EQ(m_game.GetState(), 0);
}

TEST_F(InputManagerTest, LeavingTheScreenEndsTheDragAtTheLastPosition) {
  Send(kEventLeftDown, 512, 384);
  Send(kEventMove, 600, 384);
  // The drag ends at 44,0, the last position on the screen, and not at the position outside it.
  Send(kEventMove, 1024, 384);  // x = 512 relative to the centre is off the screen
  const std::vector<std::string> expected = {"down 0,0", "dragBegin 0,0", "dragMove 44,0", "dragEnd 44,0"};
  EXPECT_EQ(m_game.log, expected);
  EXPECT_EQ(m_leaves, 1);
  EXPECT_EQ(m_game.GetState(), 0);
  EXPECT_EQ(m_game.GetActiveCount(), 0);
  // No release event was sent: leaving the screen has to clear the held button by itself, or the
  // next move would count as a drag.
  EXPECT_FALSE(m_raw.IsLeftHeld());
}

TEST_F(InputManagerTest, MiddleExtraButtonsAndWheelAreIgnored) {
  for (int v : {kButtonMiddleDown, kButtonMiddleUp, kButtonX1Down, kButtonX2Up, kWheelUp, kWheelDown})
    Send(kEventButton, 512, 384, v);
  EXPECT_TRUE(m_game.log.empty());
}

TEST_F(InputManagerTest, KeysAreQueuedOnlyWhileThePointerIsOnTheScreen) {
  Send(kEventKeyDown, 10, 10, 65);
  Send(kEventChar, 10, 10, 0x1e9);  // only the low byte is queued
  // The position decides, not the key: at x = -1 the key is dropped and the pointer is reported as
  // having left. The key release after it is on the screen but is not queued either, so one key
  // remains.
  Send(kEventKeyDown, -1, 10, 66);
  Send(kEventKeyUp, 10, 10, 65);
  EXPECT_EQ(vpNGlobals::keyInputHandler->QueuedKeyCount(), 1u);
  EXPECT_EQ(vpNGlobals::keyInputHandler->QueuedCharCount(), 1u);
  EXPECT_EQ(m_leaves, 1);
}

}  // namespace
