#pragma once
// Reads tokens off the front of a text as StrPopToken does, in one pass: the text is cut once,
// at the end, instead of having its rest moved up for every token of a long list.
#include <cstddef>
#include <string>

#include "engine/EngineString.h"

class vpCTokenCursor {
 public:
  explicit vpCTokenCursor(const EngineString& text) : m_bytes(text.ToStd()) {}

  bool AtEnd() const { return m_at >= m_bytes.size(); }
  // The text up to the next separator (an ASCII character), which is passed over; the whole
  // rest when none follows.
  EngineString Pop(char separator);
  // What is left, for the text the tokens were read from.
  EngineString Rest() const;

 private:
  const std::string& m_bytes;
  size_t m_at = 0;
};
