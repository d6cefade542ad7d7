#pragma once
// The engine's file handle and its file names.
//
// Names: "user:" + path is the player's data folder (--user-dir, or
// $XDG_DATA_HOME/<publisher>/<gamename>/, ~/.local/share/... when unset; the two names
// come from the settings "publisher" and "gamename"); "assets/" + path, "::assets/" +
// path and a bare path all name the asset tree (--assets, default <program folder>/assets).
// Paths use "/" (a "\" counts as "/"). A path that would leave its root (absolute, a
// drive letter, or any ".." segment) is refused with a message in the log.
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/EngineString.h"

class TFile {
 public:
  enum Mode {
    kRead = 0,      // existing file, from the start
    kWrite = 1,     // created or emptied; missing folders are made
    kAppend = 2,    // created when missing; writes go to the end
    kReadWrite = 3  // existing file, read and written in place
  };

  TFile() = default;
  ~TFile();
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  bool Open(const EngineString& name, int mode = kRead);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }

  size_t Read(void* buffer, size_t count);
  size_t Write(const void* buffer, size_t count);
  size_t Length();             // in bytes; 0 when not open
  bool Seek(size_t position);  // from the start
  size_t Tell();
  [[nodiscard]] bool ReadAll(std::string& out);  // the rest of the file from the current position

  // Name helpers. ResolvePath gives the real path, empty when refused.
  static std::filesystem::path ResolvePath(const EngineString& name);
  // The same for a name that asset data gives (a layout's picture, an animation's frame, a
  // font): refused with a message when it names the player's folder ("user:").
  static std::filesystem::path ResolveAssetPath(const EngineString& name);
  static bool AssetExists(const EngineString& name);
  static bool Exists(const EngineString& name);  // a file, not a folder
  static bool Delete(const EngineString& name);
  static bool Rename(const EngineString& from, const EngineString& to);  // replaces "to"
  // Whole-file helpers; WriteWholeFile writes a temporary file and renames it into
  // place, so a failed write leaves the old file intact. With "keepPreviousAs", the file
  // that stood under the name (when there is one) is kept under that name first, once the
  // new bytes are written and synced: linked (or copied) there and renamed into place, so
  // that each name holds a whole file at every moment.
  [[nodiscard]] static bool ReadWholeFile(const EngineString& name, std::string& out);
  [[nodiscard]] static bool WriteWholeFile(const EngineString& name, const std::string& bytes,
                                           const EngineString& keepPreviousAs = EngineString());
  // Removes the temporary files ("<name><stemSuffix>.tmp<pid>") that a WriteWholeFile of a
  // process that is gone left in a folder; gives how many.
  static int RemoveStaleTemporaries(const EngineString& folder, const std::string& stemSuffix);

  static void SetAssetRoot(const std::filesystem::path& root);
  static void SetUserRoot(const std::filesystem::path& root);  // empty: back to the default
  static std::filesystem::path GetAssetRoot();
  static std::filesystem::path GetUserRoot();

  // Whether a relative path from data stays inside its root (no "..", not absolute).
  static bool IsSafeRelativePath(const std::string& path);

 private:
  static std::FILE* OpenRegular(const std::filesystem::path& path, int mode, const char* how);
  // Puts a synced copy of the file "from" (a hard link where the folder allows one) under
  // the name "to", renamed into place.
  static bool KeepCopy(const EngineString& from, const EngineString& to);
  static void SyncFolderOf(const EngineString& name);
  std::FILE* m_file = nullptr;
  EngineString m_name;
};
