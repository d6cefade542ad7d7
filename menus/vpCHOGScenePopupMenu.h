#pragma once
// The small box a map marker opens next to itself ("gui/layouts/game/scenePopup.txt",
// window "ScenePopupWindow"): it names the destination ("ScenePopupDestintationText") and
// offers to go there ("ScenePopupGoButton") or not ("ScenePopupCancelButton"). A scene's
// settings may redirect a destination with the key destination + "Override".
#include <cstdint>
#include <string>

#include "core/vpPoint.h"
#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

// The destination after the current scene's redirection ("<name>Override"), or the name.
EngineString ResolveDestination(const EngineString& name);

class vpCHOGScenePopupMenu : public vpIHOGMenu {
 public:
  static constexpr const char* kWindowName = "ScenePopupWindow";

  class fncReplayAction : public fncButtonAction {
   public:
    void operator()() override;
    EngineString target;
  };
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGScenePopupMenu() = default;
  ~vpCHOGScenePopupMenu() override = default;
  VP_HOG_MENU_CLASS(vpCHOGScenePopupMenu)
  void BindControls() override;

  // Opens 150 units from the marker towards the scene's middle, kept inside the scene's width.
  void ShowAt(const vpPoint& point, const EngineString& destination);
  EngineString GetDestination() const { return destination; }
  // Run at the end of ShowAt; nothing here.
  virtual void OnShown();

  EngineString destination;
  fncReplayAction goAction;
  fncCloseAction cancelAction;
};
