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

// The centre colours of the splash pictures as the asset tree holds them.
struct Pictures {
  long first, second, third;
};
Pictures SplashCentres(const HeadlessGame& game) {
  const fs::path dir = game.Assets() / "gui/graphics/splash";
  return {CentreColour(dir / "splash1.png"), CentreColour(dir / "splash2.png"),
          CentreColour(dir / "splash3.png")};
}

}  // namespace

TEST(SplashHeadless, ThePicturesTellThemselvesApartAtTheirCentres) {
  HeadlessGame game("splash-pictures");
  const Pictures pictures = SplashCentres(game);
  ASSERT_NE(pictures.first, -1);
  ASSERT_NE(pictures.second, -1);
  ASSERT_NE(pictures.third, -1);
  EXPECT_NE(pictures.first, pictures.second);
  EXPECT_NE(pictures.second, pictures.third);
  EXPECT_NE(pictures.first, pictures.third);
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

// A player's click is a press and a release in frames of their own, and a hand may drift a
// little between them. However it comes, one click moves on by exactly one picture, which
// then holds until its own time is up (4000 ms, 250 frames of 16 ms): the frames after the
// release are shot all through that time, not only once. A second click moves on once more.
TEST(SplashHeadless, AClickMovesOnByOnePictureWhichHoldsItsTime) {
  struct Case {
    const char* name;
    const char* events;  // the click; the release is at frame 60
  } cases[] = {
      {"press and release in one frame", "60 down 683 384\n60 up 683 384\n"},
      {"release a frame after the press", "59 down 683 384\n60 up 683 384\n"},
      {"held for a quarter second", "45 down 683 384\n60 up 683 384\n"},
      {"a drift within the click", "45 down 683 384\n50 move 685 386\n55 move 686 387\n60 up 686 387\n"},
      {"pressed during the fade-in", "5 down 683 384\n60 up 683 384\n"},
  };
  const int kRelease = 60;
  const int kShotsAfter[] = {1, 2, 5, 30, 90, 160, 230};
  HeadlessGame game("splash-one-click");
  const Pictures pictures = SplashCentres(game);
  for (const Case& c : cases) {
    std::string events = c.events;
    for (int after : kShotsAfter)
      events += std::to_string(kRelease + after) + " screenshot " +
                (game.Folder() / ("after" + std::to_string(after) + ".png")).string() + "\n";
    GameRun run = RunGame(game, kRelease + 235, events);
    ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
    for (int after : kShotsAfter)
      EXPECT_EQ(CentreColour(game.Folder() / ("after" + std::to_string(after) + ".png")), pictures.second)
          << c.name << ": " << after << " frames after the release";
    EXPECT_TRUE(Listed(run.output, "SplashScreen1", "hidden")) << c.name << "\n" << run.output;
    EXPECT_TRUE(Listed(run.output, "SplashScreen2", "visible")) << c.name << "\n" << run.output;
  }

  // The second click, 100 frames after the first: the third picture, not the main menu.
  GameRun run = RunGame(game, 230,
                        "59 down 683 384\n60 up 683 384\n159 down 683 384\n160 up 683 384\n"
                        "161 screenshot " +
                            (game.Folder() / "second.png").string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(CentreColour(game.Folder() / "second.png"), pictures.third);
  EXPECT_EQ(CentreColour(run.screenshot), pictures.third);
  EXPECT_TRUE(Listed(run.output, "SplashScreen2", "hidden")) << run.output;
  EXPECT_TRUE(Listed(run.output, "SplashScreensWindow", "visible")) << run.output;
}
