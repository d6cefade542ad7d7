#pragma once
// Something the engine loads from the asset tree by name, once.
#include <string>

class TAsset {
 public:
  explicit TAsset(std::string name) : m_name(std::move(name)) {}
  virtual ~TAsset() = default;
  const std::string& GetName() const { return m_name; }
  bool IsLoaded() const { return m_loaded; }
  // Loads the asset; false (with a message in the log) when it cannot.
  virtual bool Load() = 0;

 protected:
  std::string m_name;
  bool m_loaded = false;
};
