/*
 * Closes the jigsaw popup from its button and lets callers set its picture and place. The position
 * outlives the window because the destructor hands it to the mini-game display.
 */
#include "menus/vpCJigsawPopupWindow.h"

#include "core/vpNGlobals.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGMiniGameGUI.h"
#include "menus/vpNMenuHelpers.h"

// The lookup works here because the base class is destroyed only after this body. Without a
// background or display the position is simply not kept.
vpCJigsawPopupWindow::~vpCJigsawPopupWindow() {
  if (!vpNGlobals::windowManager) return;
  vpCWindow* background = FindChildByName("JigsawPopupBackground");
  auto* hud = dynamic_cast<vpCHOGMiniGameGUI*>(vpNGlobals::windowManager->FindWindowByName("miniGameGUI"));
  if (background && hud) hud->jigsawPopupPosition = background->GetPosition();
}

void vpCJigsawPopupWindow::fncCloseAction::operator()() { CloseMenuWindow("JigsawPopupWindow", false); }

void vpCJigsawPopupWindow::BindControls() {
  if (vpCWindow* button = FindChildByName("JigsawPopupCloseButton")) button->SetAction(&closeAction);
}

void SetJigsawPopupImage(vpCWindow* popup, const EngineString& image) {
  // An empty name leaves the present picture in place.
  if (!popup || image.IsEmpty()) return;
  if (auto* panel = dynamic_cast<vpCPanel*>(popup->FindChildByName("JigsawPopupBackground")))
    panel->ChangeImage(image);
}

void SetJigsawPopupPosition(vpCWindow* popup, const vpPoint& point) {
  if (!popup) return;
  if (vpCWindow* background = popup->FindChildByName("JigsawPopupBackground")) background->SetPosition(point);
}
