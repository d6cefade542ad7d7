#pragma once
// Something the engine loads from the asset tree by name, once.
#include <string>

class TAsset {
 public:
  explicit TAsset(std::string name) : mName(std::move(name)) {}
  virtual ~TAsset() = default;
  const std::string& GetName() const { return mName; }
  bool IsLoaded() const { return mLoaded; }
  // Loads the asset; false (with a message on stderr) when it cannot.
  virtual bool Load() = 0;

 protected:
  std::string mName;
  bool mLoaded = false;
};
