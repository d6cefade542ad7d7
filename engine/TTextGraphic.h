#pragma once
// Lays out a text in a box with a font and alignment, and paints it into a texture.
// Markup: "<u>" ... "</u>" underlines, "<br>" (or a line feed) breaks the line; "&lt;" and
// "&amp;" show "<" and "&", so a text from outside can be shown as written (EscapeMarkup).
// Lines wrap at spaces when they are wider than the box (a box width of 0 never wraps).
// Coordinates are the box's own: x = 0 is the box's left edge, centre or right edge for
// left, centred and right alignment; y = 0 is the box's vertical centre.
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineString.h"
#include "engine/TRect.h"

class TFont;
class TTexture;

class TTextGraphic {
 public:
  enum Alignment { kCentreX = 1, kRight = 2, kCentreY = 4, kBottom = 8 };
  enum BoundsMode { kBoundsBox = 0, kBoundsText = 1 };

  // The text with "&" and "<" written as "&amp;" and "&lt;": it shows exactly as given.
  static EngineString EscapeMarkup(const EngineString& text);

  void SetFont(const std::string& fontFile, int lineSize);
  void SetText(const EngineString& text);
  const EngineString& GetText() const { return m_text; }
  // A text being typed out: while the shown text is the start of this one, the lines are
  // laid out for this whole text and only the shown part is painted, so nothing already
  // shown moves or re-wraps as the rest comes. Empty lays out the shown text itself.
  void SetLayoutText(const EngineString& text);
  void SetBox(int width, int height);
  int GetBoxWidth() const { return m_boxWidth; }
  int GetBoxHeight() const { return m_boxHeight; }
  void SetAlignment(int flags);
  int GetAlignment() const { return m_alignment; }

  // kBoundsBox: the box; kBoundsText: the extent of the laid-out text.
  TRect GetBounds(int mode);
  int GetLineCount();
  // The painted text (white, coverage in alpha), covering GetBounds(kBoundsText); null
  // for an empty text.
  std::shared_ptr<TTexture> GetTexture();
  const std::shared_ptr<TFont>& GetFont() const { return m_font; }

 private:
  struct Piece {
    std::string text;
    bool underline = false;
    bool space = false;
    int width = 0;
    size_t start = 0;  // bytes of shown characters before it
  };
  struct Line {
    std::vector<Piece> pieces;
    int x = 0;
    int width = 0;
  };
  // Rows of a line's underline, from the line's top.
  struct Underline {
    int top = 0;
    int thickness = 0;
  };
  // Lays the text out once after a change: pieces, their widths, lines, their places.
  void Layout();
  // The pieces laid out: those of the whole text while the shown text is its beginning
  // (typing, so words stand where they will end), else the shown text's; sets m_shownBytes.
  void SplitLaidOutText(std::vector<Piece>& pieces, std::vector<bool>& breakAfter);
  void MeasurePieces(std::vector<Piece>& pieces) const;
  // Fills m_lines greedily within the box's width; spaces at a wrap point are dropped.
  void FillLines(const std::vector<Piece>& pieces, const std::vector<bool>& breakAfter);
  // Each line's x by the alignment, and the bounds of the lines in the box.
  void PlaceLines();
  // The markup split into words, spaces and forced breaks (a break follows the piece at the
  // same index); returns the bytes of characters shown.
  static size_t Split(const std::string& s, std::vector<Piece>& pieces, std::vector<bool>& breakAfter);
  TRect BoxRect() const;
  Underline UnderlineRows() const;

  std::shared_ptr<TFont> m_font;
  EngineString m_text;
  EngineString m_layoutText;
  size_t m_shownBytes = 0;  // of the laid-out pieces, how much is painted
  int m_boxWidth = 0;
  int m_boxHeight = 0;
  int m_alignment = 0;
  bool m_laidOut = false;
  bool m_painted = false;
  std::vector<Line> m_lines;
  TRect m_textBounds;
  std::shared_ptr<TTexture> m_texture;
};
