#pragma once
// The screen: chooses the display mode, switches between window and full screen, and maps
// the screen onto the game's scene (separate x and y scales).
#include <memory>

#include "core/vpPoint.h"

class vpIEmptySprite;
class vpIAnimatingSprite;

class vpIDisplayController {
 public:
  virtual void Update() {}
  virtual void ApplyFullScreen(bool full) = 0;
  // Switches when full differs from the current state; the player's choice is the caller's
  // to store.
  virtual void SetFullScreen(bool full) = 0;
  virtual bool CanRunWindowed() = 0;
  virtual ~vpIDisplayController() {}
  virtual void EnumerateModes() {}
  virtual void SetMode(unsigned, unsigned, bool) {}
  // The start-up mode: full screen or the window, as the caller decided for the player.
  virtual void ChooseInitialMode(bool full) = 0;
  virtual vpPoint GetScreenCentre() = 0;

  // Hangs the root window's sprite under the top sprite and lays it out (once).
  virtual void AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite) = 0;
  virtual void AttachCursorSprite(const std::shared_ptr<vpIAnimatingSprite>& sprite) = 0;
  // Screen pixels relative to the screen centre to scene units.
  virtual vpPoint ScreenToGame(const vpPoint& pos) = 0;
  // Whether the wide scene size is in use (decided when the root sprite is attached).
  virtual bool IsWide() const = 0;
  virtual bool IsFullScreen() const = 0;
  // The size last asked for with SetMode (0 before the first mode).
  virtual unsigned GetScreenWidth() const = 0;
  virtual unsigned GetScreenHeight() const = 0;
  // The scene size in use: the wide one when IsWide, else the normal one.
  virtual unsigned GetSceneWidth() const = 0;
  virtual unsigned GetSceneHeight() const = 0;
  virtual unsigned GetNormalSceneWidth() const = 0;
  virtual unsigned GetNormalSceneHeight() const = 0;
  virtual unsigned GetWideSceneWidth() const = 0;
  virtual unsigned GetWideSceneHeight() const = 0;
  virtual std::shared_ptr<vpIEmptySprite> GetTopSprite() const = 0;
};
