#pragma once
// The game object as the layers below app/ see it through vpNGlobals::game: the play time,
// the cursor manager, the main and quit menus, the scene window shown and the automated
// tests' player. vpCGame implements it.
#include <cstdint>

class vpCCursorManager;
class vpCWindow;

class vpIGame {
 public:
  virtual ~vpIGame() = default;
  // Milliseconds of game time: the sum of the elapsed times of every game update.
  virtual int64_t GetPlayTime() = 0;
  // Null before the game's initialisation and after its shut-down.
  virtual vpCCursorManager* GetCursorManager() const = 0;
  virtual void ShowMainMenu() = 0;
  // Opens the quit menu unless it is open already.
  virtual void ShowQuitMenu() = 0;
  // The scene window shown, or null on the menus.
  virtual vpCWindow* GetLevel() const = 0;
  // Adds and selects the automated tests' player "AutoTest".
  virtual void StartAutoTestPlayer() = 0;
};
