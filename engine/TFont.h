#pragma once
// A font at one pixel size, described by a ".mvec" file: a small text file that names a
// TrueType file beside it and its settings (see docs/formats.md). Fonts are cached by
// name and size.
#include <cstdint>
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

// What a ".mvec" description says; style and hinting hold SDL_ttf's values (0 is normal).
struct TFontDescription {
  std::string face;
  float scale = 1.0f;
  int style = 0;
  float lineSpacing = 1.0f;
  int hinting = 0;
  bool kerning = true;
};

class TFont {
 public:
  // Reads a description's text; "name" is used in messages. False when it names no face.
  static bool ParseDescription(const std::string& text, const std::string& name, TFontDescription& out);
  // The face's pixel size for a line size (0 or less counts as 16) and a scale, kept
  // within what the text library can draw.
  static int PixelSize(int lineSize, float scale);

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
  // Whether the face has a glyph of its own for the character.
  bool ShowsCharacter(uint32_t codepoint) const;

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
