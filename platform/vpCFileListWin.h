#pragma once
// Lists folders of the asset tree with std::filesystem.
#include "platform/vpIFileList.h"

class vpCFileListWin : public vpIFileList {
 public:
  // Items of one folder come sorted by name, each folder's entry before its contents;
  // ".", ".." and ".svn" folders are neither listed nor entered.
  void List(const EngineString& folder, const EngineString& filter, bool recursive) override;
  ~vpCFileListWin() override = default;

 private:
  void ListFolder(const EngineString& folder, bool recursive, int depth);
};
