/*
 * Wires a mini-game's on-screen buttons to action objects that live inside the display. Skipping
 * takes several steps: the press opens the confirm box and raises a flag, the next Update fills in
 * the box's texts and its two answers, and the chosen answer closes the box and, on yes, asks the
 * level's logic to skip. A hint goes to that same logic directly, while the picture popup is
 * toggled by looking up its window by name.
 */
#include "menus/vpCHOGMiniGameGUI.h"

#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGConfirmMenu.h"
#include "menus/vpCJigsawPopupWindow.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpISpriteBase.h"
#include "play/vpCEntityManager.h"
#include "play/vpCHOGGameLevel.h"

vpCHOGMiniGameGUI::vpCHOGMiniGameGUI() : skipAction(this), jigPopupAction(this) {}
vpCHOGMiniGameGUI::~vpCHOGMiniGameGUI() = default;

void vpCHOGMiniGameGUI::BindControls() {
  const std::pair<const char*, fncButtonAction*> bindings[] = {
      {"GUIMinigameSkipButton", &skipAction},
      {"GUIMinigameOptionsButton", &optionsAction},
      {"GUIHintButton", &hintAction},
      {"jigsawPopupButton", &jigPopupAction},
  };
  // A button the layout does not have is passed over without a message.
  for (const auto& [buttonName, buttonAction] : bindings)
    if (vpCWindow* button = FindChildByName(buttonName)) button->SetAction(buttonAction);
}

void vpCHOGMiniGameGUI::Update(int ms) {
  if (skipConfirmPending) {
    SetConfirmTexts(MenuText("skiptitle"), MenuText("skipconfirm"), &skipYesAction, &skipNoAction);
    // Cleared at once, so the texts and answers are set a single time for each box opened.
    skipConfirmPending = false;
  }
  vpIHOGMenu::Update(ms);
}

void vpCHOGMiniGameGUI::SetHelpText(const EngineString& key) {
  vpCWindow* text = FindChildByName("GUIMinigameHelpText");
  if (!text) return;
  SetMenuText(text, MenuText(key.c_str()));
  ShowMenuWindow(text, true);
}

void vpCHOGMiniGameGUI::HideHelpText(vpCWindow* hud) {
  if (hud) ShowMenuWindow(hud->FindChildByName("GUIMinigameHelpText"), false);
}

void vpCHOGMiniGameGUI::fncOptionsAction::operator()() {
  if (!vpNGlobals::windowManager) return;
  vpCResourceFileName layout("gui/layouts/game/pauseMenu.txt");
  vpNGlobals::windowManager->LoadLayout(layout.GetPath(), true, vpNGlobals::rootWindow);
}

void vpCHOGMiniGameGUI::fncJigPopupAction::operator()() {
  vpCWindowManager* manager = vpNGlobals::windowManager;
  if (!manager) return;
  if (vpCWindow* open = manager->FindWindowByName("JigsawPopupWindow")) {
    // Closed at once, or on the next tick when the window pass is running.
    manager->CloseWindow(open, false);
    return;
  }
  vpCResourceFileName layout("gui/jigsawPanels/jigsawPopup.txt");
  vpCWindow* popup = manager->LoadLayout(layout.GetPath(), false, manager->FindWindowByName("miniGameGUI"));
  if (!popup) return;
  SetJigsawPopupImage(popup, m_hud->completedJigsawPicture);
  // Only x marks an unset position; with kNoPosition there the popup stays where its layout put
  // it, whatever y holds.
  if (m_hud->jigsawPopupPosition.x != kNoPosition) SetJigsawPopupPosition(popup, m_hud->jigsawPopupPosition);
}

void vpCHOGMiniGameGUI::fncSkipAction::operator()() {
  // Once asked is enough: a second press (or its key) while the question shows does nothing.
  if (FindMenuWindow("ConfirmMenuWindow")) return;
  // The flag below is raised only when the box did open, so Update never tries to fill in a box
  // that failed to load.
  if (!OpenMenu("gui/layouts/menus/confirmMenu.txt", m_hud)) return;
  m_hud->skipConfirmPending = true;
}

void vpCHOGMiniGameGUI::fncSkipAnswerAction::operator()() {
  // The box goes first; this action belongs to the display, which stays.
  CloseMenuWindow("ConfirmMenuWindow", false);
  if (!m_skip) return;
  vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
  if (level && level->levelLogic) level->levelLogic->SkipLevel();
}

void vpCHOGMiniGameGUI::fncHintAction::operator()() {
  vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
  if (level && level->levelLogic) level->levelLogic->UseHint();
}
