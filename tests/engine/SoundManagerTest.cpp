// The engine's sound in headless mode: clocked completion notices, volumes and the mixer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TSound.h"
#include "engine/TSoundCallBack.h"
#include "engine/TSoundInstance.h"
#include "engine/TSoundManager.h"
#include "tests/support/HeadlessSoundFixture.h"

namespace {

// Bare file names: Load appends the options, so the same file can be tested both held in memory
// and streamed.
const char* kFit = "audio/sfx/fit.ogg";
const char* kClick = "audio/sfx/click.ogg";
const char* kFind = "audio/sfx/find.ogg";
const char* kMusic = "audio/music/mainmenumusic.ogg";

// Keeps the notices in the order they were delivered. The instance pointers are only compared,
// never followed.
struct NoticeLog : TSoundCallBack {
  std::vector<std::pair<TSoundInstance*, int>> notices;
  void OnNotice(TSoundInstance* instance, int flag) override { notices.emplace_back(instance, flag); }
};

// A short tone as an Ogg Vorbis stream of "channels" channels.
std::string EncodeTone(int channels, int rate, int frames, int serial) {
  std::string bytes;
  vorbis_info info;
  vorbis_info_init(&info);
  EXPECT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.1f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // The links of a chained file need serial numbers of their own, which is why the caller passes
  // one.
  ogg_stream_init(&stream, serial);
  ogg_page page;
  ogg_packet packet, headerComment, headerCode;
  auto take = [&](const ogg_page& p) {
    // A page points into libogg's own storage, which the next call on the stream may overwrite, so
    // its bytes are copied at once.
    bytes.append(reinterpret_cast<const char*>(p.header), size_t(p.header_len));
    bytes.append(reinterpret_cast<const char*>(p.body), size_t(p.body_len));
  };
  // A Vorbis stream starts with these three header packets in this order. The flush after them
  // closes their last page early, so that the audio begins on a fresh page as the format demands.
  vorbis_analysis_headerout(&dsp, &comment, &packet, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &packet);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  while (ogg_stream_flush(&stream, &page) != 0) take(page);
  // The buffer belongs to the encoder and holds one array for each channel, not interleaved
  // samples.
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  // The factor c + 1 gives each channel its own pitch; the second sounds at twice the frequency of
  // the first.
  for (int c = 0; c < channels; ++c)
    for (int f = 0; f < frames; ++f) buffer[c][f] = 0.3f * std::sin(0.05f * float(f * (c + 1)));
  vorbis_analysis_wrote(&dsp, frames);
  // Zero frames mark the end of the stream. Without this the encoder would keep its last samples
  // back, waiting for more input.
  vorbis_analysis_wrote(&dsp, 0);
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    // Finished packets come out through the bitrate layer, so each block is handed in here and
    // collected by the loop below.
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
      // pageout gives out a page only when enough data has gathered; the flush after the loop
      // writes what is left.
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page) != 0) take(page);
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) take(page);
  // The block is cleared before the encoder state it was made from, and the info last, since the
  // state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

class SoundManagerTest : public HeadlessSoundFixture {
 protected:
  std::shared_ptr<TSound> Load(const char* file, const char* options) {
    auto sound = TSound::Get(EngineString(file) + options);
    // EXPECT and not ASSERT, since ASSERT needs a function that returns nothing. Callers check the
    // pointer themselves before they use it.
    EXPECT_NE(sound, nullptr) << file << options;
    return sound;
  }
};

TEST(SoundAssetName, OptionsAreParsed) {
  // A group outside the range is moved to the nearest valid one, so 99 gives the last and -4 gives
  // 0, and an unknown option is skipped. The split is at the last question mark, which lets a file
  // name contain one.
  struct Case {
    const char* asset;
    const char* file;
    int group;
    bool inMemory;
  } cases[] = {
      {"audio/sfx/fit.ogg", "audio/sfx/fit.ogg", 0, false},
      {"audio/sfx/fit.ogg?group=0,inmemory", "audio/sfx/fit.ogg", 0, true},
      {"audio/music/a.ogg?group=1", "audio/music/a.ogg", 1, false},
      {"a.ogg?inmemory,group=3", "a.ogg", 3, true},
      {"a.ogg?group=99", "a.ogg", TSoundManager::kGroupCount - 1, false},
      {"a.ogg?group=-4,bogus", "a.ogg", 0, false},
      {"odd?name.ogg?group=1", "odd?name.ogg", 1, false},
  };
  for (const Case& c : cases) {
    EngineString file;
    // Both outputs start with values no case expects, so a parser that leaves one untouched is
    // caught.
    int group = -1;
    bool inMemory = !c.inMemory;
    TSound::ParseAssetName(c.asset, file, group, inMemory);
    EXPECT_EQ(file, EngineString(c.file)) << c.asset;
    EXPECT_EQ(group, c.group) << c.asset;
    EXPECT_EQ(inMemory, c.inMemory) << c.asset;
  }
}

TEST_F(SoundManagerTest, LoadsGeneratedSoundsWithTheirLengthsAndRefusesMissingOnes) {
  auto fitMemory = Load(kFit, "?group=0,inmemory");
  auto fitStream = Load(kFit, "?group=0");
  auto music = Load(kMusic, "?group=1");
  ASSERT_TRUE(fitMemory && fitStream && music);
  EXPECT_FALSE(fitMemory->IsStreamed());
  EXPECT_TRUE(fitStream->IsStreamed());
  EXPECT_EQ(music->GetGroup(), 1);
  EXPECT_EQ(fitMemory->GetAssetName(), EngineString("audio/sfx/fit.ogg?group=0,inmemory"));
  // The effect is a fifth of a second and the music four seconds long.
  EXPECT_NEAR(double(fitStream->GetLengthMs()), 200.0, 5.0);
  // The two ways of loading work out the length separately and may differ by a rounding of 2 ms at
  // most.
  EXPECT_NEAR(double(fitMemory->GetLengthMs()), double(fitStream->GetLengthMs()), 2.0);
  EXPECT_NEAR(double(music->GetLengthMs()), 4000.0, 5.0);

  EXPECT_EQ(TSound::Get("audio/sfx/missing.ogg?group=0"), nullptr);
  EXPECT_EQ(TSound::Get("../outside.ogg?group=0,inmemory"), nullptr);

  // A file that is there but holds no Vorbis stream.
  const auto folder =
      std::filesystem::temp_directory_path() / ("pelmora-sound-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // sound is loaded. It starts with the four letters that open an Ogg page, so a look at those
  // alone would not be enough to refuse it.
  std::ofstream(folder / "broken.ogg") << "OggS but not really";
  TFile::SetAssetRoot(folder);
  EXPECT_EQ(TSound::Get("broken.ogg?group=0"), nullptr);
  EXPECT_EQ(TSound::Get("broken.ogg?group=0,inmemory"), nullptr);
  // Put back before the folder is removed, so the root does not point at a folder that is gone.
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  std::filesystem::remove_all(folder);
}

TEST_F(SoundManagerTest, ChainedFileWhoseLinksDifferIsRefused) {
  // Two Ogg streams one after the other form one chained file; a second link with fewer
  // channels than the first must not be read as if it had the first one's.
  const auto folder =
      std::filesystem::temp_directory_path() / ("pelmora-chain-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The control case: two links with the same channels and rate, each 4410 frames or 200 ms long.
  // That it loads shows that the other file is refused for its differing links and not for being
  // chained.
  std::ofstream(folder / "same.ogg", std::ios::binary)
      << EncodeTone(1, 22050, 4410, 1) << EncodeTone(1, 22050, 4410, 2);
  std::ofstream(folder / "mixed.ogg", std::ios::binary)
      << EncodeTone(2, 22050, 4410, 1) << EncodeTone(1, 22050, 4410, 2);
  TFile::SetAssetRoot(folder);
  EXPECT_NE(TSound::Get("same.ogg?group=0,inmemory"), nullptr);
  EXPECT_EQ(TSound::Get("mixed.ogg?group=0,inmemory"), nullptr);
  EXPECT_EQ(TSound::Get("mixed.ogg?group=0"), nullptr);
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  std::filesystem::remove_all(folder);
}

TEST_F(SoundManagerTest, NoticeArrivesAtTheRealLengthOnTheClock) {
  for (const char* options : {"?group=0,inmemory", "?group=0"}) {
    auto sound = Load(kFit, options);
    ASSERT_TRUE(sound);
    // Declared before the instance that reports to it, so it is destroyed after it.
    NoticeLog log;
    auto instance = sound->Play(false, 0.0f, &log);
    ASSERT_TRUE(instance);
    const uint32_t length = sound->GetLengthMs();
    // One millisecond short of the end: for a sound of 200 ms nothing may come at 199, and the
    // notice is due at 200. Moving the clock alone calls no receiver; that takes DeliverNotices.
    TPlatform::AdvanceVirtualClock(length - 1);
    m_sounds->DeliverNotices();
    EXPECT_TRUE(log.notices.empty()) << options;
    EXPECT_FALSE(instance->IsDonePlaying());
    TPlatform::AdvanceVirtualClock(1);
    m_sounds->DeliverNotices();
    ASSERT_EQ(log.notices.size(), 1u) << options;
    EXPECT_EQ(log.notices[0].first, instance.get());
    // The flag tells the two kinds apart: 1 for a streamed sound, 0 for one held in memory.
    EXPECT_EQ(log.notices[0].second, sound->IsStreamed() ? 1 : 0);
    EXPECT_TRUE(instance->IsDonePlaying());
    EXPECT_EQ(m_sounds->CountPlaying(), 0);
    TPlatform::AdvanceVirtualClock(1000);
    m_sounds->DeliverNotices();
    EXPECT_EQ(log.notices.size(), 1u) << "a notice comes once";
  }
}

TEST_F(SoundManagerTest, StartPositionShortensTheWaitAndStaysWithinTheSound) {
  auto sound = Load(kFit, "?group=0,inmemory");
  ASSERT_TRUE(sound);
  const uint32_t length = sound->GetLengthMs();
  // Starting 0.1 s into a sound of 200 ms leaves a wait of 100. A start far past the end is held
  // to the end, so the notice is due without any time passing, and a negative or NaN start counts
  // as the beginning.
  struct Case {
    float start;
    uint32_t waitMs;
  } cases[] = {{0.1f, length - 100}, {1e30f, 0}, {-1.0f, length}, {std::nanf(""), length}};
  for (const Case& c : cases) {
    NoticeLog log;
    auto instance = sound->Play(false, c.start, &log);
    // With a wait of 0 the subtraction below would wrap round to 4294967295 ms.
    if (c.waitMs > 0) {
      TPlatform::AdvanceVirtualClock(c.waitMs - 1);
      m_sounds->DeliverNotices();
      EXPECT_TRUE(log.notices.empty()) << c.start;
      TPlatform::AdvanceVirtualClock(1);
    }
    m_sounds->DeliverNotices();
    EXPECT_EQ(log.notices.size(), 1u) << c.start;
    instance->Stop();
    instance->SetCallBack(nullptr);  // the log goes out of scope
  }
}

TEST_F(SoundManagerTest, StoppedAndLoopingSoundsGiveNoNotice) {
  auto sound = Load(kFit, "?group=0,inmemory");
  ASSERT_TRUE(sound);
  NoticeLog log;
  // Four ways to give no notice: stopped by hand, receiver withdrawn, looping, and stopped with
  // its group. Only the last plays in group 3, so StopSounds(3) leaves the others alone.
  auto stopped = sound->Play(false, 0.0f, &log);
  auto withdrawn = sound->Play(false, 0.0f, &log);
  auto looping = sound->Play(true, 0.0f, &log);  // a loop takes no receiver
  auto groupStopped = Load(kClick, "?group=3,inmemory")->Play(false, 0.0f, &log);
  stopped->Stop(0.0f);
  withdrawn->SetCallBack(nullptr);
  m_sounds->StopSounds(3);
  EXPECT_TRUE(stopped->IsDonePlaying());
  EXPECT_TRUE(groupStopped->IsDonePlaying());
  // Ten seconds is far past the 200 ms of the sound, so a notice still pending would come out
  // here.
  TPlatform::AdvanceVirtualClock(10000);
  m_sounds->DeliverNotices();
  EXPECT_TRUE(log.notices.empty());
  EXPECT_FALSE(looping->IsDonePlaying());
  // Only the loop is left: the sound whose receiver was withdrawn has played to its end in the
  // meantime.
  EXPECT_EQ(m_sounds->CountPlaying(), 1);
  // With -1 the loop in group 0 stops as well, so the call is not tied to one group.
  m_sounds->StopSounds(-1);
  EXPECT_TRUE(looping->IsDonePlaying());
  EXPECT_EQ(m_sounds->CountPlaying(), 0);
}

TEST_F(SoundManagerTest, StoppingASoundWhoseEndIsQueuedDropsItsNotice) {
  auto click = Load(kClick, "?group=0,inmemory");
  auto find = Load(kFind, "?group=2,inmemory");
  ASSERT_TRUE(click && find);
  NoticeLog log;
  auto stopped = click->Play(false, 0.0f, &log);
  auto ended = click->Play(false, 0.0f, &log);
  auto groupStopped = find->Play(false, 0.0f, &log);
  // The mixer reaches all three ends; the notices wait for the delivering thread.
  Block(int(double(find->GetLengthMs()) * m_sounds->GetRate() / 1000.0) + 4096);
  ASSERT_TRUE(stopped->IsDonePlaying() && ended->IsDonePlaying() && groupStopped->IsDonePlaying());
  // The sound is over already, yet Stop still has to remove the notice waiting in the queue.
  // StopSounds does the same for group 2, which leaves only the untouched instance to report.
  stopped->Stop();
  m_sounds->StopSounds(2);
  m_sounds->DeliverNotices();
  ASSERT_EQ(log.notices.size(), 1u);
  EXPECT_EQ(log.notices[0].first, ended.get());
}

// A receiver that deletes itself inside its notice and withdraws another instance's.
struct SelfDeleting : TSoundCallBack {
  std::shared_ptr<TSoundInstance> other;
  // The counter lives in the test, since the receiver no longer exists when the count is checked.
  int* calls;
  explicit SelfDeleting(int* counter) : calls(counter) {}
  void OnNotice(TSoundInstance*, int) override {
    ++*calls;
    // This has to come before the delete, as the pointer to the other instance is a member of this
    // object.
    if (other) other->SetCallBack(nullptr);
    delete this;
  }
};

TEST_F(SoundManagerTest, ReceiverMayDeleteItselfAndWithdrawAnotherDuringDelivery) {
  auto sound = Load(kFit, "?group=0,inmemory");
  ASSERT_TRUE(sound);
  int firstCalls = 0, secondCalls = 0;
  auto* first = new SelfDeleting(&firstCalls);
  auto* second = new SelfDeleting(&secondCalls);
  // The test relies on notices of one pass coming in the order the sounds were started.
  auto a = sound->Play(false, 0.0f, first);
  auto b = sound->Play(false, 0.0f, second);
  first->other = b;  // both end in the same pass; the first notice withdraws the second
  TPlatform::AdvanceVirtualClock(sound->GetLengthMs());
  m_sounds->DeliverNotices();
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 0);
  // Its notice never came, so it has not deleted itself.
  delete second;
}

TEST_F(SoundManagerTest, GroupAndMasterVolumesReachSoundsAlreadyPlaying) {
  auto music = Load(kMusic, "?group=1,inmemory");
  ASSERT_TRUE(music);
  m_sounds->SetGroupVolume(1.0f, 1);
  auto playing = music->Play(true);
  EXPECT_GT(Energy(2048), 0.0);
  m_sounds->SetGroupVolume(0.0f, 1);
  // Exactly zero, because every sample is multiplied by a volume of 0. The sound still moves on,
  // as the check below shows.
  EXPECT_EQ(Energy(2048), 0.0);
  EXPECT_FALSE(playing->IsDonePlaying());
  m_sounds->SetGroupVolume(0.0f, 0);  // another group's volume leaves this one alone
  m_sounds->SetGroupVolume(1.0f, 1);
  EXPECT_GT(Energy(2048), 0.0);
  m_sounds->SetVolume(0.0f);
  EXPECT_EQ(Energy(2048), 0.0);
  EXPECT_FLOAT_EQ(m_sounds->GetVolume(), 0.0f);
  // The master volume is a separate factor, so muting with it leaves the group's own setting as it
  // was.
  EXPECT_FLOAT_EQ(m_sounds->GetGroupVolume(1), 1.0f);
  playing->Stop();

  // Scaling is exact: the same opening at half the group volume is half as loud.
  m_sounds->SetVolume(1.0f);
  auto full = music->Play(false);
  const std::vector<float> loud = Block(4096);
  // Stopped before the second run starts, or the soft block would hold both sounds. Both runs
  // begin at the start of the music, so their samples can be compared one by one.
  full->Stop();
  m_sounds->SetGroupVolume(0.5f, 1);
  auto half = music->Play(false);
  const std::vector<float> soft = Block(4096);
  ASSERT_EQ(loud.size(), soft.size());
  double loudEnergy = 0;
  for (size_t i = 0; i < loud.size(); ++i) {
    EXPECT_NEAR(soft[i], loud[i] * 0.5f, 1e-6f);
    loudEnergy += double(loud[i]) * loud[i];
  }
  // Two silent blocks would pass the comparison above, so the loud one must hold sound.
  EXPECT_GT(loudEnergy, 0.0);
}

TEST_F(SoundManagerTest, SeveralStreamsMixAtOnceAndEndOnTheirOwn) {
  auto music = Load(kMusic, "?group=1");
  auto find = Load(kFind, "?group=0");
  ASSERT_TRUE(music && find);
  // At 0.3 each, two sounds at full scale add up to 0.6. The mix stays below full scale, so
  // clipping cannot disturb the comparison with the plain sum.
  m_sounds->SetGroupVolume(0.3f, 0);
  m_sounds->SetGroupVolume(0.3f, 1);
  auto a = music->Play(false);
  const std::vector<float> musicAlone = Block(4096);
  a->Stop();
  auto b = find->Play(false);
  const std::vector<float> findAlone = Block(4096);
  b->Stop();
  NoticeLog log;
  // Both start before the next block is mixed, so their first samples fall together as they did in
  // the separate recordings.
  auto c = music->Play(false, 0.0f, &log);
  auto d = find->Play(false, 0.0f, &log);
  const std::vector<float> both = Block(4096);
  for (size_t i = 0; i < both.size(); ++i) EXPECT_NEAR(both[i], musicAlone[i] + findAlone[i], 1e-5f);

  // Mixing on to past the effect's end ends it through the mixer, not the clock.
  const int frames = int(double(find->GetLengthMs()) * m_sounds->GetRate() / 1000.0) + 4096;
  Block(frames);
  EXPECT_TRUE(d->IsDonePlaying());
  // The music is four seconds long and must not be ended along with the short effect.
  EXPECT_FALSE(c->IsDonePlaying());
  m_sounds->DeliverNotices();
  ASSERT_EQ(log.notices.size(), 1u);
  EXPECT_EQ(log.notices[0].first, d.get());
  EXPECT_EQ(log.notices[0].second, 1);
}

TEST_F(SoundManagerTest, ShortLoopKeepsSoundingPastItsEnd) {
  // Without "inmemory" the click is streamed, so looping means going back to the start of the
  // stream each time.
  auto click = Load(kClick, "?group=0");
  ASSERT_TRUE(click);
  m_sounds->SetGroupVolume(1.0f, 0);
  auto loop = click->Play(true);
  // Ten times the click's length, then the next block still holds sound.
  Block(int(double(click->GetLengthMs()) * m_sounds->GetRate() / 100.0));
  EXPECT_FALSE(loop->IsDonePlaying());
  double energy = 0;
  // Each of the four blocks is one click long, and their energies are added up, so a quiet stretch
  // within the click does not fail the test. The block mixed before divides by 100 in place of
  // 1000, which makes it ten clicks long.
  for (int i = 0; i < 4; ++i) energy += Energy(int(click->GetLengthMs()) * m_sounds->GetRate() / 1000);
  EXPECT_GT(energy, 0.0);
}

// With a device the mixer thread ends the sounds; the notices still come on the thread that
// delivers them. The dummy driver runs at the real rate, so this takes real time.
TEST(SoundMixerThread, EndsSoundsAndNoticesComeOnlyFromTheDeliveringThread) {
  // SDL reads the variable when its audio starts, so it is set beforehand, and left alone if audio
  // is already running.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  ASSERT_TRUE(TSoundManager::Create(false));
  TSoundManager* sounds = TSoundManager::Get();
  // A manager that still runs on the clock has no device and so no mixer thread to test. It is
  // destroyed first because GTEST_SKIP returns from the test.
  if (sounds->IsClocked()) {
    TSoundManager::Destroy();
    GTEST_SKIP() << "no audio device, not even the dummy one";
  }
  struct ThreadLog : TSoundCallBack {
    std::vector<TSoundInstance*> notices;
    std::vector<std::thread::id> threads;
    void OnNotice(TSoundInstance* instance, int) override {
      notices.push_back(instance);
      threads.push_back(std::this_thread::get_id());
    }
  } log;
  auto click = TSound::Get("audio/sfx/click.ogg?group=0,inmemory");
  auto find = TSound::Get("audio/sfx/find.ogg?group=0");
  ASSERT_TRUE(click && find);
  auto ends = click->Play(false, 0.0f, &log);
  // Stopped with a fade longer than what is left of it: it runs out while fading.
  auto faded = find->Play(false, 0.0f, &log);
  faded->Stop(1.0f);
  // Real time with a limit of five seconds, so a sound that never ends fails the checks below and
  // does not hang the test.
  const Uint64 start = SDL_GetTicks64();
  while (SDL_GetTicks64() - start < 5000 &&
         !(ends->IsDonePlaying() && faded->IsDonePlaying() && !log.notices.empty())) {
    // A notice may not be seen before the sound it belongs to has ended.
    EXPECT_TRUE(log.notices.empty() || ends->IsDonePlaying());
    SDL_Delay(10);
    sounds->DeliverNotices();
  }
  EXPECT_TRUE(ends->IsDonePlaying());
  EXPECT_TRUE(faded->IsDonePlaying());
  // One more delivery, so that a late notice for the faded sound would show up in the count.
  sounds->DeliverNotices();
  ASSERT_EQ(log.notices.size(), 1u) << "the faded sound was stopped, not ended";
  EXPECT_EQ(log.notices[0], ends.get());
  // The sound ended on the mixer's thread, but its receiver ran on the thread that called
  // DeliverNotices.
  EXPECT_EQ(log.threads[0], std::this_thread::get_id());
  TSoundManager::Destroy();
}

}  // namespace
