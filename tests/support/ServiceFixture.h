#pragma once
// Set-up the test programs share: a temporary folder of the test's own (also as the user
// folder), quiet stand-ins for the audio and display services, a string table from a map,
// and the window system over a fixed 1024 x 768 screen. Runs of the real program are in
// tests/e2e/HeadlessGame.h.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "core/vpCThreadManager.h"
#include "core/vpDeleteAndClear.h"
#include "core/vpNGlobals.h"
#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "engine/TFile.h"
#include "game/CGameSpecificHOGMenuFactory.h"
#include "gui/fncButtonAction.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpCScreens.h"
#include "persistence/vpCProfileManager.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpIDisplayController.h"
#include "platform/vpIStringTable.h"
#include "platform/vpNScreenInfo.h"

// Readable engine strings in failure messages.
inline void PrintTo(const EngineString& s, std::ostream* os) { *os << '"' << s.ToStd() << '"'; }

// A folder of the running test's own, named after the process and the test so that
// parallel runs do not collide; made empty at the start and removed at the end.
class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix)
      : path(std::filesystem::temp_directory_path() /
             ("pelmora-" + prefix + "-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TestFolder() { std::filesystem::remove_all(path); }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path path;
};

// A test folder that is the user folder while it lives; the user files go into its
// subfolder `user` when one is named, else into the folder itself.
class TempUserFolder : public TestFolder {
 public:
  explicit TempUserFolder(const std::string& prefix, const std::string& subfolder = "")
      : TestFolder(prefix), user(subfolder.empty() ? path : path / subfolder) {
    std::filesystem::create_directories(user);
    TFile::SetUserRoot(user);
  }
  ~TempUserFolder() { TFile::SetUserRoot({}); }

  const std::filesystem::path user;
};

// Plays nothing; a test overrides what it wants to see.
class SilentAudio : public vpIAudioManager {
 public:
  void PlayMusic(const EngineString&) override {}
  EngineString GetCurrentMusic() override { return EngineString(); }
  void StopSound(const EngineString&) override {}
  void StopSpeech() override {}
  bool IsSoundPlaying(const EngineString&) override { return false; }
  void StopSounds(bool) override {}
  void PlaySound(const EngineString&, bool, bool, int) override {}
  void SetGroupVolume(float, int) override {}
  void SetMasterVolume(float) override {}
};

// A windowed 1024 x 768 display that draws nothing.
class FixedDisplay : public vpIDisplayController {
 public:
  void ApplyFullScreen(bool) override {}
  void SetFullScreen(bool) override {}
  bool CanRunWindowed() override { return true; }
  void ChooseInitialMode(bool) override {}
  vpPoint GetScreenCentre() override { return vpPoint(512, 384); }
  void AttachRootSprite(const std::shared_ptr<vpIEmptySprite>&) override {}
  void AttachCursorSprite(const std::shared_ptr<vpIAnimatingSprite>&) override {}
  vpPoint ScreenToGame(const vpPoint& pos) override { return pos; }
  bool IsWide() const override { return false; }
  bool IsFullScreen() const override { return false; }
  unsigned GetScreenWidth() const override { return 1024; }
  unsigned GetScreenHeight() const override { return 768; }
  unsigned GetSceneWidth() const override { return 1024; }
  unsigned GetSceneHeight() const override { return 768; }
  unsigned GetNormalSceneWidth() const override { return 1024; }
  unsigned GetNormalSceneHeight() const override { return 768; }
  unsigned GetWideSceneWidth() const override { return 1366; }
  unsigned GetWideSceneHeight() const override { return 768; }
  std::shared_ptr<vpIEmptySprite> GetTopSprite() const override { return nullptr; }
};

// Texts by label; a missing label reads "#####" as in the real table.
class MapStringTable : public vpIStringTable {
 public:
  EngineString GetText(const EngineString& label) override {
    auto found = texts.find(label.ToStd());
    return found == texts.end() ? EngineString("#####") : EngineString(found->second);
  }
  std::map<std::string, std::string> texts;
};

// Counts its runs; optionally runs something more (closing a menu, say).
struct CountingAction : fncButtonAction {
  int runs = 0;
  std::function<void()> then;
  void operator()() override {
    ++runs;
    if (then) then();
  }
};

// The screens the game object installs; they open nothing without their menus registered.
inline vpCScreens& TestScreens() {
  static vpCScreens screens;
  return screens;
}

// The window services in the game's order: key input handler, menu factory (filled by
// registerMenus), element factory with its element types, window manager with the root,
// and the screens.
inline void CreateWindowServices(const std::function<void()>& registerMenus = {}) {
  vpNGlobals::screens = &TestScreens();
  CreateKeyInputHandler();
  vpNGlobals::menuFactory = new CGameSpecificHOGMenuFactory();
  if (registerMenus) registerMenus();
  vpNGlobals::windowElementFactory = new vpCWindowElementFactory();
  vpNGlobals::windowElementFactory->RegisterElementTypes();
  CreateWindowManager();
}

// Deletes what CreateWindowServices made; the window manager takes the element factory.
inline void DeleteWindowServices() {
  DeleteAndClear(vpNGlobals::windowManager);
  DeleteAndClear(vpNGlobals::menuFactory);
  DeleteAndClear(vpNGlobals::keyInputHandler);
  vpNGlobals::screens = nullptr;
}

// A 1024 x 768 scene and screen, whatever the display says; SetOverrides({}) ends it.
inline void FixScreenSize() {
  vpNScreenInfo::Overrides o;
  o.sceneSize = [](int& w, int& h) { w = 1024, h = 768; };
  o.screenSize = [](int& w, int& h) { w = 1024, h = 768; };
  vpNScreenInfo::SetOverrides(o);
}

// The window services over a fixed 1024 x 768 scene and screen and the given string table.
inline void StartWindowSystem(vpIStringTable* strings, const std::function<void()>& registerMenus = {}) {
  FixScreenSize();
  vpNGlobals::stringTable = strings;
  CreateWindowServices(registerMenus);
}

// Undoes StartWindowSystem, and a stand-in screen fade the test may have registered.
inline void StopWindowSystem() {
  DeleteWindowServices();
  vpNGlobals::stringTable = nullptr;
  vpNGlobals::screenFade = nullptr;
  vpNScreenInfo::SetOverrides({});
}

// Makes a player in the user folder as a first session would leave it (the real profile
// manager's files), so a run of the program starts on the main menu with that player.
inline void SeedPlayer(const std::filesystem::path& userFolder, const char* name) {
  std::filesystem::create_directories(userFolder);
  TFile::SetUserRoot(userFolder);
  vpCThreadManager* previousJobs = vpNGlobals::threadManager;
  vpNGlobals::threadManager = new vpCThreadManager();
  {
    vpCProfileManager profiles;
    EXPECT_TRUE(profiles.AddPlayer(name, true, false)) << name;
  }
  delete vpNGlobals::threadManager;
  vpNGlobals::threadManager = previousJobs;
  TFile::SetUserRoot({});
}
