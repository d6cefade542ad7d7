// The splash screens: 4000 ms a picture, taps, gaps in the numbering and long frames.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "menus/vpCHOGSplashScreens.h"
#include "platform/vpCEmptySpritePF.h"
#include "tests/support/ServiceFixture.h"

namespace {

// A splash window with the given picture numbers as children, bound.
void AddPictures(vpCHOGSplashScreens& splash, std::initializer_list<int> numbers) {
  // The pictures are attached in the order given, so a list such as 3, 2, 1 tests that the splash
  // goes by the number in the name and not by the order of the children.
  for (int n : numbers) {
    auto* picture = new vpCWindow(false);
    picture->SetName(EngineString::Format("SplashScreen%d", n));
    vpCWindow::AttachChild(&splash, picture);
  }
  // Comes after the loop because binding counts the pictures that are attached by then.
  splash.BindControls();
}

// Runs frames of the given length until the splash has finished; gives the time taken.
int RunUntilFinished(vpCHOGSplashScreens& splash, int frameMs, int limitMs) {
  // The result is a multiple of frameMs. The limit keeps a splash that never finishes from hanging
  // the test; the time returned is then at least limitMs and fails the comparison.
  int elapsed = 0;
  while (!splash.finished && elapsed < limitMs) {
    splash.Update(frameMs);
    elapsed += frameMs;
  }
  return elapsed;
}

}  // namespace

TEST(SplashScreens, ThreePicturesLast12000MsWithoutInput) {
  vpCHOGSplashScreens splash;
  AddPictures(splash, {3, 2, 1});
  EXPECT_EQ(splash.screenEnd, 4);
  EXPECT_EQ(splash.currentScreen, 1);
  // 249 frames of 16 ms make 3984 ms, still the first picture; the next frame reaches 4000 and
  // changes it.
  for (int i = 0; i < 249; ++i) splash.Update(16);
  EXPECT_EQ(splash.currentScreen, 1);
  splash.Update(16);
  EXPECT_EQ(splash.currentScreen, 2);
  EXPECT_FALSE(splash.FindChildByName("SplashScreen1")->GetSprite()->IsVisible());
  EXPECT_TRUE(splash.FindChildByName("SplashScreen2")->GetSprite()->IsVisible());
  // Two pictures are left with 4000 ms each.
  EXPECT_EQ(RunUntilFinished(splash, 16, 20000), 8000);
}

TEST(SplashScreens, TheMainMenusMusicStartsWithTheFirstPicture) {
  class MusicAudio : public SilentAudio {
   public:
    void PlayMusic(const EngineString& name) override { music.push_back(name.ToStd()); }
    std::vector<std::string> music;
  } audio;
  // The global points to a local object, so it is set back to null before the test ends, and the
  // splash is gone by then because of its own block.
  vpNGlobals::audioManager = &audio;
  {
    vpCHOGSplashScreens splash;
    AddPictures(splash, {1, 2});
    // No Update has run, so the binding itself starts the music, and a single entry means it did
    // so just once.
    EXPECT_EQ(audio.music, std::vector<std::string>{"audio/music/mainmenumusic.ogg"});
  }
  vpNGlobals::audioManager = nullptr;
}

TEST(SplashScreens, TapsMoveOnAndTheThirdEndsTheSequence) {
  vpCHOGSplashScreens splash;
  AddPictures(splash, {3, 2, 1});
  splash.Update(1000);
  EXPECT_TRUE(splash.OnTap(vpPoint(0, 0), 0, 1));
  EXPECT_EQ(splash.currentScreen, 2);
  EXPECT_EQ(splash.remainingMs, 4000);  // a tap gives the next picture its full time
  // Another position and another second argument: a tap moves on whatever they are.
  EXPECT_TRUE(splash.OnTap(vpPoint(5, 5), 2, 1));
  EXPECT_EQ(splash.currentScreen, 3);
  EXPECT_FALSE(splash.finished);
  EXPECT_TRUE(splash.OnTap(vpPoint(0, 0), 0, 1));
  EXPECT_TRUE(splash.finished);
}

TEST(SplashScreens, GapsAndLongFrames) {
  // Counting stops at the first missing number, so pictures 1 and 3 give an end of 2 and one
  // period of 4000 ms. With no picture 1 the end is 1, but the first period still runs out. Time
  // beyond a picture's end is not carried over: three frames of 5000 ms show three pictures and
  // take 15000 ms.
  struct Case {
    const char* what;
    std::initializer_list<int> pictures;
    int screenEnd;
    int frameMs;
    int expectedMs;
  } cases[] = {{"a gap at 2 shows only the first", {1, 3}, 2, 16, 4000},
               {"no first picture ends after 4000 ms", {2, 3}, 1, 16, 4000},
               {"a 5000 ms frame moves on by one only", {3, 2, 1}, 4, 5000, 15000}};
  for (const Case& c : cases) {
    vpCHOGSplashScreens splash;
    AddPictures(splash, c.pictures);
    EXPECT_EQ(splash.screenEnd, c.screenEnd) << c.what;
    EXPECT_EQ(RunUntilFinished(splash, c.frameMs, 60000), c.expectedMs) << c.what;
  }
  vpCHOGSplashScreens tapped;
  // With no picture 1 the sequence already stands at its end, so a single tap finishes it.
  AddPictures(tapped, {2});
  tapped.OnTap(vpPoint(0, 0), 0, 1);
  EXPECT_TRUE(tapped.finished);
}
