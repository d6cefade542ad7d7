#pragma once
// A listing of a folder of the asset tree.
#include <vector>

#include "engine/EngineString.h"

class vpIFileList {
 public:
  struct Entry {
    EngineString folder;  // the folder listed, relative to the asset tree
    EngineString name;    // the file or folder found in it
    bool isDirectory = false;
  };

  // Adds the items of "assets/" + folder; with a filter only those whose
  // folder + "/" + name contains it. Recursion descends into every folder found.
  virtual void List(const EngineString& folder, const EngineString& filter, bool recursive) = 0;
  virtual ~vpIFileList() = default;

  std::vector<Entry> entries;
  EngineString filter;
};
