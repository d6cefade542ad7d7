#pragma once
// The command-line harness that tests and CI use to play the real game: its flags, the
// events file (docs/formats.md, "Harness events file") and the window-tree dump.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineString.h"

struct HarnessOptions {
  std::string assetsDir;
  std::string userDir;
  bool headless = false;
  int frames = -1;  // -1: no limit
  int stepMs = -1;  // -1: real clock
  std::string eventsFile;
  std::string screenshot;
  bool dumpWindows = false;
  bool drawAll = false;       // headless: draw every frame, not only those whose picture is asked for
  bool countDecodes = false;  // prints how often each picture file was decoded, at the end
  bool help = false;
  bool version = false;
  // Values of the flags the game added (AddGameFlag), by flag.
  std::map<std::string, std::string> gameFlags;
};

// One line of an events file.
struct HarnessEvent {
  enum Kind {
    kDown,  // left button down at x, y
    kUp,    // left button up
    kMove,  // pointer move
    kRightDown,
    kRightUp,
    kMiddleDown,
    kMiddleUp,
    kWheel,       // value > 0 away from the user, < 0 towards
    kKey,         // key down then up; value = key code
    kKeyPress,    // key down alone
    kKeyRelease,  // key up alone
    kText,        // characters typed; text
    kClose,       // close request
    kFocus,       // value 1 gained, 0 lost
    kLeave,       // the pointer leaves the window
    kEnter,       // the pointer enters the window
    kFullScreen,  // the full-screen key combination
    kQuit,        // ends the loop at once (TPlatform::Quit), value = exit code
    kScreenshot   // writes the frame drawn before this frame to the file in text
  };
  int frame = 0;
  Kind kind = kMove;
  int x = 0;
  int y = 0;
  int value = 0;
  int modifiers = 0;  // for key events: the modifier bits of EngineEvent
  std::string text;
};

class EngineHarness {
 public:
  // Parses the flags. False, with the reason in "error", for an unknown flag or argument,
  // a flag without its value or a value that is not a number. With "unknown", unknown
  // arguments are listed there instead. The launcher's "-psn_..." argument is ignored.
  static bool ParseArguments(int argc, char** argv, HarnessOptions& out, std::string& error,
                             std::vector<std::string>* unknown = nullptr);
  // The synopsis and every flag with its meaning.
  static std::string Usage();

  // What --version prints (the game sets it before EngineMain).
  static void SetVersion(const std::string& text);
  static std::string GetVersion();
  // A flag of the game's own that takes a value ("--autotest"), with its help line; the
  // value is in HarnessOptions::gameFlags when given.
  static void AddGameFlag(const std::string& flag, const std::string& valueName, const std::string& help);
  // The value given for a game flag, or "" when it was not given.
  static std::string GetGameFlag(const std::string& flag);
  // A file the game's asset tree must hold; EngineMain refuses a tree without it.
  static void RequireAssetFile(const std::string& name);
  static std::string GetRequiredAssetFile();

  // Parses an events file's text. False, with "file:line: reason" in "error", at the
  // first bad line; the events are sorted by frame (lines of one frame keep their order).
  static bool ParseEvents(const std::string& text, const std::string& fileName,
                          std::vector<HarnessEvent>& out, std::string& error);

  // The game's window-tree dumper, printed with --dump-windows.
  static void SetWindowDumper(std::function<std::string()> dumper);
  static std::string DumpWindows();
  static bool HasWindowDumper();

  // The options of the running engine (valid during EngineMain).
  static const HarnessOptions& GetOptions();
  static void SetOptions(const HarnessOptions& options);
  // Whether the frame being run is to be drawn: always with a window; headless only when its
  // picture is asked for (the frame before a screenshot event, the last frames before a
  // --screenshot) or with --draw-all.
  static bool IsFrameDrawn();
  static void SetFrameDrawn(bool drawn);
  // Frames run so far by the engine loop.
  static uint64_t GetFrameCount();
  static void SetFrameCount(uint64_t frames);
};
