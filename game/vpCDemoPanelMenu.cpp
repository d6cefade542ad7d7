/*
 * Routes the clicks and text changes of the demo panel and its name box through one function. Each
 * action carries a control name, and Clicked compares that name to decide what to do. A menu
 * object binds only the controls its own layout has, so the panel and the box each keep their own
 * click count.
 */
#include "game/vpCDemoPanelMenu.h"

#include <cstring>

#include "core/vpIScreenFade.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpIStringTable.h"

void fncDemoClickAction::operator()() {
  if (menu) menu->Clicked(control);
}

vpCDemoPanelMenu::vpCDemoPanelMenu() {
  for (auto* a : {&vaseAction, &okAction, &nameAction, &nameChangedAction, &doneAction}) a->menu = this;
  doneAction.control = "DemoDoneButton";
  vaseAction.control = "DemoVaseButton";
  okAction.control = "DemoOkButton";
  nameAction.control = "DemoNameField";
  // Not a window name: the suffix sets a change of the text apart from a click on the same field,
  // which sends "DemoNameField".
  nameChangedAction.control = "DemoNameField changed";
}

void vpCDemoPanelMenu::BindControls() {
  if (vpCWindow* vase = FindChildByName("DemoVaseButton")) vase->SetAction(&vaseAction);
  if (vpCWindow* ok = FindChildByName("DemoOkButton")) ok->SetAction(&okAction);
  if (vpCWindow* done = FindChildByName("DemoDoneButton")) done->SetAction(&doneAction);
  // Stays null in a layout without the field, so later uses check it.
  nameField = dynamic_cast<vpCTextButton*>(FindChildByName("DemoNameField"));
  if (nameField) {
    nameField->SetAction(&nameAction);
    const EngineString placeholder =
        vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText("demoname") : EngineString("Name");
    nameField->BeginTextEntry("", placeholder, 12, &nameChangedAction);
  }
  if (vpCWindow* mark = FindChildByName("DemoClickedMark")) mark->GetSprite()->SetVisible(false);
  // Uncover the screen, as every first screen does.
  if (vpNGlobals::screenFade) vpNGlobals::screenFade->FadeIn();
}

void vpCDemoPanelMenu::Clicked(const char* control) {
  // Handled before the count, so typing neither raises clicks nor shows the mark. The names are
  // compared by content, since equal literals need not share an address.
  if (std::strcmp(control, "DemoNameField changed") == 0) {
    EngineLog::Printf("demo: name \"%s\"\n", nameField ? nameField->enteredText.c_str() : "");
    return;
  }
  ++clicks;
  EngineLog::Printf("demo: %s clicked (%d)\n", control, clicks);
  if (vpCWindow* mark = FindChildByName("DemoClickedMark")) mark->GetSprite()->SetVisible(true);
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return;
  if (std::strcmp(control, "DemoOkButton") == 0) {
    // An open box is left as it is, so a second click does not stack another over it. The new box
    // becomes a child of this menu.
    if (!windows->FindWindowByName("DemoNameBox"))
      windows->LoadLayout("gui/layouts/demo/demoNameBox.txt", true, this);
  } else if (std::strcmp(control, "DemoNameField") == 0 || std::strcmp(control, "DemoDoneButton") == 0) {
    // Closes this box: nothing of it is touched afterwards.
    windows->CloseWindow(windows->FindWindowByName("DemoNameBox"), false);
  }
}
