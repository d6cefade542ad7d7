/*
 * Attaches the done button, if the layout has one, to an action closing the panel.
 */
#include "menus/vpCHOGStoryPanel.h"

#include "menus/vpNMenuHelpers.h"

void vpCHOGStoryPanel::fncStoryDoneAction::operator()() { CloseMenuWindow("StoryPanel", false); }

void vpCHOGStoryPanel::BindControls() {
  if (vpCWindow* done = FindChildByName("StoryPanelDoneButton")) done->SetAction(&doneAction);
}
