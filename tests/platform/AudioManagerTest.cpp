// The audio manager against the real engine sound, headless and on the virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TSoundManager.h"
#include "platform/vpCAudioManagerPF.h"
#include "tests/support/HeadlessSoundFixture.h"

namespace {

const EngineString kFit = "audio/sfx/fit.ogg";  // 200 ms
const EngineString kClick = "audio/sfx/click.ogg";
const EngineString kHint = "audio/sfx/hint.ogg";
const EngineString kWind = "audio/ambient/wind.ogg";
const EngineString kMenuMusic = "audio/music/mainmenumusic.ogg";
const EngineString kRandom1 = "audio/music/random1.ogg";

class AudioManagerTest : public HeadlessSoundFixture {
 protected:
  void SetUp() override {
    HeadlessSoundFixture::SetUp();
    if (HasFatalFailure()) return;
    audio.reset(static_cast<vpCAudioManagerPF*>(CreateAudioManager()));
  }
  void TearDown() override {
    audio.reset();
    HeadlessSoundFixture::TearDown();
  }
  std::unique_ptr<vpCAudioManagerPF> audio;
};

TEST_F(AudioManagerTest, StartsBothGroupsAtThreeQuartersAndPassesVolumesOn) {
  EXPECT_FLOAT_EQ(sounds->GetGroupVolume(0), 0.75f);
  EXPECT_FLOAT_EQ(sounds->GetGroupVolume(1), 0.75f);
  audio->PlayMusic(kMenuMusic);
  audio->PlaySound(kWind, true, false, 0);
  audio->SetGroupVolume(0.2f, 0);
  audio->SetGroupVolume(0.9f, 1);
  audio->SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(sounds->GetGroupVolume(0), 0.2f);
  EXPECT_FLOAT_EQ(sounds->GetGroupVolume(1), 0.9f);
  EXPECT_FLOAT_EQ(sounds->GetVolume(), 0.5f);
  // The volumes reach the sounds already playing: each group is heard alone while the
  // other is silenced, and neither once both are.
  audio->SetGroupVolume(0.0f, 0);
  EXPECT_GT(Energy(2048), 0.0) << "the music alone";
  audio->SetGroupVolume(0.0f, 1);
  EXPECT_EQ(Energy(2048), 0.0);
  audio->SetGroupVolume(0.2f, 0);
  EXPECT_GT(Energy(2048), 0.0) << "the ambience alone";
  EXPECT_EQ(sounds->CountPlaying(), 2);
}

TEST_F(AudioManagerTest, SameMusicGoesOnAndNewMusicReplacesTheOld) {
  audio->PlayMusic(kMenuMusic);
  const uint32_t started = sounds->GetStartedCount();
  EXPECT_EQ(audio->GetCurrentMusic(), kMenuMusic);
  Pass(5000);  // music loops: still there
  audio->PlayMusic(kMenuMusic);
  EXPECT_EQ(sounds->GetStartedCount(), started) << "no restart";
  EXPECT_EQ(sounds->CountPlaying(1), 1);

  audio->PlayMusic(kRandom1);
  EXPECT_EQ(audio->GetCurrentMusic(), kRandom1);
  EXPECT_EQ(sounds->CountPlaying(1), 1);
  EXPECT_EQ(audio->GetPlayingCount(), 1u);
  EXPECT_FALSE(audio->IsCached(vpCAudioManagerPF::MakeAssetName(kMenuMusic, true, 1)));
  EXPECT_TRUE(audio->IsCached(vpCAudioManagerPF::MakeAssetName(kRandom1, true, 1)));
}

TEST_F(AudioManagerTest, MusicOnceRequestedAsAnEffectStillPlaysAsMusic) {
  audio->PlaySound(kRandom1, false, false, 0);
  audio->PlayMusic(kRandom1);
  EXPECT_EQ(audio->GetCurrentMusic(), kRandom1);
  EXPECT_EQ(sounds->CountPlaying(1), 1);
  EXPECT_EQ(sounds->CountPlaying(0), 1);
  EXPECT_EQ(audio->GetCacheSize(), 2u);
}

TEST_F(AudioManagerTest, StopSoundsWithAndWithoutMusic) {
  audio->PlayMusic(kMenuMusic);
  audio->PlaySound(kWind, true, true, 0);  // ambience
  audio->PlaySound(kFit, false, false, 0);
  audio->PlaySound(kClick, false, false, 0);
  EXPECT_EQ(audio->GetPlayingCount(), 4u);

  audio->StopSounds(true);
  EXPECT_EQ(audio->GetPlayingCount(), 1u);
  EXPECT_EQ(audio->GetCurrentMusic(), kMenuMusic);
  EXPECT_EQ(sounds->CountPlaying(0), 0);
  EXPECT_EQ(sounds->CountPlaying(1), 1);
  EXPECT_EQ(audio->GetCacheSize(), 1u) << "the stopped effects leave the cache";

  audio->PlaySound(kFit, false, false, 0);
  audio->StopSounds(false);
  EXPECT_EQ(audio->GetPlayingCount(), 0u);
  EXPECT_EQ(audio->GetCacheSize(), 0u);
  EXPECT_EQ(sounds->CountPlaying(), 0);
  EXPECT_EQ(audio->GetCurrentMusic(), EngineString());
}

TEST_F(AudioManagerTest, StopSoundMatchesPartOfTheNameAndStopsOnlyTheFirst) {
  audio->PlaySound(kFit, false, false, 0);
  audio->PlaySound(kFit, false, false, 0);
  audio->PlaySound(kClick, false, false, 0);
  EXPECT_TRUE(audio->IsSoundPlaying("fit.ogg"));
  audio->StopSound("fit.ogg");
  EXPECT_EQ(audio->GetPlayingCount(), 2u);
  EXPECT_EQ(sounds->CountPlaying(0), 2);
  EXPECT_TRUE(audio->IsSoundPlaying("fit.ogg"));
  audio->StopSound("fit.ogg");
  EXPECT_FALSE(audio->IsSoundPlaying("fit.ogg"));
  EXPECT_TRUE(audio->IsSoundPlaying("click"));
  audio->StopSound("nothing like it");
  EXPECT_FALSE(audio->IsSoundPlaying("nothing like it"));
  EXPECT_EQ(audio->GetPlayingCount(), 1u);
  EXPECT_TRUE(audio->IsCached(vpCAudioManagerPF::MakeAssetName(kFit, false, 0)));
}

TEST_F(AudioManagerTest, SpeechPlaysInTheEffectsGroupAndStopsOnce) {
  audio->PlaySound(kHint, false, true, 2);
  EXPECT_EQ(audio->GetCurrentSpeech(), kHint);
  EXPECT_EQ(sounds->CountPlaying(0), 1);
  EXPECT_TRUE(audio->IsCached("audio/sfx/hint.ogg?group=0"));
  audio->PlaySound(kFit, false, false, 0);
  audio->StopSpeech();
  EXPECT_EQ(audio->GetCurrentSpeech(), EngineString());
  EXPECT_FALSE(audio->IsSoundPlaying(kHint));
  EXPECT_TRUE(audio->IsSoundPlaying(kFit));
  audio->StopSpeech();  // nothing remembered: nothing happens
  EXPECT_TRUE(audio->IsSoundPlaying(kFit));
  EXPECT_EQ(audio->GetPlayingCount(), 1u);
}

TEST_F(AudioManagerTest, FinishedSoundLeavesTheListAndStoppedOrLoopingOnesGiveNoNotice) {
  audio->PlaySound(kFit, false, false, 0);
  audio->PlaySound(kWind, true, false, 0);
  Pass(199);
  EXPECT_TRUE(audio->IsSoundPlaying(kFit));
  Pass(2);
  EXPECT_FALSE(audio->IsSoundPlaying(kFit));
  EXPECT_EQ(audio->GetPlayingCount(), 1u) << "only the loop is left";
  EXPECT_TRUE(audio->IsCached(vpCAudioManagerPF::MakeAssetName(kFit, false, 0)));

  // A sound that ended but whose notice is not yet delivered, then everything stopped.
  audio->PlaySound(kFit, false, false, 0);
  TPlatform::AdvanceVirtualClock(500);
  audio->StopSounds(false);
  sounds->DeliverNotices();  // the late notice finds no receiver
  EXPECT_EQ(audio->GetPlayingCount(), 0u);

  audio->PlaySound(kFit, false, false, 0);
  audio->StopSound(kFit);
  Pass(1000);
  EXPECT_EQ(audio->GetPlayingCount(), 0u);
}

TEST_F(AudioManagerTest, OfTwoInstancesTheOneThatEndedLeavesTheList) {
  // The loop comes first in the list; the effect of the same sound after it ends.
  audio->PlaySound(kFit, true, false, 0);
  audio->PlaySound(kFit, false, false, 0);
  Pass(300);
  EXPECT_EQ(audio->GetPlayingCount(), 1u);
  EXPECT_TRUE(audio->IsSoundPlaying(kFit)) << "the loop is still known";
  audio->StopSound(kFit);
  EXPECT_EQ(sounds->CountPlaying(), 0) << "and can be stopped";

  // Two one-shots, the second started later: the first to end goes, the other stays.
  audio->PlaySound(kFit, false, false, 0);
  Pass(100);
  audio->PlaySound(kFit, false, false, 0);
  Pass(110);
  EXPECT_EQ(audio->GetPlayingCount(), 1u);
  EXPECT_TRUE(audio->IsSoundPlaying(kFit));
  Pass(100);
  EXPECT_EQ(audio->GetPlayingCount(), 0u);
}

TEST_F(AudioManagerTest, MissingFileCachesAndPlaysNothing) {
  audio->PlaySound("audio/sfx/not-there.ogg", false, false, 0);
  audio->PlayMusic("audio/music/not-there.ogg");
  EXPECT_EQ(audio->GetPlayingCount(), 0u);
  EXPECT_EQ(audio->GetCacheSize(), 0u);
  EXPECT_EQ(audio->GetCurrentMusic(), EngineString());
  audio->Update(16);
}

}  // namespace
