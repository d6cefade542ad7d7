#pragma once
// The real program, run as a separate process the way a player or CI starts it: headless on
// the demo tree (or a changed copy of it), with its own user folder, scripted by an events
// text. What it leaves (exit code, stdout, stderr, the screenshot's size, the window dump)
// is gathered in a GameRun. Every end-to-end test goes through this one fixture.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct GameRun {
  int exitCode = -1;  // -1 when the program did not end by itself
  std::string out;
  std::string err;
  std::string output;                // stdout, then stderr
  std::filesystem::path screenshot;  // Play's picture of the last frame, until the next Play
  int screenWidth = 0;               // its size; 0 without a screenshot
  int screenHeight = 0;
  std::vector<std::string> windows;  // the window dump, a window a line, indented by depth

  // The dump line of the named window, without its indent; "" when it is not listed.
  std::string Window(const std::string& name) const;
  bool Lists(const std::string& name) const { return !Window(name).empty(); }
};

class HeadlessGame {
 public:
  // Unset a variable in the program's environment by giving it no value.
  using Environment = std::map<std::string, std::optional<std::string>>;

  // A fresh temporary folder named after the test, removed again at the end.
  explicit HeadlessGame(const std::string& name);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The asset tree of the runs: the built demo tree until a test changes a file, then a
  // private copy of it.
  const std::filesystem::path& Assets() const { return m_assets; }
  void WriteAsset(const std::string& relative, const std::string& text);
  void RemoveAsset(const std::string& relative);
  const std::filesystem::path& UserDir() const { return m_user; }
  // Empties the user folder, as on a machine where the game never ran.
  void ClearUserDir();
  const std::filesystem::path& Folder() const { return m_folder; }

  // The usual run: --headless on Assets() and UserDir(), 16 ms a frame, the given number
  // of frames, the events text, a screenshot and the window dump, then the further flags.
  GameRun Play(const std::string& events, int frames, const std::vector<std::string>& moreFlags = {});
  // The program with exactly these arguments; the environment has the dummy video and
  // sound drivers unless "environment" says otherwise.
  GameRun Run(const std::vector<std::string>& arguments, const Environment& environment = {});

  // Events for a click at a scene position (origin at the scene centre, 768 units high) on
  // the screen of the last run that took a screenshot: a move, the press a frame later,
  // the release two frames after that.
  std::string Click(int frame, int sceneX, int sceneY) const;
  // Where a layout of Assets() places the named element (its xPos and yPos, from the centre);
  // a test failure and (0, 0) when the layout does not name it.
  std::pair<int, int> LayoutPlace(const std::string& layout, const std::string& element) const;
  // Where a level menu of Assets() ("gui/gameLevelMenu/<menu>/layout.txt", menu "others" or
  // "jigsaw/easy", say) places the button of the level (from 0); a test failure and (0, 0)
  // when it places none.
  std::pair<int, int> LevelButtonPlace(const std::string& menu, int level) const;

  // The routes of the runs, as events. Past the splash: a tap on each of the three pictures
  // (frames 45, 60 and 75).
  std::string PastTheSplash() const;
  // On to the demo screen: the main menu's Demo key (D) at frame 140.
  std::string ToTheDemoScreen() const;
  // On to the study: the demo screen's Study scene button at frame 260. A first visit opens
  // with the conversation before the scene, which takes input from frame 330.
  std::string ToTheStudy() const;
  // Into the study's scene: the first visit's conversation closed by three Nexts (key N at
  // frames 330, 350 and 370).
  std::string IntoTheStudy() const;

 private:
  std::filesystem::path m_folder;
  std::filesystem::path m_assets;
  std::filesystem::path m_user;
  bool m_ownAssets = false;
  int m_screenWidth = 1024;
  int m_screenHeight = 768;
};
