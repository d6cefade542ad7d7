/*
 * Runs the game binary as a child process in a temporary folder of its own and turns what it
 * leaves behind into a GameRun: exit code, both output streams, the window dump and the
 * screenshot's size. Play writes the event script and the usual flags, then hands over to Run,
 * which can also be called directly with bare arguments. The screen size Play reads from the
 * picture is kept for Click, so a test plays a short run first and builds its clicks afterwards.
 * The remaining helpers look up positions in the layout files and join clicks and keys into
 * scripts for Play.
 */
#include "tests/e2e/HeadlessGame.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which the callers treat as no picture, no
// output or no layout.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Width and height from a PNG's header; false when the file is not a PNG.
bool PngSize(const fs::path& path, int& width, int& height) {
  const std::string head = ReadFile(path).substr(0, 24);
  // A PNG starts with 8 signature bytes, then the first chunk's length and, at byte 12, its type
  // IHDR; width and height follow at 16 and 20.
  if (head.size() < 24 || head.compare(1, 3, "PNG") != 0 || head.compare(12, 4, "IHDR") != 0) return false;
  auto big = [&](size_t at) {
    uint32_t v = 0;
    // Big-endian: the bytes 00 00 05 56 give 5 * 256 + 86 = 1366. Without the cast, a byte of 0x80
    // or more could be sign-extended and spoil the higher bits.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(head[at + i]);
    return static_cast<int>(v);
  };
  width = big(16);
  height = big(20);
  return true;
}

std::vector<std::string> DumpLines(const std::string& out) {
  std::vector<std::string> lines;
  const size_t start = out.find("[windows]\n");
  if (start == std::string::npos) return lines;
  // The marker with its newline is 10 characters. Leading spaces stay on the lines, since they
  // show a window's depth in the tree.
  std::istringstream in(out.substr(start + 10));
  std::string line;
  while (std::getline(in, line) && line != "[end windows]") lines.push_back(line);
  return lines;
}

}  // namespace

std::string GameRun::Window(const std::string& name) const {
  for (const std::string& line : windows) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    // The space after the name makes it match whole: "DemoName" does not find "DemoNameField". The
    // first match in dump order wins.
    if (line.compare(first, name.size() + 1, name + " ") == 0) return line.substr(first);
  }
  return "";
}

HeadlessGame::HeadlessGame(const std::string& name) : m_assets(PELMORA_ASSET_DIR) {
  static std::atomic<int> counter{0};
  // Process id and counter keep apart test processes running side by side and several games within
  // one process; a leftover folder of the same name is cleared first.
  m_folder = fs::temp_directory_path() /
             ("pelmora-e2e-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(m_folder);
  m_user = m_folder / "user";
  fs::create_directories(m_user);
}

HeadlessGame::~HeadlessGame() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(m_folder, ec);
}

void HeadlessGame::WriteAsset(const std::string& relative, const std::string& text) {
  // The shared asset tree is copied at the first write, so a test's changes stay in its own
  // folder.
  if (!m_ownAssets) {
    fs::copy(PELMORA_ASSET_DIR, m_folder / "assets", fs::copy_options::recursive);
    m_assets = m_folder / "assets";
    m_ownAssets = true;
  }
  fs::create_directories((m_assets / relative).parent_path());
  std::ofstream(m_assets / relative, std::ios::binary | std::ios::trunc) << text;
}

void HeadlessGame::RemoveAsset(const std::string& relative) {
  // Writing first forces the private copy and makes sure the file exists; the removal then cannot
  // touch the shared tree.
  WriteAsset(relative, "");
  fs::remove(m_assets / relative);
}

void HeadlessGame::ClearUserDir() {
  fs::remove_all(m_user);
  fs::create_directories(m_user);
}

GameRun HeadlessGame::Play(const std::string& events, int frames, const std::vector<std::string>& moreFlags) {
  const fs::path eventsFile = m_folder / "events.txt";
  const fs::path shot = m_folder / "shot.png";
  std::ofstream(eventsFile, std::ios::trunc) << events;
  // An old picture must go, or a run that wrote none would report the previous run's size. All
  // runs of one game share this path, so a test has to read a screenshot before its next Play.
  fs::remove(shot);
  std::vector<std::string> arguments = {"--headless",  "--assets",          m_assets.string(),
                                        "--user-dir",  m_user.string(),     "--step",
                                        "16",          "--frames",          std::to_string(frames),
                                        "--events",    eventsFile.string(), "--screenshot",
                                        shot.string(), "--dump-windows"};
  arguments.insert(arguments.end(), moreFlags.begin(), moreFlags.end());
  GameRun run = Run(arguments);
  run.screenshot = shot;
  if (PngSize(shot, run.screenWidth, run.screenHeight)) {
    m_screenWidth = run.screenWidth;
    m_screenHeight = run.screenHeight;
  }
  return run;
}

GameRun HeadlessGame::Run(const std::vector<std::string>& arguments, const Environment& environment) {
  Environment changes = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
  // The caller's entries replace the dummy drivers; an entry without a value only keeps the
  // inherited variable out.
  for (const auto& [key, value] : environment) changes[key] = value;
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!changes.count(entry.substr(0, entry.find('=')))) variables.push_back(entry);
  }
  for (const auto& [key, value] : changes)
    if (value) variables.push_back(key + "=" + *value);

  // argv and envp hold pointers into the strings of arguments and variables, so neither vector may
  // change from here until the spawn.
  std::vector<char*> argv = {const_cast<char*>(PELMORA_BINARY)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  const fs::path outFile = m_folder / "stdout.txt";
  const fs::path errFile = m_folder / "stderr.txt";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  GameRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, PELMORA_BINARY, &files, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status, and exitCode then keeps its initial value.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&files);
  run.out = ReadFile(outFile);
  run.err = ReadFile(errFile);
  // Stdout comes whole before stderr, so the order of messages across the two is lost here.
  run.output = run.out + run.err;
  run.windows = DumpLines(run.out);
  return run;
}

std::string HeadlessGame::Click(int frame, int sceneX, int sceneY) const {
  // Scene units count from the screen's centre, 768 to its height, with one scale for both axes.
  // At 1280x960 the scale is 1.25, so (-164, 228) becomes 640 - 205 = 435 and 480 + 285 = 765.
  const double scale = m_screenHeight / 768.0;
  const int x = m_screenWidth / 2 + static_cast<int>(sceneX * scale);
  const int y = m_screenHeight / 2 + static_cast<int>(sceneY * scale);
  const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return std::to_string(frame) + " move" + at + std::to_string(frame + 1) + " down" + at +
         std::to_string(frame + 3) + " up" + at;
}

std::pair<int, int> HeadlessGame::LayoutPlace(const std::string& layout, const std::string& element) const {
  const std::string text = ReadFile(m_assets / layout);
  // The name whole: not the start of a longer one.
  const auto whole = [&](size_t at) {
    // 5 is the length of "name=". At the very end of the text this reads the string's closing
    // null, which counts as the end of the name.
    const char after = text[at + 5 + element.size()];
    return !std::isalnum(static_cast<unsigned char>(after)) && after != '_';
  };
  size_t at = text.find("name=" + element);
  while (at != std::string::npos && !whole(at)) at = text.find("name=" + element, at + 1);
  if (at == std::string::npos) {
    ADD_FAILURE() << layout << " names no " << element;
    return {0, 0};
  }
  const size_t end = text.find('}', at);
  const auto value = [&](const std::string& key) {
    const size_t found = text.find(key, at);
    // Only a key between the name and the next closing brace counts, so a neighbour's position is
    // not taken; an absent key gives 0.
    return found < end ? std::atoi(text.c_str() + found + key.size()) : 0;
  };
  return {value("xPos="), value("yPos=")};
}

std::pair<int, int> HeadlessGame::LevelButtonPlace(const std::string& menu, int level) const {
  const std::string file = "gui/gameLevelMenu/" + menu + "/layout.txt";
  const std::string text = ReadFile(m_assets / file);
  const auto value = [&](const char* axis) -> std::optional<int> {
    // The " =" after the number keeps level 1 from matching level 10. An absent key stays distinct
    // from a position of 0 and fails the test below.
    const std::string key = "levelButtonPos" + std::string(axis) + std::to_string(level) + " =";
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::nullopt;
    return std::atoi(text.c_str() + at + key.size());
  };
  const std::optional<int> x = value("X"), y = value("Y");
  if (!x || !y) {
    ADD_FAILURE() << file << " places no level button " << level;
    return {0, 0};
  }
  return {*x, *y};
}

std::string HeadlessGame::PastTheSplash() const {
  // The last button release falls on frame 78, so events added by a caller belong after it.
  return Click(45, 0, 0) + Click(60, 0, 0) + Click(75, 0, 0);
}

std::string HeadlessGame::ToTheDemoScreen() const { return PastTheSplash() + "140 key 68\n"; }

std::string HeadlessGame::ToTheStudy() const {
  // The button's place comes from the layout in use, so the click follows it when the layout moves
  // it.
  const auto [x, y] = LayoutPlace("gui/layouts/demo/demoScreen.txt", "DemoSceneButton");
  return ToTheDemoScreen() + Click(260, x, y);
}

std::string HeadlessGame::IntoTheStudy() const { return ToTheStudy() + "330 key N\n350 key N\n370 key N\n"; }
