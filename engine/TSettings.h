#pragma once
// The engine's named settings: string values by case-sensitive name. Values come from
// settings files (see docs/formats.md, "settings.xml") and from Set; a value given with
// Set wins over a file's value of the same name, also when the file is read again later.
// Values may be read from the engine's own threads; watchers run on the thread that changed
// the value.
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "engine/EngineString.h"

class TSettings {
 public:
  static TSettings* Get();

  // Reads a settings file (an engine file name such as "::assets/settings.xml") and
  // remembers it for Reload. False, with a message in the log naming the file, when
  // the file is missing or broken; the values read before the fault are kept.
  bool LoadFromXml(const EngineString& path);
  // Reads a settings document held in memory; "name" is used in messages only.
  bool LoadFromXmlText(const std::string& text, const EngineString& name);
  // Forgets the file values and reads every remembered file again (after the asset
  // root has changed, say). Values given with Set stay.
  void Reload();

  void Set(const EngineString& name, const EngineString& value);
  EngineString GetString(const EngineString& name, const EngineString& fallback = EngineString()) const;
  int GetInt(const EngineString& name, int fallback = 0) const;
  bool GetBool(const EngineString& name, bool fallback = false) const;  // "1", "true", "yes"
  bool Has(const EngineString& name) const;

  // Calls back whenever the named value changes (the window title follows "windowtitle").
  int Watch(const EngineString& name, std::function<void(const EngineString& value)> callback);
  void Unwatch(int id);

  // Empties everything, files and watchers included (for tests).
  void Clear();

 private:
  struct Watcher {
    int id;
    EngineString name;
    std::function<void(const EngineString&)> callback;
  };
  void Notify(const EngineString& name, const EngineString& before);
  void Store(std::map<EngineString, EngineString>& values, const EngineString& name,
             const EngineString& value);

  mutable std::recursive_mutex m_mutex;
  std::map<EngineString, EngineString> m_fileValues;
  std::map<EngineString, EngineString> m_setValues;
  std::vector<EngineString> m_files;
  std::vector<Watcher> m_watchers;
  int m_nextWatchId = 1;
};
