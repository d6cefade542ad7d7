// The drawn frame of each demo screen against its bare limit, on SDL's software renderer as a
// player without a GPU driver gets it. For every screen the real game is started headless
// (in a process of its own), driven there by its buttons as a player would, and once the
// screen has settled its frame is drawn again and again, interleaved with a bare replay of
// the same frame: the pictures the renderer put on the screen, drawn once each with plain
// SDL_RenderCopy/SDL_RenderCopyEx (SDL_RenderGeometry for particles), without blending where
// a picture has no alpha. Usage: bench_frames [--assets DIR] [--frames N] [--screen NAME].
// Prints a line per screen (the game's milliseconds, the bare replay's, their ratio) and
// the worst ratio (goal 1.10) and the slowest frame (goal 16.7 ms), with whether each is met.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/vpCGame.h"
#include "app/vpProgram.h"
#include "bench/BenchMedian.h"
#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "engine/EngineHarness.h"
#include "engine/EngineLog.h"
#include "engine/EngineMain.h"
#include "engine/TDrawList.h"
#include "engine/TPlatform.h"
#include "engine/TRenderer.h"
#include "engine/TSettings.h"
#include "gui/fncButtonAction.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCProfileManager.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIEmptySprite.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// One step of the way to a screen; true once it is done (it is asked again every frame).
using Step = std::function<bool()>;

struct Screen {
  const char* name;
  std::vector<Step> steps;
};

vpCWindow* Find(const char* name) {
  return vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName(name) : nullptr;
}

bool Shown(const vpCWindow* window) {
  return window && window->GetSprite() && window->GetSprite()->IsVisibleWithParents();
}

// Waits for a window to show with the screen fade clear.
Step WaitFor(const char* name) {
  return [name] { return IsScreenFadeClear() && Shown(Find(name)); };
}

// Presses the first of the buttons that shows (its action, as the play test presses it).
Step Press(std::vector<const char*> names) {
  return [names] {
    if (!IsScreenFadeClear()) return false;
    for (const char* name : names) {
      vpCWindow* button = Find(name);
      if (Shown(button) && button->action) {
        (*button->action)();
        return true;
      }
    }
    return false;
  };
}

// Lets the given number of frames pass.
Step Wait(int frames) {
  auto left = std::make_shared<int>(frames);
  return [left] { return --*left <= 0; };
}

// Asks for a scene as the demo screen's scene buttons do, the main menu going behind the fade.
Step GoToScene(const char* scene) {
  return [scene] {
    vpCHOGCore* core = vpCHOGCore::GetInstance();
    vpCWindow* mainMenu = Find("MainMenuWindow");
    if (!core || !IsScreenFadeClear() || !mainMenu) return false;
    core->GoToScene(scene);
    vpNGlobals::windowManager->CloseWindow(mainMenu, true);
    return true;
  };
}

// For a while, dismisses whatever a scene opens over itself (conversations, tutorial steps,
// story panels, the inventory's collect screen).
Step Dismiss(int frames) {
  auto left = std::make_shared<int>(frames);
  return [left] {
    Press({"ConversatoinPanleDoneButton", "TuorialQuitButton", "StoryPanelDoneButton",
           "CollectInventoryDoneButton"})();
    return --*left <= 0;
  };
}

Step SceneShown() {
  return [] {
    return IsScreenFadeClear() && vpNGlobals::game && vpNGlobals::game->GetLevel() && !Find("MainMenuWindow");
  };
}

std::vector<Screen> Screens() {
  const Step mainMenu = WaitFor("MainMenuWindow");
  auto scene = [&](const char* name, const char* folder) {
    return Screen{name, {mainMenu, GoToScene(folder), SceneShown(), Dismiss(150), Wait(60)}};
  };
  return {
      {"main menu", {mainMenu, Wait(90)}},
      {"level menu",
       {mainMenu, Press({"MainMenuContinueButton", "MainMenuNewGameButton"}), Wait(10),
        Press({"WelcomeMessageCloseButton", "GameTypeWindowJigsawButton"}), Wait(10),
        Press({"GameTypeWindowJigsawButton", "GameDifficultyEasyButton"}), Wait(10),
        Press({"GameDifficultyEasyButton"}), WaitFor("GameLevelWindow"), Wait(60)}},
      scene("study", "study"),
      scene("greenhouse", "greenhouse"),
      scene("kitchen", "kitchen"),
      scene("jigsaw, 48 pieces", "jig_flowers_X0001"),
      scene("pairs", "pairs"),
      {"demo screen", {mainMenu, Press({"MainMenuDemoButton"}), WaitFor("DemoScreenWindow"), Wait(120)}},
      {"full-screen movie",
       {mainMenu, Press({"MainMenuDemoButton"}), WaitFor("DemoScreenWindow"), Press({"DemoMoviesButton"}),
        WaitFor("DemoMoviesWindow"), Press({"DemoFullScreenButton"}), WaitFor("MoviePanel"), Wait(45)}},
  };
}

// The bare limit: the frame's pictures drawn one after another, each texture given its
// modulation and blend only when they change.
struct BareState {
  SDL_Texture* texture;
  SDL_Color modulation;
  SDL_BlendMode blend;
};

void BareReplay(SDL_Renderer* sdl, const TDrawList& list, std::vector<BareState>& states) {
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  const std::vector<SDL_Vertex>& vertices = list.GetVertices();
  const std::vector<int>& indices = list.GetIndices();
  for (const TDrawItem& item : list.GetItems()) {
    auto known = std::find_if(states.begin(), states.end(),
                              [&](const BareState& s) { return s.texture == item.drawable; });
    if (known == states.end()) {
      states.push_back({item.drawable, {0, 0, 0, 0}, SDL_BLENDMODE_INVALID});
      known = states.end() - 1;
    }
    const SDL_Color& m = item.modulation;
    if (m.r != known->modulation.r || m.g != known->modulation.g || m.b != known->modulation.b)
      SDL_SetTextureColorMod(item.drawable, m.r, m.g, m.b);
    if (m.a != known->modulation.a) SDL_SetTextureAlphaMod(item.drawable, m.a);
    if (item.blend != known->blend) SDL_SetTextureBlendMode(item.drawable, item.blend);
    known->modulation = m;
    known->blend = item.blend;
    switch (item.kind) {
      case TDrawItem::kCopy:
        SDL_RenderCopyF(sdl, item.drawable, &item.source, &item.target);
        break;
      case TDrawItem::kCopyEx:
        SDL_RenderCopyExF(sdl, item.drawable, &item.source, &item.target, item.angle, nullptr,
                          SDL_RendererFlip(item.flip));
        break;
      case TDrawItem::kGeometry:
        SDL_RenderGeometry(sdl, item.drawable, vertices.data() + item.firstVertex, item.vertexCount,
                           indices.data() + item.firstIndex, item.indexCount);
        break;
    }
  }
  SDL_RenderFlush(sdl);
}

void GameFrame(TRenderer* renderer) {
  renderer->BeginDraw();
  renderer->Begin2d();
  vpCGame::FromGlobals()->Draw();
  renderer->End2d();
  SDL_RenderFlush(renderer->GetSDLRenderer());
}

// The measuring child: plays to one screen and measures it there.
struct Child {
  Screen screen;
  int frames = 200;
  size_t step = 0;
  int framesRun = 0;
  bool measured = false;
};
Child* gChild = nullptr;

void Measure() {
  TRenderer* renderer = TRenderer::Get();
  SDL_Renderer* sdl = renderer->GetSDLRenderer();
  // A first frame uploads what is new and gives the pictures the frame puts on the screen.
  renderer->SetKeepingDrawn(true);
  GameFrame(renderer);
  TDrawList drawn;
  drawn.Append(renderer->GetDrawn(), 0);
  const int hidden = renderer->GetHiddenCount();
  renderer->SetKeepingDrawn(false);
  std::vector<BareState> states;
  BareReplay(sdl, drawn, states);

  std::vector<double> game, bare;
  for (int f = 0; f < gChild->frames; ++f) {
    const auto t0 = Clock::now();
    GameFrame(renderer);
    const auto t1 = Clock::now();
    BareReplay(sdl, drawn, states);
    const auto t2 = Clock::now();
    game.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    bare.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  if (const char* shots = getenv("PELMORA_BENCH_FRAMES_SHOTS")) {
    GameFrame(renderer);
    const std::string shot = (fs::path(shots) / (std::string(gChild->screen.name) + ".png")).string();
    if (!renderer->SaveScreenshot(shot))
      std::fprintf(stderr, "bench_frames: cannot write \"%s\"\n", shot.c_str());
  }
  if (getenv("PELMORA_BENCH_FRAMES_ITEMS")) {
    // Each picture's own cost, for finding where a frame's time goes.
    for (const TDrawItem& item : drawn.GetItems()) {
      const bool geometry = item.kind == TDrawItem::kGeometry;
      const SDL_Vertex* vertices = geometry ? drawn.GetVertices().data() + item.firstVertex : nullptr;
      const int* indices = geometry ? drawn.GetIndices().data() + item.firstIndex : nullptr;
      std::vector<double> t;
      for (int i = 0; i < 20; ++i) {
        const auto a = Clock::now();
        TDrawList::RunItem(sdl, item, vertices, indices);
        SDL_RenderFlush(sdl);
        t.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
      }
      if (geometry) {
        // The box round its vertices, the area the triangles are drawn in.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int v = 0; v < item.vertexCount; ++v) {
          x0 = std::min(x0, vertices[v].position.x), x1 = std::max(x1, vertices[v].position.x);
          y0 = std::min(y0, vertices[v].position.y), y1 = std::max(y1, vertices[v].position.y);
        }
        std::fprintf(stderr, "triangles %5d vertices in %7.1fx%-7.1f blend %d: %.3f ms\n", item.vertexCount,
                     x1 - x0, y1 - y0, int(item.blend), Median(t));
      } else {
        std::fprintf(stderr, "copy kind %d %4dx%-4d -> %7.1fx%-7.1f blend %d alpha %3d: %.3f ms\n",
                     int(item.kind), item.source.w, item.source.h, item.target.w, item.target.h,
                     int(item.blend), item.modulation.a, Median(t));
      }
    }
  }
  std::printf("RESULT %.4f %.4f %zu %d\n", Median(game), Median(bare), drawn.GetSize(), hidden);
  std::fflush(stdout);
}

bool ChildInit() {
  if (!pfInit()) return false;
  // A player of its own, so the splash leads to the main menu.
  if (vpCProfileManager* profiles = vpNGlobals::profileManager) {
    if (!profiles->PlayerNameExists("Bench")) profiles->AddPlayer("Bench", true, false);
    for (int i = 0; i < profiles->GetProfileCount(); ++i)
      if (profiles->GetProfileName(i) == "Bench") profiles->SelectPlayer(i, false, true);
  }
  return true;
}

void ChildDraw() {
  OnDraw();
  if (gChild->measured) return;
  ++gChild->framesRun;
  if (gChild->framesRun > 6000) {
    std::fprintf(stderr, "bench_frames: %s: step %zu never done\n", gChild->screen.name, gChild->step);
    TPlatform::Quit(1);
    gChild->measured = true;
    return;
  }
  while (gChild->step < gChild->screen.steps.size() && gChild->screen.steps[gChild->step]()) ++gChild->step;
  if (gChild->step < gChild->screen.steps.size()) return;
  Measure();
  gChild->measured = true;
  TPlatform::Quit(0);
}

int RunChild(const std::string& self, const fs::path& assets, const std::string& name, int frames) {
  for (Screen& screen : Screens())
    if (name == screen.name) gChild = new Child{screen, frames};
  if (!gChild) {
    std::fprintf(stderr, "bench_frames: no screen \"%s\"\n", name.c_str());
    return 2;
  }
  EngineLog::SetSink([](const std::string&) {});
  const fs::path user = fs::temp_directory_path() / ("pelmora-bench-frames-" + std::to_string(getpid()));
  fs::remove_all(user);
  fs::create_directories(user);
  std::vector<std::string> words = {self,    "--headless", "--step",        "16",         "--frames",
                                    "20000", "--assets",   assets.string(), "--user-dir", user.string()};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  EngineHarness::RequireAssetFile("appSettings.txt");
  TSettings::Get()->LoadFromXml("::assets/settings.xml");
  SetEngineIdentity();
  const int code =
      EngineMain(int(argv.size()) - 1, argv.data(), ChildInit, OnEvent, ChildDraw, OnUpdate, OnShutdown, 0);
  fs::remove_all(user);
  return gChild->measured ? code : 1;
}

struct Result {
  std::string name;
  bool ok = false;
  double game = 0, bare = 0;
  int drawn = 0, hidden = 0;
};

Result RunScreen(const std::string& self, const fs::path& assets, const char* name, int frames) {
  Result result{name};
  int out[2];
  if (pipe(out) != 0) return result;
  std::vector<std::string> words = {
      self, "--assets", assets.string(), "--frames", std::to_string(frames), "--screen", name};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t child = 0;
  const bool started = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  if (started) waitpid(child, &status, 0);
  const size_t at = text.find("RESULT ");
  if (started && at != std::string::npos &&
      std::sscanf(text.c_str() + at, "RESULT %lf %lf %d %d", &result.game, &result.bare, &result.drawn,
                  &result.hidden) == 4)
    result.ok = true;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  fs::path assets = fs::path(self).parent_path() / "assets";
  int frames = 200;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--assets"))
      assets = argv[i + 1];
    else if (!std::strcmp(argv[i], "--frames"))
      frames = std::max(5, std::atoi(argv[i + 1]));
    else if (!std::strcmp(argv[i], "--screen"))
      only = argv[i + 1];
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!only.empty() && getenv("PELMORA_BENCH_FRAMES_CHILD")) return RunChild(self, assets, only, frames);
  setenv("PELMORA_BENCH_FRAMES_CHILD", "1", 1);

  std::printf("%-20s %10s %10s %8s %7s %7s\n", "screen", "game ms", "bare ms", "ratio", "drawn", "hidden");
  double worst = 0.0, slowest = 0.0;
  bool allRan = true;
  for (const Screen& screen : Screens()) {
    if (!only.empty() && only != screen.name) continue;
    const Result r = RunScreen(self, assets, screen.name, frames);
    if (!r.ok) {
      std::printf("%-20s did not run to its screen\n", screen.name);
      allRan = false;
      continue;
    }
    const double ratio = r.bare > 0 ? r.game / r.bare : 0.0;
    worst = std::max(worst, ratio);
    slowest = std::max(slowest, r.game);
    std::printf("%-20s %10.3f %10.3f %8.3f %7d %7d\n", screen.name, r.game, r.bare, ratio, r.drawn, r.hidden);
    std::fflush(stdout);
  }
  std::printf("worst ratio %.3f (goal 1.10): %s\n", worst, worst <= 1.10 && allRan ? "met" : "not met");
  std::printf("slowest frame %.3f ms (goal 16.7 ms): %s\n", slowest,
              slowest <= 16.7 && allRan ? "met" : "not met");
  return allRan ? 0 : 1;
}
