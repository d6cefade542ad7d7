/*
 * Cuts tokens by moving an offset through the text, whose bytes stay unchanged.
 */
#include "core/vpCTokenCursor.h"

EngineString vpCTokenCursor::Pop(char separator) {
  if (AtEnd()) return EngineString();
  const size_t end = m_bytes.find(separator, m_at);
  const size_t stop = end == std::string::npos ? m_bytes.size() : end;
  EngineString token(m_bytes.substr(m_at, stop - m_at));
  // With "a,b" the offset goes to 2, then to 3, the end.
  m_at = end == std::string::npos ? m_bytes.size() : end + 1;
  return token;
}

EngineString vpCTokenCursor::Rest() const {
  return EngineString(AtEnd() ? std::string() : m_bytes.substr(m_at));
}
