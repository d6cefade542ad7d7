#pragma once
// The demo tree's showcase of the window elements: a picture button whose hit mask
// decides its clicks, a text button with a shortcut that opens a modal name box, and in
// that box a text field. Each click is written to standard output, so scripted runs can
// see it. One class serves both layouts; it binds whichever controls it finds.
#include <cstdint>
#include <string>

#include "core/vpTypeId.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCDemoPanelMenu;
class vpCTextButton;

class fncDemoClickAction : public fncButtonAction {
 public:
  void operator()() override;
  vpCDemoPanelMenu* menu = nullptr;
  const char* control = "";
};

class vpCDemoPanelMenu : public vpIHOGMenu {
 public:
  vpCDemoPanelMenu();
  ~vpCDemoPanelMenu() override = default;
  static std::string StaticClassName() { return "vpCDemoPanelMenu"; }
  static uint32_t StaticTypeID() {
    static const uint32_t id = TypeIdHash(StaticClassName());
    return id;
  }
  void BindControls() override;
  uint32_t GetTypeID() override { return StaticTypeID(); }
  std::string GetClassName() override { return StaticClassName(); }

  // Counts the click, shows the mark and writes a line.
  void Clicked(const char* control);

  int clicks = 0;
  fncDemoClickAction vaseAction;
  fncDemoClickAction okAction;
  fncDemoClickAction nameAction;
  fncDemoClickAction nameChangedAction;
  fncDemoClickAction doneAction;
  vpCTextButton* nameField = nullptr;
};
