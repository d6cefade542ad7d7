// The real program, headless, on the demo's movies screen: the full-screen act movie plays
// to its end and closes its screen by itself, and the screen's own movie panel comes back;
// the decoder's stream description reaches the terminal only when the debug setting asks;
// a movie that does not open is tried once.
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
  // The decoder's stream description is for a game maker, not the player's terminal.
  EXPECT_EQ(during.err.find("Ogg logical stream"), std::string::npos) << during.err;

  const GameRun after = game.Play("5 key F\n", 340);
  EXPECT_EQ(after.exitCode, 0) << after.output;
  EXPECT_FALSE(after.Lists("MoviePanel")) << after.output;
  EXPECT_TRUE(after.Lists("DemoMoviePanel")) << after.output;
  EXPECT_TRUE(after.Lists("DemoLanternPanel")) << after.output;

  // Asked for by the debug setting, it is written.
  game.WriteAsset("debugSettings.txt", "autoTest = ,\nlogDetails = 1,\n");
  const GameRun detailed = game.Play("5 key F\n", 40);
  EXPECT_NE(detailed.err.find("Ogg logical stream"), std::string::npos) << detailed.err;
}

TEST(DemoMoviesHeadless, AMovieThatDoesNotOpenIsNotOpenedAgainAndAgain) {
  HeadlessGame game("demo-movies-damaged");
  game.WriteAsset("gui/layouts/misc/splashSequence.txt", "include=gui/layouts/demo/demoMovies.txt\n");
  game.WriteAsset("movies/intro.ogv", std::string(5000, 'x'));
  const GameRun run = game.Play("", 120);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  size_t said = 0;
  for (size_t at = run.err.find("movie: 'movies/intro.ogv'"); at != std::string::npos;
       at = run.err.find("movie: 'movies/intro.ogv'", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << "opened once\n" << run.err;
  EXPECT_NE(run.err.find("did not open; it is not tried again"), std::string::npos) << run.err;
  EXPECT_TRUE(run.Lists("DemoMoviesWindow") || run.Lists("DemoLanternPanel")) << run.output;
}

}  // namespace
