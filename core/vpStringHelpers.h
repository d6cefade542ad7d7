#pragma once
// Small engine-string operations the game uses in a fixed way, and the integer reader
// shared by the settings getters and the data files.
#include <cstdint>
#include <vector>

#include "engine/EngineString.h"

EngineString StrAssign(EngineString& target, const EngineString& source);
EngineString StrAssignCStr(EngineString& target, const char* text);
// True for a string without text or whose first byte is 0.
bool StrIsEmpty(const EngineString& s);
EngineString StrConcat(const EngineString& s, const char* text);
EngineString StrConcatStr(const EngineString& a, const EngineString& b);
EngineString StrAppend(EngineString& target, const EngineString& s);
// Appends one byte as a code point. Bytes above 0x7f are taken as the code points
// U+0080 to U+00FF rather than as negative values.
EngineString StrAppendChar(EngineString& target, char c);
bool StrDiffers(const EngineString& a, const EngineString& b);
int StrFind(const EngineString& s, const char* text);
// Finds the last occurrence (searches backwards from the last character).
int StrFindFlagged(const EngineString& s, const char* text);
int StrFindLastChar(const EngineString& s, char c);
void StrReplaceAll(EngineString& target, const char* search, const char* replacement);
// Cuts the part before the first separator off the front of the source, separator
// included, and gives it; without a separator the whole source goes.
EngineString StrPopToken(EngineString& source, const char* separator);
// The tokens that popping with an ASCII separator until the source is empty would give,
// found in one pass (so a long list does not cost a copy of its rest per token).
std::vector<EngineString> StrSplitTokens(const EngineString& source, const char* separator);
void StrDestroy(EngineString& s);

// The decimal integer at the start of the text: leading white space skipped, an optional
// sign, trailing characters ignored; 0 when the text does not start with one. Values
// beyond the 32-bit range are clamped.
int32_t StringToInt(const char* text);
int32_t StringToInt(const EngineString& text);
