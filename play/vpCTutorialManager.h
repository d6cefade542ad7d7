#pragma once
// The tutorial of a scene: tutorial entities ("TUT-<target>", in name order) are shown one
// after the other with the step's text ("tutorial-<target>") in the tutorial dialogue;
// while a step waits only its target takes clicks ("TUT-MASK-..." steps let any click
// through and complete themselves). Steps shown once are kept in the player's
// "tutorialsSeen" and never shown again; a player who quit the tutorial
// ("tutorialSkipped") sees none. Tutorials run for players in casual mode. Owned by the
// level logic.
#include <cstdint>
#include <vector>

#include "engine/EngineString.h"

class vpCEntityLayer;
class vpCHOGEntity;
class vpIEntity;

class vpCTutorialManager {
 public:
  // The dialogue's states.
  enum DialogueState : int32_t { kIdle = 0, kStepPending = 1, kDialogueOpen = 2, kTextShown = 3 };
  static constexpr const char* kDialogueLayout = "gui/layouts/game/tutorialDialogue.txt";
  static constexpr const char* kDialogueWindow = "TutorialDialogueWindow";

  vpCTutorialManager();
  virtual ~vpCTutorialManager();
  vpCTutorialManager(const vpCTutorialManager&) = delete;
  vpCTutorialManager& operator=(const vpCTutorialManager&) = delete;

  // Rebuilds the steps from every layer, sorted by full name (once per scene load).
  void GatherTutorialEntities(const std::vector<vpCEntityLayer*>& layers);
  // A layer was entered: hides the step entities, drops the seen steps and decides whether
  // the tutorial runs here (the first step's target shows in the layer).
  void ResetForLayer(vpCEntityLayer* layer);
  void HideStepsAndDropSeen();
  void Update(int elapsedMs);
  // True when a running tutorial refuses a click or drag on the entity.
  bool FilterClick(vpCHOGEntity* entity);
  // After a click or drag acted on the entity.
  void AfterClick(vpCHOGEntity* entity);
  // Whether hovering the entity may change the cursor.
  bool AllowsEntity(vpCHOGEntity* entity);
  bool IsCurrentStep(const vpIEntity* entity) const;
  // The current step is a mask step, which any click completes.
  bool IsStepDone() const;
  // Finishes the current step and moves on.
  void ShowNextStep();
  void OpenDialogue();
  void ShowStepText();

  // The current step's key: its full name from the first "-" on ("-ANM-lamp").
  EngineString CurrentStepKey() const;
  // Whether the seen list holds the key as a whole entry.
  static bool SeenListHolds(const EngineString& seenList, const EngineString& key);

  vpCEntityLayer* layer = nullptr;  // borrowed
  bool active = false;
  // Not owned; the first is the current step.
  std::vector<vpCHOGEntity*> steps;
  bool skipped = false;
  EngineString seenList;
  int32_t dialogueState = kIdle;
  uint32_t elapsed = 0;
  bool hasSteps = false;
};

// Whether a window that takes all input lies over the scene and its own screens.
bool IsOtherMenuOnTop();
// Shows or hides every drawable part of the entity.
void SetEntityVisible(vpIEntity* entity, bool visible);
