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

  const std::string& GetName() const { return mName; }
  int GetLineSize() const { return mLineSize; }
  const std::string& GetFacePath() const { return mFacePath; }
  // Distance between two baselines, in pixels.
  int GetLineSkip() const { return mLineSkip; }
  // Width of a run of UTF-8 text, in pixels.
  int MeasureWidth(const std::string& utf8) const;

  // Engine-private.
  TTF_Font* GetTTF() const { return mFont; }

 private:
  bool Open(const std::string& name, int lineSize);

  std::string mName;
  std::string mFacePath;
  int mLineSize = 0;
  int mLineSkip = 0;
  TTF_Font* mFont = nullptr;
};
