#pragma once
// The engine's services to the game: clock, quitting, the task list, local time, the
// string table, display modes and web pages. Everything is static; the engine has one
// platform.
#include <cstdint>
#include <memory>

#include "engine/EngineString.h"
#include "engine/TDisplayModeList.h"

class TTask;
class TTexture;
class TStringTable;

class TPlatform {
 public:
  // Milliseconds from a monotonic clock (wraps after 49 days), or the virtual clock
  // when one is switched on (the harness's --step, or a test).
  static uint32_t GetTimeMs();
  static void SetVirtualClock(bool on);  // switching on starts the virtual clock at 0
  static bool IsVirtualClock();
  static void AdvanceVirtualClock(uint32_t ms);
  static void SetVirtualTimeMs(uint32_t ms);

  // Asks the engine loop to end after the current frame, with this exit code.
  static void Quit(int exitCode = 0);
  static bool IsQuitting();
  static int GetExitCode();
  // Replaces the exit code, also after the loop has ended (a shut-down that fails).
  static void SetExitCode(int exitCode);
  static void ResetQuit();  // for the engine loop's start (and tests)

  // The task list, which owns its tasks. Tasks added while the list runs take part
  // from the next run; a task whose Run gives false is removed and deleted.
  static void AddTask(TTask* task);
  static void RemoveTask(TTask* task);  // deletes it
  static void RunTasks(int phase);      // runs the tasks ready in this phase, in order
  static int GetTaskCount();
  static void ClearTasks();  // deletes every task (at shut-down)

  // strftime of the local date and time.
  static EngineString FormatLocalTime(const char* format);

  // The string table, read on first use from the file named by the setting
  // "stringtable" (default "assets/stringtable.txt").
  static TStringTable* GetStringTable();
  static void ReleaseStringTable();

  // Display modes. Headless, the setting "headlessmodes" (e.g. "1024x768x32 800x600x16")
  // stands for the display, a list of common 32-bit modes when it is not set.
  static void GetDisplayModes(TDisplayModeList& out);
  // Sets the drawing size (TRenderer::SetLogicalSize) and sizes the window, or makes
  // it fill the screen. False when the window refuses.
  static bool SetDisplayMode(unsigned width, unsigned height, bool fullScreen);
  // The mode in use: the drawing size and whether it fills the screen.
  static void GetDisplayMode(unsigned& width, unsigned& height, bool& fullScreen);
  static bool IsFullScreen();
  // Whether a window of the current size, borders included, fits the desktop's usable area.
  static bool CanRunWindowed();
  // Headless, the setting "headlessdesktop" (e.g. "1366x768"), 1920x1080 when not set.
  static void GetDesktopSize(unsigned& width, unsigned& height);

  // Opens a web page in the user's browser; only http:// and https:// addresses, and
  // nothing when headless. The address goes to xdg-open as one argument, no shell.
  static bool OpenUrl(const EngineString& url);
  static bool IsOpenableUrl(const EngineString& url);

  // Shows or hides the system pointer.
  static void ShowCursor(bool show);
  // Makes the system pointer the texture's picture with its hot spot; a null texture
  // gives the usual arrow. Nothing happens headless. Cursors are kept per texture and
  // hot spot until ReleaseCursors.
  static void SetCursor(const std::shared_ptr<TTexture>& texture, int hotX, int hotY);
  static void ReleaseCursors();

  // Set by the engine's entry.
  static void SetHeadless(bool headless);
  static bool IsHeadless();
  static void SetWindow(struct SDL_Window* window);
  // Gives the window the picture of an asset-tree file as its icon; false (with a message
  // naming the file) when it cannot be read. An empty name leaves the icon as it is.
  static bool SetWindowIcon(const EngineString& assetName);
  static struct SDL_Window* GetWindow();
};
