/*
 * Places the popup beside a map marker, names the destination and wires its two buttons. ShowAt
 * prepares what the go button needs, so it has to run before that button can lead anywhere.
 */
#include "menus/vpCHOGScenePopupMenu.h"

#include "core/vpNGlobals.h"
#include "gui/vpCTextBox.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIStringTable.h"
#include "platform/vpSettings.h"
#include "play/vpCHOGGameLevel.h"

EngineString ResolveDestination(const EngineString& name) {
  const vpCHOGGameLevel* level = vpCHOGGameLevel::Find();
  // An empty override counts as none. With name "attic", a non-empty "atticOverride" replaces it;
  // otherwise "attic" comes back.
  const EngineString value =
      level ? GetSetting(level->GetSceneSettings(), name + "Override") : EngineString();
  return value.IsEmpty() ? name : value;
}

void vpCHOGScenePopupMenu::fncReplayAction::operator()() {
  // Closing the popup deletes this action: the target is copied first.
  const EngineString scene = target;
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(scene);
  CloseMenuWindow(vpCHOGScenePopupMenu::kWindowName, false);
}

void vpCHOGScenePopupMenu::fncCloseAction::operator()() {
  CloseMenuWindow(vpCHOGScenePopupMenu::kWindowName, false);
}

void vpCHOGScenePopupMenu::BindControls() {
  if (vpCWindow* go = FindChildByName("ScenePopupGoButton")) go->SetAction(&goAction);
  if (vpCWindow* cancel = FindChildByName("ScenePopupCancelButton")) cancel->SetAction(&cancelAction);
}

void vpCHOGScenePopupMenu::OnShown() {}

void vpCHOGScenePopupMenu::ShowAt(const vpPoint& point, const EngineString& sceneName) {
  destination = sceneName;
  // The origin lies mid-scene, so the box moves towards y 0: 200 becomes 50, -200 becomes -50.
  vpPoint at(point.x, point.y >= 0 ? point.y - 150 : point.y + 150);
  const unsigned sceneWidth =
      vpNGlobals::displayController ? vpNGlobals::displayController->GetSceneWidth() : 1024u;
  const int32_t half = static_cast<int32_t>(sceneWidth / 2u);
  const vpCWindow* background = FindChildByName("ScenePopupBackground");
  const int32_t box = background ? background->width / 2 : 0;
  // With a scene width of 1024 and a box width of 300, x stays within -362 to 362.
  if (at.x < box - half)
    at.x = box - half;
  else if (at.x > half - box)
    at.x = half - box;
  SetPosition(at);
  // Only the button gets the redirected scene; the text below is looked up under the original
  // name.
  goAction.target = ResolveDestination(destination);
  if (auto* text = dynamic_cast<vpCTextBox*>(FindChildByName("ScenePopupDestintationText")))
    text->SetText(vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(destination) : destination);
  OnShown();
}
