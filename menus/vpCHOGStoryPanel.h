#pragma once
// A page of the story shown over the scene (window "StoryPanel"); its Done button
// "StoryPanelDoneButton" closes it.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGStoryPanel : public vpIHOGMenu {
 public:
  class fncStoryDoneAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGStoryPanel() = default;
  ~vpCHOGStoryPanel() override = default;
  VP_HOG_MENU_CLASS(vpCHOGStoryPanel)
  void BindControls() override;

  fncStoryDoneAction doneAction;
};
