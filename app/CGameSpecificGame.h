#pragma once
// This game's game object: its own user settings, scene window, factories, and the two
// menu pseudo-scenes "gameTypeMenu" and "welcomeMessageMenu".
#include "app/vpCGame.h"

class CGameSpecificGame : public vpCGame {
 public:
  CGameSpecificGame();
  ~CGameSpecificGame() override;

  void OnStart() override;
  void CreateLevel() override;
  void TakePendingScene() override;
  // A room asked for by its bare name resumes the act the player left it in unfinished
  // ("study" becomes "study-ACT2"); any other request stays as it is.
  static EngineString ResumeAct(const EngineString& scene);
  void CreateFactories() override;
  // A scene that cannot be shown leads back to the game type menu, not to a covered screen.
  bool StartPendingScene() override;
};
