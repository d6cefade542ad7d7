#include "engine/TFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/EngineLog.h"
#include "engine/TFileStatusScope.h"
#include "engine/TSettings.h"

namespace fs = std::filesystem;

namespace {

fs::path& AssetRootSetting() {
  static fs::path root;
  return root;
}

fs::path& UserRootSetting() {
  static fs::path root;
  return root;
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

std::string ProgramName() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("pelmora") : exe.filename().string();
}

// A folder name taken from a setting: one plain path component.
std::string FolderComponent(const EngineString& value) {
  std::string s = value.ToStd();
  for (char& c : s)
    if (c == '/' || c == '\\') c = '_';
  if (s == "." || s == "..") s = "_";
  return s;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

bool TFile::IsSafeRelativePath(const std::string& path) {
  if (path.find('\0') != std::string::npos) return false;
  if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

fs::path TFile::GetAssetRoot() {
  if (!AssetRootSetting().empty()) return AssetRootSetting();
  // Beside the program (a build), else where an installation puts it: the program in
  // PREFIX/bin, its tree in PREFIX/share/<program name>.
  const fs::path folder = ProgramFolder();
  std::error_code ec;
  if (fs::is_directory(folder / "assets", ec)) return folder / "assets";
  const fs::path installed = folder.parent_path() / "share" / ProgramName();
  if (fs::is_directory(installed, ec)) return installed;
  return folder / "assets";
}

fs::path TFile::GetUserRoot() {
  if (!UserRootSetting().empty()) return UserRootSetting();
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && home[0] ? home : "/tmp") / ".local" / "share";
  }
  const std::string publisher = FolderComponent(TSettings::Get()->GetString("publisher"));
  const std::string game = FolderComponent(TSettings::Get()->GetString("gamename"));
  if (!publisher.empty()) base /= publisher;
  if (!game.empty()) base /= game;
  return base;
}

void TFile::SetAssetRoot(const fs::path& root) { AssetRootSetting() = root; }
void TFile::SetUserRoot(const fs::path& root) { UserRootSetting() = root; }

fs::path TFile::ResolvePath(const EngineString& name) {
  const std::string& full = name.ToStd();
  const bool user = StartsWith(full, "user:");
  const size_t prefix = user ? 5 : StartsWith(full, "::assets/") ? 9 : StartsWith(full, "assets/") ? 7 : 0;
  std::string rest = full.substr(prefix);
  if (!IsSafeRelativePath(rest)) {
    EngineLog::Write("file: refused \"" + full + "\": the path leaves its folder");
    return fs::path();
  }
  for (char& c : rest)
    if (c == '\\') c = '/';
  // The root as set, without a copy; the default one is worked out when none is set.
  const fs::path& setting = user ? UserRootSetting() : AssetRootSetting();
  const fs::path fallback = !setting.empty() ? fs::path() : user ? GetUserRoot() : GetAssetRoot();
  const fs::path& root = setting.empty() ? fallback : setting;
  if (rest.empty()) return root;
  // root / rest, joined as text and taken apart once (rest is relative: checked above).
  std::string joined = root.native();
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += rest;
  return fs::path(std::move(joined));
}

TFile::~TFile() { Close(); }

bool TFile::Open(const EngineString& name, int mode) {
  Close();
  const fs::path path = ResolvePath(name);
  if (path.empty()) return false;
  const char* how = "rb";
  switch (mode) {
    case kRead:
      how = "rb";
      break;
    case kWrite:
      how = "wb";
      break;
    case kAppend:
      how = "ab";
      break;
    case kReadWrite:
      how = "r+b";
      break;
    default:
      EngineLog::Writef("file: unknown open mode %d for \"%s\"", static_cast<int>(mode), name.c_str());
      return false;
  }
  if (mode == kWrite || mode == kAppend) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
  }
  m_file = OpenRegular(path, mode, how);
  if (!m_file) return false;
  m_name = name;
  return true;
}

// Opens only a regular file: a FIFO, socket or device named like a data file would block
// the open or the reads (O_NONBLOCK makes the open itself return at once). Writing never
// follows a symbolic link: a link planted under the name of a file the game writes would
// have its target emptied and overwritten. A new file takes the link's place; appending to
// a link, or writing into one in place, is refused.
std::FILE* TFile::OpenRegular(const fs::path& path, int mode, const char* how) {
  int flags = O_CLOEXEC | O_NONBLOCK;
  if (mode == kWrite || mode == kAppend || mode == kReadWrite) flags |= O_NOFOLLOW;
  switch (mode) {
    case kWrite:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case kAppend:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
    case kReadWrite:
      flags |= O_RDWR;
      break;
    default:
      flags |= O_RDONLY;
      break;
  }
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0 && errno == ELOOP && (flags & O_NOFOLLOW) != 0) {
    std::error_code ec;
    if (mode == kWrite && fs::is_symlink(fs::symlink_status(path, ec))) {
      EngineLog::Write(
          "file: \"" + path.string() +
          "\" is a symbolic link; it is replaced by a file of its own, its target is left alone");
      if (::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags | O_EXCL, 0666);
    } else {
      EngineLog::Write("file: \"" + path.string() + "\" is a symbolic link; not written");
    }
  }
  if (fd < 0) return nullptr;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, how);
  if (!file) ::close(fd);
  return file;
}

void TFile::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

size_t TFile::Read(void* buffer, size_t count) {
  if (!m_file || !buffer || count == 0) return 0;
  return std::fread(buffer, 1, count, m_file);
}

size_t TFile::Write(const void* buffer, size_t count) {
  if (!m_file || !buffer || count == 0) return 0;
  const size_t written = std::fwrite(buffer, 1, count, m_file);
  if (std::fflush(m_file) != 0) return 0;
  return written;
}

size_t TFile::Length() {
  if (!m_file) return 0;
  const long here = std::ftell(m_file);
  if (std::fseek(m_file, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(m_file);
  std::fseek(m_file, here < 0 ? 0 : here, SEEK_SET);
  return end < 0 ? 0 : static_cast<size_t>(end);
}

bool TFile::Seek(size_t position) {
  if (!m_file) return false;
  return std::fseek(m_file, static_cast<long>(position), SEEK_SET) == 0;
}

size_t TFile::Tell() {
  if (!m_file) return 0;
  const long here = std::ftell(m_file);
  return here < 0 ? 0 : static_cast<size_t>(here);
}

bool TFile::ReadAll(std::string& out) {
  out.clear();
  if (!m_file) return false;
  char block[65536];
  size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, m_file)) > 0) out.append(block, got);
  return std::ferror(m_file) == 0;
}

fs::path TFile::ResolveAssetPath(const EngineString& name) {
  if (StartsWith(name.ToStd(), "user:")) {
    EngineLog::Write("file: refused \"" + name.ToStd() +
                     "\": asset data may name only files of the asset tree, not the player's folder");
    return fs::path();
  }
  return ResolvePath(name);
}

bool TFile::AssetExists(const EngineString& name) {
  const fs::path path = ResolveAssetPath(name);
  // One status call, remembered while a scene loads; a folder of that name does not count.
  struct stat status {};
  return !path.empty() && TFileStatusScope::Stat(path, status) && !S_ISDIR(status.st_mode);
}

bool TFile::Exists(const EngineString& name) {
  const fs::path path = ResolvePath(name);
  if (path.empty()) return false;
  // A file that Open could read: a folder of that name does not count.
  std::error_code ec;
  return fs::exists(path, ec) && !fs::is_directory(path, ec);
}

// Delete and Rename act on files only: a name that resolves to a folder (the root itself,
// for an empty name) is left alone.
static bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(path, ec));
}

bool TFile::Delete(const EngineString& name) {
  const fs::path path = ResolvePath(name);
  if (path.empty() || IsFolder(path)) return false;
  std::error_code ec;
  return fs::remove(path, ec);
}

bool TFile::Rename(const EngineString& from, const EngineString& to) {
  const fs::path a = ResolvePath(from);
  const fs::path b = ResolvePath(to);
  if (a.empty() || b.empty() || IsFolder(a) || IsFolder(b)) return false;
  std::error_code ec;
  fs::create_directories(b.parent_path(), ec);
  fs::rename(a, b, ec);
  return !ec;
}

bool TFile::ReadWholeFile(const EngineString& name, std::string& out) {
  TFile file;
  if (!file.Open(name, kRead)) return false;
  return file.ReadAll(out);
}

void TFile::SyncFolderOf(const EngineString& name) {
  // A rename is an entry of the folder: synced too, so that after a crash the folder names
  // the new file rather than the old one or none.
  const fs::path folder = ResolvePath(name).parent_path();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    ::close(fd);
  }
}

bool TFile::KeepCopy(const EngineString& from, const EngineString& to) {
  const EngineString temporary = to + EngineString::Format(".tmp%d", static_cast<int>(getpid()));
  const fs::path source = ResolvePath(from), copy = ResolvePath(temporary);
  if (source.empty() || copy.empty()) return false;
  ::unlink(copy.c_str());
  // A second name for the same bytes, already synced when they were written.
  if (::link(source.c_str(), copy.c_str()) != 0) {
    std::string bytes;
    if (!ReadWholeFile(from, bytes)) return false;
    TFile file;
    if (!file.Open(temporary, kWrite)) return false;
    const bool written = (bytes.empty() || file.Write(bytes.data(), bytes.size()) == bytes.size()) &&
                         file.m_file && fsync(fileno(file.m_file)) == 0;
    file.Close();
    if (!written) {
      Delete(temporary);
      return false;
    }
  }
  if (!Rename(temporary, to)) {
    Delete(temporary);
    return false;
  }
  return true;
}

bool TFile::WriteWholeFile(const EngineString& name, const std::string& bytes,
                           const EngineString& keepPreviousAs) {
  const EngineString temporary = name + EngineString::Format(".tmp%d", static_cast<int>(getpid()));
  {
    TFile file;
    if (!file.Open(temporary, kWrite)) return false;
    if (!bytes.empty() && file.Write(bytes.data(), bytes.size()) != bytes.size()) {
      file.Close();
      Delete(temporary);
      return false;
    }
    std::FILE* raw = file.m_file;
    if (raw && fsync(fileno(raw)) != 0) {
      file.Close();
      Delete(temporary);
      return false;
    }
  }
  if (!keepPreviousAs.IsEmpty() && Exists(name) && !KeepCopy(name, keepPreviousAs))
    EngineLog::Write("file: \"" + name.ToStd() + "\" could not be kept as \"" + keepPreviousAs.ToStd() +
                     "\" before it was replaced; any copy there is an older one");
  if (!Rename(temporary, name)) {
    Delete(temporary);
    return false;
  }
  SyncFolderOf(name);
  return true;
}

int TFile::RemoveStaleTemporaries(const EngineString& folder, const std::string& stemSuffix) {
  const fs::path dir = ResolvePath(folder);
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return 0;
  int removed = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    const size_t tmp = file.rfind(".tmp");
    if (tmp == std::string::npos || tmp < stemSuffix.size() ||
        file.compare(tmp - stemSuffix.size(), stemSuffix.size(), stemSuffix) != 0)
      continue;
    const std::string digits = file.substr(tmp + 4);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // A writer that is still running (another copy of the game) owns its file; this
    // process has written nothing yet when it cleans up, so a file with its number is stale.
    if (pid != getpid() && pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH)) continue;
    std::error_code removeError;
    if (!it->is_regular_file(removeError)) continue;
    if (fs::remove(it->path(), removeError)) {
      EngineLog::Write("file: removed \"" + file + "\", left by a save that did not finish");
      ++removed;
    }
  }
  return removed;
}
