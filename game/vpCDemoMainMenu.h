#pragma once
// The demo tree's first screen after the splash pictures ("gui/layouts/menus/mainMenu.txt",
// window "MainMenuWindow"). It holds the demo panel of window elements as its child and
// adds what a person should see of the rest: a looping and a one-shot animation, a picture
// cut from a texture page, a tinted and an additive picture, text with markup, the music,
// the click sound, and buttons that open the info box and the confirm box.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/fncButtonAction.h"
#include "menus/vpIHOGMenu.h"

class vpCDemoMainMenu;
class vpCDemoPanelMenu;
class vpIAnimatingSprite;
class vpIEmptySprite;
class vpISpriteBase;

class fncDemoMainMenuAction : public fncButtonAction {
 public:
  void operator()() override;
  vpCDemoMainMenu* menu = nullptr;
  int control = 0;
};

class vpCDemoMainMenu : public vpIHOGMenu {
 public:
  enum Control { kVase, kOk, kInfo, kConfirm, kYes, kNo, kControlCount };

  vpCDemoMainMenu();
  ~vpCDemoMainMenu() override;
  VP_HOG_MENU_CLASS(vpCDemoMainMenu)
  void BindControls() override;
  // Until the damaged-save sequence is over, each update asks the profile manager to
  // show its box (and, once it is closed, to repair the save).
  void Update(int ms) override;
  // A tap that no control took plays the one-shot cross where it landed.
  bool OnTap(const vpPoint& p, int kind, int count) override;

  // Plays the click, then does the control's work (which may close a box).
  void Run(int control);

  // The included demo panel; it keeps its own click handling.
  vpCDemoPanelMenu* panel = nullptr;
  fncDemoMainMenuAction actions[kControlCount];
  // Every drawing of the screen hangs under this sprite, below the window elements.
  std::shared_ptr<vpIEmptySprite> showcase;
  // The sprite tree holds no sprite: the menu keeps its drawings alive.
  std::vector<std::shared_ptr<vpISpriteBase>> drawings;
  std::shared_ptr<vpIAnimatingSprite> missCross;
  // Set on entry; cleared once the profile manager reports no damaged save left.
  bool corruptCheckPending = false;

 private:
  void BuildShowcase();
  template <typename T>
  void Keep(const std::shared_ptr<T>& drawing);
};
