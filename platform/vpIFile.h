#pragma once
// A file of the user folder or the asset tree. Open modes: 0 write in "user:",
// 1 read in "user:", 2 read in "assets/"; any other value opens "user:" with that
// engine access mode.
#include <cstddef>

#include "engine/EngineString.h"

class vpIFile {
 public:
  // The modes of Open; a mode given as a number means the same.
  enum OpenMode : int { kWriteUser = 0, kReadUser = 1, kReadAssets = 2 };

  virtual EngineString ReadAllText() = 0;
  virtual int Read(void* buffer, int count) = 0;
  virtual void WriteText(const EngineString& text) = 0;
  virtual int Write(const void* buffer, int count) = 0;
  virtual int Size() = 0;
  virtual void Seek(int position) = 0;
  virtual bool Open(const EngineString& name, int mode) = 0;
  virtual void Close() = 0;
  virtual ~vpIFile() = default;
};
