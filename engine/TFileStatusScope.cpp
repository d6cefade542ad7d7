#include "engine/TFileStatusScope.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

struct Answer {
  bool found = false;
  struct stat status {};
};

// The names in one folder, in lower case, as the folder was when first asked about.
struct Listing {
  bool read = false;
  std::unordered_set<std::string> names;
};

struct Memo {
  int depth = 0;
  std::unordered_map<std::string, Answer> answers;
  std::unordered_map<std::string, Listing> folders;
};

// Per thread: a load on one thread says nothing about what another thread sees meanwhile.
thread_local std::unique_ptr<Memo> t_memo;

// Lower case for ASCII names; false for a name with other bytes (a file system that folds
// case may fold those in ways this cannot tell).
bool Folded(const std::string& name, std::string& folded) {
  folded = name;
  for (char& c : folded) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return true;
}

Listing& ListingOf(Memo& memo, const std::string& folder) {
  auto [it, fresh] = memo.folders.try_emplace(folder);
  Listing& listing = it->second;
  if (!fresh) return listing;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return listing;  // not read: every name there is asked after on its own
  listing.read = true;
  std::string folded;
  while (const dirent* entry = ::readdir(dir)) {
    if (!Folded(entry->d_name, folded)) continue;  // such names are asked after on their own
    listing.names.insert(folded);
  }
  ::closedir(dir);
  return listing;
}

// Whether the path's folder, read once, holds nothing of its name, even if the file system
// folds case: then there is no need to ask.
bool KnownAbsent(Memo& memo, const std::string& path) {
  // Split as text: the folder is all before the last "/" (the root for "/name", the current
  // folder for a bare name).
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string folded;
  if (name.empty() || name == "." || name == ".." || !Folded(name, folded)) return false;
  const std::string folder = slash == std::string::npos ? std::string()
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  const Listing& listing = ListingOf(memo, folder);
  return listing.read && listing.names.count(folded) == 0;
}

}  // namespace

TFileStatusScope::TFileStatusScope() {
  if (!t_memo) t_memo = std::make_unique<Memo>();
  ++t_memo->depth;
}

TFileStatusScope::~TFileStatusScope() {
  if (--t_memo->depth == 0) t_memo.reset();
}

bool TFileStatusScope::IsActive() { return t_memo != nullptr; }

bool TFileStatusScope::Stat(const std::filesystem::path& path, struct stat& status) {
  if (!t_memo) return ::stat(path.c_str(), &status) == 0;
  auto [it, fresh] = t_memo->answers.try_emplace(path.native());
  Answer& answer = it->second;
  if (fresh) answer.found = !KnownAbsent(*t_memo, path.native()) && ::stat(path.c_str(), &answer.status) == 0;
  if (answer.found) status = answer.status;
  return answer.found;
}
