#pragma once
// The engine's string: UTF-8 bytes with value semantics. Every position and length
// counts characters (code points), never bytes. A byte that is not part of a valid
// UTF-8 sequence counts as one character of its own, so no input is ever lost.
// A string remembers whether it is all ASCII (the common case); then a character index
// is a byte index, so indexing and searching cost no walk over the text.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EngineString {
 public:
  // Search flags; they combine with "|".
  enum SearchFlags {
    kNoCase = 1,       // ASCII letters compare case-insensitively
    kEvery = 2,        // every occurrence (Replace, Count, FindAll); Find still gives one
    kBackwards = 4,    // search backwards, from the natural start (the last character)
    kAfterMatch = 8,   // give the position right after the match instead of its start
    kAtStartOnly = 16  // only a match at the start position counts
  };

  EngineString() = default;
  EngineString(const EngineString&) = default;
  EngineString(EngineString&&) noexcept;
  EngineString& operator=(const EngineString&) = default;
  EngineString& operator=(EngineString&&) noexcept;
  EngineString(const char* text);  // nullptr gives the empty string
  EngineString(const char* bytes, size_t byteCount);
  EngineString(const std::string& text);
  EngineString(std::string&& text);

  const char* c_str() const { return m_bytes.c_str(); }
  const std::string& ToStd() const { return m_bytes; }
  size_t ByteLength() const { return m_bytes.size(); }

  int Length() const;  // in characters
  bool IsEmpty() const { return m_bytes.empty(); }
  void Clear() {
    m_bytes.clear();
    m_ascii = true;
  }
  bool IsAscii() const { return m_ascii; }
  // Every character's code point, in one pass.
  std::vector<uint32_t> ToCodepoints() const;

  EngineString& operator+=(const EngineString& other);
  EngineString& operator+=(const char* other);
  friend EngineString operator+(const EngineString& a, const EngineString& b);
  friend EngineString operator+(const EngineString& a, const char* b);
  friend EngineString operator+(const char* a, const EngineString& b);
  friend bool operator==(const EngineString& a, const EngineString& b) { return a.m_bytes == b.m_bytes; }
  friend bool operator==(const EngineString& a, const char* b);
  friend bool operator!=(const EngineString& a, const EngineString& b) { return !(a == b); }
  friend bool operator!=(const EngineString& a, const char* b) { return !(a == b); }
  friend bool operator<(const EngineString& a, const EngineString& b) { return a.m_bytes < b.m_bytes; }

  // Character position of "what", or -1. "start" is where the search begins: for a
  // forward search the first position tried; for a backwards search the last position
  // a match may start at, where 0 or less means the natural start (the last character).
  // An empty needle is found at the start position.
  int Find(const EngineString& what, int flags = 0, int start = 0) const;
  int FindChar(uint32_t codepoint, int flags = 0, int start = 0) const;
  // Every non-overlapping occurrence, in search order (kEvery is implied).
  std::vector<int> FindAll(const EngineString& what, int flags = 0, int start = 0) const;
  int Count(const EngineString& what, int flags = 0) const;

  // Replaces the first occurrence (or, with kEvery, each occurrence); gives the count.
  int Replace(const EngineString& what, const EngineString& with, int flags = kEvery, int start = 0);
  int ReplaceAll(const EngineString& what, const EngineString& with) { return Replace(what, with, kEvery); }

  // "length" -1 means to the end; out-of-range parts are clipped.
  EngineString SubString(int start, int length = -1) const;
  EngineString Left(int count) const { return SubString(0, count); }
  EngineString Right(int count) const;
  void Erase(int start, int count = -1);
  void Insert(int position, const EngineString& text);

  void AppendChar(uint32_t codepoint);
  uint32_t CharAt(int index) const;  // 0 when out of range
  void SetCharAt(int index, uint32_t codepoint);

  // 0 when equal; negative or positive as for strcmp. kNoCase compares ASCII letters alike.
  int Compare(const EngineString& other, int flags = 0) const;
  bool StartsWith(const EngineString& prefix, int flags = 0) const;
  bool EndsWith(const EngineString& suffix, int flags = 0) const;

  EngineString ToUpper() const;  // ASCII letters only
  EngineString ToLower() const;
  EngineString Trimmed() const;  // ASCII white space at both ends removed

  static EngineString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
  static EngineString FormatV(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

  // Decimal number at the start (after white space, with an optional sign); 0 when none.
  // Out-of-range values are clamped.
  int ToInt() const;
  uint32_t ToULong() const;  // 0 when no digit starts the text
  float ToFloat() const;     // 0 when no number starts the text; "." only

  static void EncodeUtf8(uint32_t codepoint, std::string& out);

 private:
  // Byte offset of character "index" (clamped to the end).
  size_t ByteOffset(int index) const;
  void Rescan();
  std::string m_bytes;
  bool m_ascii = true;  // every byte below 0x80
};

template <>
struct std::hash<EngineString> {
  size_t operator()(const EngineString& s) const noexcept { return std::hash<std::string>()(s.ToStd()); }
};
