// Fuzzes the level-menu files ("gui/gameLevelMenu/<kind>/<difficulty>/layout.txt"): any bytes
// build a level menu with one button per level up to the first gap (or none, and at most as
// many as a menu shows), and the play test's plan of the levels reads the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "autotest/vpCTestPlayLevels.h"
#include "core/vpNGlobals.h"
#include "game/CGameLevelMenu.h"
#include "gui/vpCHOGMenuFactory.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCWindow.h"
#include "gui/vpCWindowElementFactory.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCFontPF.h"
#include "platform/vpSettings.h"
#include "tests/fuzz/FuzzAssetTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = [] {
    const std::filesystem::path folder = FuzzAssetTree::Get() / "assets/gui/gameLevelMenu/jigsaw/easy";
    std::filesystem::create_directories(folder);
    return folder / "layout.txt";
  }();
  if (size > 1 << 16) return 0;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

  // The levels the file lists: "levelButtonUp<n>" from 0 up to the first one missing or empty,
  // as many as a menu shows.
  vpSettingsMap settings;
  ParseSettingsText(&settings, reinterpret_cast<const char*>(data), size);
  int listed = 0;
  while (listed < CGameLevelMenu::kMaxLevels &&
         !GetSetting(&settings, EngineString::Format("levelButtonUp%d", listed)).IsEmpty())
    ++listed;

  CreateKeyInputHandler();
  vpNGlobals::menuFactory = new vpCHOGMenuFactory();
  vpNGlobals::windowElementFactory = new vpCWindowElementFactory();
  vpNGlobals::windowElementFactory->RegisterElementTypes();
  CreateWindowManager();
  auto* menu = new CGameLevelMenu();
  vpCWindow::AttachChild(vpNGlobals::rootWindow, menu);
  menu->Build("jigsaw", "easy");
  if (static_cast<int>(menu->levelActions.size()) != listed) std::abort();
  for (int n = 1; n <= listed; ++n)
    if (!menu->FindChildByName(EngineString::Format("GameLevelButton%d", n))) std::abort();
  if (menu->FindChildByName(EngineString::Format("GameLevelButton%d", listed + 1))) std::abort();
  vpNGlobals::rootWindow->DispatchTap(vpPoint(0, 0), 1, 1);
  vpNGlobals::windowManager->Update(16);

  int planned = 0;
  for (const vpCTestPlayLevels::PlannedLevel& level : vpCTestPlayLevels::ReadLevelMenus())
    if (level.typeName == "jigsaw" && level.difficultyName == "easy") ++planned;
  if (planned != listed) std::abort();

  delete vpNGlobals::windowManager;  // the whole tree and the element factory
  vpNGlobals::windowManager = nullptr;
  vpNGlobals::rootWindow = nullptr;
  vpNGlobals::windowElementFactory = nullptr;
  delete vpNGlobals::menuFactory;
  vpNGlobals::menuFactory = nullptr;
  delete vpNGlobals::keyInputHandler;
  vpNGlobals::keyInputHandler = nullptr;
  ClearFontCache();
  return 0;
}
