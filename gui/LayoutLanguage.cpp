/*
 * Layout text becomes one flat list of statements plus a map of styles. ParseLayoutStatements
 * pulls tokens off a cursor, calls itself for an include so that the included statements land at
 * that spot, and hands style blocks to ParseLayoutStyle. The read context is shared by the whole
 * recursion and carries the file names, the stack of open files and the problem count. A bad
 * include is reported and skipped, and reading goes on.
 */
#include "gui/LayoutLanguage.h"

#include <algorithm>

#include "engine/EngineLog.h"

// Stands in for an empty value so that HasValue() still tells text="" from a key without a value.
// Statements keep the mark; style maps and include names get a real empty string instead.
const EngineString LayoutEmptyMark("\x07");

namespace {

// Bytes from 128 up are negative here and count as blank, so non-ASCII text holds together only
// inside quotes.
bool IsBlank(char c) { return static_cast<signed char>(c) <= 32; }

void Step(LayoutCursor& cursor) {
  if (*cursor.at == '\n') ++cursor.line;
  ++cursor.at;
}

void SkipLayoutBlanks(LayoutCursor& cursor) {
  while (*cursor.at != 0 && IsBlank(*cursor.at)) {
    Step(cursor);
    // Tested only after a blank was passed, so the "#" in a#b stays part of the word. The comment
    // stops before its line feed, which the outer loop then counts.
    if (*cursor.at == '#') {
      while (*cursor.at != 0 && *cursor.at != '\n') ++cursor.at;
    }
  }
}

EngineString ReadLayoutKey(LayoutCursor& cursor, int& keyLine) {
  SkipLayoutBlanks(cursor);
  // Taken after the blanks, so messages name the line of the key itself and not the end of the
  // previous statement.
  keyLine = cursor.line;
  const char* start = cursor.at;
  while (*cursor.at != 0 && !IsBlank(*cursor.at) && *cursor.at != '=') ++cursor.at;
  return EngineString(start, static_cast<size_t>(cursor.at - start));
}

EngineString ReadLayoutValue(LayoutCursor& cursor) {
  SkipLayoutBlanks(cursor);
  std::string value;
  if (*cursor.at == '"') {
    ++cursor.at;
    // A quoted value may run over several lines and has no escapes; without a closing quote it
    // takes the rest of the text.
    while (*cursor.at != 0 && *cursor.at != '"') {
      value += *cursor.at;
      Step(cursor);
    }
    if (*cursor.at == '"') ++cursor.at;
  } else {
    while (*cursor.at != 0 && !IsBlank(*cursor.at)) value += *cursor.at++;
    // Passes the blank that ended the value through Step, so that a line feed there is still
    // counted.
    if (*cursor.at != 0) Step(cursor);
  }
  if (value.empty()) return LayoutEmptyMark;
  return EngineString(std::move(value));
}

const char* FileName(const LayoutReadContext& context, int file) {
  if (file >= 0 && file < static_cast<int>(context.fileNames.size())) return context.fileNames[file].c_str();
  return "(layout)";
}

void ParseLayoutStyle(LayoutCursor& cursor, const EngineString& name, LayoutStyleMap& styles) {
  // The first definition of a name stays; a later block is read and dropped.
  const bool fresh = styles.find(name) == styles.end();
  LayoutPropertyMap discarded;
  LayoutPropertyMap& map = fresh ? styles[name] : discarded;
  while (*cursor.at != 0) {
    LayoutStatement s = ReadLayoutToken(cursor);
    // Braces count only as words of their own: "5}" would be read as a value and leave the block
    // open.
    if (s.key == "}") break;
    if (s.key.IsEmpty() || s.key == "{") continue;
    map[s.key] = (s.value == LayoutEmptyMark) ? EngineString() : s.value;
  }
}

}  // namespace

void LayoutReadContext::Report(int file, int line, const std::string& message) {
  ++problems;
  const char* name = FileName(*this, file);
  if (line > 0)
    EngineLog::Write(std::string(name) + ":" + std::to_string(line) + ": " + message);
  else
    EngineLog::Write(std::string(name) + ": " + message);
}

// Without "=", only a quote or a digit starts a value: Button "ok" { gives Button with the value
// ok, then "{" alone, while -5 needs the "=". Each call moves the cursor unless the text has
// ended, which is what lets the callers' loops finish.
LayoutStatement ReadLayoutToken(LayoutCursor& cursor) {
  LayoutStatement s;
  s.key = ReadLayoutKey(cursor, s.line);
  SkipLayoutBlanks(cursor);
  const char c = *cursor.at;
  if (c == '=') {
    ++cursor.at;
    s.value = ReadLayoutValue(cursor);
  } else if (c == '"' || (c >= '0' && c <= '9')) {
    s.value = ReadLayoutValue(cursor);
  }
  return s;
}

void ParseLayoutStatements(const char* text, int file, std::vector<LayoutStatement>& statements,
                           LayoutStyleMap& styles, LayoutReadContext& context) {
  // Pushed once and popped once per call; the index must be the file's place in fileNames, or the
  // cycle check cannot recognise it.
  context.includeStack.push_back(file);
  LayoutCursor cursor{text};
  while (*cursor.at != 0) {
    LayoutStatement s = ReadLayoutToken(cursor);
    s.file = file;
    if (s.key.IsEmpty()) continue;
    if (s.key == "include") {
      const EngineString name = (s.value == LayoutEmptyMark) ? EngineString() : s.value;
      auto known = std::find(context.fileNames.begin(), context.fileNames.end(), name);
      const int index = static_cast<int>(known - context.fileNames.begin());
      if (known != context.fileNames.end() &&
          std::find(context.includeStack.begin(), context.includeStack.end(), index) !=
              context.includeStack.end()) {
        context.Report(file, s.line, "include cycle: \"" + name.ToStd() + "\" is already being read");
        continue;
      }
      if (context.includeStack.size() >= 32) {
        // Differently spelt names of one file could still loop; stop well before the stack does.
        context.Report(file, s.line, "includes nested too deeply at \"" + name.ToStd() + "\"");
        continue;
      }
      std::string included;
      if (name.IsEmpty() || !context.loader || !context.loader(name, included)) {
        context.Report(file, s.line, "included layout file \"" + name.ToStd() + "\" cannot be read");
        continue;
      }
      // A file included again after it was finished keeps its first index but is read anew, so its
      // statements appear twice.
      int includedFile = index;
      if (known == context.fileNames.end()) {
        includedFile = static_cast<int>(context.fileNames.size());
        context.fileNames.push_back(name);
      }
      ParseLayoutStatements(included.c_str(), includedFile, statements, styles, context);
    } else if (s.key == "styleDefine") {
      ParseLayoutStyle(cursor, s.value == LayoutEmptyMark ? EngineString() : s.value, styles);
    } else {
      statements.push_back(std::move(s));
    }
  }
  context.includeStack.pop_back();
}

// The fallback is for a missing key only; a key with an empty value gives the empty string.
EngineString LayoutGetText(const LayoutPropertyMap& map, const char* key, const char* fallback) {
  auto it = map.find(EngineString(key));
  return it == map.end() ? EngineString(fallback) : it->second;
}

int LayoutGetInt(const LayoutPropertyMap& map, const char* key, int fallback) {
  return GetSettingInt(&map, EngineString(key), fallback);
}

// The fallback is clamped too, and low must not exceed high.
int LayoutGetIntInRange(const LayoutPropertyMap& map, const char* key, int fallback, int low, int high) {
  return std::clamp(LayoutGetInt(map, key, fallback), low, high);
}
