/*
 * Walks an asset folder depth first and appends the matching items to entries. ListFolder reads
 * and sorts a whole folder before it descends, so the order does not depend on the file system.
 */
#include "platform/vpCFileListWin.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/vpNConstants.h"
#include "engine/TFile.h"

namespace {
// Far deeper than any asset tree; stops a folder loop made with links.
constexpr int kMaxDepth = 64;
}  // namespace

void vpCFileListWin::List(const EngineString& folder, const EngineString& filterText, bool recursive) {
  filter = filterText;
  ListFolder(folder, recursive, 0);
}

void vpCFileListWin::ListFolder(const EngineString& folder, bool recursive, int depth) {
  if (depth > kMaxDepth) return;
  // Leading slashes go so that the path joins the asset prefix; the entries keep the folder as the
  // caller wrote it.
  std::string relative = folder.ToStd();
  while (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) relative.erase(0, 1);
  const std::filesystem::path root =
      TFile::ResolvePath(vpNConstants::assetTreePrefix + EngineString(relative));
  if (root.empty()) return;

  std::error_code error;
  std::filesystem::directory_iterator it(root, std::filesystem::directory_options::skip_permission_denied,
                                         error);
  if (error) return;
  std::vector<std::pair<std::string, bool>> items;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    // A separate error code lets an item of unreadable type count as a file without ending the
    // loop.
    std::error_code typeError;
    const bool isDirectory = it->is_directory(typeError);
    items.emplace_back(it->path().filename().string(), isDirectory && !typeError);
  }
  std::sort(items.begin(), items.end());

  for (const auto& [name, isDirectory] : items) {
    if (isDirectory && (name == "." || name == ".." || name == ".svn")) continue;
    const EngineString path = folder + "/" + EngineString(name);
    // The filter is a case-sensitive substring of the whole path, so "ui" also matches "ui/a.png".
    // A folder that fails it is still entered.
    if (filter.IsEmpty() || path.ToStd().find(filter.ToStd()) != std::string::npos) {
      entries.push_back(Entry{folder, EngineString(name), isDirectory});
    }
    if (isDirectory && recursive) ListFolder(path, true, depth + 1);
  }
}
