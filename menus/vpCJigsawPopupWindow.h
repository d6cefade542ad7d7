#pragma once
// The finished picture of a jigsaw ("gui/jigsawPanels/jigsawPopup.txt", window
// "JigsawPopupWindow"), opened and closed by the mini-game display's popup button. Its
// picture ("JigsawPopupBackground") can be dragged aside; when the popup closes the
// display keeps where it stood, so the next popup of the visit opens there.
#include "core/vpPoint.h"
#include "core/vpTypeId.h"
#include "engine/EngineString.h"
#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCJigsawPopupWindow : public vpIHOGMenu {
 public:
  class fncCloseAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCJigsawPopupWindow() = default;
  ~vpCJigsawPopupWindow() override;

  VP_HOG_MENU_CLASS(vpCJigsawPopupWindow)
  void BindControls() override;

  fncCloseAction closeAction;
};

// The popup's picture becomes the image, unless the name is empty.
void SetJigsawPopupImage(vpCWindow* popup, const EngineString& image);
// The popup's picture moves to the point.
void SetJigsawPopupPosition(vpCWindow* popup, const vpPoint& point);
