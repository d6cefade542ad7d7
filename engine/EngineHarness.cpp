/*
 * Reads the harness command line and events file into plain structs, and keeps the state the
 * engine loop and the game share while a run lasts. That state sits in function-local statics
 * reached through small accessors, so it exists from the first call, even one made before main.
 * What the game registers, such as its own flags and version, must be in place before the
 * arguments are parsed. EngineMain then parses, stores the options, and updates the frame count
 * and drawn state as the loop runs.
 */
#include "engine/EngineHarness.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/TLimits.h"

namespace {

HarnessOptions& Options() {
  static HarnessOptions options;
  return options;
}

std::function<std::string()>& Dumper() {
  static std::function<std::string()> dumper;
  return dumper;
}

std::string& Version() {
  static std::string version = "pelmora";
  return version;
}

std::string& RequiredAssetFile() {
  static std::string name;
  return name;
}

// One flag registered by the game: ParseArguments matches on the flag text, while the value name
// and help only feed Usage.
struct GameFlag {
  std::string flag;
  std::string valueName;
  std::string help;
};

std::vector<GameFlag>& GameFlags() {
  static std::vector<GameFlag> flags;
  return flags;
}

// The pointer goes into the vector, so a later AddGameFlag may invalidate it; callers here only
// test it for null.
const GameFlag* FindGameFlag(const std::string& flag) {
  for (const GameFlag& entry : GameFlags())
    if (entry.flag == flag) return &entry;
  return nullptr;
}

// Starts true, so code that asks before the loop has set it is told to draw.
bool& FrameDrawn() {
  static bool drawn = true;
  return drawn;
}

uint64_t& Frames() {
  static uint64_t frames = 0;
  return frames;
}

// Bound for a wheel event's value in either direction; ParseEvents clamps to it rather than
// rejecting the line.
constexpr int kWheelLimit = 1000;

// Accepts text only when all of it is one decimal number that fits an int; "12x" stops at the x
// and fails. On failure "out" keeps its old value.
bool ParseInt(const std::string& text, int& out) {
  // strtol turns empty text into 0 with "end" on the terminator, which the check below would
  // accept.
  if (text.empty()) return false;
  // strtol sets errno on overflow but never clears it, so an old error would make a good number
  // fail.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

// Resets "out" to its defaults, then walks the arguments once, stopping at the first mistake. A
// value may be joined or separate: "--frames=5" and "--frames 5" both store 5. When a flag is
// repeated, the last value wins.
bool EngineHarness::ParseArguments(int argc, char** argv, HarnessOptions& out, std::string& error,
                                   std::vector<std::string>* unknown) {
  out = HarnessOptions();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i] ? argv[i] : "";
    std::string value;
    bool hasValue = false;
    const size_t equals = arg.find('=');
    // Splits at the first '=' only, so "--assets=a=b" gives the value "a=b". Arguments without the
    // leading "--" stay whole.
    if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
      hasValue = true;
    }
    auto takeValue = [&](std::string& target) {
      if (!hasValue) {
        if (i + 1 >= argc || !argv[i + 1]) {
          error = arg + " needs a value";
          return false;
        }
        // Advances the loop's own index so the value isn't read again as an argument. The next
        // argument is taken whatever it looks like, even if it starts with "--".
        value = argv[++i];
      }
      target = value;
      return true;
    };
    auto takeNumber = [&](int& target, int minimum) {
      std::string text;
      if (!takeValue(text)) return false;
      int number = 0;
      // With a minimum of 0, the -1 that means "no limit" or "real clock" can only come from
      // leaving the flag out.
      if (!ParseInt(text, number) || number < minimum) {
        error =
            arg + " needs a whole number of at least " + std::to_string(minimum) + ", not \"" + text + "\"";
        return false;
      }
      target = number;
      return true;
    };
    if (arg == "--assets") {
      if (!takeValue(out.assetsDir)) return false;
    } else if (arg == "--user-dir") {
      if (!takeValue(out.userDir)) return false;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--frames") {
      if (!takeNumber(out.frames, 0)) return false;
    } else if (arg == "--step") {
      if (!takeNumber(out.stepMs, 0)) return false;
    } else if (arg == "--events") {
      if (!takeValue(out.eventsFile)) return false;
    } else if (arg == "--screenshot") {
      if (!takeValue(out.screenshot)) return false;
    } else if (arg == "--dump-windows") {
      out.dumpWindows = true;
    } else if (arg == "--draw-all") {
      out.drawAll = true;
    } else if (arg == "--count-decodes") {
      out.countDecodes = true;
    } else if (arg == "--help" || arg == "-h") {
      if (hasValue) {
        error = arg + " takes no value";
        return false;
      }
      out.help = true;
    } else if (arg == "--version") {
      if (hasValue) {
        error = arg + " takes no value";
        return false;
      }
      // Help and version only set a flag and parsing goes on, so a mistake later in the line still
      // fails the run.
      out.version = true;
    } else if (FindGameFlag(arg)) {
      // Reached after the built-in names, so a game flag with the same name as one of those never
      // gets a value here.
      if (!takeValue(out.gameFlags[arg])) return false;
    } else if (arg.rfind("-psn_", 0) == 0) {
      // The launcher's process serial number: not ours to read.
    } else if (unknown) {
      // Lists the argument as typed, before the split at '=', so the caller can pass it on
      // unchanged.
      unknown->push_back(argv[i] ? argv[i] : "");
    } else {
      error = (argv[i] && argv[i][0] == '-' ? "unknown flag \"" : "unexpected argument \"") +
              std::string(argv[i] ? argv[i] : "") + "\"";
      return false;
    }
  }
  return true;
}

std::string EngineHarness::Usage() {
  std::string gameSynopsis;
  std::string gameLines;
  for (const GameFlag& entry : GameFlags()) {
    gameSynopsis += " [" + entry.flag + " " + entry.valueName + "]";
    std::string left = "  " + entry.flag + " " + entry.valueName;
    // Pads to the column where the fixed help texts below begin, so the game's flags line up with
    // them.
    if (left.size() < 21) left.resize(21, ' ');
    gameLines += left + entry.help + "\n";
  }
  // The indent replaces the first entry's leading space, putting its bracket under those of the
  // lines above.
  if (!gameSynopsis.empty()) gameSynopsis = "               " + gameSynopsis.substr(1) + "\n";
  return "usage: pelmora [--assets DIR] [--user-dir DIR] [--headless] [--frames N] [--step MS]\n"
         "               [--events FILE] [--screenshot FILE] [--dump-windows] [--draw-all]\n"
         "               [--count-decodes] [--help] [--version]\n" +
         gameSynopsis + "\n" +
         "  --assets DIR       the asset tree (default: assets/ beside the program, else\n"
         "                     ../share/pelmora/ from its folder, as installed)\n"
         "  --user-dir DIR     the player's data folder (default: $XDG_DATA_HOME/<publisher>/<game>/)\n"
         "  --headless         no window and no sound card: dummy drivers, drawing off screen\n"
         "  --frames N         asks the game to close after N frames\n"
         "  --step MS          the clock advances MS milliseconds a frame, for deterministic runs\n"
         "  --events FILE      injects input events at given frames (docs/formats.md)\n"
         "  --screenshot FILE  writes the last frame as PNG\n"
         "  --dump-windows     prints the window tree before shut-down\n"
         "  --draw-all         headless, draws every frame (else only those whose picture is asked for)\n"
         "  --count-decodes    prints how often each picture file was decoded, before shut-down ends\n"
         "  --help             prints this text\n"
         "  --version          prints the version\n" +
         gameLines +
         "\n"
         "Exit codes: 0 a normal end; 1 the game could not start or a screenshot could not be\n"
         "written; 2 a bad command line or asset folder; 3 the game did not close after --frames;\n"
         "others as a quit event sets them.\n";
}

void EngineHarness::AddGameFlag(const std::string& flag, const std::string& valueName,
                                const std::string& help) {
  // The first registration of a flag wins; repeating it changes neither its value name nor its
  // help.
  if (FindGameFlag(flag)) return;
  GameFlags().push_back({flag, valueName, help});
}

// Reads the stored options, so it returns "" until SetOptions has run. A flag given with an empty
// value also yields "".
std::string EngineHarness::GetGameFlag(const std::string& flag) {
  const auto& given = Options().gameFlags;
  const auto it = given.find(flag);
  return it == given.end() ? std::string() : it->second;
}

void EngineHarness::SetVersion(const std::string& text) { Version() = text; }

std::string EngineHarness::GetVersion() { return Version(); }

// An empty name, the initial state, makes EngineMain skip its check of the asset tree.
void EngineHarness::RequireAssetFile(const std::string& name) { RequiredAssetFile() = name; }

std::string EngineHarness::GetRequiredAssetFile() { return RequiredAssetFile(); }

// Handles one line at a time as frame, event name, then arguments, skipping blank lines and those
// starting with '#'. Events gather in a local list, so "out" is untouched when a line is bad.
bool EngineHarness::ParseEvents(const std::string& text, const std::string& fileName,
                                std::vector<HarnessEvent>& out, std::string& error) {
  struct Command {
    HarnessEvent::Kind kind;
    int numbers;  // whole numbers that must follow
  };
  static const std::map<std::string, Command> kCommands = {
      {"down", {HarnessEvent::kDown, 2}},
      {"up", {HarnessEvent::kUp, 2}},
      {"move", {HarnessEvent::kMove, 2}},
      {"rdown", {HarnessEvent::kRightDown, 2}},
      {"rup", {HarnessEvent::kRightUp, 2}},
      {"mdown", {HarnessEvent::kMiddleDown, 2}},
      {"mup", {HarnessEvent::kMiddleUp, 2}},
      {"wheel", {HarnessEvent::kWheel, 1}},
      {"key", {HarnessEvent::kKey, 1}},
      {"keydown", {HarnessEvent::kKeyPress, 1}},
      {"keyup", {HarnessEvent::kKeyRelease, 1}},
      {"text", {HarnessEvent::kText, 0}},
      {"close", {HarnessEvent::kClose, 0}},
      {"focus", {HarnessEvent::kFocus, 1}},
      {"leave", {HarnessEvent::kLeave, 0}},
      {"enter", {HarnessEvent::kEnter, 0}},
      {"fullscreen", {HarnessEvent::kFullScreen, 0}},
      {"quit", {HarnessEvent::kQuit, 0}},
      {"screenshot", {HarnessEvent::kScreenshot, 0}},
  };
  std::vector<HarnessEvent> events;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  auto fail = [&](const std::string& reason) {
    error = fileName + ":" + std::to_string(lineNumber) + ": " + reason;
    return false;
  };
  while (std::getline(lines, line)) {
    ++lineNumber;
    // getline leaves the carriage return of a CRLF file, which would otherwise end up in a text or
    // file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    std::string frameText, name;
    words >> frameText >> name;
    HarnessEvent event;
    if (!ParseInt(frameText, event.frame) || event.frame < 0)
      return fail("\"" + frameText + "\" is not a frame number");
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto it = kCommands.find(name);
    if (it == kCommands.end())
      return fail(name.empty() ? "an event is missing" : "unknown event \"" + name + "\"");
    event.kind = it->second.kind;
    if (event.kind == HarnessEvent::kText || event.kind == HarnessEvent::kScreenshot) {
      // The rest of the line after one separating space, kept as written.
      const std::streamoff after = words.tellg();
      // tellg gives -1 when the name ended the line, which means no text. In "5 text  hi" it gives
      // 6; one space is skipped and " hi" keeps the other.
      size_t rest = after < 0 ? line.size() : static_cast<size_t>(after);
      if (rest < line.size() && (line[rest] == ' ' || line[rest] == '\t')) ++rest;
      event.text = rest < line.size() ? line.substr(rest) : std::string();
      if (event.text.empty())
        return fail(name + " needs " + (event.kind == HarnessEvent::kText ? "text" : "a file name"));
      events.push_back(event);
      continue;
    }
    std::vector<std::string> args;
    std::string word;
    while (words >> word) args.push_back(word);
    const int needed = it->second.numbers;
    const bool isKey = event.kind == HarnessEvent::kKey || event.kind == HarnessEvent::kKeyPress ||
                       event.kind == HarnessEvent::kKeyRelease;
    // Key events may add modifier bits and quit may add an exit code, so key takes 1 or 2 numbers
    // and quit 0 or 1.
    const size_t allowed =
        static_cast<size_t>(needed) + ((isKey || event.kind == HarnessEvent::kQuit) ? 1 : 0);
    if (args.size() < static_cast<size_t>(needed) || args.size() > allowed)
      return fail(name + " takes " + std::to_string(needed) +
                  (allowed > static_cast<size_t>(needed) ? " or " + std::to_string(allowed) : std::string()) +
                  " numbers");
    std::vector<int> numbers;
    for (size_t i = 0; i < args.size(); ++i) {
      int n = 0;
      // Letters become their upper-case code: "key a" gives 97 - 97 + 65 = 65. A digit is read as
      // a number, so "key 7" means code 7, not the character's code 55.
      if (isKey && i == 0 && args[i].size() == 1 && !(args[i][0] >= '0' && args[i][0] <= '9')) {
        n = static_cast<unsigned char>(args[i][0]);  // a single character stands for its code
        if (n >= 'a' && n <= 'z') n = n - 'a' + 'A';
      } else if (!ParseInt(args[i], n)) {
        return fail("\"" + args[i] + "\" is not a whole number");
      }
      numbers.push_back(n);
    }
    if (needed == 2) {
      event.x = std::clamp(numbers[0], -TLimits::kPointer, TLimits::kPointer);
      // Coordinates beyond the pointer limit are pulled to it, not refused.
      event.y = std::clamp(numbers[1], -TLimits::kPointer, TLimits::kPointer);
    } else if (!numbers.empty()) {
      // A quit without a number skips this and keeps the default value 0 as its exit code.
      event.value = numbers[0];
      if (numbers.size() > 1) event.modifiers = numbers[1];
    }
    if (isKey && (event.value <= 0 || event.value > 255)) return fail("key codes go from 1 to 255");
    if (event.kind == HarnessEvent::kQuit && (event.value < 0 || event.value > 255))
      return fail("exit codes go from 0 to 255");
    if (event.kind == HarnessEvent::kWheel) event.value = std::clamp(event.value, -kWheelLimit, kWheelLimit);
    events.push_back(event);
  }
  // The engine loop walks the list with one index and stops at the first event of a later frame,
  // so order matters. Stability keeps a "down" ahead of the "up" written after it for the same
  // frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const HarnessEvent& a, const HarnessEvent& b) { return a.frame < b.frame; });
  out = std::move(events);
  return true;
}

void EngineHarness::SetWindowDumper(std::function<std::string()> dumper) { Dumper() = std::move(dumper); }

// Calling an empty std::function throws, so with no dumper installed the result is an empty
// string.
std::string EngineHarness::DumpWindows() { return Dumper() ? Dumper()() : std::string(); }

bool EngineHarness::HasWindowDumper() { return static_cast<bool>(Dumper()); }

// Returns a reference to the shared object, so a later SetOptions changes what its holder sees.
const HarnessOptions& EngineHarness::GetOptions() { return Options(); }

void EngineHarness::SetOptions(const HarnessOptions& options) { Options() = options; }

bool EngineHarness::IsFrameDrawn() { return FrameDrawn(); }

// The loop sets this after the update and just before the render, so during an update it still
// describes the previous frame.
void EngineHarness::SetFrameDrawn(bool drawn) { FrameDrawn() = drawn; }

uint64_t EngineHarness::GetFrameCount() { return Frames(); }

// The loop stores the new count before calling the update, so the first update sees 1; EngineMain
// resets it to 0 for each run.
void EngineHarness::SetFrameCount(uint64_t frames) { Frames() = frames; }
