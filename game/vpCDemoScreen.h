#pragma once
// The demo screen ("gui/layouts/demo/demoScreen.txt", window "DemoScreenWindow"), opened
// over the main menu by its Demo button. It holds the demo panel of window elements as its
// child and adds what a person should see of the rest: a looping and a one-shot animation,
// a picture cut from a texture page, a tinted and an additive picture, text with markup,
// the music, the click sound, buttons that open the info box and the confirm box, and Back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCDemoEffectFlight;
class vpCDemoScreen;
class vpCDemoPanelMenu;
class vpIAnimatingSprite;
class vpIEmptySprite;
class vpISpriteBase;

class fncDemoScreenAction : public fncButtonAction {
 public:
  void operator()() override;
  vpCDemoScreen* menu = nullptr;
  int control = 0;
};

class vpCDemoScreen : public vpIHOGMenu {
 public:
  enum Control {
    kVase,
    kOk,
    kInfo,
    kConfirm,
    kYes,
    kNo,
    kBack,
    kTalk,
    kJournal,
    kHint,
    kMovies,
    kScene,
    kKitchen,
    kControlCount
  };

  vpCDemoScreen();
  ~vpCDemoScreen() override;
  VP_HOG_MENU_CLASS(vpCDemoScreen)
  void BindControls() override;
  // Moves the vase's flight on.
  void Update(int ms) override;
  // A tap that no control took plays the one-shot cross where it landed.
  bool OnTap(const vpPoint& p, int kind, int count) override;

  // Plays the click, then does the control's work (which may close a box).
  void Run(int control);

  // The included demo panel; it keeps its own click handling.
  vpCDemoPanelMenu* panel = nullptr;
  fncDemoScreenAction actions[kControlCount];
  // Every drawing of the screen hangs under this sprite, below the window elements.
  std::shared_ptr<vpIEmptySprite> showcase;
  // The sprite tree holds no sprite: the menu keeps its drawings alive.
  std::vector<std::shared_ptr<vpISpriteBase>> drawings;
  std::shared_ptr<vpIAnimatingSprite> missCross;
  // A click on the vase flies a trail from it to the gems, bursting into a sparkle there.
  std::unique_ptr<vpCDemoEffectFlight> flight;

 private:
  void BuildShowcase();
  template <typename T>
  void Keep(const std::shared_ptr<T>& drawing);
};
