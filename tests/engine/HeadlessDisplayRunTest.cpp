// The real program, headless: the display modes and the desktop size in settings.xml decide
// the screen the game chooses, seen in the size of its screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class HeadlessDisplayRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = fs::temp_directory_path() / ("pelmora-headless-display-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(PELMORA_ASSET_DIR, dir / "assets", fs::copy_options::recursive);
  }
  static void TearDownTestSuite() { fs::remove_all(dir); }

  // Runs two frames with these extra settings; the screenshot's size, or 0x0 on failure.
  static std::string ScreenSize(const std::string& extraSettings) {
    std::ofstream(dir / "assets/settings.xml", std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
           "  <setting name=\"stringtable\" value=\"assets/stringtable.txt\"/>\n"
        << extraSettings << "</settings>\n";
    const fs::path user = dir / ("user" + std::to_string(runs++));
    fs::create_directories(user);
    const fs::path shot = dir / "shot.png";
    fs::remove(shot);
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                PELMORA_BINARY + "' --headless --assets '" + (dir / "assets").string() +
                                "' --user-dir '" + user.string() + "' --step 16 --frames 2 --screenshot '" +
                                shot.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "0x0";
    std::array<char, 4096> buffer;
    while (fread(buffer.data(), 1, buffer.size(), pipe) > 0) {
    }
    pclose(pipe);
    SDL_Surface* picture = IMG_Load(shot.string().c_str());
    if (!picture) return "0x0";
    const std::string size = std::to_string(picture->w) + "x" + std::to_string(picture->h);
    SDL_FreeSurface(picture);
    return size;
  }

  static inline fs::path dir;
  static inline int runs = 0;
};

// The demo's scenes are 1024x768 and, wide, 1366x768; a new game starts full screen.
TEST_F(HeadlessDisplayRun, TheModeListAndDesktopSettingsChooseTheScreen) {
  struct Case {
    const char* modes;    // nullptr: not set
    const char* desktop;  // nullptr: not set
    const char* screen;
  };
  const Case cases[] = {
      {nullptr, nullptr, "1366x768"},                       // the default list has the wide size
      {"1024x768x32 1280x1024x32", nullptr, "1024x768"},    // no wide mode: the 4:3 scene
      {"800x600x32 1280x960x32", nullptr, "1280x960"},      // the smallest 4:3 mode that fits
      {"1920x1080x32", nullptr, "1920x1080"},               // the one wide mode
      {"1366x768x16 1024x768x16", "1280x800", "1280x800"},  // no 24-bit mode: the desktop
  };
  for (const Case& c : cases) {
    std::string settings;
    if (c.modes) settings += std::string("  <setting name=\"headlessmodes\" value=\"") + c.modes + "\"/>\n";
    if (c.desktop)
      settings += std::string("  <setting name=\"headlessdesktop\" value=\"") + c.desktop + "\"/>\n";
    EXPECT_EQ(ScreenSize(settings), c.screen) << (c.modes ? c.modes : "(default modes)");
  }
}

}  // namespace
