#pragma once
// The advert menu (window "AdvertMenuWindow"): the buttons "AdvertPlayButton1", "...2", ...
// open the addresses of the lines of "gui/layouts/menus/adverts.txt" (line k for button k)
// in the browser; "AdvertDoneButton" closes it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGAdvertMenu : public vpIHOGMenu {
 public:
  static constexpr const char* kAdvertList = "gui/layouts/menus/adverts.txt";

  class fncAdAction : public fncButtonAction {
   public:
    explicit fncAdAction(const EngineString& url) : address(url) {}
    void operator()() override;
    EngineString address;
  };
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGAdvertMenu() = default;
  ~vpCHOGAdvertMenu() override = default;
  VP_HOG_MENU_CLASS(vpCHOGAdvertMenu)
  void BindControls() override;

  std::vector<std::unique_ptr<fncAdAction>> adActions;
  fncCloseAction closeAction;
};
