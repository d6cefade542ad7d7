#pragma once
// A font at one pixel size, described by a ".mvec" file: a small text file that names a
// TrueType file beside it and its settings (see docs/formats.md). Fonts are cached by
// name and size.
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

class TFont {
 public:
  // The font for a ".mvec" name (a ".ttf" name is opened as it stands) and a line size.
  // A missing or broken description falls back to the default face, with a message.
  static std::shared_ptr<TFont> Get(const std::string& name, int lineSize);
  // Releases every cached font (before the text library shuts down).
  static void ClearCache();

  TFont() = default;
  ~TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const std::string& GetName() const { return m_name; }
  int GetLineSize() const { return m_lineSize; }
  const std::string& GetFacePath() const { return m_facePath; }
  // Distance between two baselines, in pixels.
  int GetLineSkip() const { return m_lineSkip; }
  // Width of a run of UTF-8 text, in pixels.
  int MeasureWidth(const std::string& utf8) const;

  // Engine-private.
  TTF_Font* GetTTF() const { return m_font; }

 private:
  bool Open(const std::string& name, int lineSize);

  std::string m_name;
  std::string m_facePath;
  int m_lineSize = 0;
  int m_lineSkip = 0;
  TTF_Font* m_font = nullptr;
};
