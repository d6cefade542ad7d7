/*
 * Gives the engine its clock, quit request, task list, display mode, pointers and a few desktop
 * services, all kept in one process-wide PlatformState that is reached through State() without
 * locking. Tasks are owned here, and changes made while they run are held back until the outermost
 * run ends. In headless mode, display queries answer from settings, and opening addresses or
 * setting pointers does nothing. SetHeadless should come before SetWindow, which uses the flag
 * when it records the window's mode.
 */
#include "engine/TPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"
#include "engine/TSettings.h"
#include "engine/TStringTable.h"
#include "engine/TTask.h"
#include "engine/TTexture.h"

// Handed to posix_spawnp so that the started program inherits this process's environment.
extern char** environ;

namespace {

struct PlatformState {
  bool virtualClock = false;
  uint32_t virtualMs = 0;
  bool quitting = false;
  int exitCode = 0;

  // The owned tasks. During a run a removed task leaves a null slot, so the indices of the others
  // hold.
  std::vector<std::unique_ptr<TTask>> tasks;
  // Tasks added during a run; they join the list when the outermost run ends.
  std::vector<std::unique_ptr<TTask>> pendingTasks;
  // Tasks removed during a run, kept alive until it ends because one of them may still be
  // executing.
  std::vector<std::unique_ptr<TTask>> doomedTasks;
  // A depth, not a flag, since a task may itself call RunTasks.
  int runningTasks = 0;

  std::unique_ptr<TStringTable> stringTable;

  // A pointer image built by SetCursor, kept for reuse. The weak reference lets the texture go; an
  // entry whose texture is gone matches no later request. The SDL cursor belongs to the entry
  // until ReleaseCursors frees it.
  struct CursorEntry {
    std::weak_ptr<TTexture> texture;
    int hotX;
    int hotY;
    SDL_Cursor* cursor;
  };
  std::vector<CursorEntry> cursors;

  bool headless = false;
  // Stored by SetWindow; nothing here destroys it.
  SDL_Window* window = nullptr;
  unsigned modeWidth = 0;
  unsigned modeHeight = 0;
  bool modeFull = false;
};

PlatformState& State() {
  static PlatformState state;
  return state;
}

// Zero of the real clock is the first call, since the static is set only once.
std::chrono::steady_clock::time_point ClockStart() {
  static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

// Runs only when no task is executing. Doomed tasks are deleted first, then the empty slots go,
// and the pending tasks are appended in the order they were added. A pending task removed in the
// meantime is null and is skipped.
void FinishTaskRun(PlatformState& s) {
  s.doomedTasks.clear();
  std::erase_if(s.tasks, [](const std::unique_ptr<TTask>& t) { return !t; });
  for (auto& t : s.pendingTasks)
    if (t) s.tasks.push_back(std::move(t));
  s.pendingTasks.clear();
}

// "WxH" or "WxHxD" (depth 32 when left out); false for anything else.
bool ParseMode(const std::string& text, TDisplayMode& mode, bool withDepth) {
  // The third value starts at 32 and is overwritten only when a depth is given: "800x600" gives
  // 800, 600, 32 with count 2.
  unsigned values[3] = {0, 0, 32};
  int count = 0;
  size_t i = 0;
  while (i < text.size() && count < 3) {
    if (text[i] < '0' || text[i] > '9') return false;
    unsigned long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      v = v * 10 + static_cast<unsigned long>(text[i] - '0');
      // Checked after each digit, so a long row of digits is refused before v can overflow.
      if (v > 100000) return false;
      ++i;
    }
    values[count++] = static_cast<unsigned>(v);
    if (i == text.size()) break;
    if (text[i] != 'x' && text[i] != 'X') return false;
    ++i;
    // Refuses a trailing separator, as in "800x".
    if (i == text.size()) return false;
  }
  // Text left over after three numbers, as in "1x2x3x4", ends the loop early and fails here, as do
  // a lone number and a depth where none is wanted.
  if (i != text.size() || count < 2 || (count == 3 && !withDepth)) return false;
  if (values[0] == 0 || values[1] == 0 || values[2] == 0) return false;
  mode = {values[0], values[1], values[2]};
  return true;
}

// Headless, the setting "headlessmodes" stands for the display's mode list, so tests can
// choose it; words that are no mode are reported and skipped.
std::vector<TDisplayMode> HeadlessModes() {
  std::vector<TDisplayMode> modes;
  const EngineString setting = TSettings::Get()->GetString("headlessmodes");
  if (setting.IsEmpty()) {
    static const unsigned kModes[][2] = {{640, 480},   {800, 600},  {1024, 768}, {1280, 720}, {1280, 800},
                                         {1280, 1024}, {1366, 768}, {1600, 900}, {1920, 1080}};
    for (const auto& m : kModes) modes.push_back({m[0], m[1], 32});
    return modes;
  }
  const std::string& text = setting.ToStd();
  size_t pos = 0;
  // Words are parted by blanks or commas: "800x600, 1024x768x16" gives two modes, of depth 32 and
  // 16. A text of separators alone gives an empty list, not the built-in one.
  while (pos < text.size()) {
    const size_t start = text.find_first_not_of(" \t\r\n,", pos);
    if (start == std::string::npos) break;
    size_t end = text.find_first_of(" \t\r\n,", start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    TDisplayMode mode;
    if (ParseMode(word, mode, true))
      modes.push_back(mode);
    else
      EngineLog::Write("settings: headlessmodes: \"" + word + "\" is no mode (WIDTHxHEIGHTxDEPTH); skipped");
    pos = end;
  }
  return modes;
}

// Headless desktop size: the setting "headlessdesktop" ("WxH"), else 1920x1080.
void HeadlessDesktop(unsigned& width, unsigned& height) {
  // Set first, so each early return leaves a usable size.
  width = 1920;
  height = 1080;
  const EngineString setting = TSettings::Get()->GetString("headlessdesktop");
  if (setting.IsEmpty()) return;
  TDisplayMode mode;
  // A depth is not accepted here: "1280x720x32" is reported and the default stays.
  if (!ParseMode(setting.ToStd(), mode, false)) {
    EngineLog::Write("settings: headlessdesktop: \"" + setting.ToStd() +
                     "\" is no size (WIDTHxHEIGHT); using 1920x1080");
    return;
  }
  width = mode.width;
  height = mode.height;
}

}  // namespace

uint32_t TPlatform::GetTimeMs() {
  const PlatformState& s = State();
  if (s.virtualClock) return s.virtualMs;
  const auto elapsed = std::chrono::steady_clock::now() - ClockStart();
  // The count wraps to 0 after 2^32 ms, about 49.7 days, so times are best compared by unsigned
  // subtraction.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Switching either way sets the virtual time back to 0; the real clock runs on untouched.
void TPlatform::SetVirtualClock(bool on) {
  State().virtualClock = on;
  State().virtualMs = 0;
}

bool TPlatform::IsVirtualClock() { return State().virtualClock; }

// Shows in GetTimeMs only while the virtual clock is on.
void TPlatform::AdvanceVirtualClock(uint32_t ms) { State().virtualMs += ms; }

void TPlatform::SetVirtualTimeMs(uint32_t ms) { State().virtualMs = ms; }

// Only records the request; whoever runs the main loop has to ask IsQuitting.
void TPlatform::Quit(int exitCode) {
  if (State().quitting) return;  // the first request's code counts
  State().quitting = true;
  State().exitCode = exitCode;
}

bool TPlatform::IsQuitting() { return State().quitting; }

int TPlatform::GetExitCode() { return State().exitCode; }

// Replaces the code whether or not a quit is under way, but a first Quit that comes later
// overwrites it.
void TPlatform::SetExitCode(int exitCode) { State().exitCode = exitCode; }

void TPlatform::ResetQuit() {
  State().quitting = false;
  State().exitCode = 0;
}

// Takes ownership of the task. One added during a run waits in pendingTasks and gets its first
// turn in a run started after the outermost one has ended.
void TPlatform::AddTask(TTask* task) {
  if (!task) return;
  PlatformState& s = State();
  if (s.runningTasks > 0)
    s.pendingTasks.emplace_back(task);
  else
    s.tasks.emplace_back(task);
}

// Deletes the task at once when nothing is running; otherwise it moves to doomedTasks and leaves a
// null slot that RunTasks skips. A task that is in neither list is ignored.
void TPlatform::RemoveTask(TTask* task) {
  if (!task) return;
  PlatformState& s = State();
  for (auto* list : {&s.tasks, &s.pendingTasks}) {
    for (auto& t : *list) {
      if (t.get() != task) continue;
      if (s.runningTasks > 0)
        s.doomedTasks.push_back(std::move(t));  // it may be the one running now
      else
        t.reset();
    }
    if (s.runningTasks == 0) std::erase_if(*list, [](const std::unique_ptr<TTask>& t) { return !t; });
  }
}

void TPlatform::RunTasks(int phase) {
  PlatformState& s = State();
  ++s.runningTasks;
  // AddTask and RemoveTask leave the slots in place during a run, so this count and the indices
  // stay good while tasks add or remove others.
  const size_t count = s.tasks.size();
  for (size_t i = 0; i < count; ++i) {
    TTask* task = s.tasks[i].get();
    if (!task || !task->IsReady(phase)) continue;
    // A task that returns false is finished. The slot is compared again because the task may have
    // removed itself while running, and its slot is then already empty.
    if (!task->Run() && s.tasks[i].get() == task) s.doomedTasks.push_back(std::move(s.tasks[i]));
  }
  // Only the outermost run tidies up; an inner one would shift the slots the outer loop is
  // walking.
  if (--s.runningTasks == 0) FinishTaskRun(s);
}

int TPlatform::GetTaskCount() {
  const PlatformState& s = State();
  int count = static_cast<int>(s.pendingTasks.size());
  for (const auto& t : s.tasks)
    if (t) ++count;
  return count;
}

void TPlatform::ClearTasks() {
  PlatformState& s = State();
  // Deleting a task may add or remove others; take the lists out first.
  std::vector<std::unique_ptr<TTask>> tasks;
  tasks.swap(s.tasks);
  std::vector<std::unique_ptr<TTask>> pending;
  pending.swap(s.pendingTasks);
  tasks.clear();
  pending.clear();
  s.doomedTasks.clear();
}

EngineString TPlatform::FormatLocalTime(const char* format) {
  if (!format || !format[0]) return EngineString();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // strftime returns 0 both when the buffer is too small and when the result is empty, so the
  // buffer grows from 256 by fours up to 65536, and after that the answer is an empty string.
  for (size_t size = 256; size <= 65536; size *= 4) {
    std::string buffer(size, '\0');
    const size_t written = std::strftime(buffer.data(), buffer.size(), format, &local);
    if (written > 0) {
      buffer.resize(written);
      return EngineString(std::move(buffer));
    }
  }
  return EngineString();
}

// Loaded on first use and owned by the state: the pointer is good until ReleaseStringTable, after
// which the next call loads the table anew.
TStringTable* TPlatform::GetStringTable() {
  PlatformState& s = State();
  if (!s.stringTable) {
    s.stringTable = std::make_unique<TStringTable>();
    s.stringTable->Load(TSettings::Get()->GetString("stringtable", "assets/stringtable.txt"));
  }
  return s.stringTable.get();
}

void TPlatform::ReleaseStringTable() { State().stringTable.reset(); }

// Adds to the list without clearing it first. When the window's display cannot be told, SDL's
// index is negative and display 0 is used.
void TPlatform::GetDisplayModes(TDisplayModeList& out) {
  const PlatformState& s = State();
  if (s.headless || !SDL_WasInit(SDL_INIT_VIDEO)) {
    for (const TDisplayMode& m : HeadlessModes()) out.Add(m);
    return;
  }
  const int display = s.window ? SDL_GetWindowDisplayIndex(s.window) : 0;
  const int count = SDL_GetNumDisplayModes(display < 0 ? 0 : display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display < 0 ? 0 : display, i, &mode) != 0) continue;
    unsigned depth = SDL_BITSPERPIXEL(mode.format);
    if (depth == 24 && SDL_BYTESPERPIXEL(mode.format) == 4) depth = 32;  // 24 bits held in 32
    out.Add({static_cast<unsigned>(mode.w), static_cast<unsigned>(mode.h), depth});
  }
}

// Sets the size the game draws at and how it is shown. The size is recorded even without a window
// or when full screen is refused; the result is false only for a zero size or when SDL refuses the
// change.
bool TPlatform::SetDisplayMode(unsigned width, unsigned height, bool fullScreen) {
  PlatformState& s = State();
  if (width == 0 || height == 0) return false;
  if (TRenderer::Get()) TRenderer::Get()->SetLogicalSize(static_cast<int>(width), static_cast<int>(height));
  s.modeWidth = width;
  s.modeHeight = height;
  bool ok = true;
  if (s.window) {
    if (s.headless) {
      // No screen to fill: the window keeps the drawing size, so pointer positions
      // stay in game pixels.
      SDL_SetWindowSize(s.window, static_cast<int>(width), static_cast<int>(height));
      s.modeFull = fullScreen;
    } else if (fullScreen) {
      if (!(SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN)) {
        // Cover the display first: without a window manager nothing acts on the
        // full-screen request, yet SDL then draws for the desktop size, and a window
        // left at its old size would show only part of the frame.
        const int display = SDL_GetWindowDisplayIndex(s.window);
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0) {
          SDL_SetWindowSize(s.window, bounds.w, bounds.h);
          SDL_SetWindowPosition(s.window, bounds.x, bounds.y);
        }
      }
      // The desktop kind of full screen leaves the monitor's own mode alone; the renderer scales
      // the logical size to fit.
      ok = SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
      if (!ok) EngineLog::Writef("display: full screen refused: %s", SDL_GetError());
      // Read back from the window, so the state records what SDL reports and not what was asked
      // for.
      s.modeFull = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0;
    } else {
      // Full screen is left first, so that the size and position then apply to an ordinary window.
      ok = SDL_SetWindowFullscreen(s.window, 0) == 0;
      SDL_SetWindowSize(s.window, static_cast<int>(width), static_cast<int>(height));
      SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      s.modeFull = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) != 0;
    }
  } else {
    s.modeFull = fullScreen;
  }
  // The logical size is scaled onto whatever size the window now has.
  if (TRenderer::Get()) TRenderer::Get()->FollowWindowSize();
  return ok;
}

void TPlatform::GetDisplayMode(unsigned& width, unsigned& height, bool& fullScreen) {
  const PlatformState& s = State();
  width = s.modeWidth;
  height = s.modeHeight;
  fullScreen = s.modeFull;
}

bool TPlatform::IsFullScreen() { return State().modeFull; }

// Answers true whenever the display cannot be measured, so an unknown screen does not rule windows
// out.
bool TPlatform::CanRunWindowed() {
  const PlatformState& s = State();
  if (s.headless || !s.window) return true;
  const int display = SDL_GetWindowDisplayIndex(s.window);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) return true;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(s.window, &top, &left, &bottom, &right) != 0) {
    top = 32;  // typical title bar when the window manager does not say
    left = right = bottom = 4;
  }
  // The borders count as well: with the fallback values 1280x720 needs 1288x756, too wide for a
  // usable area of 1280x800.
  return static_cast<int>(s.modeWidth) + left + right <= usable.w &&
         static_cast<int>(s.modeHeight) + top + bottom <= usable.h;
}

void TPlatform::GetDesktopSize(unsigned& width, unsigned& height) {
  const PlatformState& s = State();
  if (s.headless || !SDL_WasInit(SDL_INIT_VIDEO)) {
    HeadlessDesktop(width, height);
    return;
  }
  // These stand if SDL cannot tell the desktop mode.
  width = 1920;
  height = 1080;
  const int display = s.window ? SDL_GetWindowDisplayIndex(s.window) : 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) {
    width = static_cast<unsigned>(mode.w);
    height = static_cast<unsigned>(mode.h);
  }
}

bool TPlatform::IsOpenableUrl(const EngineString& url) {
  const std::string& u = url.ToStd();
  size_t prefix = 0;
  if (url.StartsWith("http://", EngineString::kNoCase))
    prefix = 7;
  else if (url.StartsWith("https://", EngineString::kNoCase))
    prefix = 8;
  else
    return false;
  if (u.size() <= prefix) return false;
  for (const char c : u) {
    // As unsigned values, bytes from 0x80 up pass; a signed char would make them negative and fail
    // the test below.
    const unsigned char b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b == 0x7F) return false;  // no spaces or control characters
  }
  return true;
}

bool TPlatform::OpenUrl(const EngineString& url) {
  if (!IsOpenableUrl(url)) {
    EngineLog::Write("open url: refused \"" + url.ToStd() + "\" (only http:// and https:// addresses)");
    return false;
  }
  if (State().headless) return false;
  // A copy, because argv needs writable strings. No shell is involved, so characters such as &
  // reach the program as part of the address.
  std::string address = url.ToStd();
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    EngineLog::Write("open url: cannot start xdg-open");
    return false;
  }
  // The child must be waited for or it stays behind as a zombie; a detached thread does this
  // without holding up the caller. The true below means that the program started, not that a page
  // opened.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void TPlatform::ShowCursor(bool show) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void TPlatform::SetCursor(const std::shared_ptr<TTexture>& texture, int hotX, int hotY) {
  PlatformState& s = State();
  if (s.headless || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    return;
  }
  for (const auto& entry : s.cursors) {
    // The hot spot is compared as it was passed, before clamping, so repeating a call with a point
    // outside the picture still finds its entry.
    if (entry.texture.lock() == texture && entry.hotX == hotX && entry.hotY == hotY) {
      SDL_SetCursor(entry.cursor);
      return;
    }
  }
  const int w = texture->GetWidth();
  const int h = texture->GetHeight();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  for (int y = 0; y < h; ++y) {
    // pitch is the row length in bytes and may exceed w * 4, so rows are found by byte offset. The
    // pixels go in unconverted and must already be ARGB8888.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < w; ++x) row[x] = texture->GetPixel(x, y);
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(hotX, 0, w - 1), std::clamp(hotY, 0, h - 1));
  // SDL has made its own copy of the pixels for the cursor, so the surface can go whether or not
  // that worked.
  SDL_FreeSurface(surface);
  if (!cursor) {
    EngineLog::Writef("cursor: cannot make a pointer from \"%s\": %s", texture->GetName().c_str(),
                      SDL_GetError());
    return;
  }
  s.cursors.push_back({texture, hotX, hotY, cursor});
  SDL_SetCursor(cursor);
}

void TPlatform::ReleaseCursors() {
  PlatformState& s = State();
  if (s.cursors.empty()) return;
  // Puts the default pointer back first, so that none of the cursors freed below is in use.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
  for (const auto& entry : s.cursors) SDL_FreeCursor(entry.cursor);
  s.cursors.clear();
}

void TPlatform::SetHeadless(bool headless) { State().headless = headless; }

bool TPlatform::IsHeadless() { return State().headless; }

// Needs the window to be set already. An asset that cannot be found and a picture that cannot be
// read end in the same message.
bool TPlatform::SetWindowIcon(const EngineString& assetName) {
  PlatformState& s = State();
  if (assetName.IsEmpty() || !s.window) return false;
  const std::filesystem::path path = TFile::ResolveAssetPath(assetName);
  SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.string().c_str());
  if (!icon) {
    EngineLog::Write("engine: the window icon \"" + assetName.ToStd() + "\" cannot be read");
    return false;
  }
  SDL_SetWindowIcon(s.window, icon);
  SDL_FreeSurface(icon);
  return true;
}

// Takes over the window's present size as the mode. A null window only clears the pointer and
// keeps the last recorded mode; a headless window does not count as full screen here.
void TPlatform::SetWindow(SDL_Window* window) {
  PlatformState& s = State();
  s.window = window;
  if (window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    s.modeWidth = static_cast<unsigned>(w);
    s.modeHeight = static_cast<unsigned>(h);
    s.modeFull = !s.headless && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  }
}

SDL_Window* TPlatform::GetWindow() { return State().window; }
