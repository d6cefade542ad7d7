#include "autotest/vpCTestManager.h"

#include "app/vpProgram.h"
#include "autotest/vpCTestLogicFactory.h"
#include "autotest/vpITestLogic.h"
#include "core/vpCHOGCore.h"
#include "core/vpNGlobals.h"
#include "core/vpSettings.h"
#include "engine/EngineLog.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"

void vpCTestManager::OpenLog() {
  log = OpenFile();
  if (!log->Open("autoTestLog.txt", vpIFile::kWriteUser)) {
    EngineLog::Write("autoTestLog.txt: cannot be opened for writing");
    log.reset();
  }
}

void vpCTestManager::WriteLog(const EngineString& text) {
  if (log) log->WriteText(text);
}

void vpCTestManager::StartAutoTest() {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  if (!core) return;
  const EngineString name = GetSetting(core->debugSettings, "autoTest");
  if (name.IsEmpty()) return;
  std::shared_ptr<vpITestLogic> logic;
  if (vpNGlobals::testLogicFactory) logic = vpNGlobals::testLogicFactory->CreateByName(name);
  if (!logic) {
    // Without a test the players' progress is left alone.
    EngineLog::Writef("debugSettings.txt: autoTest \"%s\" names no known test", name.c_str());
    return;
  }
  testLogic = logic;
  if (vpNGlobals::profileManager && vpNGlobals::profileManager->GetProfileCount() != 0) {
    if (vpCUserSettings* player = vpNGlobals::profileManager->GetUserSettings()) player->ResetProgress();
    vpNGlobals::profileManager->SaveAll(false);
  }
}

void CreateTestManager() {
  vpNGlobals::testManager = std::make_shared<vpCTestManager>();
  CreateTestLogicFactory();
  vpNGlobals::testManager->OpenLog();
  vpNGlobals::testManager->StartAutoTest();
}

void DestroyTestManager() {
  vpNGlobals::testLogicFactory.reset();
  vpNGlobals::testManager.reset();
}

std::shared_ptr<vpCTestManager> GetTestManager() { return vpNGlobals::testManager; }

std::shared_ptr<vpCTestLogicFactory> GetTestLogicFactory() { return vpNGlobals::testLogicFactory; }

void CreateTestLogicFactory() {
  // The test logic classes register here as they are added to the game.
  vpNGlobals::testLogicFactory = std::make_shared<vpCTestLogicFactory>();
}

void StopTestLogic(std::shared_ptr<vpITestLogic>& testLogic) { testLogic.reset(); }

bool StartTestByPlayerName(const EngineString& name, vpCTestManager& manager) {
  static const char* const kClassForName[][2] = {
      {"vpLLT", "vpCTestLoadLevels"}, {"vpPLT", "vpCTestPlayLevels"}, {"vpRAT", "vpCTestRatings"}};
  for (const auto& entry : kClassForName) {
    if (name != entry[0]) continue;
    std::shared_ptr<vpITestLogic> logic;
    if (vpNGlobals::testLogicFactory) logic = vpNGlobals::testLogicFactory->CreateByName(entry[1]);
    if (!logic) return false;  // that test is not part of this build
    manager.testLogic = logic;
    return true;
  }
  return false;
}

void RequestQuit() {
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->quit = true;
  SwitchCustomCursorOff();
}
