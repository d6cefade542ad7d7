#pragma once
// The display controller over the engine's display modes. Picks a full-screen mode and a
// window size that fit the scene, switches between them, owns the top sprite of the
// sprite tree (centred on the screen, the root window's sprite scaled under it) and
// converts screen pixels to scene units.
#include <memory>
#include <vector>

#include "platform/vpCScreenMode.h"
#include "platform/vpIDisplayController.h"

class TDisplayModeList;

// The sizes the mode choice settles on.
struct vpSModeChoice {
  unsigned fullWidth = 0;
  unsigned fullHeight = 0;
  unsigned windowWidth = 0;
  unsigned windowHeight = 0;
  bool wideAvailable = false;
};

class vpCDisplayControllerPF : public vpIDisplayController {
 public:
  // Fallback scene size when "appSettings.txt" gives none (a zero size would divide by 0).
  static constexpr unsigned kDefaultSceneWidth = 1024;
  static constexpr unsigned kDefaultSceneHeight = 768;

  vpCDisplayControllerPF();
  ~vpCDisplayControllerPF() override;
  vpCDisplayControllerPF(const vpCDisplayControllerPF&) = delete;
  vpCDisplayControllerPF& operator=(const vpCDisplayControllerPF&) = delete;

  void ApplyFullScreen(bool full) override;
  void SetFullScreen(bool full) override;
  bool CanRunWindowed() override;
  void EnumerateModes() override;
  void SetMode(unsigned width, unsigned height, bool full) override;
  void ChooseInitialMode() override;
  vpPoint GetScreenCentre() override;

  void AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite) override;
  void AttachCursorSprite(const std::shared_ptr<vpIAnimatingSprite>& sprite) override;
  vpPoint ScreenToGame(const vpPoint& pos) override;
  bool IsWide() const override { return wide; }
  bool IsFullScreen() const override { return fullScreen; }
  unsigned GetScreenWidth() const override { return screenWidth; }
  unsigned GetScreenHeight() const override { return screenHeight; }
  unsigned GetSceneWidth() const override { return wide ? wideSceneWidth : normalSceneWidth; }
  unsigned GetSceneHeight() const override { return wide ? wideSceneHeight : normalSceneHeight; }
  unsigned GetNormalSceneWidth() const override { return normalSceneWidth; }
  unsigned GetNormalSceneHeight() const override { return normalSceneHeight; }
  unsigned GetWideSceneWidth() const override { return wideSceneWidth; }
  unsigned GetWideSceneHeight() const override { return wideSceneHeight; }
  std::shared_ptr<vpIEmptySprite> GetTopSprite() const override { return topSprite; }

  // Reads the four scene sizes from "appSettings.txt".
  void LoadSceneSizes();
  // Sets the scene sizes; a zero normal size falls back to 1024x768 with a message.
  void SetSceneSizes(unsigned normalW, unsigned normalH, unsigned wideW, unsigned wideH);
  // Appends the modes of 24 bits and more from the list and sorts the whole list.
  void AddModes(TDisplayModeList& list);
  const std::vector<vpCScreenMode*>& GetModes() const { return modes; }
  unsigned GetWindowedWidth() const { return windowedWidth; }
  unsigned GetWindowedHeight() const { return windowedHeight; }
  unsigned GetFullScreenWidth() const { return fullScreenWidth; }
  unsigned GetFullScreenHeight() const { return fullScreenHeight; }
  bool IsWideModeAvailable() const { return wideModeAvailable; }

  // The mode choice over a sorted list. With no mode of the wanted kind the full-screen
  // size is the desktop size (or, without one, the scene size).
  static vpSModeChoice ChooseModesFrom(const std::vector<vpCScreenMode*>& sorted, unsigned normalW,
                                       unsigned normalH, unsigned wideW, unsigned wideH, unsigned desktopW,
                                       unsigned desktopH);
  // trunc(pos / scale) per axis, the scales being screen size / scene size.
  static vpPoint ScreenToGameFor(const vpPoint& pos, unsigned screenW, unsigned screenH, unsigned sceneW,
                                 unsigned sceneH);

 private:
  void ChooseModes();
  void Relayout();

  unsigned normalSceneWidth = 0;
  unsigned normalSceneHeight = 0;
  unsigned wideSceneWidth = 0;
  unsigned wideSceneHeight = 0;
  unsigned screenWidth = 0;
  unsigned screenHeight = 0;
  unsigned windowedWidth = 0;
  unsigned windowedHeight = 0;
  unsigned fullScreenWidth = 0;
  unsigned fullScreenHeight = 0;
  bool wideModeAvailable = false;
  bool fullScreen = false;
  std::shared_ptr<vpIEmptySprite> topSprite;
  std::shared_ptr<vpIEmptySprite> rootSprite;
  std::vector<vpCScreenMode*> modes;
  bool wide = false;
};

// Makes the display controller into vpNGlobals::displayController.
void CreateDisplayController();
