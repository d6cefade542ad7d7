/*
 * Sets up the automated tests, starts them and takes them down again. The free functions reach the
 * manager and the factory through vpNGlobals, so the order of creation and destruction matters. A
 * test named by the settings may switch to a player of its own; playerBefore and restorePending
 * then carry the way back until the test is gone and no level is open. A test started by a
 * player's name makes no such switch.
 */
#include "autotest/vpCTestManager.h"

#include "autotest/vpCTestExitGracefully.h"
#include "autotest/vpCTestLoadLevels.h"
#include "autotest/vpCTestLogicFactory.h"
#include "autotest/vpCTestPlayLevels.h"
#include "autotest/vpCTestRatings.h"
#include "core/vpIGame.h"
#include "core/vpITestLogic.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TPlatform.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"
#include "platform/vpSettings.h"
#include "play/vpCCursorManager.h"

void vpCTestManager::OpenLog() {
  log = OpenFile();
  if (!log->Open("autoTestLog.txt", vpIFile::kWriteUser)) {
    EngineLog::Write("autoTestLog.txt: cannot be opened for writing");
    // Without a log WriteLog does nothing, so tests still run, only unrecorded.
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
  // A test plays on its own player and starts it afresh; a real player's progress is never
  // touched. Without any player the splash makes "AutoTest" (as before the first start).
  if (vpNGlobals::profileManager && vpNGlobals::profileManager->GetProfileCount() != 0 && vpNGlobals::game) {
    const int current = vpNGlobals::profileManager->GetCurrentIndex();
    // Read before StartAutoTestPlayer changes the current player, and kept as a name that
    // RestorePlayerBefore looks up in the list.
    if (current >= 0) playerBefore = vpNGlobals::profileManager->GetProfileName(current);
    vpNGlobals::game->StartAutoTestPlayer();
    if (vpCUserSettings* player = vpNGlobals::profileManager->GetUserSettings()) player->ResetProgress();
    vpNGlobals::profileManager->SaveAll(false);
  }
}

void vpCTestManager::RestorePlayerBefore() {
  if (!restorePending || testLogic) return;
  // An open level turns the call away with restorePending still set, so a later call can finish
  // the job.
  if (vpNGlobals::game && vpNGlobals::game->GetLevel()) return;
  restorePending = false;
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  if (!profiles || playerBefore.IsEmpty()) return;
  // The test's own player keeps what it played.
  profiles->SaveAll(false);
  // If no profile has that name any more, the loop selects nobody: the test's player stays current
  // and the name is forgotten all the same.
  for (int i = 0; i < profiles->GetProfileCount(); ++i) {
    if (profiles->GetProfileName(i) != playerBefore) continue;
    profiles->SelectPlayer(i, false, true);
    if (vpCUserSettings* player = profiles->GetUserSettings()) player->ApplyVolumes();
    break;
  }
  playerBefore.Clear();
}

uint64_t GetTestPlayTime() {
  return vpNGlobals::game ? static_cast<uint64_t>(vpNGlobals::game->GetPlayTime()) : 0;
}

void WriteTestLog(const EngineString& text) {
  if (std::shared_ptr<vpCTestManager> manager = GetTestManager()) manager->WriteLog(text);
}

void CreateTestManager() {
  auto manager = std::make_shared<vpCTestManager>();
  // Published first because a test may write to the log from its constructor, and WriteTestLog
  // finds the manager through this global. For the same reason the log is opened before
  // StartAutoTest, which also needs the factory.
  vpNGlobals::testManager = manager;
  CreateTestLogicFactory();
  manager->OpenLog();
  manager->StartAutoTest();
}

void DestroyTestManager() {
  vpNGlobals::testLogicFactory.reset();
  if (std::shared_ptr<vpCTestManager> manager = GetTestManager()) {
    // A test still running at shut-down ends here.
    if (manager->testLogic) StopTestLogic(manager->testLogic);
    // A test stopped just above has tried this already; the call here also picks up a restore left
    // pending by a test that ended earlier.
    manager->RestorePlayerBefore();
  }
  // Comes last, because StopTestLogic looks up the manager through this global and would skip the
  // restore without it.
  vpNGlobals::testManager.reset();
}

std::shared_ptr<vpCTestManager> GetTestManager() {
  return std::dynamic_pointer_cast<vpCTestManager>(vpNGlobals::testManager);
}

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// argument.
void vpCTestManager::StopTestLogic() { ::StopTestLogic(testLogic); }

bool vpCTestManager::StartTestByPlayerName(const EngineString& name) {
  return ::StartTestByPlayerName(name, *this);
}

std::shared_ptr<vpCTestLogicFactory> GetTestLogicFactory() { return vpNGlobals::testLogicFactory; }

void CreateTestLogicFactory() {
  vpNGlobals::testLogicFactory = std::make_shared<vpCTestLogicFactory>();
  vpCTestLogicFactory& factory = *vpNGlobals::testLogicFactory;
  factory.Register(vpCTestExitGracefully::StaticClassName(),
                   [] { return std::make_shared<vpCTestExitGracefully>(); });
  factory.Register(vpCTestLoadLevels::StaticClassName(),
                   [] { return std::make_shared<vpCTestLoadLevels>(); });
  factory.Register(vpCTestPlayLevels::StaticClassName(),
                   [] { return std::make_shared<vpCTestPlayLevels>(); });
  factory.Register(vpCTestRatings::StaticClassName(), [] { return std::make_shared<vpCTestRatings>(); });
}

void StopTestLogic(std::shared_ptr<vpITestLogic>& testLogic) {
  // Emptied before the restore, which refuses to run while the manager holds a test.
  testLogic.reset();
  auto* manager = dynamic_cast<vpCTestManager*>(vpNGlobals::testManager.get());
  // Compares addresses, not contents: the restore starts only if the caller passed the manager's
  // own pointer. Emptying some other pointer leaves the players alone, as does a test that never
  // switched player.
  if (!manager || &testLogic != &manager->testLogic || manager->playerBefore.IsEmpty()) return;
  manager->restorePending = true;
  manager->RestorePlayerBefore();
}

bool StartTestByPlayerName(const EngineString& name, vpCTestManager& manager) {
  static const char* const kClassForName[][2] = {
      {"vpLLT", "vpCTestLoadLevels"}, {"vpPLT", "vpCTestPlayLevels"}, {"vpRAT", "vpCTestRatings"}};
  // For example, "vpRAT" passes over two rows and asks the factory for vpCTestRatings.
  // vpCTestExitGracefully has no row, so only the debug setting can start it.
  for (const auto& entry : kClassForName) {
    if (name != entry[0]) continue;
    std::shared_ptr<vpITestLogic> logic;
    if (vpNGlobals::testLogicFactory) logic = vpNGlobals::testLogicFactory->CreateByName(entry[1]);
    if (!logic) return false;  // that test is not part of this build
    manager.testLogic = logic;
    // Started by a player, the test leaves the game at the main menu when it is done.
    logic->SetQuitWhenDone(false);
    return true;
  }
  return false;
}

// With code 0 the platform is not called here, and only the core's flag asks for the end.
void RequestQuit(int exitCode) {
  // The first quit's code counts, so the test's comes before the core's plain one.
  if (exitCode != 0) TPlatform::Quit(exitCode);
  if (vpCHOGCore* core = vpCHOGCore::GetInstance()) core->quit = true;
  SwitchCustomCursorOff();
}
