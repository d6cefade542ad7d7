#include "engine/EngineMain.h"

#include <SDL.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/EngineHarness.h"
#include "engine/EngineLog.h"
#include "engine/EngineSdlEvents.h"
#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TRenderer.h"
#include "engine/TSettings.h"
#include "engine/TSoundManager.h"
#include "engine/TTextureCache.h"
#include "engine/TWindowManager.h"

namespace {

// Each picture file decoded, with how often (paths under the asset tree relative to it).
std::string DecodeReport() {
  const TTextureCache& cache = TTextureCache::Get();
  const std::filesystem::path root = TFile::GetAssetRoot();
  std::string report = "[decodes] " + std::to_string(cache.GetDecodeCount()) + " decodes, " +
                       std::to_string(cache.GetKeptCount()) + " pictures of " +
                       std::to_string(cache.GetKeptBytes() >> 20) + " MB kept\n";
  for (const auto& [path, count] : cache.GetDecodesByFile()) {
    std::error_code ec;
    std::filesystem::path shown = std::filesystem::relative(path, root, ec);
    if (ec || shown.empty() || *shown.begin() == "..") shown = path;
    report += std::to_string(count) + " " + shown.generic_string() + "\n";
  }
  return report + "[end decodes]\n";
}

// Frames the game gets to answer the --frames close request before the engine ends
// the loop itself.
constexpr int kCloseGraceFrames = 600;
// Real-clock frames are paced to about 60 a second.
constexpr Uint32 kFrameMs = 16;

void LogicalToWindow(int x, int y, int* wx, int* wy) {
  *wx = x;
  *wy = y;
  TRenderer* renderer = TRenderer::Get();
  if (!renderer || !renderer->GetSDLRenderer() || TPlatform::IsHeadless()) return;
  SDL_RenderLogicalToWindow(renderer->GetSDLRenderer(), static_cast<float>(x), static_cast<float>(y), wx, wy);
}

bool InitSdl(bool headless) {
  if (headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    EngineLog::Writef("engine: cannot start the display: %s", SDL_GetError());
    if (!headless) EngineLog::Write("engine: with no display available, run with --headless");
    return false;
  }
  // A driver that shows nothing would run the game invisibly: say so instead.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!headless && driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
    EngineLog::Writef("engine: no display to show the game on (video driver \"%s\"); run with --headless",
                      driver);
    SDL_Quit();
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    EngineLog::Writef("engine: no sound device (%s); playing silently", SDL_GetError());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      EngineLog::Writef("engine: the silent sound driver failed too: %s", SDL_GetError());
  }
  return true;
}

// A screenshot that could not be written makes the run fail.
bool gScreenshotFailed = false;

bool ReadEvents(const std::string& file, std::vector<HarnessEvent>& events) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    EngineLog::Write("harness: cannot read the events file \"" + file + "\"");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!EngineHarness::ParseEvents(text.str(), file, events, error)) {
    EngineLog::Write("harness: " + error);
    return false;
  }
  return true;
}

void Inject(const HarnessEvent& event, SDL_Window* window) {
  if (event.kind == HarnessEvent::kQuit) {
    TPlatform::Quit(event.value);
    return;
  }
  if (event.kind == HarnessEvent::kScreenshot) {
    if (!TRenderer::Get() || !TRenderer::Get()->SaveScreenshot(event.text)) {
      EngineLog::Write("harness: cannot write the screenshot \"" + event.text + "\"");
      gScreenshotFailed = true;
    }
    return;
  }
  std::vector<SDL_Event> sdlEvents;
  EngineSdlEvents::MakeSdlEvents(event, window ? SDL_GetWindowID(window) : 0, &LogicalToWindow, sdlEvents);
  for (SDL_Event& e : sdlEvents) {
    if (SDL_PushEvent(&e) < 0) EngineLog::Writef("harness: event not queued: %s", SDL_GetError());
  }
}

void PushCloseRequest() {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

// The command line and its events file read: an exit code when the run ends here (help,
// version, a mistake), else none.
std::optional<int> ReadCommandLine(int argc, char** argv, HarnessOptions& options,
                                   std::vector<HarnessEvent>& events) {
  std::string error;
  if (!EngineHarness::ParseArguments(argc, argv, options, error)) {
    EngineLog::Write("engine: " + error + "\n" + EngineHarness::Usage());
    return 2;
  }
  if (options.help) {
    EngineLog::Print(EngineHarness::Usage());
    return 0;
  }
  if (options.version) {
    EngineLog::Print(EngineHarness::GetVersion() + "\n");
    return 0;
  }
  if (!options.eventsFile.empty() && !ReadEvents(options.eventsFile, events)) return 2;
  return std::nullopt;
}

// The asset and user folders the options name; false (with a message) when the asset tree
// lacks the file the game requires.
bool UseFolders(const HarnessOptions& options) {
  if (!options.assetsDir.empty()) {
    std::error_code ec;
    TFile::SetAssetRoot(std::filesystem::absolute(options.assetsDir, ec));
    // The program may have read its settings before the asset tree was known.
    TSettings::Get()->Reload();
  }
  if (!options.userDir.empty()) {
    std::error_code ec;
    TFile::SetUserRoot(std::filesystem::absolute(options.userDir, ec));
  }
  const std::string required = EngineHarness::GetRequiredAssetFile();
  if (required.empty()) return true;
  std::error_code ec;
  const std::filesystem::path root = TFile::GetAssetRoot();
  if (std::filesystem::is_regular_file(root / required, ec)) return true;
  EngineLog::Write("engine: the asset folder \"" + root.string() + "\" has no \"" + required +
                   "\"; give the game's asset tree with --assets DIR");
  return false;
}

// The window (its title following the setting), the renderer, the sound and the window
// manager. Null, with a message and SDL shut down again, when the window or the renderer
// cannot be made.
SDL_Window* StartDisplay(const HarnessOptions& options, int& titleWatch) {
  TSettings* settings = TSettings::Get();
  const int width = settings->GetInt("screenwidth", 1024);
  const int height = settings->GetInt("screenheight", 768);
  EngineString title = settings->GetString("windowtitle", settings->GetString("gamename", "Pelmora"));
  // A window the player may resize: the picture is scaled into it, letterboxed.
  const Uint32 windowFlags = options.headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width > 0 ? width : 1024, height > 0 ? height : 768, windowFlags);
  if (!window) {
    EngineLog::Writef("engine: cannot make the window: %s", SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  TPlatform::SetWindow(window);
  TPlatform::SetWindowIcon(settings->GetString("windowicon", ""));
  titleWatch = settings->Watch(
      "windowtitle", [window](const EngineString& value) { SDL_SetWindowTitle(window, value.c_str()); });

  if (!TRenderer::Create(window, options.headless, width > 0 ? width : 1024, height > 0 ? height : 768)) {
    settings->Unwatch(titleWatch);
    TPlatform::SetWindow(nullptr);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  if (!TSoundManager::Create(options.headless))
    EngineLog::Write("engine: the sound manager did not start; playing silently");
  TWindowManager::Get();
  EngineSdlEvents::ResetPointer();
  SDL_StartTextInput();
  return window;
}

// What the game gave the engine to call in each frame.
struct FrameCallbacks {
  EngineEventCallback event;
  EngineRenderCallback render;
  EngineUpdateCallback update;
};

// SDL's queued input handed to the game as engine events.
void DeliverInput(EngineEventCallback event) {
  std::vector<EngineEvent> records;
  SDL_Event sdlEvent;
  while (SDL_PollEvent(&sdlEvent)) {
    records.clear();
    EngineSdlEvents::Translate(sdlEvent, records);
    for (const EngineEvent& record : records)
      if (event) event(record);
  }
}

// Headless, a picture nobody looks at is not drawn: only the frame before a screenshot
// event and, with --screenshot, the last frames before the close request.
bool FrameIsDrawn(const HarnessOptions& options, const std::vector<HarnessEvent>& events, size_t nextEvent,
                  uint64_t frame) {
  bool draw = !options.headless || options.drawAll;
  for (size_t i = nextEvent;
       !draw && i < events.size() && static_cast<uint64_t>(events[i].frame) <= frame + 1; ++i)
    draw = events[i].kind == HarnessEvent::kScreenshot;
  if (!draw && !options.screenshot.empty())
    draw = options.frames < 0 || frame + 1 >= static_cast<uint64_t>(options.frames);
  return draw;
}

// With --frames, the close request at the last frame, and the end of a game that has not
// answered it within the grace frames.
void RequestTheEnd(const HarnessOptions& options, uint64_t frame) {
  if (options.frames < 0) return;
  if (frame == static_cast<uint64_t>(options.frames)) PushCloseRequest();
  if (frame >= static_cast<uint64_t>(options.frames) + kCloseGraceFrames && !TPlatform::IsQuitting()) {
    EngineLog::Write("harness: the game did not end after the close request; stopping");
    TPlatform::Quit(3);
  }
}

// On the real clock, a frame lasts at least kFrameMs.
void PaceFrame(Uint64& lastRealFrame) {
  const Uint64 real = SDL_GetTicks64();
  if (real - lastRealFrame < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - (real - lastRealFrame)));
  lastRealFrame = SDL_GetTicks64();
}

// The frames until the game quits: input (the harness events of the coming frame through
// SDL's queue like real input), the clock, the update, the sound notices, the drawing.
void RunFrames(const HarnessOptions& options, const std::vector<HarnessEvent>& events, SDL_Window* window,
               const FrameCallbacks& game) {
  const bool virtualClock = options.stepMs >= 0;
  uint64_t frame = 0;
  size_t nextEvent = 0;
  uint32_t lastFrameMs = TPlatform::GetTimeMs();
  Uint64 lastRealFrame = SDL_GetTicks64();
  if (options.frames == 0) PushCloseRequest();
  while (!TPlatform::IsQuitting()) {
    while (nextEvent < events.size() && static_cast<uint64_t>(events[nextEvent].frame) <= frame + 1)
      Inject(events[nextEvent++], window);
    DeliverInput(game.event);
    if (TPlatform::IsQuitting()) break;

    ++frame;
    EngineHarness::SetFrameCount(frame);
    if (virtualClock) TPlatform::AdvanceVirtualClock(static_cast<uint32_t>(options.stepMs));
    const uint32_t now = TPlatform::GetTimeMs();
    const float seconds = static_cast<float>(now - lastFrameMs) / 1000.0f;
    lastFrameMs = now;
    if (game.update) game.update(seconds);
    if (frame % 2 == 0 && TSoundManager::Get()) TSoundManager::Get()->DeliverNotices();
    EngineHarness::SetFrameDrawn(FrameIsDrawn(options, events, nextEvent, frame));
    if (game.render) game.render();

    RequestTheEnd(options, frame);
    if (!virtualClock) PaceFrame(lastRealFrame);
  }
}

// What the options ask for at the end of the run: the screenshot and the window dump.
void WriteRunReports(const HarnessOptions& options) {
  if (!options.screenshot.empty()) {
    if (!TRenderer::Get() || !TRenderer::Get()->SaveScreenshot(options.screenshot)) {
      EngineLog::Write("harness: cannot write the screenshot \"" + options.screenshot + "\"");
      gScreenshotFailed = true;
    }
  }
  if (options.dumpWindows) {
    EngineLog::Print("[windows]\n" + EngineHarness::DumpWindows() + "[end windows]\n");
  }
}

// The engine's services taken down, the display last.
void StopDisplay(SDL_Window* window, int titleWatch) {
  TPlatform::ClearTasks();
  TWindowManager::Destroy();
  SDL_StopTextInput();
  TSoundManager::Destroy();
  TRenderer::Destroy();
  TSettings::Get()->Unwatch(titleWatch);
  TPlatform::ReleaseCursors();
  TPlatform::SetWindow(nullptr);
  SDL_DestroyWindow(window);
  SDL_Quit();
  TPlatform::ReleaseStringTable();
}

}  // namespace

int EngineMain(int argc, char** argv, EngineInitCallback init, EngineEventCallback event,
               EngineRenderCallback render, EngineUpdateCallback update, EngineShutdownCallback shutdown,
               int /*flag*/) {
  // A file-size limit then makes a write fail (and the save keep its old file) instead of
  // killing the program in the middle of it.
  signal(SIGXFSZ, SIG_IGN);
  HarnessOptions options;
  std::vector<HarnessEvent> events;
  if (const std::optional<int> ended = ReadCommandLine(argc, argv, options, events)) return *ended;

  EngineHarness::SetOptions(options);
  EngineHarness::SetFrameCount(0);
  TPlatform::ResetQuit();
  if (!UseFolders(options)) return 2;
  gScreenshotFailed = false;
  const bool virtualClock = options.stepMs >= 0;
  if (virtualClock) TPlatform::SetVirtualClock(true);
  TPlatform::SetHeadless(options.headless);

  if (!InitSdl(options.headless)) return 1;
  int titleWatch = 0;
  SDL_Window* window = StartDisplay(options, titleWatch);
  if (!window) return 1;

  const bool started = init ? init() : true;
  if (started) RunFrames(options, events, window, FrameCallbacks{event, render, update});
  WriteRunReports(options);
  if (shutdown) shutdown();
  if (options.countDecodes) EngineLog::Print(DecodeReport());

  StopDisplay(window, titleWatch);
  if (virtualClock) TPlatform::SetVirtualClock(false);
  if (!started && !TPlatform::IsQuitting()) return 1;
  const int exitCode = TPlatform::GetExitCode();
  return exitCode == 0 && gScreenshotFailed ? 1 : exitCode;
}
