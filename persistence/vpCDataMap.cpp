/*
 * Holds a sorted map of strings in memory and moves it to and from disk as one image: an
 * eight-byte header, then key=value pairs that each end in a tab. Loads run through LoadFile and
 * saves through WriteFile; LoadFrom and SaveAs borrow them by swapping fileName for the length of
 * the call. A load parses into a copy and swaps it in only on success, so a bad file leaves the
 * entries untouched. Changes set dirty, which a successful write clears. Rewind and NextKey share
 * one cursor, so code that replaces or erases entries must keep it valid.
 */
#include "persistence/vpCDataMap.h"

#include <cstring>

#include "core/vpStringHelpers.h"
#include "engine/EngineLog.h"
#include "platform/vpFileFunctions.h"

namespace {
// An empty needle is found in every string, so the methods that select keys by a piece of text
// then match the whole map.
bool Contains(const EngineString& haystack, const EngineString& needle) {
  return haystack.ToStd().find(needle.ToStd()) != std::string::npos;
}

// Low byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01.
void PutU32(unsigned char* at, uint32_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
  at[2] = static_cast<unsigned char>(value >> 16);
  at[3] = static_cast<unsigned char>(value >> 24);
}

uint32_t GetU32(const unsigned char* at) {
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more shifted by
  // 24 would reach the sign bit.
  return uint32_t(at[0]) | (uint32_t(at[1]) << 8) | (uint32_t(at[2]) << 16) | (uint32_t(at[3]) << 24);
}
}  // namespace

// The cursor can start from entries because the class declares entries before it, and members are
// built in declaration order.
vpCDataMap::vpCDataMap(const EngineString& name) : fileName(name + ".dat"), cursor(entries.begin()) {
  Load();
}

vpCDataMap::~vpCDataMap() = default;

uint32_t vpCDataMap::TextChecksum(const unsigned char* text, size_t length) {
  uint32_t h = 0;
  for (size_t i = 0; i < length; ++i) {
    // Bytes count as signed whatever the compiler's plain char is: 0xE9 adds -23, modulo 2^32.
    // Changing this would make existing files with such bytes fail their check.
    h = h * 65599u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])));
  }
  return h ^ (h >> 16);
}

std::vector<unsigned char> vpCDataMap::BuildFileImage(const std::map<EngineString, EngineString>& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) {
    text += key.ToStd();
    text += '=';
    text += value.ToStd();
    text += '\t';
  }
  const size_t n = text.size();
  // For example, 3 bytes of text take 4, 4 bytes take 8, and an empty map still takes 4, giving a
  // 12-byte file.
  const size_t padded = (n + 1 + 3) / 4 * 4;  // text and at least one zero byte, a multiple of 4
  std::vector<unsigned char> image(8 + padded, 0);
  const unsigned char* textBytes = reinterpret_cast<const unsigned char*>(text.data());
  PutU32(image.data(), static_cast<uint32_t>(n));
  PutU32(image.data() + 4, TextChecksum(textBytes, n) ^ kChecksumKey);
  if (n != 0) std::memcpy(image.data() + 8, text.data(), n);
  return image;
}

vpCDataMap::Status vpCDataMap::ParseFileImage(const unsigned char* bytes, size_t size,
                                              std::map<EngineString, EngineString>& pairs) {
  // A file too short for its header is damaged, like one whose checksum fails.
  if (bytes == nullptr || size < 8) return kChecksumMismatch;
  const unsigned char* text = bytes + 8;
  // The text runs to the first zero byte or the end of the buffer; the length stored in the header
  // is not consulted here.
  size_t length = 0;
  while (8 + length < size && text[length] != 0) ++length;
  if ((TextChecksum(text, length) ^ kChecksumKey) != GetU32(bytes + 4)) return kChecksumMismatch;

  const char* p = reinterpret_cast<const char*>(text);
  size_t i = 0;
  while (i < length) {
    const void* eq = std::memchr(p + i, '=', length - i);
    if (eq == nullptr) break;
    const size_t keyEnd = static_cast<size_t>(static_cast<const char*>(eq) - p);
    // The search for the tab starts after the first "=", so a value may hold "=" itself: "a=b=c"
    // and a tab gives key "a" and value "b=c".
    const void* tab = std::memchr(p + keyEnd + 1, '\t', length - keyEnd - 1);
    if (tab == nullptr) break;  // a pair cut short at the end is dropped
    const size_t valueEnd = static_cast<size_t>(static_cast<const char*>(tab) - p);
    EngineString key(p + i, keyEnd - i);
    // The first value for a key wins, both among duplicates in the file and against pairs the
    // caller already had in the map.
    if (pairs.find(key) == pairs.end()) {
      pairs.emplace(std::move(key), EngineString(p + keyEnd + 1, valueEnd - keyEnd - 1));
    }
    i = valueEnd + 1;
  }
  return kLoaded;
}

void vpCDataMap::Load() { LoadFile(true); }

void vpCDataMap::LoadFile(bool generations) {
  status = kLoaded;
  m_restored = false;
  m_damagedOnDisk = false;
  if (!FileExists(fileName, true)) {
    status = kNoFile;
    return;
  }
  unsigned char* buffer = nullptr;
  size_t size = 0;
  if (!ReadWholeFile(fileName, buffer, size)) {
    status = kUnreadable;
    return;
  }
  // Starting from a copy of the current entries means a load merges: keys already in memory keep
  // their values, and the file only adds the others.
  std::map<EngineString, EngineString> loaded = entries;
  status = ParseFileImage(buffer, size, loaded);
  delete[] buffer;
  // Only a failed checksum leads to the previous generation; a missing or unreadable file has
  // returned by now.
  if (status == kChecksumMismatch && generations) {
    // One damaged byte costs no more than the last save: the generation before stands in.
    const EngineString previous = GetPreviousFileName();
    std::map<EngineString, EngineString> earlier = entries;
    if (FileExists(previous, true) && ReadWholeFile(previous, buffer, size)) {
      const Status previousStatus = ParseFileImage(buffer, size, earlier);
      delete[] buffer;
      if (previousStatus == kLoaded) {
        EngineLog::Writef(
            "Data file \"user:%s\" is damaged; its previous generation \"user:%s\" was loaded in its place.",
            fileName.c_str(), previous.c_str());
        status = kLoaded;
        m_restored = true;
        m_damagedOnDisk = true;
        loaded.swap(earlier);
      }
    }
  }
  if (status != kLoaded) {
    EngineLog::Writef(
        "Data file \"user:%s\" is damaged (status %d)%s; it is not used.", fileName.c_str(),
        static_cast<int>(status),
        generations && status == kChecksumMismatch ? " and has no whole previous generation" : "");
    return;
  }
  entries.swap(loaded);
  // After the swap the old cursor belongs to the map that is about to be destroyed, so it has to
  // be set anew.
  cursor = entries.begin();
}

bool vpCDataMap::IsFileWhole() const {
  unsigned char* buffer = nullptr;
  size_t size = 0;
  if (!ReadWholeFile(fileName, buffer, size)) return false;
  std::map<EngineString, EngineString> scratch;
  const bool whole = ParseFileImage(buffer, size, scratch) == kLoaded;
  delete[] buffer;
  return whole;
}

EngineString vpCDataMap::FreeAsideName(const EngineString& file) {
  for (int n = 1; n < 1000; ++n) {
    // The names run from ".bad" through ".bad2" up to ".bad999".
    const EngineString aside = file + (n == 1 ? EngineString(".bad") : EngineString::Format(".bad%d", n));
    if (!FileExists(aside, true)) return aside;
  }
  return EngineString();
}

bool vpCDataMap::Save() { return WriteFile(true); }

bool vpCDataMap::WriteFile(bool generations) {
  if (!dirty) return true;
  const std::vector<unsigned char> image = BuildFileImage(entries);
  // Stays empty unless the file on disk reads whole, so damaged bytes never take the place of a
  // good previous generation.
  EngineString keepPrevious;
  if (generations && m_damagedOnDisk && FileExists(fileName, true)) {
    // The damaged bytes are kept aside (by hand they may still give something back) before
    // the restored map is written over them: the file under the name stays whole or
    // damaged, never missing.
    unsigned char* damaged = nullptr;
    size_t size = 0;
    const EngineString aside = FreeAsideName(fileName);
    const bool kept =
        !aside.IsEmpty() && ReadWholeFile(fileName, damaged, size) && WriteWholeFile(aside, damaged, size);
    delete[] damaged;
    if (!kept) {
      EngineLog::Writef(
          "Data file \"user:%s\" is damaged and could not be moved aside; the restored data is not written "
          "over it.",
          fileName.c_str());
      // Both dirty and the damage flag stay set, so the next Save tries again to put the bytes
      // aside.
      return false;
    }
    EngineLog::Writef("Data file \"user:%s\" was damaged; it is kept as \"user:%s\".", fileName.c_str(),
                      aside.c_str());
    // Cleared as soon as the copy exists: if the write below fails, a later Save makes no second
    // copy.
    m_damagedOnDisk = false;
  } else if (generations && FileExists(fileName, true) && IsFileWhole()) {
    keepPrevious = GetPreviousFileName();
  }
  // The whole-file write goes through a temporary file renamed into place.
  if (WriteWholeFile(fileName, image.data(), image.size(), keepPrevious)) {
    dirty = false;
    m_damagedOnDisk = false;
    return true;
  }
  EngineLog::Writef("Could not write the data file \"user:%s\"; the changes are kept in memory.",
                    fileName.c_str());
  return false;
}

bool vpCDataMap::WriteRestored() {
  if (!m_damagedOnDisk) return true;
  // A restore changes only memory and leaves dirty alone, so without this Save would return at
  // once and write nothing.
  dirty = true;
  return Save();
}

void vpCDataMap::LoadFrom(const EngineString& name) {
  const EngineString ownName = fileName;
  const bool wasDirty = dirty, wasRestored = m_restored, wasDamaged = m_damagedOnDisk;
  fileName = name;
  LoadFile(false);
  fileName = ownName;
  // These flags describe the map's own file, not the one just read. The status is not put back and
  // tells how this load went.
  dirty = wasDirty;
  m_restored = wasRestored;
  m_damagedOnDisk = wasDamaged;
}

bool vpCDataMap::SaveAs(const EngineString& name) {
  const EngineString ownName = fileName;
  const bool wasDirty = dirty, wasDamaged = m_damagedOnDisk;
  fileName = name;
  // Forces the write, since WriteFile does nothing for an unchanged map.
  dirty = true;
  m_damagedOnDisk = false;
  const bool written = WriteFile(false);
  fileName = ownName;
  dirty = wasDirty;
  m_damagedOnDisk = wasDamaged;
  return written;
}

EngineString vpCDataMap::GetString(const EngineString& key) const {
  auto it = entries.find(key);
  return it == entries.end() ? EngineString() : it->second;
}

bool vpCDataMap::IsStorable(const EngineString& key, const EngineString& value) {
  // A tab ends a value in the file, "=" ends a key, and a zero byte ends the whole text.
  return key.ToStd().find_first_of(std::string("=\t\0", 3)) == std::string::npos &&
         value.ToStd().find_first_of(std::string("\t\0", 2)) == std::string::npos;
}

// The pointer holds until the entry is erased or a load replaces the map; adding other keys does
// not disturb it.
const EngineString* vpCDataMap::FindString(const EngineString& key) const {
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

bool vpCDataMap::RefuseUnstorable(const EngineString& key, const EngineString& value) const {
  if (IsStorable(key, value)) return false;
  EngineLog::Writef(
      "data file \"user:%s\": the pair with the key \"%s\" holds a tab, a zero byte or (in the "
      "key) \"=\", which the file cannot keep; not stored",
      fileName.c_str(), key.c_str());
  return true;
}

bool vpCDataMap::AppendString(const EngineString& key, const EngineString& suffix) {
  if (RefuseUnstorable(key, suffix)) return false;
  auto it = entries.find(key);
  // An absent key is created even for an empty suffix, and that counts as a change; an empty
  // suffix on a present key does not.
  if (it == entries.end()) {
    entries.emplace(key, suffix);
    dirty = true;
  } else if (!suffix.IsEmpty()) {
    it->second += suffix;
    dirty = true;
  }
  return true;
}

bool vpCDataMap::SetString(const EngineString& key, const EngineString& value) {
  if (RefuseUnstorable(key, value)) return false;
  auto it = entries.find(key);
  if (it == entries.end()) {
    entries.emplace(key, value);
    dirty = true;
  } else if (it->second != value) {
    it->second = value;
    dirty = true;
  }
  return true;
}

// An absent key and a stored 0 look the same here; FindString tells them apart.
int vpCDataMap::GetInt(const EngineString& key) const {
  auto it = entries.find(key);
  return it == entries.end() ? 0 : StringToInt(it->second);
}

void vpCDataMap::SetInt(const EngineString& key, int value) {
  SetString(key, EngineString::Format("%d", value));
}

int vpCDataMap::CountKeysContaining(const EngineString& text) const {
  static const EngineString navHistory("navHistory");
  int count = 0;
  for (const auto& entry : entries) {
    // Keys that contain "navHistory" are left out even when they match the text.
    if (Contains(entry.first, text) && !Contains(entry.first, navHistory)) ++count;
  }
  return count;
}

void vpCDataMap::SetKeysContaining(const EngineString& text, const EngineString& value) {
  for (auto& entry : entries) {
    if (Contains(entry.first, text) && entry.second != value) {
      entry.second = value;
      dirty = true;
    }
  }
}

void vpCDataMap::EraseKeysContaining(const EngineString& text) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (Contains(it->first, text)) {
      const bool atCursor = (it == cursor);
      it = entries.erase(it);
      // Erasing invalidates only iterators to the erased entry, so a cursor standing there moves
      // to its successor and a NextKey walk can go on.
      if (atCursor) cursor = it;
      dirty = true;
    } else {
      ++it;
    }
  }
}

// Needed before each new walk, and after adding keys to a map that was empty when loaded: its
// cursor stands at the end and would not see them.
void vpCDataMap::Rewind() { cursor = entries.begin(); }

bool vpCDataMap::NextKey(EngineString& key) {
  if (cursor == entries.end()) {
    key = EngineString();
    return false;
  }
  key = cursor->first;
  ++cursor;
  return true;
}
