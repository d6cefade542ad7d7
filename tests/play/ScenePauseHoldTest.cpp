// The scene window's pause as its holders share it: the scene goes on only once the last of
// them has gone, a holder lets go only of the scene it paused, and without a scene window
// nothing is held.
#include <gtest/gtest.h>

#include <memory>

#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "play/vpCHOGGameLevel.h"
#include "play/vpCScenePauseHold.h"
#include "tests/support/ServiceFixture.h"

namespace {

class ScenePauseHoldTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWindowSystem(&m_strings); }
  void TearDown() override { StopWindowSystem(); }
  // A scene window under the root, as the game attaches one.
  vpCHOGGameLevel* NewScene() {
    auto* scene = new vpCHOGGameLevel(nullptr);
    vpCWindow::SetParent(scene, vpNGlobals::rootWindow);
    return scene;
  }

  MapStringTable m_strings;
};

TEST_F(ScenePauseHoldTest, TheSceneGoesOnWhenTheLastHolderHasGone) {
  EXPECT_FALSE(vpCScenePauseHold::IsScenePaused());
  { vpCScenePauseHold noScene; }  // nothing to hold, nothing to let go of
  vpCHOGGameLevel* scene = NewScene();
  EXPECT_FALSE(vpCScenePauseHold::IsScenePaused());
  auto pauseMenu = std::make_unique<vpCScenePauseHold>();
  auto conversation = std::make_unique<vpCScenePauseHold>();
  EXPECT_TRUE(scene->IsPaused());
  pauseMenu.reset();
  EXPECT_TRUE(vpCScenePauseHold::IsScenePaused());  // the conversation still holds it
  conversation.reset();
  EXPECT_FALSE(vpCScenePauseHold::IsScenePaused());
  delete scene;
}

TEST_F(ScenePauseHoldTest, AHolderLetsGoOnlyOfTheSceneItPaused) {
  vpCHOGGameLevel* first = NewScene();
  auto stale = std::make_unique<vpCScenePauseHold>();
  delete first;  // the scene changes while the holder is open
  vpCHOGGameLevel* second = NewScene();
  vpCScenePauseHold current;
  EXPECT_TRUE(second->IsPaused());
  stale.reset();
  EXPECT_TRUE(second->IsPaused());
  delete second;
}

}  // namespace
