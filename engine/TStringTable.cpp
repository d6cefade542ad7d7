/*
 * Fills a map of texts from lines of the form "label = text" and answers lookups from it. Load
 * reads a whole file and passes it to LoadFromText, which trims each line, splits it at the first
 * "=" and unescapes the value. LoadOver parses into a table of its own before copying the result
 * over this one. GetText leaves the map unchanged and fills in the substitution marks afresh on
 * each call.
 */
#include "engine/TStringTable.h"

#include "engine/EngineLog.h"
#include "engine/TFile.h"

namespace {

std::string TrimSpaces(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// An unknown escape keeps its backslash, and so does a backslash at the very end.
std::string Unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 's':
        out += ' ';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        out += '\\';
        out += c;
    }
  }
  return out;
}

}  // namespace

bool TStringTable::Load(const EngineString& name) {
  std::string text;
  if (!TFile::ReadWholeFile(name, text)) {
    EngineLog::Write("string table: cannot read \"" + name.ToStd() + "\"");
    return false;
  }
  return LoadFromText(text, name);
}

bool TStringTable::LoadOver(const EngineString& name) {
  TStringTable over;
  const bool ok = over.Load(name);
  // Bad lines make Load return false, yet the entries that did parse are still copied.
  for (auto& [label, text] : over.m_texts) m_texts[label] = text;
  return ok;
}

bool TStringTable::LoadFromText(const std::string& text, const EngineString& name) {
  bool ok = true;
  size_t pos = 0;
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first label.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
  int lineNumber = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    // Without a final line feed this puts pos one past the size, which ends the loop.
    pos = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = TrimSpaces(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const size_t equals = trimmed.find('=');
    const std::string label =
        equals == std::string::npos ? std::string() : TrimSpaces(trimmed.substr(0, equals));
    // Catches both a line without "=" and one that starts with it.
    if (label.empty()) {
      EngineLog::Writef("string table: \"%s\" line %d: expected label = text; line ignored", name.c_str(),
                        lineNumber);
      ok = false;
      continue;
    }
    const EngineString key(label);
    // This also finds labels left by an earlier load into the same table; a repeat does not make
    // the result false.
    if (m_texts.count(key)) {
      EngineLog::Writef("string table: \"%s\" line %d: label \"%s\" given again; the first one counts",
                        name.c_str(), lineNumber, label.c_str());
      continue;
    }
    // Trimming comes before unescaping, so "\s" can keep a space at either end of a text.
    m_texts.emplace(key, EngineString(Unescape(TrimSpaces(trimmed.substr(equals + 1)))));
  }
  return ok;
}

EngineString TStringTable::GetText(const EngineString& label, const EngineString& s1, const EngineString& s2,
                                   const EngineString& s3, const EngineString& s4,
                                   const EngineString& s5) const {
  const auto it = m_texts.find(label);
  if (it == m_texts.end()) {
    if (m_logMissing) EngineLog::Write("string table: missing label \"" + label.ToStd() + "\"");
    return EngineString(kMissingText);
  }
  const std::string& text = it->second.ToStd();
  if (text.find('%') == std::string::npos) return it->second;
  const EngineString* subs[5] = {&s1, &s2, &s3, &s4, &s5};
  std::string out;
  out.reserve(text.size());
  // One pass, so marks inside an inserted string stay as they are. With s1 = "5", "%1%% %7" gives
  // "5% %7".
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size()) {
      const char next = text[i + 1];
      if (next >= '1' && next <= '5') {
        out += subs[next - '1']->ToStd();
        ++i;
        continue;
      }
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return EngineString(std::move(out));
}

bool TStringTable::Has(const EngineString& label) const { return m_texts.count(label) != 0; }

void TStringTable::Set(const EngineString& label, const EngineString& text) { m_texts[label] = text; }
