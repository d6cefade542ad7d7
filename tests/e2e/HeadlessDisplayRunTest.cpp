// The real program, headless: the display modes and the desktop size in settings.xml decide
// the screen the game chooses, seen in the size of its screenshot.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/HeadlessGame.h"

namespace {

// Runs two frames of a new game with these extra settings; the screenshot's size.
std::string ScreenSize(HeadlessGame& game, const std::string& extraSettings) {
  game.WriteAsset("settings.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
                  "  <setting name=\"stringtable\" value=\"assets/stringtable.txt\"/>\n" +
                      extraSettings + "</settings>\n");
  game.ClearUserDir();
  const GameRun run = game.Play("", 2);
  return std::to_string(run.screenWidth) + "x" + std::to_string(run.screenHeight);
}

// The demo's scenes are 1024x768 and, wide, 1366x768; a new game starts full screen.
TEST(HeadlessDisplayRun, TheModeListAndDesktopSettingsChooseTheScreen) {
  HeadlessGame game("display");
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
    EXPECT_EQ(ScreenSize(game, settings), c.screen) << (c.modes ? c.modes : "(default modes)");
  }
}

}  // namespace
