// The movie adapter and the movie list over the painted movies: the soundtrack, the pacing
// of frames, the end of the stream, stopping, the exclusive movie and bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/vpDeleteAndClear.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TSprite.h"
#include "engine/TVideoTexture.h"
#include "engine/TWindowManager.h"
#include "platform/TTheoraMovieWindow.h"
#include "platform/vpCMovieList.h"
#include "platform/vpCMoviePF.h"
#include "platform/vpCSpritePF.h"
#include "tests/support/MovieBytes.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/ServiceFixture.h"

namespace {

const char* const kActMovie = "movies/intro.ogv";
const char* const kActSoundtrack = "movies/introAudio.ogg";
const char* const kTinyMovie = "tests/movies/tiny.ogv";  // six frames

class MovieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    EngineLog::SetSink([this](const std::string& line) { m_log += line; });
    // The movies reach their sound and their list through these globals, so both are set before a
    // test opens a movie.
    vpNGlobals::audioManager = &m_audio;
    CreateMovieList();
    m_list = vpNGlobals::movieList;
  }
  void TearDown() override {
    // A test's own movies are local to its body and are gone by now, so they could still stop
    // their soundtracks and leave the list. After this line m_list points to nothing.
    DeleteAndClear(vpNGlobals::movieList);
    vpNGlobals::audioManager = nullptr;
    TWindowManager::Destroy();
    // The sink writes to a member of this fixture, so it must not outlive it.
    EngineLog::SetSink({});
  }

  // The movie is returned even when the file could not be opened; a null GetWindow tells the
  // caller so.
  static std::shared_ptr<vpCMoviePF> Open(const char* name, bool exclusive) {
    auto movie = std::make_shared<vpCMoviePF>();
    movie->Open(name, exclusive);
    return movie;
  }
  // Frames shown so far: the frame texture counts the frames it was given.
  static unsigned Shown(const std::shared_ptr<TVideoTexture>& frames) { return frames->GetFrameCount(); }

  RecordingAudio m_audio;
  vpCMovieList* m_list = nullptr;
  std::string m_log;
};

}  // namespace

TEST(MovieSoundtrackTest, IsTheNameUpToItsFirstDotWithAudioOgg) {
  struct Case {
    const char* movie;
    const char* soundtrack;
  } cases[] = {
      {"movies/intro.ogv", "movies/introAudio.ogg"},
      {"movies/intro", "movies/introAudio.ogg"},
      {"movies.v2/intro.ogv", "moviesAudio.ogg"},  // the first dot, even in a folder name
      {"a.b.ogv", "aAudio.ogg"},
  };
  for (const Case& c : cases) EXPECT_EQ(vpCMoviePF::SoundtrackName(c.movie).ToStd(), c.soundtrack) << c.movie;
}

TEST_F(MovieTest, OpeningStartsTheSoundtrackInTheMusicGroupAndRegistersTheMovie) {
  auto movie = Open(kActMovie, false);
  ASSERT_NE(movie->GetWindow(), nullptr);
  ASSERT_EQ(m_audio.plays.size(), 1u);
  EXPECT_EQ(m_audio.plays[0].name, kActSoundtrack);
  EXPECT_FALSE(m_audio.plays[0].loop);
  EXPECT_TRUE(m_audio.plays[0].streamed);
  EXPECT_EQ(m_audio.plays[0].group, 1);
  // 25 frames a second give 1000 / 25 = 40 ms for each frame.
  EXPECT_EQ(movie->GetWindow()->frameIntervalMs, 40);
  EXPECT_FALSE(movie->IsFinished());
  ASSERT_EQ(m_list->movies.size(), 1u);
  EXPECT_EQ(m_list->movies[0], movie.get());
  EXPECT_EQ(m_list->exclusiveMovie, nullptr);

  // A second open of the same movie is refused: one window, one registration.
  TTheoraMovieWindow* window = movie->GetWindow();
  // The refused call asks for an exclusive movie, so the checks below also show that it changes
  // nothing in the list.
  movie->Open(kTinyMovie, true);
  EXPECT_EQ(movie->GetWindow(), window);
  EXPECT_EQ(m_list->movies.size(), 1u);
  EXPECT_EQ(m_list->exclusiveMovie, nullptr);
  EXPECT_NE(m_log.find("a second open"), std::string::npos) << m_log;
}

TEST_F(MovieTest, AFrameShowsWheneverAFramesTimeHasGatheredOneAtATime) {
  auto movie = Open(kActMovie, false);
  const auto frames = movie->GetWindow()->frameTexture;
  ASSERT_NE(frames, nullptr);
  // 25 frames a second, updated every 16 ms: frames at 48, 80, 128 and 160 ms.
  std::vector<unsigned> shown;
  // The time gathered goes 16, 32, 48: a frame shows and 8 ms stay. Then 24 and 40: the next frame
  // shows with nothing left over, so reaching the 40 ms exactly is enough. The tenth update again
  // leaves nothing.
  for (int i = 0; i < 10; ++i) {
    UpdateMovies(m_list, 16);
    shown.push_back(Shown(frames));
  }
  EXPECT_EQ(shown, (std::vector<unsigned>{0, 0, 1, 1, 2, 2, 2, 3, 3, 4}));
  // One long update shows one frame; the time left over shows one more on each later update.
  UpdateMovies(m_list, 200);
  EXPECT_EQ(Shown(frames), 5u);
  for (unsigned i = 1; i <= 4; ++i) {
    UpdateMovies(m_list, 0);
    EXPECT_EQ(Shown(frames), 5u + i);
  }
  UpdateMovies(m_list, 0);
  EXPECT_EQ(Shown(frames), 9u);
}

TEST_F(MovieTest, TheLastFrameEndsTheMovieAndStaysOnTheSpriteThatShowsIt) {
  auto movie = Open(kActMovie, true);
  EXPECT_EQ(m_list->exclusiveMovie, movie.get());
  auto sprite = MakeSprite();
  sprite->CreateBlank(320, 240, 0);
  sprite->ShowMovie(movie);
  const auto frames = movie->GetWindow()->frameTexture;
  EXPECT_EQ(sprite->GetEngineNode()->GetTexture(), frames);
  EXPECT_FLOAT_EQ(sprite->GetEngineNode()->GetMatrix()[0].x, 0.5f) << "the frame fills the blank";

  int updates = 0;
  // The limit on updates keeps a movie that never finishes from hanging the test.
  while (!movie->IsFinished() && updates < 1000) {
    UpdateMovies(m_list, 40);
    ++updates;
  }
  EXPECT_EQ(updates, 126) << "125 frames, and the update that finds the end";
  EXPECT_EQ(Shown(frames), 125u);
  // Closing does not destroy the window: until the window manager advances, it can still be asked
  // for.
  TTheoraMovieWindow* window = movie->GetWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_EQ(window->frameTexture, nullptr) << "the window lets go of the texture";
  EXPECT_EQ(sprite->GetEngineNode()->GetTexture(), frames) << "the sprite keeps the last picture";
  UpdateMovies(m_list, 40);
  EXPECT_EQ(Shown(frames), 125u);

  // The engine destroys the closed window; the movie stays finished without it.
  TWindowManager::Get()->Advance(0.0f);
  EXPECT_EQ(movie->GetWindow(), nullptr);
  EXPECT_TRUE(movie->IsFinished());
  // Reaching the end does not stop the soundtrack. That happens when the last owner lets go of the
  // movie, so the sprite, which still shows its picture, must not be keeping it alive.
  EXPECT_TRUE(m_audio.stops.empty());
  movie.reset();
  EXPECT_EQ(m_audio.stops, (std::vector<std::string>{kActSoundtrack})) << "its soundtrack goes with it";
  EXPECT_EQ(m_list->exclusiveMovie, nullptr);
}

TEST_F(MovieTest, StoppingOrDestroyingAMovieStopsItsSoundtrack) {
  auto stopped = Open(kActMovie, false);
  UpdateMovies(m_list, 40);
  stopped->Stop();
  EXPECT_TRUE(stopped->IsFinished());
  EXPECT_TRUE(stopped->GetWindow()->IsClosed());
  EXPECT_EQ(m_audio.stops, (std::vector<std::string>{kActSoundtrack}));
  EXPECT_FALSE(m_audio.IsSoundPlaying(kActSoundtrack));
  // The soundtrack is stopped once for each movie. A second stop by name could hit the same
  // soundtrack started again by another movie.
  stopped->Stop();
  stopped.reset();
  EXPECT_EQ(m_audio.stops.size(), 1u) << "a second stop and the destruction do nothing more";

  auto dropped = Open("movies/outro.ogv", false);
  UpdateMovies(m_list, 40);
  ASSERT_TRUE(m_audio.IsSoundPlaying("movies/outroAudio.ogg"));
  // This movie was never stopped, so its destruction has to do both: end the soundtrack and take
  // the movie off the list.
  dropped.reset();
  EXPECT_FALSE(m_audio.IsSoundPlaying("movies/outroAudio.ogg"));
  EXPECT_TRUE(m_list->movies.empty());
}

TEST_F(MovieTest, WhileAnExclusiveMoviePlaysNoOtherAdvances) {
  auto listed = Open(kTinyMovie, false);
  auto exclusive = Open(kActMovie, true);
  const auto listedFrames = listed->GetWindow()->frameTexture;
  const auto exclusiveFrames = exclusive->GetWindow()->frameTexture;
  // The tiny movie stands first in the list, yet it gets no time while the exclusive one exists:
  // three updates of 40 ms show three frames of that one and none of the other.
  for (int i = 0; i < 3; ++i) UpdateMovies(m_list, 40);
  EXPECT_EQ(Shown(listedFrames), 0u);
  EXPECT_EQ(Shown(exclusiveFrames), 3u);
  exclusive.reset();
  EXPECT_EQ(m_list->exclusiveMovie, nullptr);
  UpdateMovies(m_list, 40);
  EXPECT_EQ(Shown(listedFrames), 1u);
}

TEST_F(MovieTest, AMissingFileNeverPlaysAndAFileWithoutVideoEndsAtOnce) {
  auto missing = Open("movies/missing.ogv", true);
  EXPECT_EQ(missing->GetWindow(), nullptr);
  EXPECT_TRUE(m_audio.plays.empty()) << "no soundtrack";
  EXPECT_EQ(m_list->exclusiveMovie, nullptr);
  for (int i = 0; i < 5; ++i) UpdateMovies(m_list, 40);
  // Code that waits for IsFinished would wait forever here; a null window is the sign that the
  // file did not open.
  EXPECT_FALSE(missing->IsFinished()) << "a movie that never opened never finishes by itself";
  EXPECT_NE(m_log.find("'movies/missing.ogv' not found"), std::string::npos) << m_log;

  auto sound = Open(kActSoundtrack, false);
  ASSERT_NE(sound->GetWindow(), nullptr);
  EXPECT_TRUE(sound->IsFinished());
  ASSERT_EQ(m_audio.plays.size(), 1u);
  // A file without video is still opened as a movie, so the usual naming rule runs on it: the name
  // up to the dot is "movies/introAudio", and "Audio.ogg" is added once more.
  EXPECT_EQ(m_audio.plays[0].name, "movies/introAudioAudio.ogg");
  sound.reset();
  EXPECT_EQ(TWindowManager::Get()->GetWindowCount(), 0) << "its window was closed with it";
}

TEST_F(MovieTest, AFrameRateTooSlowToCountIsRefusedAndTheSlowestPlaysThroughAnyStall) {
  TestFolder tree("movie-rates");
  std::ifstream in(std::string(PELMORA_ASSET_DIR) + "/" + kTinyMovie, std::ios::binary);
  const std::string tiny((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::create_directories(tree.path / "movies");
  // The unnamed stream is closed at the end of the statement, so the file is complete before a
  // movie opens it.
  std::ofstream(tree.path / "movies/never.ogv", std::ios::binary) << WithFrameRate(tiny, 1, 4294967295u);
  // 2147483 seconds are 2147483000 ms, just below the 32-bit limit of 2147483647. One second more
  // would pass it.
  std::ofstream(tree.path / "movies/slow.ogv", std::ios::binary) << WithFrameRate(tiny, 1, 2147483);
  TFile::SetAssetRoot(tree.path);

  // One frame in 136 years: refused when it opens, so it is finished at once.
  auto never = Open("movies/never.ogv", false);
  EXPECT_TRUE(never->IsFinished());
  EXPECT_NE(m_log.find("'movies/never.ogv' has a frame rate of 1/4294967295 frames a second, too slow"),
            std::string::npos)
      << m_log;

  // One frame in 24.8 days: two stalls of 23 days show the first frame, and the time
  // gathered never wraps around.
  auto slow = Open("movies/slow.ogv", false);
  ASSERT_NE(slow->GetWindow(), nullptr);
  ASSERT_FALSE(slow->IsFinished());
  EXPECT_EQ(slow->GetWindow()->frameIntervalMs, 2147483000);
  const auto frames = slow->GetWindow()->frameTexture;
  UpdateMovies(m_list, 2000000000u);
  EXPECT_EQ(Shown(frames), 0u);
  // The first stall stays below the interval. Both together make 4000000000 ms, more than a signed
  // 32-bit number holds, so a plain sum would turn negative and the frame would not show.
  UpdateMovies(m_list, 2000000000u);
  EXPECT_EQ(Shown(frames), 1u);
  EXPECT_GE(slow->GetWindow()->elapsedMs, 0);
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
}
