#pragma once
// A task of the engine's task list that runs on a schedule of its task clock, in the
// frame phase: once it is due, the due time moves on and the list calls Run.
#include <cstdint>

#include "engine/TTask.h"

class TAnimTask : public TTask {
 public:
  enum ScheduleMode {
    kOnce = 0,              // runs once when due, then waits for the next Schedule
    kRepeatFromLastRun = 1  // due again the delay after each run
  };

  // Due the delay from now on the task clock.
  void Schedule(uint32_t delayMs, int mode);
  bool IsScheduled() const { return m_scheduled; }
  bool IsReady(int phase) override;
  // The task clock in milliseconds; the engine's clock unless a task keeps another.
  virtual uint32_t GetTaskTime();

 private:
  uint32_t m_delayMs = 0;
  uint32_t m_dueMs = 0;
  int m_mode = kOnce;
  bool m_scheduled = false;
};
