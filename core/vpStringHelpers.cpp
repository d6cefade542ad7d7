/*
 * Wraps engine-string operations in free functions; those that change their target also return a
 * copy of it, so later changes to the result do not reach the target. Text is split in two ways:
 * StrPopToken shortens its source at each call, while StrSplitTokens leaves it alone and returns
 * the whole list. StringToInt reports no errors, so callers cannot tell unreadable text from a
 * real 0.
 */
#include "core/vpStringHelpers.h"

#include <climits>

EngineString StrAssign(EngineString& target, const EngineString& source) {
  target = source;
  return target;
}

EngineString StrAssignCStr(EngineString& target, const char* text) {
  target = EngineString(text);
  return target;
}

bool StrIsEmpty(const EngineString& s) { return s.IsEmpty() || s.c_str()[0] == '\0'; }

EngineString StrConcat(const EngineString& s, const char* text) { return s + EngineString(text); }

EngineString StrConcatStr(const EngineString& a, const EngineString& b) { return a + b; }

EngineString StrAppend(EngineString& target, const EngineString& s) {
  target += s;
  return target;
}

EngineString StrAppendChar(EngineString& target, char c) {
  target.AppendChar(static_cast<unsigned char>(c));
  return target;
}

bool StrDiffers(const EngineString& a, const EngineString& b) { return a != b; }

int StrFind(const EngineString& s, const char* text) { return s.Find(EngineString(text), 0, 0); }

int StrFindFlagged(const EngineString& s, const char* text) {
  return s.Find(EngineString(text), EngineString::kBackwards, 0);
}

int StrFindLastChar(const EngineString& s, char c) {
  return s.FindChar(static_cast<unsigned char>(c), EngineString::kBackwards, 0);
}

void StrReplaceAll(EngineString& target, const char* search, const char* replacement) {
  if (search == nullptr || *search == '\0') return;  // an empty pattern would match everywhere
  target.Replace(EngineString(search), EngineString(replacement), EngineString::kEvery, 0);
}

EngineString StrPopToken(EngineString& source, const char* separator) {
  EngineString sep(separator);
  // An empty separator counts as not found, so the whole source becomes the token.
  int at = sep.IsEmpty() ? -1 : source.Find(sep, 0, 0);
  if (at < 0) {
    EngineString token = std::move(source);
    // A moved-from string need not be empty, and loops that pop until the source is empty depend
    // on this.
    source.Clear();
    return token;
  }
  EngineString token = source.Left(at);
  // For "a,b" the separator is at 1, so two characters go and "b" remains.
  source.Erase(0, at + sep.Length());  // in place: the rest is not copied into a new string
  return token;
}

std::vector<EngineString> StrSplitTokens(const EngineString& source, const char* separator) {
  std::vector<EngineString> tokens;
  const std::string& text = source.ToStd();
  const std::string sep = separator ? separator : "";
  if (sep.empty()) {
    if (!text.empty()) tokens.push_back(source);
    return tokens;
  }
  // A byte search finds what the character search finds: the separators are ASCII, and an
  // ASCII byte never lies inside a longer character.
  size_t from = 0;
  // Neighbouring separators give an empty token, but one at the very end does not: "a,,b," yields
  // "a", "" and "b".
  while (from < text.size()) {
    const size_t at = text.find(sep, from);
    if (at == std::string::npos) {
      tokens.emplace_back(text.substr(from));
      break;
    }
    tokens.emplace_back(text.substr(from, at - from));
    from = at + sep.size();
  }
  return tokens;
}

void StrDestroy(EngineString& s) { s.Clear(); }

int32_t StringToInt(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = (*p == '-');
    ++p;
  }
  int64_t value = 0;
  while (*p >= '0' && *p <= '9') {
    // Above 2147483648 the number is out of range with either sign, so further digits are passed
    // over without being added, and the 64-bit value cannot overflow. "99999999999" stops growing
    // at 9999999999 and is clamped to 2147483647.
    if (value <= int64_t(INT32_MAX) + 1) value = value * 10 + (*p - '0');
    ++p;
  }
  // Negated while still 64 bits wide, so "-2147483648" is read exactly.
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

int32_t StringToInt(const EngineString& text) { return StringToInt(text.c_str()); }
