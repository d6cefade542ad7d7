#include "game/CGameLevelMenu.h"

#include "core/vpCHOGCore.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "game/CGameLevelInfoMenu.h"
#include "game/CGameSpecificUserSettings.h"
#include "gui/vpCButton.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpISprite.h"

namespace {

int32_t LevelState(const EngineString& scene) {
  auto* player = dynamic_cast<CGameSpecificUserSettings*>(CurrentPlayerSettings());
  return player ? player->GetLevelState(scene) : CGameSpecificUserSettings::kNeverPlayed;
}

EngineString Key(const char* base, int n) { return EngineString::Format("%s%d", base, n); }

}  // namespace

void OpenLevelMenu(vpCWindow* parent, const EngineString& typeName, const EngineString& difficultyName) {
  if (auto* menu = dynamic_cast<CGameLevelMenu*>(OpenMenu("gui/gameLevelMenu/gameLevelMenu.txt", parent)))
    menu->Build(typeName, difficultyName);
}

void StartLevel(const EngineString& scene) {
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->GoToScene(scene);
  CloseMenuWindow("GameTypeWindow", true);
}

void CGameLevelMenu::fncCloseAction::operator()() { CloseMenuWindow("GameLevelWindow", false); }

void CGameLevelMenu::fncLevelAction::operator()() {
  if (LevelState(destination) == CGameSpecificUserSettings::kNeverPlayed) {
    StartLevel(destination);
    return;
  }
  auto* info = dynamic_cast<CGameLevelInfoMenu*>(
      OpenMenuUnder("gui/gameLevelInfoMenu/gameLevelInfoMenu.txt", "GameLevelWindow"));
  if (info) info->Setup(destination, panelImage, viewImage, textKey);
}

void CGameLevelMenu::BindControls() {
  if (vpCWindow* close = FindChildByName("GameLevelWindowCloseButton"))
    close->SetAction(&closeAction);
  else
    EngineLog::Write("gui/gameLevelMenu/gameLevelMenu.txt: no \"GameLevelWindowCloseButton\"");
}

void CGameLevelMenu::Build(const EngineString& typeName, const EngineString& difficultyName) {
  levelFolder = EngineString::Format("gui/gameLevelMenu/%s/", typeName.c_str());
  const EngineString file =
      difficultyName.IsEmpty()
          ? levelFolder + "layout.txt"
          : EngineString::Format("%s%s/layout.txt", levelFolder.c_str(), difficultyName.c_str());
  vpSettingsMap settings;
  LoadSettingsFile(&settings, file);
  if (settings.empty()) EngineLog::Write(file.ToStd() + ": no levels to show");
  SetBackground(settings);
  CreateLevelButtons(settings);
}

void CGameLevelMenu::SetBackground(const vpSettingsMap& settings) {
  auto* background = dynamic_cast<vpCPanel*>(FindChildByName("GameLevelWindowBackground"));
  if (!background) {
    EngineLog::Write("gui/gameLevelMenu/gameLevelMenu.txt: no panel \"GameLevelWindowBackground\"");
    return;
  }
  background->ChangeImage(levelFolder + GetSetting(&settings, "background"));
}

void CGameLevelMenu::CreateLevelButtons(const vpSettingsMap& settings) {
  for (int n = 0;; ++n) {
    const EngineString up = GetSetting(&settings, Key("levelButtonUp", n));
    if (up.IsEmpty()) break;
    const EngineString over = GetSetting(&settings, Key("levelButtonOver", n));
    const vpPoint at(GetSettingInt(&settings, Key("levelButtonPosX", n), 0),
                     GetSettingInt(&settings, Key("levelButtonPosY", n), 0));
    const EngineString picture = levelFolder + GetSetting(&settings, Key("levelPanel", n));
    EngineString view = GetSetting(&settings, Key("levelViewPanel", n));
    if (!view.IsEmpty()) view = levelFolder + view;
    const EngineString destination = GetSetting(&settings, Key("levelDest", n));
    const EngineString textKey = GetSetting(&settings, Key("levelText", n));

    vpCButton* button =
        vpCWindowManager::CreateButton(EngineString::Format("GameLevelButton%d", n + 1), levelFolder + up,
                                       levelFolder + over, EngineString(), at, this, false, false);
    levelActions.push_back(std::make_unique<fncLevelAction>(picture, view, textKey, destination));
    button->SetAction(levelActions.back().get());

    const int32_t state = LevelState(destination);
    if (state == CGameSpecificUserSettings::kNeverPlayed) continue;
    const uint32_t w = button->images[0] ? button->images[0]->GetWidth() : 0;
    const uint32_t h = button->images[0] ? button->images[0]->GetHeight() : 0;
    const char* star = state == CGameSpecificUserSettings::kBegun ? "gui/gameLevelMenu/silver.png"
                                                                  : "gui/gameLevelMenu/gold.png";
    vpCWindowManager::CreatePanel(button, EngineString::Format("GameLevelStar%d", n + 1), star,
                                  vpPoint(-static_cast<int32_t>(w / 2u), -static_cast<int32_t>(h / 2u)),
                                  false, false, false, false, 0.0f);
  }
}
