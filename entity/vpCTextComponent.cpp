/*
 * Shows a text panel with matching speech for an entity. InitLua or Load supplies the layout file
 * and window name; SetVisible(true) then leads to ShowFlashBack, which finds or loads the panel,
 * fills in its text and plays the sound. The layer and position methods look up the window
 * "flashBackPanel" on each call instead of keeping a pointer.
 */
#include "entity/vpCTextComponent.h"

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "engine/EngineLog.h"
#include "entity/EntityNames.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIStringTable.h"
#include "platform/vpSettings.h"

namespace {

// An empty name or a missing window manager counts as not found, so callers need only test for
// null.
vpCWindow* FindWindow(const EngineString& name) {
  if (name.IsEmpty() || !vpNGlobals::windowManager) return nullptr;
  return vpNGlobals::windowManager->FindWindowByName(name);
}

}  // namespace

vpCTextComponent::vpCTextComponent(vpIEntity* owner) : vpISceneComponent(owner) {}

vpCTextComponent::~vpCTextComponent() {
  // The life token tells whether the panel still exists; once it has expired, m_openedPanel must
  // not be used.
  if (!m_openedAlive.expired() && vpNGlobals::windowManager)
    vpNGlobals::windowManager->CloseWindow(m_openedPanel, false);
}

vpIComponent* vpCTextComponent::Clone(vpIEntity* newOwner) const { return new vpCTextComponent(newOwner); }

void vpCTextComponent::InitLua(const vpSettingsMap& settings) {
  layoutFile = GetSetting(&settings, "TXT");
  windowName = GetSetting(&settings, "TXTName");
}

void vpCTextComponent::Save(EngineString& text) {
  text += EngineString::Format("%s\n", layoutFile.c_str());
  text += EngineString::Format("%s\n", windowName.c_str());
}

void vpCTextComponent::Load(EngineString& text) {
  layoutFile = StrPopToken(text, "\n");
  windowName = StrPopToken(text, "\n");
}

void vpCTextComponent::SetLayer(int layer) {
  if (vpCWindow* panel = FindWindow("flashBackPanel")) panel->SetLayer(layer);
}

void vpCTextComponent::SetVisible(bool visible) {
  // Hiding does nothing here; the panel stays open until it is closed elsewhere or this component
  // is destroyed.
  if (visible) ShowFlashBack();
}

void vpCTextComponent::SetPosition(const vpPoint& position) {
  if (vpCWindow* panel = FindWindow("flashBackPanel")) panel->SetPosition(position);
}

vpPoint vpCTextComponent::GetPosition() {
  vpCWindow* panel = FindWindow("flashBackPanel");
  return panel ? panel->GetPosition() : vpPoint(0, 0);
}

void vpCTextComponent::ShowFlashBack() {
  // Speech still playing is stopped first, so it does not run over the new line.
  if (vpNGlobals::audioManager) vpNGlobals::audioManager->StopSpeech();
  vpCWindow* panel = FindWindow(windowName);
  // A window already open under this name is reused; the layout is loaded only when there is none.
  if (!panel && vpNGlobals::windowManager && !layoutFile.IsEmpty()) {
    panel = vpNGlobals::windowManager->LoadLayout(vpCResourceFileName(layoutFile).GetPath(), false,
                                                  FindWindow("vpCHOGGameLevel"));
    if (panel) {
      // Only a panel loaded here is remembered, so the destructor does not close one that was
      // merely found.
      m_openedPanel = panel;
      m_openedAlive = panel->GetLifeToken();
    }
  }
  if (!panel) return;
  const EngineString shortName = GetEntityShortName(GetOwner());
  auto* text = dynamic_cast<vpCTextBox*>(panel->FindChildByName("flashBackPanelText"));
  if (text) {
    // The short name selects both text and speech: "diary" uses the key "text-diary" and the file
    // "audio/speech/diary.ogg".
    const EngineString label = EngineString::Format("text-%s", shortName.c_str());
    text->SetText(vpNGlobals::stringTable ? vpNGlobals::stringTable->GetText(label) : EngineString("#####"));
  } else {
    EngineLog::Write("text panel \"" + layoutFile.ToStd() + "\": it has no text box flashBackPanelText");
  }
  // The speech plays even when the panel has no text box.
  if (vpNGlobals::audioManager)
    vpNGlobals::audioManager->PlaySound(EngineString::Format("audio/speech/%s.ogg", shortName.c_str()), false,
                                        true, 2);
}
