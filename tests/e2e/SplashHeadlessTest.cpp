// The real program, headless: it opens on the splash pictures, which move on by time and
// by a scripted tap. The screenshot's centre, compared with the centre of each painted
// picture, tells which picture is on top.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/HeadlessGame.h"

namespace fs = std::filesystem;

namespace {

GameRun RunGame(HeadlessGame& game, int frames, const std::string& events = std::string()) {
  game.ClearUserDir();
  return game.Play(events, frames);
}

// The colour at the picture's centre as 0xRRGGBB, or -1 when it cannot be read.
long CentreColour(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return -1;
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  const uint8_t* p = pixels + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
  long colour = long(p[0]) << 16 | long(p[1]) << 8 | long(p[2]);
  SDL_FreeSurface(rgba);
  return colour;
}

// Whether the dump lists the window with the given visibility word.
bool Listed(const std::string& dump, const std::string& window, const char* visibility) {
  size_t at = dump.find(window + " ");
  if (at == std::string::npos) return false;
  size_t end = dump.find('\n', at);
  return dump.substr(at, end - at).find(visibility) != std::string::npos;
}

// The centre colours of the first two splash pictures as the asset tree holds them.
struct Pictures {
  long first, second;
};
Pictures SplashCentres(const HeadlessGame& game) {
  const fs::path dir = game.Assets() / "gui/graphics/splash";
  return {CentreColour(dir / "splash1.png"), CentreColour(dir / "splash2.png")};
}

}  // namespace

TEST(SplashHeadless, ThePicturesTellThemselvesApartAtTheirCentres) {
  HeadlessGame game("splash-pictures");
  const Pictures pictures = SplashCentres(game);
  ASSERT_NE(pictures.first, -1);
  ASSERT_NE(pictures.second, -1);
  EXPECT_NE(pictures.first, pictures.second);
}

TEST(SplashHeadless, OpensOnTheFirstPictureAndMovesOnByTimeAndByTap) {
  struct Case {
    const char* name;
    int frames;
    const char* events;
    bool second;  // the second picture on top, else the first
    const char* firstPicture;
  } cases[] = {
      {"start", 40, "", false, "visible"},
      // 4000 ms of 16 ms ticks have passed by frame 300.
      {"time", 300, "", true, "hidden"},
      // A tap at the screen centre (a press and a release at the same point), once the
      // fade-in, which swallows pointer input while it runs, is over.
      {"tap", 70, "45 down 683 384\n47 up 683 384\n", true, "hidden"},
  };
  HeadlessGame game("splash");
  const Pictures pictures = SplashCentres(game);
  for (const Case& c : cases) {
    GameRun run = RunGame(game, c.frames, c.events);
    EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
    EXPECT_TRUE(Listed(run.output, "SplashScreensWindow", "visible")) << c.name << "\n" << run.output;
    EXPECT_TRUE(Listed(run.output, "SplashScreen1", c.firstPicture)) << c.name << "\n" << run.output;
    EXPECT_EQ(CentreColour(run.screenshot), c.second ? pictures.second : pictures.first) << c.name;
  }
}

TEST(SplashHeadless, TapDuringTheFadeInIsSwallowed) {
  HeadlessGame game("splash-early-tap");
  GameRun run = RunGame(game, 60, "10 down 683 384\n12 up 683 384\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Listed(run.output, "SplashScreen1", "visible")) << run.output;
  EXPECT_EQ(CentreColour(run.screenshot), SplashCentres(game).first);
}

TEST(SplashHeadless, ThreeTapsCloseTheSplash) {
  HeadlessGame game("splash-three-taps");
  GameRun run = RunGame(game, 100,
                        "45 down 683 384\n47 up 683 384\n60 down 683 384\n62 up 683 384\n"
                        "75 down 683 384\n77 up 683 384\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("[windows]"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("SplashScreensWindow"), std::string::npos) << run.output;
}
