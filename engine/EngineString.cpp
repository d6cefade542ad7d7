/*
 * Stores text as UTF-8 bytes while its interface counts in characters, translating between
 * character indexes and byte offsets. A flag that says whether all bytes are ASCII goes with the
 * bytes: when set, index and offset are equal and the fast paths apply; otherwise positions are
 * found by walking the text. Every change to the bytes must therefore update the flag, by
 * combining flags where that is enough and by rescanning where it is not. Malformed bytes are
 * kept, each counting as one character. Searches share one core, on which counting and replacing
 * are built.
 */
#include "engine/EngineString.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Byte length of the character starting at "pos"; 1 for a byte that does not begin
// a valid sequence.
size_t SequenceLength(const std::string& s, size_t pos) {
  // The caller must pass a position inside the text. When a sequence is rejected only its first
  // byte is consumed, so the bytes after it are examined afresh and may each count as a character.
  const unsigned char lead = static_cast<unsigned char>(s[pos]);
  size_t len = 0;
  uint32_t minimum = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) {
    len = 2;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4;
    minimum = 0x10000;
  } else
    return 1;
  if (pos + len > s.size()) return 1;
  // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
  // 0x07 for four. For C3 A9 that gives 3, then 3 * 64 + 0x29 = 0xE9.
  uint32_t cp = lead & (0x3F >> (len - 1));
  for (size_t i = 1; i < len; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[pos + i]);
    if ((c & 0xC0) != 0x80) return 1;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Rejects overlong forms, values past the Unicode range and surrogates. C0 80, for instance,
  // decodes to 0, below the two-byte minimum of 0x80, and so counts as two stray bytes.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 1;
  return len;
}

// Checks nothing itself: "len" must come from SequenceLength for the same position, or be 1 for
// ASCII text.
uint32_t DecodeAt(const std::string& s, size_t pos, size_t len) {
  const unsigned char lead = static_cast<unsigned char>(s[pos]);
  if (len == 1) return lead;  // ASCII, or a stray byte kept as its own value
  uint32_t cp = lead & (0x3F >> (len - 1));
  for (size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
  return cp;
}

// Byte offsets of every character start, with the total size appended.
std::vector<size_t> CharOffsets(const std::string& s) {
  // The bytes C3 A9 21 give {0, 2, 3}: two characters, so the count is the size less one. The
  // closing entry lets callers ask for the end of a match that reaches the end of the text.
  std::vector<size_t> offsets;
  offsets.reserve(s.size() + 1);
  size_t pos = 0;
  while (pos < s.size()) {
    offsets.push_back(pos);
    pos += SequenceLength(s, pos);
  }
  offsets.push_back(s.size());
  return offsets;
}

bool AllAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// Leaves bytes from 0x80 up alone, so multi-byte characters survive folding intact. Ignoring case
// therefore works for A to Z only; accented letters must match exactly.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Both pointers must have "n" readable bytes; callers compare the sizes first.
bool BytesEqual(const char* a, const char* b, size_t n, bool noCase) {
  if (!noCase) return std::memcmp(a, b, n) == 0;
  for (size_t i = 0; i < n; ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

// Core search over resolved positions; "offset" maps a character index to its byte
// offset. "start" is a character index already in range for the direction; gives the
// start of the match or -1.
template <class Offset>
int SearchFrom(const std::string& hay, Offset offset, int n, const std::string& needle, int needleChars,
               int flags, int start) {
  const bool noCase = (flags & EngineString::kNoCase) != 0;
  const bool back = (flags & EngineString::kBackwards) != 0;
  const bool startOnly = (flags & EngineString::kAtStartOnly) != 0;
  // Matches begin and end on character boundaries. Comparing byte sizes first turns down stretches
  // with the same number of characters but another encoded length, and keeps the byte comparison
  // inside both strings.
  auto matchAt = [&](int i) {
    if (i < 0 || i + needleChars > n) return false;
    const size_t off = offset(i);
    const size_t end = offset(i + needleChars);
    if (end - off != needle.size()) return false;
    return BytesEqual(hay.data() + off, needle.data(), needle.size(), noCase);
  };
  // Comes before the direction test: with this flag a single position is tried, whichever way the
  // search runs.
  if (startOnly) return matchAt(start) ? start : -1;
  if (back) {
    for (int i = std::min(start, n - needleChars); i >= 0; --i)
      if (matchAt(i)) return i;
  } else {
    for (int i = std::max(start, 0); i + needleChars <= n; ++i)
      if (matchAt(i)) return i;
  }
  return -1;
}

// The search over an all-ASCII text, where characters are bytes.
int SearchAscii(const std::string& hay, const std::string& needle, int flags, int start) {
  // Callers have made sure that the needle is ASCII too, so byte counts serve as character counts.
  // Without flags the library search does the work.
  const int n = static_cast<int>(hay.size());
  const int m = static_cast<int>(needle.size());
  if ((flags & (EngineString::kNoCase | EngineString::kBackwards | EngineString::kAtStartOnly)) == 0) {
    const size_t at = hay.find(needle, static_cast<size_t>(std::max(start, 0)));
    return at == std::string::npos ? -1 : static_cast<int>(at);
  }
  return SearchFrom(
      hay, [](int i) { return static_cast<size_t>(i); }, n, needle, m, flags, start);
}

// Turns the caller's start into a usable index; "needleChars" must not exceed "n". Backwards, zero
// or less means the last place where the needle fits: with 10 characters and a needle of 3, start
// 0 gives 7, 9 gives 7 and 4 stays 4. Forwards, the start is clamped to the text.
int ResolveStart(int flags, int start, int n, int needleChars) {
  if (flags & EngineString::kBackwards) {
    if (start <= 0) return n - needleChars;
    return std::min(start, n - needleChars);
  }
  return std::clamp(start, 0, n);
}

// Compares plain characters, so the result does not depend on the locale and bytes of multi-byte
// characters are never taken for spaces.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// A null pointer gives an empty string.
EngineString::EngineString(const char* text) : m_bytes(text ? text : "") { Rescan(); }
EngineString::EngineString(const char* bytes, size_t byteCount)
    : m_bytes(bytes ? std::string(bytes, byteCount) : std::string()) {
  Rescan();
}
EngineString::EngineString(const std::string& text) : m_bytes(text) { Rescan(); }
EngineString::EngineString(std::string&& text) : m_bytes(std::move(text)) { Rescan(); }

// A moved-from string is empty, and so all ASCII.
EngineString::EngineString(EngineString&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_ascii(other.m_ascii) {
  // The standard leaves a moved-from std::string in an unspecified state, so it is emptied
  // explicitly to agree with the flag set next.
  other.m_bytes.clear();
  other.m_ascii = true;
}

EngineString& EngineString::operator=(EngineString&& other) noexcept {
  if (this != &other) {
    m_bytes = std::move(other.m_bytes);
    m_ascii = other.m_ascii;
    other.m_bytes.clear();
    other.m_ascii = true;
  }
  return *this;
}

void EngineString::Rescan() { m_ascii = AllAscii(m_bytes); }

// Stray bytes come out as their own values, so a lone FF byte and a proper U+00FF both give 0xFF;
// encoding the result again does not restore malformed input.
std::vector<uint32_t> EngineString::ToCodepoints() const {
  std::vector<uint32_t> out;
  out.reserve(m_bytes.size());
  size_t pos = 0;
  while (pos < m_bytes.size()) {
    const size_t len = m_ascii ? 1 : SequenceLength(m_bytes, pos);
    out.push_back(DecodeAt(m_bytes, pos, len));
    pos += len;
  }
  return out;
}

// Constant time for ASCII text, a walk over all bytes otherwise.
int EngineString::Length() const {
  if (m_ascii) return static_cast<int>(std::min<size_t>(m_bytes.size(), INT_MAX));
  int count = 0;
  size_t pos = 0;
  while (pos < m_bytes.size()) {
    pos += SequenceLength(m_bytes, pos);
    ++count;
  }
  return count;
}

// Negative indexes give 0 and indexes past the end give the byte size, so the result is always a
// valid place to cut or insert. On non-ASCII text each call walks from the start, which makes
// index-by-index loops quadratic.
size_t EngineString::ByteOffset(int index) const {
  if (index <= 0) return 0;
  if (m_ascii) return std::min(static_cast<size_t>(index), m_bytes.size());
  size_t pos = 0;
  for (int i = 0; i < index && pos < m_bytes.size(); ++i) pos += SequenceLength(m_bytes, pos);
  return pos;
}

// Joining needs no rescan: the result is ASCII exactly when both parts are. Character counts may
// not add up, though: a text ending in a stray C3 and one starting with A9 join into the single
// character U+00E9.
EngineString& EngineString::operator+=(const EngineString& other) {
  m_bytes += other.m_bytes;
  m_ascii = m_ascii && other.m_ascii;
  return *this;
}

EngineString& EngineString::operator+=(const char* other) {
  if (other) *this += EngineString(other);
  return *this;
}

EngineString operator+(const EngineString& a, const EngineString& b) {
  EngineString out = a;
  out += b;
  return out;
}
EngineString operator+(const EngineString& a, const char* b) {
  EngineString out = a;
  out += b;
  return out;
}
EngineString operator+(const char* a, const EngineString& b) {
  EngineString out(a);
  out += b;
  return out;
}
// A null pointer compares equal to an empty string.
bool operator==(const EngineString& a, const char* b) { return a.m_bytes == (b ? b : ""); }

// Gives a character index or -1. An empty needle matches at the resolved start itself, and a
// needle longer than the text is turned down before ResolveStart, which relies on that.
int EngineString::Find(const EngineString& what, int flags, int start) const {
  if (m_ascii) {
    // An ASCII text holds no byte of a longer character, so only an ASCII needle matches.
    const int n = Length();
    const int m = what.Length();
    if (m > n || (!what.m_ascii && m > 0)) return -1;
    const int s = ResolveStart(flags, start, n, m);
    const int found = m == 0 ? s : SearchAscii(m_bytes, what.m_bytes, flags, s);
    if (found < 0) return -1;
    return (flags & kAfterMatch) ? found + m : found;
  }
  // One pass builds the offsets for the whole search; calling ByteOffset for each candidate would
  // walk the text every time.
  const std::vector<size_t> offsets = CharOffsets(m_bytes);
  const int n = static_cast<int>(offsets.size()) - 1;
  const int m = what.Length();
  if (m > n) return -1;
  const int s = ResolveStart(flags, start, n, m);
  auto offset = [&offsets](int i) { return offsets[static_cast<size_t>(i)]; };
  const int found = m == 0 ? s : SearchFrom(m_bytes, offset, n, what.m_bytes, m, flags, s);
  if (found < 0) return -1;
  return (flags & kAfterMatch) ? found + m : found;
}

int EngineString::FindChar(uint32_t codepoint, int flags, int start) const {
  EngineString needle;
  needle.AppendChar(codepoint);
  return Find(needle, flags, start);
}

// Gives matches that do not overlap, in the order found. In "aaaaa", "aa" is found at 0 and 2
// going forwards but at 3 and 1 going backwards. An empty needle gives no matches, which also
// keeps the loop from standing still.
std::vector<int> EngineString::FindAll(const EngineString& what, int flags, int start) const {
  std::vector<int> result;
  std::vector<size_t> offsets;
  if (!m_ascii) offsets = CharOffsets(m_bytes);
  const int n = m_ascii ? Length() : static_cast<int>(offsets.size()) - 1;
  const int m = what.Length();
  if (m == 0 || m > n || (m_ascii && !what.m_ascii)) return result;
  const bool back = (flags & kBackwards) != 0;
  auto offset = [&offsets](int i) { return offsets[static_cast<size_t>(i)]; };
  // Resolved once, outside the loop: going backwards, a later start of 0 really means index 0, and
  // resolving it again would send the search back to the end.
  int s = ResolveStart(flags, start, n, m);
  while (s >= 0 && s + m <= n) {
    const int found = m_ascii ? SearchAscii(m_bytes, what.m_bytes, flags, s)
                              : SearchFrom(m_bytes, offset, n, what.m_bytes, m, flags, s);
    if (found < 0) break;
    result.push_back((flags & kAfterMatch) ? found + m : found);
    if (flags & kAtStartOnly) break;
    // Going backwards, the next match must end at or before the start of this one, hence the step
    // down by a whole needle. A negative result ends the loop.
    s = back ? found - m : found + m;
  }
  return result;
}

int EngineString::Count(const EngineString& what, int flags) const {
  return static_cast<int>(FindAll(what, flags & ~kAfterMatch).size());
}

// Gives the number of replacements. The matches are all found before any text changes, so inserted
// text is never searched itself.
int EngineString::Replace(const EngineString& what, const EngineString& with, int flags, int start) {
  if (what.IsEmpty()) return 0;
  std::vector<int> positions = FindAll(what, flags & ~kAfterMatch, start);
  // Must be done before sorting: the first entry is the first match in search order, which for a
  // backwards search is the last one in the text.
  if (!(flags & kEvery) && positions.size() > 1) positions.resize(1);
  if (positions.empty()) return 0;
  // The copy below runs from left to right and needs ascending positions.
  std::sort(positions.begin(), positions.end());
  std::vector<size_t> offsets;
  if (!m_ascii) offsets = CharOffsets(m_bytes);
  auto offset = [&](int i) { return m_ascii ? static_cast<size_t>(i) : offsets[static_cast<size_t>(i)]; };
  const int m = what.Length();
  std::string out;
  size_t copied = 0;
  // Copies the gap before each match, then the replacement. Changing "-" in "a-b-c" with positions
  // 1 and 3 moves "copied" from 0 to 2 to 4, and the tail "c" is added after the loop.
  for (int p : positions) {
    const size_t off = offset(p);
    out.append(m_bytes, copied, off - copied);
    out += with.m_bytes;
    copied = offset(p + m);
  }
  out.append(m_bytes, copied, std::string::npos);
  m_bytes = std::move(out);
  if (m_ascii) {
    m_ascii = with.m_ascii;
  } else {
    // The replaced parts may have held the only non-ASCII characters, so the flag cannot be
    // derived from the two strings.
    Rescan();
  }
  return static_cast<int>(positions.size());
}

// A negative length means up to the end. A start past the end gives an empty string, and a length
// that is too long is cut off at the end.
EngineString EngineString::SubString(int start, int length) const {
  if (start < 0) start = 0;
  const size_t from = ByteOffset(start);
  size_t to = m_bytes.size();
  if (length >= 0) {
    if (m_ascii) {
      to = std::min(m_bytes.size(), from + static_cast<size_t>(length));
    } else {
      to = from;
      for (int i = 0; i < length && to < m_bytes.size(); ++i) to += SequenceLength(m_bytes, to);
    }
  }
  if (!m_ascii) return EngineString(m_bytes.substr(from, to - from));
  EngineString out;
  out.m_bytes.assign(m_bytes, from, to - from);
  return out;  // a part of an ASCII text is ASCII
}

EngineString EngineString::Right(int count) const {
  const int n = Length();
  if (count <= 0) return EngineString();
  // A count larger than the text gives the whole text.
  return SubString(std::max(0, n - count));
}

// A negative count erases to the end; larger counts stop there.
void EngineString::Erase(int start, int count) {
  if (start < 0) start = 0;
  const size_t from = ByteOffset(start);
  if (count < 0) {
    m_bytes.erase(from);
  } else if (m_ascii) {
    m_bytes.erase(from, static_cast<size_t>(count));
  } else {
    size_t to = from;
    for (int i = 0; i < count && to < m_bytes.size(); ++i) to += SequenceLength(m_bytes, to);
    m_bytes.erase(from, to - from);
  }
  // Removing characters can turn the text into pure ASCII, but can never make ASCII text lose that
  // property.
  if (!m_ascii) Rescan();
}

// A negative position inserts at the front, one past the end appends.
void EngineString::Insert(int position, const EngineString& text) {
  m_bytes.insert(ByteOffset(std::max(position, 0)), text.m_bytes);
  m_ascii = m_ascii && text.m_ascii;
}

void EngineString::EncodeUtf8(uint32_t cp, std::string& out) {
  // Surrogates and values beyond Unicode are written as U+FFFD, so the output is always valid
  // UTF-8.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC splits into 2, 2 and 0x2C, giving the bytes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void EngineString::AppendChar(uint32_t codepoint) {
  EncodeUtf8(codepoint, m_bytes);
  m_ascii = m_ascii && codepoint < 0x80;
}

// Gives 0 outside the text, which cannot be told from a stored zero character.
uint32_t EngineString::CharAt(int index) const {
  if (index < 0) return 0;
  if (m_ascii) {
    return static_cast<size_t>(index) < m_bytes.size() ? static_cast<unsigned char>(m_bytes[index]) : 0;
  }
  const size_t off = ByteOffset(index);
  if (off >= m_bytes.size()) return 0;
  return DecodeAt(m_bytes, off, SequenceLength(m_bytes, off));
}

// An index outside the text changes nothing. The new character may take more or fewer bytes than
// the old one, so later byte offsets can shift.
void EngineString::SetCharAt(int index, uint32_t codepoint) {
  if (index < 0) return;
  const size_t off = ByteOffset(index);
  if (off >= m_bytes.size()) return;
  std::string encoded;
  EncodeUtf8(codepoint, encoded);
  m_bytes.replace(off, m_ascii ? 1 : SequenceLength(m_bytes, off), encoded);
  if (m_ascii)
    m_ascii = codepoint < 0x80;
  else
    Rescan();
}

// Orders by unsigned byte value, which for valid UTF-8 is also code point order; a text that is a
// prefix of the other comes first. Folding goes to lower case, and this affects order: "A" (0x41)
// sorts before "_" (0x5F), but after it with kNoCase, as "a" is 0x61.
int EngineString::Compare(const EngineString& other, int flags) const {
  const std::string& a = m_bytes;
  const std::string& b = other.m_bytes;
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (flags & kNoCase) {
      ca = static_cast<unsigned char>(FoldAscii(static_cast<char>(ca)));
      cb = static_cast<unsigned char>(FoldAscii(static_cast<char>(cb)));
    }
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool EngineString::StartsWith(const EngineString& prefix, int flags) const {
  if (prefix.m_bytes.size() > m_bytes.size()) return false;
  return BytesEqual(m_bytes.data(), prefix.m_bytes.data(), prefix.m_bytes.size(), flags & kNoCase);
}

bool EngineString::EndsWith(const EngineString& suffix, int flags) const {
  if (suffix.m_bytes.size() > m_bytes.size()) return false;
  return BytesEqual(m_bytes.data() + m_bytes.size() - suffix.m_bytes.size(), suffix.m_bytes.data(),
                    suffix.m_bytes.size(), flags & kNoCase);
}

EngineString EngineString::ToUpper() const {
  std::string out = m_bytes;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return EngineString(std::move(out));
}

EngineString EngineString::ToLower() const {
  std::string out = m_bytes;
  for (char& c : out) c = FoldAscii(c);
  return EngineString(std::move(out));
}

EngineString EngineString::Trimmed() const {
  size_t b = 0;
  size_t e = m_bytes.size();
  while (b < e && IsSpace(m_bytes[b])) ++b;
  while (e > b && IsSpace(m_bytes[e - 1])) --e;
  return EngineString(m_bytes.substr(b, e - b));
}

EngineString EngineString::Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  EngineString out = FormatV(fmt, args);
  va_end(args);
  return out;
}

EngineString EngineString::FormatV(const char* fmt, va_list args) {
  if (!fmt) return EngineString();
  // Measuring consumes an argument list, so it is done on a copy and "args" is kept for the real
  // output. An error or an empty result gives an empty string.
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (needed > 0) {
    // vsnprintf also writes a terminating zero; room is made for it and then cut off again.
    out.resize(static_cast<size_t>(needed) + 1);
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(needed));
  }
  return EngineString(std::move(out));
}

// Skips leading spaces, takes one sign and stops at the first character that is not a digit:
// "12abc" gives 12, and text without digits gives 0.
int EngineString::ToInt() const {
  size_t i = 0;
  while (i < m_bytes.size() && IsSpace(m_bytes[i])) ++i;
  bool negative = false;
  if (i < m_bytes.size() && (m_bytes[i] == '-' || m_bytes[i] == '+')) negative = m_bytes[i++] == '-';
  long long value = 0;
  while (i < m_bytes.size() && m_bytes[i] >= '0' && m_bytes[i] <= '9') {
    value = value * 10 + (m_bytes[i++] - '0');
    // Capping at each step keeps the product from overflowing. The cap is one above INT_MAX so
    // that -2147483648 is still reached exactly, while a positive value is clamped to 2147483647
    // below.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Accepts no minus sign, so "-5" gives 0. Values too large stay at UINT32_MAX.
uint32_t EngineString::ToULong() const {
  size_t i = 0;
  while (i < m_bytes.size() && IsSpace(m_bytes[i])) ++i;
  if (i < m_bytes.size() && m_bytes[i] == '+') ++i;
  unsigned long long value = 0;
  while (i < m_bytes.size() && m_bytes[i] >= '0' && m_bytes[i] <= '9') {
    value = value * 10 + static_cast<unsigned>(m_bytes[i++] - '0');
    if (value > UINT32_MAX) value = UINT32_MAX;
  }
  return static_cast<uint32_t>(value);
}

float EngineString::ToFloat() const {
  size_t i = 0;
  while (i < m_bytes.size() && IsSpace(m_bytes[i])) ++i;
  // std::from_chars accepts neither leading spaces nor a plus sign, so both are skipped
  // beforehand.
  if (i < m_bytes.size() && m_bytes[i] == '+') ++i;
  float value = 0.0f;
  const char* begin = m_bytes.data() + i;
  const char* end = m_bytes.data() + m_bytes.size();
  // Reads a decimal point whatever the locale and ignores what follows the number. Text without a
  // number gives 0, and so does a value beyond the range of float, such as 1e99.
  const auto result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec != std::errc()) return 0.0f;
  return value;
}
