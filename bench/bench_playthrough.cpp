// The unattended play-through of the whole demo tree: the real program, headless at 16 ms a
// frame, plays every level of the level menus with the play-levels test, and the game time it
// played (the test log's "Finished ... after N seconds") is set against the wall time it
// took. Usage: bench_playthrough [--assets DIR] [--program FILE] [--draw-all]. Prints both
// times and their ratio (goal: at least 100 times real time, headless as CI plays it;
// --draw-all draws every frame, as a run with a window would, and has no goal).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern char** environ;

int main(int argc, char** argv) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  fs::path program = self.parent_path() / "pelmora";
  fs::path assets = self.parent_path() / "assets";
  bool drawAll = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
      assets = argv[++i];
    } else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
      program = argv[++i];
    } else if (std::strcmp(argv[i], "--draw-all") == 0) {
      drawAll = true;
    } else {
      std::fprintf(stderr, "usage: bench_playthrough [--assets DIR] [--program FILE] [--draw-all]\n");
      return 2;
    }
  }
  const fs::path user = fs::temp_directory_path() / ("pelmora-bench-playthrough-" + std::to_string(getpid()));
  fs::remove_all(user);
  fs::create_directories(user);

  std::vector<std::string> words = {program.string(), "--headless",  "--step",     "16",
                                    "--frames",       "400000",      "--assets",   assets.string(),
                                    "--user-dir",     user.string(), "--autotest", "vpCTestPlayLevels"};
  if (drawAll) words.push_back("--draw-all");
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
    std::fprintf(stderr, "bench_playthrough: cannot start %s\n", program.c_str());
    return 1;
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(child, &status, 0);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::ifstream in(user / "autoTestLog.txt", std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), {});
  fs::remove_all(user);
  const std::string finished = "Finished vpCTestPlayLevels after ";
  const size_t at = log.find(finished);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
    std::fprintf(stderr, "bench_playthrough: the play test did not finish (exit status %d)\n", status);
    return 1;
  }
  const double game = std::stod(log.substr(at + finished.size()));
  const double times = game / wall;
  std::printf("play-through of the demo tree%s: %.0f s of game time in %.2f s of wall time: %.1fx real time",
              drawAll ? ", every frame drawn" : "", game, wall, times);
  if (drawAll)
    std::printf("\n");
  else
    std::printf(" (goal: 100x): %s\n", times >= 100.0 ? "met" : "not met");
  return 0;
}
