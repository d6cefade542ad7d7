#pragma once
// A piece of work the engine runs from its task list. The list owns its tasks; a task
// whose Run returns false is removed and deleted.
class TTask {
 public:
  // Phases in which the task list is run.
  enum Phase {
    kPhaseFrame = 1,   // every drawn frame, from TWindowManager::RunFrame
    kPhaseAdvance = 2  // when the engine windows advance, from TWindowManager::Advance
  };

  virtual ~TTask();
  // Whether the task wants to run in this phase. The default is the frame phase.
  virtual bool IsReady(int phase);
  // One run; false removes the task from the list (and deletes it).
  virtual bool Run();
};
