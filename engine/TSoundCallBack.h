#pragma once

class TSoundInstance;

// Receives the end of a sound that does not loop. The sound manager calls one of the two
// entry points once, on the main thread, during its notice pass; the receiver may delete
// itself inside OnNotice, so the entry points touch nothing of the object afterwards.
class TSoundCallBack {
 public:
  virtual ~TSoundCallBack() = default;

  // flag: 0 for a sound held in memory, 1 for a streamed one.
  virtual void OnNotice(TSoundInstance* instance, int flag) = 0;

  void NoticeEnded(TSoundInstance* instance) { OnNotice(instance, 0); }
  void NoticeStreamEnded(TSoundInstance* instance) { OnNotice(instance, 1); }
};
