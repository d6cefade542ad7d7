#pragma once
// Runs each job to its end inside the call that starts it, on the caller's thread.
#include "core/vpIThread.h"

class vpCThreadPF : public vpIThread {
 public:
  void Start(vpJobFunction job, void* data, int stackSize, float priority) override;
  void Start(vpCheckedJobFunction job, void* data, int stackSize, float priority) override;
  bool IsFinished() override { return true; }
  bool Succeeded() override { return m_succeeded; }

 private:
  bool m_succeeded = true;
};
