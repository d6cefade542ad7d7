#pragma once
// The automated-test manager: owns the running test logic and the test log
// "autoTestLog.txt", and borrows the level logic of the current scene window.
// One instance for the program's life, held in vpNGlobals::testManager.
#include <cstdint>
#include <memory>

#include "core/vpITestManager.h"
#include "engine/EngineString.h"

class vpITestLogic;
class vpIFile;
class vpCEntityManager;
class vpCTestLogicFactory;

class vpCTestManager : public vpITestManager {
 public:
  // Opens "autoTestLog.txt" for writing in the user folder (replacing an old one).
  void OpenLog();
  // Starts the test named by the debug setting "autoTest", if any.
  void StartAutoTest();
  // Appends text to the log as it stands.
  void WriteLog(const EngineString& text);
  vpITestLogic* GetTestLogic() const override { return testLogic.get(); }
  vpCEntityManager* GetLevelLogic() const override { return levelLogic; }
  void SetLevelLogic(vpCEntityManager* logic) override { levelLogic = logic; }
  void StopTestLogic() override;
  bool StartTestByPlayerName(const EngineString& name) override;
  // Once the test has ended and no scene shows (a closing scene saves into the current
  // player), the player chosen before the test switched to its own is current again.
  void RestorePlayerBefore();

  std::shared_ptr<vpITestLogic> testLogic;
  std::shared_ptr<vpIFile> log;
  vpCEntityManager* levelLogic = nullptr;  // borrowed from the scene window
  // The player that was current when the test switched to "AutoTest"; empty when it did not.
  EngineString playerBefore;
  bool restorePending = false;
};

// Service functions over vpNGlobals::testManager and vpNGlobals::testLogicFactory.
void CreateTestManager();
void DestroyTestManager();
// The manager of the service global, or null when there is none (or a stand-in).
std::shared_ptr<vpCTestManager> GetTestManager();
std::shared_ptr<vpCTestLogicFactory> GetTestLogicFactory();
void CreateTestLogicFactory();
// Ends the running test: empties the pointer, which destroys the logic.
void StopTestLogic(std::shared_ptr<vpITestLogic>& testLogic);
// Starts the test that a new player's name asks for; false when the name is not one.
bool StartTestByPlayerName(const EngineString& name, vpCTestManager& manager);
// The game's play time in milliseconds (0 without a game object).
uint64_t GetTestPlayTime();
// Writes to the running manager's log, when there is one.
void WriteTestLog(const EngineString& text);
// The program's exit code when an automated test that ends it found a failure.
constexpr int kExitTestFailed = 5;
// Sets the core's quit flag and switches the custom cursor off, as a close request does; a
// non-zero exit code becomes the program's.
void RequestQuit(int exitCode = 0);
