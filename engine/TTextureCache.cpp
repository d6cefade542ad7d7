/*
 * Keeps one entry per picture path, with m_recent holding the same paths in order of request. Find
 * adds an entry that counts zero bytes; the texture later reports through Decoded, which charges
 * its size and trims, or through Changed, which drops the entry.
 */
#include "engine/TTextureCache.h"

#include <sys/stat.h>

#include "engine/TTexture.h"

TTextureCache& TTextureCache::Get() {
  static TTextureCache cache;
  return cache;
}

std::shared_ptr<TTexture> TTextureCache::Find(const std::string& name) {
  struct stat info {};
  const std::string path = TTexture::FindPicture(name, &info).string();
  if (path.empty()) {
    // Nothing to decode: shared while held, asked again next time (the file may come).
    std::weak_ptr<TTexture>& known = m_missing[name];
    if (auto alive = known.lock()) return alive;
    auto texture = std::make_shared<TTexture>(name);
    known = texture;
    return texture;
  }
  const int64_t modified = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  auto it = m_entries.find(path);
  if (it != m_entries.end() && (it->second.modified != modified || it->second.size != info.st_size)) {
    Erase(it);  // its holders keep the old picture
    it = m_entries.end();
  }
  if (it != m_entries.end()) {
    // Splicing moves the node without copying it, so the iterator stored in the entry stays valid.
    m_recent.splice(m_recent.begin(), m_recent, it->second.recent);
    return it->second.texture;
  }
  auto texture = std::make_shared<TTexture>(name);
  texture->SetFilePath(path);
  m_recent.push_front(path);
  m_entries.emplace(path, Entry{texture, modified, int64_t(info.st_size), 0, m_recent.begin()});
  return texture;
}

void TTextureCache::Decoded(const TTexture& texture, const std::string& path) {
  ++m_decodes;
  ++m_decodesByFile[path];
  auto it = m_entries.find(path);
  // A texture whose entry was replaced still counts as a decode, but its memory is not charged to
  // the newer entry.
  if (it == m_entries.end() || it->second.texture.get() != &texture) return;
  // The old charge comes off first, so a repeated decode is not counted twice. A 100 x 50 picture
  // is charged 20000 bytes.
  m_bytes -= it->second.bytes;
  it->second.bytes = size_t(texture.GetWidth()) * size_t(texture.GetHeight()) * 4;
  m_bytes += it->second.bytes;
  Trim();
}

void TTextureCache::Changed(const TTexture& texture, const std::string& path) {
  auto it = m_entries.find(path);
  if (it != m_entries.end() && it->second.texture.get() == &texture) Erase(it);
}

void TTextureCache::SetBudget(size_t bytes) {
  m_budget = bytes;
  Trim();
}

void TTextureCache::ReleaseUnused() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    // Taken before Erase, which invalidates the iterator to the removed entry.
    auto next = std::next(it);
    if (it->second.texture.use_count() == 1) Erase(it);
    it = next;
  }
}

void TTextureCache::Trim() {
  // From the least recently asked for; what someone still holds stays.
  for (auto at = m_recent.end(); m_bytes > m_budget && at != m_recent.begin();) {
    const auto here = std::prev(at);
    const auto it = m_entries.find(*here);
    // A use count of 1 means that only the cache holds the texture.
    if (it == m_entries.end() || it->second.texture.use_count() > 1)
      at = here;
    else
      Erase(it);  // takes "here" out of the list; "at" stays where it was
  }
}

void TTextureCache::Erase(std::unordered_map<std::string, Entry>::iterator it) {
  m_bytes -= it->second.bytes;
  // The list node goes first, because its iterator is stored in the entry erased next.
  m_recent.erase(it->second.recent);
  m_entries.erase(it);
}
