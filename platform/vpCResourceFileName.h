#pragma once
// The name of an asset file, replaced by its localised variant when one exists.
#include "engine/EngineString.h"

class vpCResourceFileName {
 public:
  vpCResourceFileName(const EngineString& name);
  vpCResourceFileName(const char* name) : vpCResourceFileName(EngineString(name)) {}
  virtual ~vpCResourceFileName() = default;

  virtual const EngineString& GetPath() const { return m_path; }
  // True when the path holds ".txt" anywhere.
  virtual bool IsTextFile() const;
  // The same file in a "!3ds/" subfolder of the name's folder, when it exists; else the name.
  virtual EngineString Get3dsVariant(const EngineString& name) const;
  // Replaces the name by base + locale suffix + extension when that file exists.
  virtual void ResolveLocalized(EngineString& name) const;

 private:
  EngineString m_path;
};
