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
  void ChooseInitialMode(bool full) override;
  vpPoint GetScreenCentre() override;

  void AttachRootSprite(const std::shared_ptr<vpIEmptySprite>& sprite) override;
  void AttachCursorSprite(const std::shared_ptr<vpIAnimatingSprite>& sprite) override;
  vpPoint ScreenToGame(const vpPoint& pos) override;
  bool IsWide() const override { return m_wide; }
  bool IsFullScreen() const override { return m_fullScreen; }
  unsigned GetScreenWidth() const override { return m_screenWidth; }
  unsigned GetScreenHeight() const override { return m_screenHeight; }
  unsigned GetSceneWidth() const override { return m_wide ? m_wideSceneWidth : m_normalSceneWidth; }
  unsigned GetSceneHeight() const override { return m_wide ? m_wideSceneHeight : m_normalSceneHeight; }
  unsigned GetNormalSceneWidth() const override { return m_normalSceneWidth; }
  unsigned GetNormalSceneHeight() const override { return m_normalSceneHeight; }
  unsigned GetWideSceneWidth() const override { return m_wideSceneWidth; }
  unsigned GetWideSceneHeight() const override { return m_wideSceneHeight; }
  std::shared_ptr<vpIEmptySprite> GetTopSprite() const override { return m_topSprite; }

  // Reads the four scene sizes from "appSettings.txt".
  void LoadSceneSizes();
  // Sets the scene sizes; a zero normal size falls back to 1024x768 with a message.
  void SetSceneSizes(unsigned normalW, unsigned normalH, unsigned wideW, unsigned wideH);
  // Appends the modes of 24 bits and more from the list and sorts the whole list.
  void AddModes(TDisplayModeList& list);
  // The modes in their sorted order, borrowed from the controller.
  std::vector<vpCScreenMode*> GetModes() const;
  unsigned GetWindowedWidth() const { return m_windowedWidth; }
  unsigned GetWindowedHeight() const { return m_windowedHeight; }
  unsigned GetFullScreenWidth() const { return m_fullScreenWidth; }
  unsigned GetFullScreenHeight() const { return m_fullScreenHeight; }
  bool IsWideModeAvailable() const { return m_wideModeAvailable; }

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
  // SetMode with the full-screen or the windowed size.
  void SetModeFor(bool full);
  void Relayout();

  unsigned m_normalSceneWidth = 0;
  unsigned m_normalSceneHeight = 0;
  unsigned m_wideSceneWidth = 0;
  unsigned m_wideSceneHeight = 0;
  unsigned m_screenWidth = 0;
  unsigned m_screenHeight = 0;
  unsigned m_windowedWidth = 0;
  unsigned m_windowedHeight = 0;
  unsigned m_fullScreenWidth = 0;
  unsigned m_fullScreenHeight = 0;
  bool m_wideModeAvailable = false;
  bool m_fullScreen = false;
  std::shared_ptr<vpIEmptySprite> m_topSprite;
  std::shared_ptr<vpIEmptySprite> m_rootSprite;
  std::vector<std::unique_ptr<vpCScreenMode>> m_modes;
  bool m_wide = false;
};

// Makes the display controller into vpNGlobals::displayController.
void CreateDisplayController();
