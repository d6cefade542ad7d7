#pragma once
// Gathers the scene's list of items to find for an act, over all layers, at a fresh start
// and when a later act re-randomises the lists. Until the lists are built it adds nothing.
#include <cstdint>
#include <vector>

class vpCEntityLayer;

class vpCCollectionListBuilder {
 public:
  vpCCollectionListBuilder();
  virtual ~vpCCollectionListBuilder();

  void Build(const std::vector<vpCEntityLayer*>& layers, uint32_t act);
};
