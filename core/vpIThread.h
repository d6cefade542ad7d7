#pragma once
// A job runner: a plain function with one data pointer, started with a stack size and a
// priority (both unused where jobs run on the caller's thread).

// A job that reports nothing.
using vpJobFunction = void (*)(void* data);
// A job that reports whether its work succeeded (for example a save that could not be
// written).
using vpCheckedJobFunction = bool (*)(void* data);

class vpIThread {
 public:
  virtual ~vpIThread() = default;
  virtual void Start(vpJobFunction job, void* data, int stackSize, float priority) = 0;
  virtual void Start(vpCheckedJobFunction job, void* data, int stackSize, float priority) = 0;
  virtual bool IsFinished() = 0;
  // False once a checked job has reported a failure.
  virtual bool Succeeded() { return true; }

  bool started = false;  // set by the manager before the start; only started jobs are reaped
};
