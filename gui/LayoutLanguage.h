#pragma once
// The layout language's reader: statements (a key with an optional value) read from a
// layout text, with includes spliced in place and style definitions taken out. Building
// windows from the statements is the window manager's work.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineString.h"
#include "platform/vpSettings.h"

// The key-to-value map handed to Configure; a missing key takes its default.
using LayoutPropertyMap = vpSettingsMap;
using LayoutStyleMap = std::map<EngineString, LayoutPropertyMap>;

// A value that was present but read empty (text= "" or a quoted empty value).
extern const EngineString LayoutEmptyMark;

struct LayoutStatement {
  EngineString key;
  EngineString value;  // empty when the key had no value
  int file = 0;        // index into LayoutReadContext::fileNames
  int line = 0;        // 1-based line of the key

  bool HasValue() const { return !value.IsEmpty(); }
};

// Reads one file of the asset tree for an include; false when it cannot be read.
using LayoutFileLoader = std::function<bool(const EngineString& name, std::string& text)>;

// The most elements a chain of nested blocks may hold, the first element included; a
// deeper file is broken (and would exhaust the stack of the builder and of every walk of
// the window tree).
constexpr int kLayoutNestingLimit = 100;

struct LayoutReadContext {
  LayoutFileLoader loader;
  int depth = 0;                        // elements being built, outermost first
  bool failed = false;                  // a fault that gives no window (nesting too deep)
  std::vector<EngineString> fileNames;  // every file read, in the order first read
  std::vector<int> includeStack;        // files being read, outermost first
  int problems = 0;                     // messages written while reading

  // "file:line: message" in the log.
  void Report(int file, int line, const std::string& message);
};

// One statement from the cursor; the cursor moves past it. Blank bytes are all bytes that
// are at most 32 as signed 8-bit numbers; "#" after a skipped blank starts a comment.
// "line" is kept up to date with the line feeds passed; "keyLine" gets the key's line.
struct LayoutCursor {
  const char* at;
  int line = 1;
};
LayoutStatement ReadLayoutToken(LayoutCursor& cursor);

// Reads the whole text (ended by byte 0) into the statement list and style map. Includes
// are read through the context's loader; an include of a file already being read is
// reported and skipped instead of recursing.
void ParseLayoutStatements(const char* text, int file, std::vector<LayoutStatement>& statements,
                           LayoutStyleMap& styles, LayoutReadContext& context);

// Typed readers over a property map (the settings readers' rules).
EngineString LayoutGetText(const LayoutPropertyMap& map, const char* key, const char* fallback = "");
int LayoutGetInt(const LayoutPropertyMap& map, const char* key, int fallback = 0);
// The same, clamped to [low, high]: positions, sizes and scales from a file are kept in a
// range where sums and scaled sizes stay far from overflowing.
int LayoutGetIntInRange(const LayoutPropertyMap& map, const char* key, int fallback, int low, int high);

// The ranges of layout numbers: positions (scene units from the parent's centre), sizes
// (scene units) and scales (percent).
constexpr int kLayoutPositionLimit = 16384;
constexpr int kLayoutSizeLimit = 16384;
constexpr int kLayoutScaleLimit = 10000;
