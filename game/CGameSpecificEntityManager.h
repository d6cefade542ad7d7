#pragma once
// This game's level logic: it reads the kind of puzzle and its difficulty from the scene
// name, adds the level bonus to the player's score when a level is completed, remembers
// whether the scene was completed and whether it was complete when last left, and resets
// a completed scene when the player leaves it, so that every level can be played again.
#include <cstdint>

#include "play/vpCEntityManager.h"

class CGameSpecificEntityManager : public vpCEntityManager {
 public:
  using vpCEntityManager::vpCEntityManager;
  ~CGameSpecificEntityManager() override;

  void OnSceneExit() override;
  // The level bonus; what the well-done screen and the goal line say of the act's end.
  void OnLevelCompleteStarted() override;
  // A finished sequence stays finished for the rest of the visit; notes whether the act
  // that ended was the room's last.
  void OnActFinished() override;
  void OnUpdate(int elapsedMs) override;
  // "%u,%u," with the two flags.
  void SaveExtra(EngineString& text) override;
  void LoadExtra(EngineString& text) override;
  // The score display and the congratulations layout.
  void OnScenePrepared() override;
  // The saved text always records act 1; the scene plays on in its own act.
  uint32_t GetSavedAct() const override;

  // Kind and difficulty (0 easy to 3 extreme) from the scene's bare name; an unknown
  // difficulty letter leaves the caller's value.
  void GetSceneKind(int& kind, int& difficulty) const;
  // The bonus of a completed level: 100, 250, 500 or 1000 by difficulty.
  int LevelBonus() const;
  // Shows the score in the window "score".
  void ShowScore(uint32_t score);
  // Puts the collectables and picked masks of every layer back.
  void ResetCollectables();
  // The room names a next level for an act after the one ending.
  bool LaterActNamed(uint32_t ending) const;
  // The act ending leads on to a later act of this room ("study-ACT2" from the study, or
  // no next level for it while a later act names one).
  bool NextActStaysInRoom(uint32_t ending) const;
  // The display's goal line ("HOGGUIGoalText") shows the scene's "goalDone" text.
  void ShowGoalDone();
  // The bare scene a next-level value asks for ("map->a", "a-ACT2", "a" all give "a").
  static EngineString RequestedScene(const EngineString& request);
  // The player's data key of the act a room was left in unfinished, after its first act
  // ("sceneAct" + the scene file's path); empty once the room is done or back in act 1.
  static EngineString ResumedActKey(const EngineString& scenePath);

  bool levelCompleted = false;
  bool completeOnExit = false;
  // In this visit the room's last act has ended: its level-complete sequence ran and led out
  // of the room for good, or left nothing for the act after it.
  bool lastActEnded = false;
};
