#pragma once
// The automated-test manager as the game sees it through vpNGlobals::testManager: the
// running test, the level logic of the scene window shown, stopping the test and starting
// one by a new player's name. vpCTestManager implements it.
#include "engine/EngineString.h"

class vpCEntityManager;
class vpITestLogic;

class vpITestManager {
 public:
  virtual ~vpITestManager() = default;
  // The running test logic, or null when no test runs.
  virtual vpITestLogic* GetTestLogic() const = 0;
  // The level logic of the scene window shown, or null between scenes and on the menus;
  // the scene window sets it when it makes its level logic and clears it when it goes.
  virtual vpCEntityManager* GetLevelLogic() const = 0;
  virtual void SetLevelLogic(vpCEntityManager* levelLogic) = 0;
  // Ends the running test (the test logic is destroyed).
  virtual void StopTestLogic() = 0;
  // Starts the test that a new player's name asks for; false when the name is not one.
  virtual bool StartTestByPlayerName(const EngineString& name) = 0;
};
