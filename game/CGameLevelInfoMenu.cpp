/*
 * Shows a level's picture and title before it starts, with a larger view for levels already
 * completed. BindControls connects the buttons and hides the popup; Setup then fills the menu for
 * one scene and stores the destination that the continue button starts. The player's saved level
 * state decides whether the view button stays and whether continue reads as replay.
 */
#include "game/CGameLevelInfoMenu.h"

#include "engine/EngineLog.h"
#include "game/CGameLevelMenu.h"
#include "game/CGameSpecificUserSettings.h"
#include "gui/vpCPanel.h"
#include "gui/vpCTextButton.h"
#include "menus/vpNMenuHelpers.h"

CGameLevelInfoMenu::CGameLevelInfoMenu() {
  continueAction.menu = this;
  viewAction.menu = this;
}

void CGameLevelInfoMenu::fncContinueAction::operator()() { StartLevel(menu->destination); }

void CGameLevelInfoMenu::fncViewAction::operator()() {
  ShowMenuWindow(menu->FindChildByName("GameLevelPopupBg"), true);
}

void CGameLevelInfoMenu::fncPopupCloseAction::operator()() {
  // This action has no menu pointer, so it looks the popup up by its window name, unlike the view
  // action, which searches its own menu.
  ShowMenuWindow(FindMenuWindow("GameLevelPopupBg"), false);
}

void CGameLevelInfoMenu::fncCloseAction::operator()() { CloseMenuWindow("GameLevelInfoWindow", false); }

void CGameLevelInfoMenu::BindControls() {
  const struct {
    const char* name;
    fncButtonAction* action;
  } controls[] = {{"GameLevelInfoWindowCloseButton", &closeAction},
                  {"GameLevelInfoWindowContinueButton", &continueAction},
                  {"GameLevelInfoWindowViewButton", &viewAction},
                  {"GameLevelInfoPopupCloseButton", &popupCloseAction}};
  for (const auto& c : controls) {
    if (vpCWindow* button = FindChildByName(c.name))
      button->SetAction(c.action);
    else
      EngineLog::Writef("gui/gameLevelInfoMenu/gameLevelInfoMenu.txt: no \"%s\"", c.name);
  }
  if (vpCWindow* popup = FindChildByName("GameLevelPopupBg")) {
    // Shown over the menu, it takes every click until its close button hides it.
    popup->blocksInput = true;
    // Hidden at binding whatever the layout says, since a visible popup would block the menu's own
    // buttons from the start.
    ShowMenuWindow(popup, false);
  }
}

// Looks the controls up by name and works without those that are missing, so a layout lacking one
// still shows the rest.
void CGameLevelInfoMenu::Setup(const EngineString& scene, const EngineString& picture,
                               const EngineString& view, const EngineString& textKey) {
  if (auto* panel = dynamic_cast<vpCPanel*>(FindChildByName("GameLevelInfoPanel")))
    panel->ChangeImage(picture);
  else
    EngineLog::Write("gui/gameLevelInfoMenu/gameLevelInfoMenu.txt: no panel \"GameLevelInfoPanel\"");
  destination = scene;
  auto* player = dynamic_cast<CGameSpecificUserSettings*>(CurrentPlayerSettings());
  // With no player, or settings of another class, the level counts as never played: no view button
  // and no replay text.
  const int32_t state = player ? player->GetLevelState(scene) : CGameSpecificUserSettings::kNeverPlayed;
  const bool completed = state == CGameSpecificUserSettings::kCompleted ||
                         state == CGameSpecificUserSettings::kCompletedLeftUnfinished;
  auto* popupPanel = dynamic_cast<vpCPanel*>(FindChildByName("GameLevelPopupPanel"));
  // The view button stays only when a view picture is named, the level has been completed and the
  // popup panel exists; otherwise it is hidden, so it cannot open a popup with no picture set for
  // this level.
  if (!view.IsEmpty() && completed && popupPanel)
    popupPanel->ChangeImage(view);
  else
    ShowMenuWindow(FindChildByName("GameLevelInfoWindowViewButton"), false);
  // Narrower than the completed flag above: a level in state kCompletedLeftUnfinished keeps its
  // view button, but its continue button is not relabelled, as there is a game to go on with.
  if (state == CGameSpecificUserSettings::kCompleted) {
    if (auto* resume = dynamic_cast<vpCTextButton*>(FindChildByName("GameLevelInfoWindowContinueButton")))
      resume->ApplyShortcutMarkup(MenuText("replay"));
  }
  if (vpCWindow* title = FindChildByName("GameLevelInfoWindowTitle"))
    SetMenuText(title, MenuText(textKey.c_str()));
}
