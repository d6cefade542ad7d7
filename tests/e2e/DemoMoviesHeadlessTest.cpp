// The real program, headless, on the demo's movies screen: the full-screen act movie plays
// to its end and closes its screen by itself, and the screen's own movie panel comes back.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/HeadlessGame.h"

namespace {

TEST(DemoMoviesHeadless, TheFullScreenMovieEndsByItselfAndTheSmallOneComesBack) {
  // The demo tree with the movies screen as the first screen the game opens.
  HeadlessGame game("demo-movies");
  game.WriteAsset("gui/layouts/misc/splashSequence.txt", "include=gui/layouts/demo/demoMovies.txt\n");

  // F at frame 5; the act movie lasts 5 s, 125 frames of 40 ms, about 315 frames of 16 ms.
  const GameRun during = game.Play("5 key F\n", 100);
  EXPECT_EQ(during.exitCode, 0) << during.output;
  EXPECT_TRUE(during.Lists("MoviePanel")) << during.output;
  EXPECT_FALSE(during.Lists("DemoMoviePanel")) << "one movie at a time";

  const GameRun after = game.Play("5 key F\n", 340);
  EXPECT_EQ(after.exitCode, 0) << after.output;
  EXPECT_FALSE(after.Lists("MoviePanel")) << after.output;
  EXPECT_TRUE(after.Lists("DemoMoviePanel")) << after.output;
  EXPECT_TRUE(after.Lists("DemoLanternPanel")) << after.output;
}

}  // namespace
