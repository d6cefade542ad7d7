#pragma once
// The engine's pictures by file: every user of a picture file shares one texture, and a
// picture stays decoded after its last user lets go while the cache's memory budget
// allows it, the least recently asked-for going first. So a scene visited again, or a menu
// shown again, decodes nothing it still holds. A file changed on disk since it was decoded
// is decoded again. Names that find no file are not kept beyond their users.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TTexture;

class TTextureCache {
 public:
  static TTextureCache& Get();

  // The texture of an asset name (loaded or not); a name that finds no file gets a texture
  // of its own, shared only while it is held.
  std::shared_ptr<TTexture> Find(const std::string& name);
  // Told by a texture it has decoded its file: counts the decode, takes the memory into the
  // budget and lets go of what the budget cannot keep.
  void Decoded(const TTexture& texture, const std::string& path);
  // Told by a texture that its pixels are no longer its file's: the next user of the file
  // gets the file's picture again.
  void Changed(const TTexture& texture, const std::string& path);

  // The decoded bytes the cache may keep (the pictures' pixels; a renderer may hold a copy of
  // those it has drawn); beyond it the least recently asked-for pictures nobody holds are let
  // go. 256 MB unless set.
  void SetBudget(size_t bytes);
  size_t GetBudget() const { return m_budget; }
  size_t GetKeptBytes() const { return m_bytes; }
  size_t GetKeptCount() const { return m_entries.size(); }
  // Lets go of every picture nobody holds (benchmarks that measure a first load).
  void ReleaseUnused();

  // Decodes so far, in all and by file (a path to its count).
  uint64_t GetDecodeCount() const { return m_decodes; }
  const std::map<std::string, unsigned>& GetDecodesByFile() const { return m_decodesByFile; }

 private:
  struct Entry {
    std::shared_ptr<TTexture> texture;
    int64_t modified = 0;
    int64_t size = -1;
    size_t bytes = 0;
    std::list<std::string>::iterator recent;
  };
  void Trim();
  void Erase(std::unordered_map<std::string, Entry>::iterator it);

  std::unordered_map<std::string, Entry> m_entries;                    // by the file's path
  std::list<std::string> m_recent;                                     // paths, most recently asked for first
  std::unordered_map<std::string, std::weak_ptr<TTexture>> m_missing;  // by name
  size_t m_budget = size_t(256) << 20;
  size_t m_bytes = 0;
  uint64_t m_decodes = 0;
  std::map<std::string, unsigned> m_decodesByFile;
};
