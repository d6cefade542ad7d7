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
    // A failed ASSERT in the base SetUp only returns from that function, so it has to be asked for
    // here before the manager is made without a working sound engine.
    if (HasFatalFailure()) return;
    m_audio.reset(static_cast<vpCAudioManagerPF*>(CreateAudioManager()));
  }
  void TearDown() override {
    // The manager goes before the base fixture takes down the sound engine it plays through, the
    // reverse of the order in SetUp.
    m_audio.reset();
    HeadlessSoundFixture::TearDown();
  }
  std::unique_ptr<vpCAudioManagerPF> m_audio;
};

TEST_F(AudioManagerTest, StartsBothGroupsAtThreeQuartersAndPassesVolumesOn) {
  EXPECT_FLOAT_EQ(m_sounds->GetGroupVolume(0), 0.75f);
  EXPECT_FLOAT_EQ(m_sounds->GetGroupVolume(1), 0.75f);
  m_audio->PlayMusic(kMenuMusic);
  m_audio->PlaySound(kWind, true, false, 0);
  m_audio->SetGroupVolume(0.2f, 0);
  m_audio->SetGroupVolume(0.9f, 1);
  m_audio->SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(m_sounds->GetGroupVolume(0), 0.2f);
  EXPECT_FLOAT_EQ(m_sounds->GetGroupVolume(1), 0.9f);
  EXPECT_FLOAT_EQ(m_sounds->GetVolume(), 0.5f);
  // The volumes reach the sounds already playing: each group is heard alone while the
  // other is silenced, and neither once both are.
  m_audio->SetGroupVolume(0.0f, 0);
  EXPECT_GT(Energy(2048), 0.0) << "the music alone";
  m_audio->SetGroupVolume(0.0f, 1);
  EXPECT_EQ(Energy(2048), 0.0);
  m_audio->SetGroupVolume(0.2f, 0);
  EXPECT_GT(Energy(2048), 0.0) << "the ambience alone";
  // A volume of zero silences a sound without stopping it, so both are still counted.
  EXPECT_EQ(m_sounds->CountPlaying(), 2);
}

TEST_F(AudioManagerTest, SameMusicGoesOnAndNewMusicReplacesTheOld) {
  m_audio->PlayMusic(kMenuMusic);
  // The count of sounds started so far tells a restart from music that simply went on; the number
  // playing would be 1 in both cases.
  const uint32_t started = m_sounds->GetStartedCount();
  EXPECT_EQ(m_audio->GetCurrentMusic(), kMenuMusic);
  Pass(5000);  // music loops: still there
  m_audio->PlayMusic(kMenuMusic);
  EXPECT_EQ(m_sounds->GetStartedCount(), started) << "no restart";
  EXPECT_EQ(m_sounds->CountPlaying(1), 1);

  m_audio->PlayMusic(kRandom1);
  EXPECT_EQ(m_audio->GetCurrentMusic(), kRandom1);
  EXPECT_EQ(m_sounds->CountPlaying(1), 1);
  EXPECT_EQ(m_audio->GetPlayingCount(), 1u);
  // Replacing the music also drops the old piece from the cache. The name asked for must carry the
  // flag and group the music was played with, or it would name another entry.
  EXPECT_FALSE(m_audio->IsCached(vpCAudioManagerPF::MakeAssetName(kMenuMusic, true, 1)));
  EXPECT_TRUE(m_audio->IsCached(vpCAudioManagerPF::MakeAssetName(kRandom1, true, 1)));
}

TEST_F(AudioManagerTest, MusicOnceRequestedAsAnEffectStillPlaysAsMusic) {
  m_audio->PlaySound(kRandom1, false, false, 0);
  m_audio->PlayMusic(kRandom1);
  EXPECT_EQ(m_audio->GetCurrentMusic(), kRandom1);
  EXPECT_EQ(m_sounds->CountPlaying(1), 1);
  EXPECT_EQ(m_sounds->CountPlaying(0), 1);
  // The group is part of the cached name, so one file played in both groups gives two entries, and
  // the effect cannot stand in for the music.
  EXPECT_EQ(m_audio->GetCacheSize(), 2u);
}

TEST_F(AudioManagerTest, StopSoundsWithAndWithoutMusic) {
  m_audio->PlayMusic(kMenuMusic);
  m_audio->PlaySound(kWind, true, true, 0);  // ambience
  m_audio->PlaySound(kFit, false, false, 0);
  m_audio->PlaySound(kClick, false, false, 0);
  EXPECT_EQ(m_audio->GetPlayingCount(), 4u);

  // With true the music is spared: of the music, the ambience and two effects, one sound is left.
  // With false, further down, the music goes too and its remembered name is cleared.
  m_audio->StopSounds(true);
  EXPECT_EQ(m_audio->GetPlayingCount(), 1u);
  EXPECT_EQ(m_audio->GetCurrentMusic(), kMenuMusic);
  EXPECT_EQ(m_sounds->CountPlaying(0), 0);
  EXPECT_EQ(m_sounds->CountPlaying(1), 1);
  EXPECT_EQ(m_audio->GetCacheSize(), 1u) << "the stopped effects leave the cache";

  m_audio->PlaySound(kFit, false, false, 0);
  m_audio->StopSounds(false);
  EXPECT_EQ(m_audio->GetPlayingCount(), 0u);
  EXPECT_EQ(m_audio->GetCacheSize(), 0u);
  EXPECT_EQ(m_sounds->CountPlaying(), 0);
  EXPECT_EQ(m_audio->GetCurrentMusic(), EngineString());
}

TEST_F(AudioManagerTest, StopSoundMatchesPartOfTheNameAndStopsOnlyTheFirst) {
  m_audio->PlaySound(kFit, false, false, 0);
  m_audio->PlaySound(kFit, false, false, 0);
  m_audio->PlaySound(kClick, false, false, 0);
  EXPECT_TRUE(m_audio->IsSoundPlaying("fit.ogg"));
  // Both instances of fit match, but one call ends one instance: three sounds become two, and a
  // second call is needed for the other.
  m_audio->StopSound("fit.ogg");
  EXPECT_EQ(m_audio->GetPlayingCount(), 2u);
  EXPECT_EQ(m_sounds->CountPlaying(0), 2);
  EXPECT_TRUE(m_audio->IsSoundPlaying("fit.ogg"));
  m_audio->StopSound("fit.ogg");
  EXPECT_FALSE(m_audio->IsSoundPlaying("fit.ogg"));
  EXPECT_TRUE(m_audio->IsSoundPlaying("click"));
  m_audio->StopSound("nothing like it");
  EXPECT_FALSE(m_audio->IsSoundPlaying("nothing like it"));
  EXPECT_EQ(m_audio->GetPlayingCount(), 1u);
  // Stopping a single sound leaves it in the cache, unlike StopSounds, which drops what it stops.
  EXPECT_TRUE(m_audio->IsCached(vpCAudioManagerPF::MakeAssetName(kFit, false, 0)));
}

TEST_F(AudioManagerTest, SpeechPlaysInTheEffectsGroupAndStopsOnce) {
  // The request names group 2, yet the sound plays and is cached in group 0. What sets it apart is
  // that its name is remembered for StopSpeech.
  m_audio->PlaySound(kHint, false, true, 2);
  EXPECT_EQ(m_audio->GetCurrentSpeech(), kHint);
  EXPECT_EQ(m_sounds->CountPlaying(0), 1);
  EXPECT_TRUE(m_audio->IsCached("audio/sfx/hint.ogg?group=0"));
  m_audio->PlaySound(kFit, false, false, 0);
  m_audio->StopSpeech();
  EXPECT_EQ(m_audio->GetCurrentSpeech(), EngineString());
  EXPECT_FALSE(m_audio->IsSoundPlaying(kHint));
  EXPECT_TRUE(m_audio->IsSoundPlaying(kFit));
  m_audio->StopSpeech();  // nothing remembered: nothing happens
  EXPECT_TRUE(m_audio->IsSoundPlaying(kFit));
  EXPECT_EQ(m_audio->GetPlayingCount(), 1u);
}

TEST_F(AudioManagerTest, FinishedSoundLeavesTheListAndStoppedOrLoopingOnesGiveNoNotice) {
  m_audio->PlaySound(kFit, false, false, 0);
  m_audio->PlaySound(kWind, true, false, 0);
  // The effect lasts 200 ms: at 199 it must still be listed, and at 201 it must be gone.
  Pass(199);
  EXPECT_TRUE(m_audio->IsSoundPlaying(kFit));
  Pass(2);
  EXPECT_FALSE(m_audio->IsSoundPlaying(kFit));
  EXPECT_EQ(m_audio->GetPlayingCount(), 1u) << "only the loop is left";
  EXPECT_TRUE(m_audio->IsCached(vpCAudioManagerPF::MakeAssetName(kFit, false, 0)));

  // A sound that ended but whose notice is not yet delivered, then everything stopped.
  m_audio->PlaySound(kFit, false, false, 0);
  // The clock is moved directly instead of through Pass, so the effect is over while its notice
  // still waits. StopSounds then empties the list before the notice is delivered.
  TPlatform::AdvanceVirtualClock(500);
  m_audio->StopSounds(false);
  m_sounds->DeliverNotices();  // the late notice finds no receiver
  EXPECT_EQ(m_audio->GetPlayingCount(), 0u);

  m_audio->PlaySound(kFit, false, false, 0);
  m_audio->StopSound(kFit);
  Pass(1000);
  EXPECT_EQ(m_audio->GetPlayingCount(), 0u);
}

TEST_F(AudioManagerTest, OfTwoInstancesTheOneThatEndedLeavesTheList) {
  // The loop comes first in the list; the effect of the same sound after it ends.
  m_audio->PlaySound(kFit, true, false, 0);
  m_audio->PlaySound(kFit, false, false, 0);
  Pass(300);
  EXPECT_EQ(m_audio->GetPlayingCount(), 1u);
  EXPECT_TRUE(m_audio->IsSoundPlaying(kFit)) << "the loop is still known";
  // If the ended effect had taken the loop's place in being removed, this call would find nothing
  // and the loop would play on.
  m_audio->StopSound(kFit);
  EXPECT_EQ(m_sounds->CountPlaying(), 0) << "and can be stopped";

  // Two one-shots, the second started later: the first to end goes, the other stays.
  m_audio->PlaySound(kFit, false, false, 0);
  Pass(100);
  m_audio->PlaySound(kFit, false, false, 0);
  // Now at 210 ms: the first effect ended at 200, while the second, started at 100, runs until
  // 300. The next step, to 310, ends that one too.
  Pass(110);
  EXPECT_EQ(m_audio->GetPlayingCount(), 1u);
  EXPECT_TRUE(m_audio->IsSoundPlaying(kFit));
  Pass(100);
  EXPECT_EQ(m_audio->GetPlayingCount(), 0u);
}

TEST_F(AudioManagerTest, MissingFileCachesAndPlaysNothing) {
  m_audio->PlaySound("audio/sfx/not-there.ogg", false, false, 0);
  m_audio->PlayMusic("audio/music/not-there.ogg");
  EXPECT_EQ(m_audio->GetPlayingCount(), 0u);
  EXPECT_EQ(m_audio->GetCacheSize(), 0u);
  // A piece that could not be loaded is not remembered as the current music, so a later request
  // for it is not taken for music already playing.
  EXPECT_EQ(m_audio->GetCurrentMusic(), EngineString());
  m_audio->Update(16);
}

}  // namespace
