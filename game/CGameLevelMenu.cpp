/*
 * Turns a level layout file into a screen of level buttons and sends a click on one to the right
 * place. OpenLevelMenu loads the window, and Build then reads the settings map that the background
 * and the buttons are both made from. A file that gives no entries still leaves an open menu, just
 * without level buttons. Each button's action carries its level's scene, images and text key, so a
 * click needs neither the map nor the file again. The player's saved level state decides both the
 * star on a button and what a click does.
 */
#include "game/CGameLevelMenu.h"

#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "game/CGameLevelInfoMenu.h"
#include "game/CGameSpecificUserSettings.h"
#include "gui/vpCButton.h"
#include "gui/vpCPanel.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"
#include "platform/vpISprite.h"

namespace {

// Without a player, or with settings of another class, each level counts as never played: it gets
// no star and a click starts it directly.
int32_t LevelState(const EngineString& scene) {
  auto* player = dynamic_cast<CGameSpecificUserSettings*>(CurrentPlayerSettings());
  return player ? player->GetLevelState(scene) : CGameSpecificUserSettings::kNeverPlayed;
}

// Numbers are appended without padding: "levelDest" and 7 give "levelDest7".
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
  // The state is read again at the click, not kept from when the buttons were made.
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

EngineString CGameLevelMenu::LevelFile(const EngineString& typeName, const EngineString& difficultyName) {
  return difficultyName.IsEmpty() ? EngineString::Format("gui/gameLevelMenu/%s/layout.txt", typeName.c_str())
                                  : EngineString::Format("gui/gameLevelMenu/%s/%s/layout.txt",
                                                         typeName.c_str(), difficultyName.c_str());
}

void CGameLevelMenu::ReadLevelFile(const EngineString& file, vpSettingsMap& settings) {
  // Cleared before anything can fail, so an early return leaves no entries of an earlier file
  // behind.
  settings.clear();
  std::shared_ptr<vpIFile> reader = OpenFile();
  if (!reader->Open(file, vpIFile::kReadAssets)) {
    EngineLog::Write(file.ToStd() + (FileExists(file, false) ? ": the level menu could not be read; no levels"
                                                             : ": no such level menu; no levels"));
    return;
  }
  const int size = reader->Size();
  std::string text(size > 0 ? static_cast<size_t>(size) : 0u, '\0');
  const int got = size > 0 ? reader->Read(text.data(), size) : 0;
  reader->Close();
  // A short read is refused as a whole, since half a layout could list levels with missing
  // entries. A size of 0 passes here (0 read, 0 expected) and ends in the "is empty" message
  // below; a negative size fails, as nothing was read.
  if (got < 0 || got != size) {
    EngineLog::Write(file.ToStd() + ": the level menu could not be read; no levels");
    return;
  }
  ParseSettingsText(&settings, text.data(), text.size());
  if (settings.empty()) EngineLog::Write(file.ToStd() + ": the level menu is empty; no levels");
}

int CGameLevelMenu::CountLevels(const vpSettingsMap& settings, bool* more) {
  int count = 0;
  while (count < kMaxLevels && !GetSetting(&settings, Key("levelButtonUp", count)).IsEmpty()) ++count;
  // The entry looked up here is number kMaxLevels, the first one past the limit: with 100 levels
  // shown that is "levelButtonUp100". When the count stops earlier at a gap, "more" is false even
  // if later numbers exist: entries 0, 1 and 3 give a count of 2.
  if (more) *more = count == kMaxLevels && !GetSetting(&settings, Key("levelButtonUp", count)).IsEmpty();
  return count;
}

void CGameLevelMenu::Build(const EngineString& typeName, const EngineString& difficultyName) {
  // Must be set before the background and buttons are made, as both put it before their image
  // names. It holds the type alone, so image names are relative to the type's folder even when the
  // layout file lies in a difficulty's subfolder.
  levelFolder = EngineString::Format("gui/gameLevelMenu/%s/", typeName.c_str());
  const EngineString file = LevelFile(typeName, difficultyName);
  vpSettingsMap settings;
  ReadLevelFile(file, settings);
  SetBackground(settings);
  CreateLevelButtons(settings);
  bool more = false;
  CountLevels(settings, &more);
  if (more)
    EngineLog::Writef("%s: more than %d levels; the menu shows the first %d", file.c_str(), kMaxLevels,
                      kMaxLevels);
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
  const int count = CountLevels(settings);
  for (int n = 0; n < count; ++n) {
    const EngineString up = GetSetting(&settings, Key("levelButtonUp", n));
    const EngineString over = GetSetting(&settings, Key("levelButtonOver", n));
    const vpPoint at(GetSettingInt(&settings, Key("levelButtonPosX", n), 0),
                     GetSettingInt(&settings, Key("levelButtonPosY", n), 0));
    const EngineString picture = levelFolder + GetSetting(&settings, Key("levelPanel", n));
    EngineString view = GetSetting(&settings, Key("levelViewPanel", n));
    // An absent picture stays an empty string; with the folder in front it would look like a real
    // path.
    if (!view.IsEmpty()) view = levelFolder + view;
    const EngineString destination = GetSetting(&settings, Key("levelDest", n));
    const EngineString textKey = GetSetting(&settings, Key("levelText", n));

    vpCButton* button =
        vpCWindowManager::CreateButton(EngineString::Format("GameLevelButton%d", n + 1), levelFolder + up,
                                       levelFolder + over, EngineString(), at, this, false, false);
    // The button gets a plain pointer while this menu owns the action. Growing the vector moves
    // the owning pointers but not the actions, so the addresses given to earlier buttons stay
    // valid.
    levelActions.push_back(std::make_unique<fncLevelAction>(picture, view, textKey, destination));
    button->SetAction(levelActions.back().get());

    const int32_t state = LevelState(destination);
    if (state == CGameSpecificUserSettings::kNeverPlayed) continue;
    const uint32_t w = button->images[0] ? button->images[0]->GetWidth() : 0;
    const uint32_t h = button->images[0] ? button->images[0]->GetHeight() : 0;
    // Any state other than never played or begun gets the gold star.
    const char* star = state == CGameSpecificUserSettings::kBegun ? "gui/gameLevelMenu/silver.png"
                                                                  : "gui/gameLevelMenu/gold.png";
    // The star's position is minus half the size of the button's first image: 81 by 40 gives (-40,
    // -20), and no image gives (0, 0). The halves are made signed before the minus, because
    // negating an unsigned value would wrap to a huge number.
    vpCWindowManager::CreatePanel(button, EngineString::Format("GameLevelStar%d", n + 1), star,
                                  vpPoint(-static_cast<int32_t>(w / 2u), -static_cast<int32_t>(h / 2u)),
                                  false, false, false, false, 0.0f);
  }
}
