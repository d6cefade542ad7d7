/*
 * Keeps two layers of named string values, one read from XML and one set by code, and answers a
 * lookup from the set layer first, then the file layer, then the caller's fallback. Both loading
 * and setting go through Store, which compares the effective value before and after the write, so
 * watchers hear only of differences a reader could see. One recursive mutex guards the shared
 * state, because the locked methods call one another on the same thread.
 */
#include "engine/TSettings.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

#include "engine/EngineLog.h"
#include "engine/TFile.h"

TSettings* TSettings::Get() {
  static TSettings instance;
  return &instance;
}

bool TSettings::LoadFromXml(const EngineString& path) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  // The path is remembered before the read, so a file that is missing now is tried again by
  // Reload. Loading it twice doesn't move it in the order.
  if (std::find(m_files.begin(), m_files.end(), path) == m_files.end()) m_files.push_back(path);
  std::string text;
  if (!TFile::ReadWholeFile(path, text)) {
    EngineLog::Write("settings: cannot read \"" + path.ToStd() + "\"");
    return false;
  }
  return LoadFromXmlText(text, path);
}

bool TSettings::LoadFromXmlText(const std::string& text, const EngineString& name) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    EngineLog::Writef("settings: \"%s\" is not valid XML (%s at byte %lld)", name.c_str(),
                      parsed.description(), static_cast<long long>(parsed.offset));
    return false;
  }
  const pugi::xml_node root = doc.child("settings");
  if (!root) {
    EngineLog::Write("settings: \"" + name.ToStd() + "\" has no <settings> element");
    return false;
  }
  // Covers this document only: within it the first value of a name counts, but a document loaded
  // later replaces values from earlier ones.
  std::set<std::string> seen;
  bool ok = true;
  for (const pugi::xml_node node : root.children()) {
    if (node.type() != pugi::node_element) continue;
    if (std::string(node.name()) != "setting") {
      EngineLog::Write("settings: \"" + name.ToStd() + "\": unknown element <" + node.name() + "> ignored");
      continue;
    }
    const std::string key = node.attribute("name").as_string();
    if (key.empty()) {
      EngineLog::Write("settings: \"" + name.ToStd() + "\": a <setting> without a name is ignored");
      // The load reports failure but goes on, so the remaining settings are still stored.
      ok = false;
      continue;
    }
    if (!seen.insert(key).second) {
      EngineLog::Write("settings: \"" + name.ToStd() + "\": \"" + key +
                       "\" given twice, the first one counts");
      continue;
    }
    const pugi::xml_attribute valueAttribute = node.attribute("value");
    // A value attribute wins even when it is empty; the element's text counts only when the
    // attribute is absent.
    const EngineString value = valueAttribute ? valueAttribute.as_string() : node.text().as_string();
    Store(m_fileValues, key.c_str(), value);
  }
  return ok;
}

void TSettings::Store(std::map<EngineString, EngineString>& values, const EngineString& name,
                      const EngineString& value) {
  EngineString before;
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // This is the effective value, not the old entry in values. With "5" from Set, a file giving
    // "3" reads "5" before and after, so nobody is notified.
    before = GetString(name);
    values[name] = value;
  }
  Notify(name, before);
}

void TSettings::Reload() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  std::map<EngineString, EngineString> before;
  before.swap(m_fileValues);
  // A copy, because LoadFromXml may append to m_files while the loop runs.
  const std::vector<EngineString> files = m_files;
  for (const EngineString& file : files) LoadFromXml(file);
  // Tell watchers about values that a file held before and no longer gives.
  for (const auto& [key, value] : before) {
    // Names still held by Set are skipped, since their effective value never came from the file.
    if (!m_fileValues.count(key) && !m_setValues.count(key)) Notify(key, value);
  }
}

void TSettings::Set(const EngineString& name, const EngineString& value) { Store(m_setValues, name, value); }

EngineString TSettings::GetString(const EngineString& name, const EngineString& fallback) const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  auto it = m_setValues.find(name);
  if (it != m_setValues.end()) return it->second;
  it = m_fileValues.find(name);
  if (it != m_fileValues.end()) return it->second;
  return fallback;
}

int TSettings::GetInt(const EngineString& name, int fallback) const {
  if (!Has(name)) return fallback;
  return GetString(name).ToInt();
}

bool TSettings::GetBool(const EngineString& name, bool fallback) const {
  // The fallback serves absent names only: a stored "on" gives false even when the fallback is
  // true.
  if (!Has(name)) return fallback;
  const EngineString v = GetString(name).Trimmed();
  return v == "1" || v.Compare("true", EngineString::kNoCase) == 0 ||
         v.Compare("yes", EngineString::kNoCase) == 0;
}

bool TSettings::Has(const EngineString& name) const {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  return m_setValues.count(name) || m_fileValues.count(name);
}

int TSettings::Watch(const EngineString& name, std::function<void(const EngineString&)> callback) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  // Ids only count up, and Clear doesn't restart them, so an old id can't remove a newer watcher.
  const int id = m_nextWatchId++;
  m_watchers.push_back({id, name, std::move(callback)});
  return id;
}

void TSettings::Unwatch(int id) {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_watchers.erase(
      std::remove_if(m_watchers.begin(), m_watchers.end(), [id](const Watcher& w) { return w.id == id; }),
      m_watchers.end());
}

void TSettings::Clear() {
  std::lock_guard<std::recursive_mutex> lock(m_mutex);
  m_fileValues.clear();
  m_setValues.clear();
  m_files.clear();
  m_watchers.clear();
}

void TSettings::Notify(const EngineString& name, const EngineString& before) {
  const EngineString now = GetString(name);
  // An absent name reads as empty here, so storing an empty value under a new name notifies
  // nobody.
  if (now == before) return;
  std::vector<Watcher> watchers;  // a copy: a callback may add or remove watchers
  {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    watchers = m_watchers;
  }
  for (const Watcher& w : watchers)
    if (w.name == name && w.callback) w.callback(now);
}
