#pragma once
// The tutorial's dialogue ("gui/layouts/game/tutorialDialogue.txt", window
// "TutorialDialogueWindow", text box "TutorialDialogueTextBox"): the tutorial manager opens
// it with a step's text. Its button "TuorialQuitButton" ends the tutorial for the player
// ("tutorialSkipped").
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCTutorialManager;
class vpCHOGTutorialDialogue;

class vpCHOGTutorialDialogue : public vpIHOGMenu {
 public:
  class fncQuitTuorial : public fncButtonAction {
   public:
    void operator()() override;
    vpCHOGTutorialDialogue* dialogue = nullptr;
  };

  vpCHOGTutorialDialogue();
  ~vpCHOGTutorialDialogue() override = default;
  VP_HOG_MENU_CLASS(vpCHOGTutorialDialogue)
  void BindControls() override;

  fncQuitTuorial quitAction;
  vpCTutorialManager* tutorialManager = nullptr;  // borrowed
};
