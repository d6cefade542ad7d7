#pragma once
// The menus on the real window system over the demo tree's layouts and string table: a
// user folder of the test's own with the real profile manager, jobs, a screen fade, a game
// object for the menus that ask it, and stand-ins for the sound and the display that note
// what they were asked.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CGameSpecificGame.h"
#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "engine/TStringTable.h"
#include "game/CGameSpecificUserSettings.h"
#include "gui/vpCHOGInputManager.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCTextButton.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCHOGScreenFade.h"
#include "menus/vpNMenuHelpers.h"
#include "menus/vpNMenuRegistration.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCStringTablePF.h"
#include "platform/vpIEmptySprite.h"
#include "tests/support/ServiceFixture.h"

// Notes the effects it was asked to play and the last volume of each group.
class MenuNotingAudio : public SilentAudio {
 public:
  void PlaySound(const EngineString& name, bool, bool, int) override { played.push_back(name.ToStd()); }
  void SetGroupVolume(float volume, int group) override { groups[group] = volume; }
  std::vector<std::string> played;
  std::map<int, float> groups;
};

// A display that may refuse windowed mode; a switch is noted (the player's choice is the
// caller's to store, as with the real display controller).
class SwitchingDisplay : public FixedDisplay {
 public:
  void SetFullScreen(bool full) override {
    switches.push_back(full);
    fullScreen = full;
  }
  bool CanRunWindowed() override { return canRunWindowed; }
  bool IsFullScreen() const override { return fullScreen; }
  bool canRunWindowed = true;
  bool fullScreen = true;
  std::vector<bool> switches;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    m_table.Load("assets/stringtable.txt");
    vpNGlobals::audioManager = &m_audio;
    vpNGlobals::displayController = &m_display;
    vpNGlobals::threadManager = new vpCThreadManager();
    vpNGlobals::profileManager = new vpCProfileManager();
    vpNGlobals::profileManager->ReplaceUserSettings(new CGameSpecificUserSettings(EngineString()));
    vpNGlobals::game = &m_game;
    StartWindowSystem(&m_strings, RegisterHOGMenus);
    m_wm = vpNGlobals::windowManager;
    // The display's top sprite: screen positions leave out the two topmost sprites.
    m_top = MakeEmptySprite();
    m_top->Create();
    m_top->AddChild(vpNGlobals::rootWindow->GetSprite());
    m_fade = dynamic_cast<vpCHOGScreenFade*>(
        m_wm->LoadLayout("gui/layouts/misc/screenFade.txt", false, vpNGlobals::rootWindow));
    ASSERT_NE(m_fade, nullptr);
    m_fade->level = m_fade->target = 0;
    vpNScreenInfo::GetOverrides().screenToGame = [](const vpPoint& p) { return p; };
  }
  void TearDown() override {
    StopWindowSystem();
    m_top.reset();
    vpNGlobals::game = nullptr;
    DeleteAndClear(vpNGlobals::profileManager);
    DeleteAndClear(vpNGlobals::threadManager);
    vpNGlobals::displayController = nullptr;
    vpNGlobals::audioManager = nullptr;
    delete vpNGlobals::core;
    vpCHOGCore::AllowNewInstance();
    TFile::SetAssetRoot({});
  }

  // Makes a player through the profile manager (it becomes the current one).
  void AddPlayer(const char* name) {
    ASSERT_TRUE(vpNGlobals::profileManager->AddPlayer(name, true, false)) << name;
  }
  CGameSpecificUserSettings* Player() {
    return dynamic_cast<CGameSpecificUserSettings*>(vpNGlobals::profileManager->GetUserSettings());
  }
  vpCWindow* Find(const char* name) { return m_wm->FindWindowByName(name); }
  template <typename T>
  T* Find(const char* name) {
    return dynamic_cast<T*>(m_wm->FindWindowByName(name));
  }
  bool Shown(const char* name) {
    vpCWindow* w = Find(name);
    return w && !w->IsHiddenWithParents();
  }
  std::string Text(const char* name) { return GetMenuText(Find(name)).ToStd(); }
  // A plain window standing in for a menu of that name (the main menu, the pause menu).
  vpCWindow* StandIn(const char* name) {
    return m_wm->LoadLayoutText(std::string("Panel { name=") + name + " }", "standin.txt", true,
                                vpNGlobals::rootWindow);
  }
  vpCWindow* Open(const char* layout, vpCWindow* parent = nullptr) {
    return m_wm->LoadLayout(layout, true, parent ? parent : vpNGlobals::rootWindow);
  }
  // Runs a control's action, as its click does.
  void Press(const char* name) {
    vpCWindow* control = Find(name);
    ASSERT_NE(control, nullptr) << name;
    ASSERT_NE(control->action, nullptr) << name;
    (*control->action)();
  }
  void Click(const vpPoint& p) {
    m_input.PointerDown(p, 0, 0);
    m_input.PointerUp(p, 0, 0);
  }
  void Tick() { m_wm->Update(16); }
  // Back to a bare root between two screens of one test: every window closed but the fade,
  // which is stilled, and no scene change or quit left asked for.
  void CloseAllButFade() {
    while (!vpNGlobals::rootWindow->children.empty()) {
      vpCWindow* w = vpNGlobals::rootWindow->children.back();
      if (w == m_fade) {
        if (vpNGlobals::rootWindow->children.size() == 1) break;
        w = vpNGlobals::rootWindow->children.front();
      }
      m_wm->CloseWindow(w, false);
    }
    m_fade->level = m_fade->target = 0;
    m_fade->running = false;
    if (vpNGlobals::core) {
      vpNGlobals::core->pendingScene.Clear();
      vpNGlobals::core->quit = false;
    }
  }

  TStringTable m_table;
  vpCStringTablePF m_strings{&m_table};
  TempUserFolder m_folder{"menus"};
  MenuNotingAudio m_audio;
  SwitchingDisplay m_display;
  CGameSpecificGame m_game;
  vpCHOGInputManager m_input;
  vpCWindowManager* m_wm = nullptr;
  vpCHOGScreenFade* m_fade = nullptr;
  std::shared_ptr<vpCEmptySpritePF> m_top;
};
