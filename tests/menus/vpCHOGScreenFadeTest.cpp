// The screen fade: cover levels over time, input blocking, the sound ramp and the saving
// message.
#include <gtest/gtest.h>

#include <vector>

#include "app/vpCGame.h"
#include "core/vpCThreadManager.h"
#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "gui/vpCAnimatedPanel.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScreenFade.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCCursorPF.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpIAudioManager.h"
#include "play/vpCCursorManager.h"
#include "tests/support/ServiceFixture.h"

namespace {

// Keeps the last value and the number of calls for group and master volume apart, so a test can
// check which of the two a fade moved and that it left the other alone.
class RecordingAudio : public SilentAudio {
 public:
  void SetGroupVolume(float volume, int group) override {
    lastGroup = group;
    lastGroupVolume = volume;
    ++groupCalls;
  }
  void SetMasterVolume(float volume) override {
    lastMaster = volume;
    ++masterCalls;
  }
  // The values of -1 match no group or volume the tests expect, so a call that never came cannot
  // pass for a right one.
  int lastGroup = -1;
  float lastGroupVolume = -1.0f;
  float lastMaster = -1.0f;
  int groupCalls = 0;
  int masterCalls = 0;
};

class ScreenFadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedAudio = vpNGlobals::audioManager;
    vpNGlobals::audioManager = &m_audio;
  }
  // The recorder is a member of the fixture and goes with it, so the global must be set back
  // before that.
  void TearDown() override { vpNGlobals::audioManager = m_savedAudio; }
  RecordingAudio m_audio;
  vpIAudioManager* m_savedAudio = nullptr;
};

// A game object with a cursor manager, as after the game's initialisation.
class CursorGame : public vpCGame {
 public:
  // The game becomes the global one only once its cursor manager exists, so whoever reaches it
  // through the global finds a manager.
  CursorGame() {
    cursorManager = new vpCCursorManager;
    vpNGlobals::game = this;
  }
  // The global is cleared before the manager is deleted. The pointer is then set to null because
  // the base class destructor still runs after this one and must not meet a freed manager.
  ~CursorGame() override {
    vpNGlobals::game = nullptr;
    delete cursorManager;
    cursorManager = nullptr;
  }
  void Draw() override {}
  // The cast is unchecked: it relies on the manager's cursor being a vpCCursorPF.
  bool IsCustom() const { return static_cast<vpCCursorPF*>(cursorManager->GetCursor())->IsCustom(); }
};

// A fade brought to a level from clear by fading out in steps.
void BringTo(vpCHOGScreenFade& fade, int level) {
  // Starts from a clear screen in place of the covered one a new fade has. One Update moves the
  // level by 66 at most, so the last step is cut to land exactly: 200 is reached by 66, 66, 66 and
  // 2. The level must not be above 400, where the fade stops and the loop would not end. The fade
  // is still running afterwards.
  fade.level = 0;
  fade.target = 0;
  fade.FadeOut(false);
  while (fade.level < level) fade.Update(std::min(66, level - fade.level));
}

}  // namespace

// The fade is the service global while it lives; closes that wait for it ask it whether
// it covers, and without it nothing waits.
TEST_F(ScreenFadeTest, RegistersItselfWhileItLivesAndClosesAfterTheFadeAskIt) {
  EXPECT_TRUE(vpCWindowManager::IsScreenFadeCovering());
  {
    vpCHOGScreenFade fade;
    EXPECT_EQ(vpNGlobals::screenFade, &fade);
    EXPECT_TRUE(vpCWindowManager::IsScreenFadeCovering());
    // A new fade covers the screen but does not run, so it is neither clear nor running until
    // FadeIn.
    EXPECT_FALSE(IsScreenFadeClear());
    fade.FadeIn();
    EXPECT_TRUE(IsScreenFadeRunning());
    fade.Update(66);
    EXPECT_FALSE(vpCWindowManager::IsScreenFadeCovering());  // level 334 on its way to 0
    while (fade.level > 0) fade.Update(66);
    // Reaching level 0 does not end the run; it takes one more Update at the target, and only then
    // does the screen count as clear.
    fade.Update(16);
    EXPECT_TRUE(IsScreenFadeClear());
    EXPECT_FALSE(IsScreenFadeRunning());
  }
  EXPECT_EQ(vpNGlobals::screenFade, nullptr);
  // Without a fade both questions are answered with yes, though a living fade cannot be clear and
  // covering at once. That way code waiting for either state goes on.
  EXPECT_TRUE(IsScreenFadeClear());
  EXPECT_TRUE(vpCWindowManager::IsScreenFadeCovering());
}

TEST_F(ScreenFadeTest, StartsCoveredAndFadesInWithBoundedSteps) {
  vpCHOGScreenFade fade;
  EXPECT_EQ(fade.level, 400);
  EXPECT_EQ(fade.target, 400);
  EXPECT_FALSE(fade.running);
  EXPECT_EQ(fade.StaticTypeID(), TypeIdHash("vpCHOGScreenFade"));

  fade.FadeIn();
  EXPECT_TRUE(fade.running);
  EXPECT_TRUE(fade.blocksInput);
  // The level falls by one per millisecond, but by 66 at most in one Update: 400 - 16 = 384, then
  // the 1000 ms frame gives 384 - 66 = 318. A frame of 0 ms changes nothing, 54 - 66 stops at 0,
  // and the run ends one Update after that.
  struct Step {
    int ms, level;
    bool running;
  } steps[] = {{16, 384, true}, {1000, 318, true}, {66, 252, true}, {0, 252, true}, {100, 186, true},
               {66, 120, true}, {66, 54, true},    {66, 0, true},   {16, 0, false}};
  for (const Step& s : steps) {
    fade.Update(s.ms);
    EXPECT_EQ(fade.level, s.level) << s.ms;
    EXPECT_EQ(fade.running, s.running) << s.ms;
    EXPECT_EQ(fade.blocksInput, s.running) << s.ms;
  }
  // The master volume is the uncovered part, 1 - level / 400, so it is full at level 0.
  EXPECT_FLOAT_EQ(m_audio.lastMaster, 1.0f);
}

TEST_F(ScreenFadeTest, FadeOutAtFullCoverDoesNotRunAndHoldKeepsRunning) {
  vpCHOGScreenFade fade;
  // The level already equals the target of 400, so there is nothing to run and input stays free.
  fade.FadeOut(false);
  EXPECT_FALSE(fade.running);
  EXPECT_FALSE(fade.blocksInput);

  BringTo(fade, 400);
  EXPECT_TRUE(fade.running);
  // Each Update at the target uses up one hold. With 2 the next two leave the fade running, and
  // the third ends it.
  fade.holdCount = 2;
  fade.Update(16);
  fade.Update(16);
  EXPECT_TRUE(fade.running);
  fade.Update(16);
  EXPECT_FALSE(fade.running);
}

TEST_F(ScreenFadeTest, CoverAlphaFollowsTheLevel) {
  vpCHOGScreenFade fade;
  BringTo(fade, 200);
  EXPECT_EQ(fade.fadeAlphaPercentage, 50);
  EXPECT_FLOAT_EQ(m_audio.lastMaster, 0.5f);

  vpCHOGScreenFade covered;
  covered.FadeIn();
  // One millisecond takes 400 to 399, which is 99.75 percent and is cut to 99, not rounded to 100.
  covered.Update(1);
  EXPECT_EQ(covered.level, 399);
  EXPECT_EQ(covered.fadeAlphaPercentage, 99);
}

TEST_F(ScreenFadeTest, CoverPercentIsTheFloatLevelTimesAHundredInDouble) {
  // In float arithmetic the product comes out one percent high at 48 of the 401 levels
  // (4 gave 1, 8 gave 2, ...).
  const struct {
    int level, percent;
  } cases[] = {{4, 0}, {8, 1}, {12, 2}, {200, 50}, {204, 50}, {252, 62}, {384, 95}, {398, 99}};
  // Level 4 shows the effect: 4 / 400 as a float lies just under 0.01, so times 100 in double it
  // stays just under 1 and is cut to 0. Level 200 gives exactly 0.5 and so a full 50. A change of
  // the arithmetic to float or to rounding breaks some of these cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    vpCHOGScreenFade fade;
    BringTo(fade, c.level);
    EXPECT_EQ(fade.level, c.level);
    EXPECT_EQ(fade.fadeAlphaPercentage, c.percent);
  }
}

TEST_F(ScreenFadeTest, BlocksPointerInputOnlyWhileRunning) {
  vpCHOGScreenFade fade;
  // The screen is fully covered here, yet the tap is not taken: what counts is running, not the
  // level.
  EXPECT_FALSE(fade.DispatchTap(vpPoint(0, 0), 0, 1));
  fade.FadeIn();
  EXPECT_TRUE(fade.DispatchTap(vpPoint(0, 0), 0, 1));
  EXPECT_TRUE(fade.DispatchPointerDown(vpPoint(10, 10)));
  // Seven steps bring 400 down to 0 and the eighth ends the run.
  for (int i = 0; i < 8; ++i) fade.Update(66);
  EXPECT_FALSE(fade.running);
  EXPECT_FALSE(fade.DispatchTap(vpPoint(0, 0), 0, 1));
}

TEST_F(ScreenFadeTest, KeepMusicRampsOnlyTheEffectsFromThePlayersVolume) {
  TempUserFolder folder("fade-volume");
  vpNGlobals::threadManager = new vpCThreadManager();
  vpNGlobals::profileManager = new vpCProfileManager();  // no player: sfxVol 750
  {
    // The block ends the fade before the profile manager, whose settings it uses, is deleted
    // below.
    vpCHOGScreenFade fade;
    fade.level = 0;
    fade.target = 0;
    fade.FadeOut(true);
    // The setting counts in thousandths: 750 gives 0.75.
    EXPECT_FLOAT_EQ(fade.effectsStartVolume, 0.75f);
    // Three steps of 66 and one of 2 make level 200. Half of the way is covered, so the effects
    // stand at half of 0.75, which is 0.375.
    for (int i = 0; i < 3; ++i) fade.Update(66);
    fade.Update(2);
    EXPECT_EQ(fade.level, 200);
    EXPECT_EQ(m_audio.lastGroup, 0);
    EXPECT_FLOAT_EQ(m_audio.lastGroupVolume, 0.375f);
    // The master volume would take the music down too, so it must not be touched at all while the
    // music is kept.
    EXPECT_EQ(m_audio.masterCalls, 0);
    // The flag stays for the fade back in.
    fade.FadeIn();
    // One step back from 200 gives level 134, the number in the expected volume.
    fade.Update(66);
    EXPECT_FLOAT_EQ(m_audio.lastGroupVolume, (1.0f - 134.0f / 400.0f) * 0.75f);
    EXPECT_EQ(m_audio.masterCalls, 0);

    // A muted player hears no effects during the ramp either.
    vpNGlobals::profileManager->GetUserSettings()->muteAll = true;
    // The step from 134 leads to level 200 again, where the effects stood at 0.375 before, so the
    // 0 now comes from the mute and not from the cover.
    fade.FadeOut(true);
    fade.Update(66);
    EXPECT_FLOAT_EQ(m_audio.lastGroupVolume, 0.0f);
  }
  delete vpNGlobals::profileManager;
  vpNGlobals::profileManager = nullptr;
  delete vpNGlobals::threadManager;
  vpNGlobals::threadManager = nullptr;
}

TEST_F(ScreenFadeTest, SavingMessageShowsOnceAndGoesWhenTheJobHasFinished) {
  vpCHOGScreenFade fade;
  auto* message = new vpCTextBox(nullptr, false);
  message->SetName("SavingDataMessage");
  auto* busy = new vpCAnimatedPanel(nullptr, false);
  busy->SetName("BusyAnimation");
  // Named and attached before BindControls, which looks for the two children and hides them until
  // a message is asked for.
  vpCWindow::AttachChild(&fade, message);
  vpCWindow::AttachChild(&fade, busy);
  fade.BindControls();
  EXPECT_FALSE(message->GetSprite()->IsVisible());
  EXPECT_FALSE(busy->GetSprite()->IsVisible());

  fade.ShowSavingMessage(5);
  // A second request while the message is up changes nothing: the fade goes on waiting for job 5.
  fade.ShowSavingMessage(9);
  EXPECT_TRUE(fade.savingShown);
  EXPECT_EQ(fade.savingJob, 5);
  EXPECT_TRUE(message->GetSprite()->IsVisible());
  EXPECT_TRUE(busy->GetSprite()->IsVisible());
  EXPECT_TRUE(message->blocksInput);

  fade.Update(0);  // shown for 0 ms: not more than the minimum yet
  EXPECT_TRUE(fade.savingShown);
  // Now the message has been up for more than the minimum. The test started no job, so job 5
  // counts as finished, and text, animation and input block go together.
  fade.Update(16);
  EXPECT_FALSE(fade.savingShown);
  EXPECT_FALSE(message->GetSprite()->IsVisible());
  EXPECT_FALSE(busy->GetSprite()->IsVisible());
  EXPECT_FALSE(message->blocksInput);
}

TEST_F(ScreenFadeTest, WithoutMessageChildTheSavingMessageIsSkipped) {
  vpCHOGScreenFade fade;
  fade.BindControls();
  // With no text to show, the request must leave savingShown false, or the fade would wait for a
  // message that is not there.
  fade.ShowSavingMessage(1);
  EXPECT_FALSE(fade.savingShown);
}

TEST_F(ScreenFadeTest, FullCoverHidesTheCustomCursorAndClearScreenRestoresThePlayersChoice) {
  TempUserFolder folder("fade-cursor");
  vpNGlobals::profileManager = new vpCProfileManager();
  {
    // Declared before the fade, so the fade is destroyed first and the game after it. The block
    // closes before the profile manager is deleted, as the fade reads the player's cursor setting
    // from it.
    CursorGame game;
    vpNGlobals::profileManager->GetUserSettings()->customCursor = true;
    vpCHOGScreenFade fade;
    fade.FadeIn();
    // Six steps leave level 4, which is almost clear but does not switch the cursor yet.
    for (int i = 0; i < 6; ++i) fade.Update(66);
    EXPECT_EQ(fade.level, 4);
    EXPECT_FALSE(game.IsCustom());  // only reaching the clear screen switches it
    fade.Update(66);
    EXPECT_EQ(fade.level, 0);
    EXPECT_TRUE(game.IsCustom());

    fade.FadeOut(false);
    // The same on the way out: at level 396 the custom cursor is still there, and it goes only
    // with the step that reaches 400.
    for (int i = 0; i < 6; ++i) fade.Update(66);
    EXPECT_TRUE(game.IsCustom());
    fade.Update(66);
    EXPECT_EQ(fade.level, 400);
    EXPECT_FALSE(game.IsCustom());

    // The choice changes while the screen is covered. The next clear screen must read the setting
    // anew instead of bringing back the cursor shown before.
    vpNGlobals::profileManager->GetUserSettings()->customCursor = false;
    fade.FadeIn();
    for (int i = 0; i < 7; ++i) fade.Update(66);
    EXPECT_EQ(fade.level, 0);
    EXPECT_FALSE(game.IsCustom());
  }
  delete vpNGlobals::profileManager;
  vpNGlobals::profileManager = nullptr;
}
