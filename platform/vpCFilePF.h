/*
 * Reads and writes one file at a time, from the user folder or the asset tree.
 */
#pragma once
// vpIFile over the engine's file handle.
#include <memory>

#include "platform/vpIFile.h"

class TFile;

class vpCFilePF : public vpIFile {
 public:
  vpCFilePF();
  vpCFilePF(const vpCFilePF&) = delete;
  vpCFilePF& operator=(const vpCFilePF&) = delete;
  // Defined in the source file, where TFile is complete, as the unique_ptr needs to delete it.
  ~vpCFilePF() override;

  EngineString ReadAllText() override;
  int Read(void* buffer, int count) override;
  void WriteText(const EngineString& text) override;
  int Write(const void* buffer, int count) override;
  int Size() override;
  void Seek(int position) override;
  bool Open(const EngineString& name, int mode) override;
  void Close() override;

 private:
  std::unique_ptr<TFile> m_file;
};
