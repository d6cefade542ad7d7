#pragma once
// The persistent key-to-value store: a checksummed, framed text file in the user folder
// (name + ".dat"). Loaded when made, written back only by Save or SaveAs.
//
// Each save keeps the file it replaces, when that one is whole, as the previous generation
// ("<name>.dat.prev"), so that one damaged byte costs at most the last save: a file that
// fails its checksum is loaded from its previous generation instead (WasRestored), and
// the next save keeps the damaged bytes aside ("<name>.dat.bad", ".bad2", ...) before it
// writes over them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineString.h"

class vpCDataMap {
 public:
  // The result of the last load, stored as a signed 32-bit number.
  enum Status : int32_t { kLoaded = 0, kNoFile = 1, kUnreadable = 2, kChecksumMismatch = 3 };
  // Mixed into every file's checksum; files written with another value fail the check.
  static constexpr uint32_t kChecksumKey = 0x504c4d31u;

  explicit vpCDataMap(const EngineString& name);
  vpCDataMap(const vpCDataMap&) = delete;
  vpCDataMap& operator=(const vpCDataMap&) = delete;
  virtual ~vpCDataMap();

  void Load();
  // Writes the map when it is dirty. The file is written under a temporary name and
  // renamed into place, so a failed or interrupted save leaves the old file whole.
  // False when the write failed; the map then stays dirty.
  [[nodiscard]] bool Save();
  // The last load found the file damaged and took its previous generation (status 0).
  bool WasRestored() const { return m_restored; }
  // The file under the map's name is the damaged one that a restore stood in for.
  bool IsDamagedOnDisk() const { return m_damagedOnDisk; }
  // Writes a restored map over the damaged file at once (keeping the damaged bytes aside
  // first); true when nothing is left to write.
  [[nodiscard]] bool WriteRestored();
  EngineString GetPreviousFileName() const { return fileName + ".prev"; }
  // The first of "<file>.bad", "<file>.bad2", ... that is not taken, where a damaged file
  // is kept aside; empty when all are.
  static EngineString FreeAsideName(const EngineString& file);
  void LoadFrom(const EngineString& name);
  // Writes the whole map to the user-folder file named exactly "name"; the map's own
  // dirty state is left as it was.
  [[nodiscard]] bool SaveAs(const EngineString& name);

  EngineString GetString(const EngineString& key) const;
  // Refuses (false, with a message, the map unchanged) a pair the file could not give back
  // as it was: a key holding "=", a tab or a zero byte, a value holding a tab or a zero byte.
  bool SetString(const EngineString& key, const EngineString& value);
  static bool IsStorable(const EngineString& key, const EngineString& value);
  // The value under a key without a copy; null when the key is absent.
  const EngineString* FindString(const EngineString& key) const;
  // Adds to the end of the value under a key (an absent key starts empty), refusing what
  // SetString refuses; long values that grow a little at a time stay cheap to extend.
  bool AppendString(const EngineString& key, const EngineString& suffix);
  int GetInt(const EngineString& key) const;
  void SetInt(const EngineString& key, int value);
  int CountKeysContaining(const EngineString& text) const;
  void SetKeysContaining(const EngineString& text, const EngineString& value);
  void EraseKeysContaining(const EngineString& text);
  void Rewind();
  bool NextKey(EngineString& key);
  EngineString GetFileName() const { return fileName; }

  Status GetStatus() const { return status; }
  bool IsDirty() const { return dirty; }

  // The file image of a map and its parts, shared with the tests and tools.
  static uint32_t TextChecksum(const unsigned char* text, size_t length);
  static std::vector<unsigned char> BuildFileImage(const std::map<EngineString, EngineString>& entries);
  // Parses a file image into entries (present keys are kept); gives the load status.
  static Status ParseFileImage(const unsigned char* bytes, size_t size,
                               std::map<EngineString, EngineString>& entries);

  EngineString fileName;
  std::map<EngineString, EngineString> entries;
  bool dirty = false;
  std::map<EngineString, EngineString>::iterator cursor;
  Status status = kLoaded;

 private:
  // Logs and answers true for a pair the file cannot keep.
  bool RefuseUnstorable(const EngineString& key, const EngineString& value) const;
  // Loads "file"; with the previous generation as the fallback of a damaged file when
  // "generations" is set (the map's own file, not a snapshot under another name).
  void LoadFile(bool generations);
  [[nodiscard]] bool WriteFile(bool generations);
  // The file under the map's name reads whole.
  bool IsFileWhole() const;

  bool m_restored = false;
  // The file under the map's name is the damaged one a restore replaced in memory.
  bool m_damagedOnDisk = false;
};
