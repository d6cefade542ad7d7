#pragma once
// A flash-back panel ("TXT-" entities): shown, it opens the scene's text layout (the
// scene settings "TXT" and "TXTName") under the scene window, puts the string-table text
// "text-<short name>" into its text box "flashBackPanelText" and plays the spoken line
// "audio/speech/<short name>.ogg". Every text entity of a scene shares the one panel.
#include <memory>

#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpCWindow;

class vpCTextComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCTextComponent)
 public:
  explicit vpCTextComponent(vpIEntity* owner);
  // Closes the panel it opened itself, when that is still open; a window it found open (the
  // panel of another text entity, or any window a saved name points at) is not its own.
  ~vpCTextComponent() override;
  void InitLua(const vpSettingsMap& settings) override;
  void Init() override {}
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // A fresh component with no layout.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  // The panel "flashBackPanel" takes the layer, the position and gives its position.
  void SetLayer(int layer) override;
  // True shows the flash-back; false does nothing.
  void SetVisible(bool visible) override;
  void SetPosition(const vpPoint& position) override;
  vpPoint GetPosition() override;

  void ShowFlashBack();

  EngineString layoutFile;
  EngineString windowName;

 private:
  vpCWindow* m_openedPanel = nullptr;
  std::weak_ptr<int> m_openedAlive;
};
