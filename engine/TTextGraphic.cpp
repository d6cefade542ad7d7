/*
 * Turns marked-up text into lines of measured pieces and paints them into a white texture whose
 * alpha is the glyph coverage. The setters only clear the layout and paint flags; the work is done
 * when bounds, line count or texture are asked for. Layout splits, measures, fills lines and
 * places them, in that order, as each step uses the results of the one before. GetTexture runs
 * Layout first, then paints only the first m_shownBytes of the text, so a text being typed keeps
 * its final positions.
 */
#include "engine/TTextGraphic.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/TFont.h"
#include "engine/TTexture.h"

// Working byte by byte is fine for UTF-8, where "&" and "<" never occur inside a longer character.
// A ">" needs no escape, because Split only treats it as markup after a "<" it recognises.
EngineString TTextGraphic::EscapeMarkup(const EngineString& text) {
  std::string out;
  for (char c : text.ToStd()) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else
      out += c;
  }
  return EngineString(out);
}

void TTextGraphic::SetFont(const std::string& fontFile, int lineSize) {
  m_font = TFont::Get(fontFile, lineSize);
  m_laidOut = m_painted = false;
}

void TTextGraphic::SetText(const EngineString& text) {
  if (text == m_text) return;
  m_text = text;
  m_laidOut = m_painted = false;
}

void TTextGraphic::SetLayoutText(const EngineString& text) {
  if (text == m_layoutText) return;
  m_layoutText = text;
  m_laidOut = m_painted = false;
}

void TTextGraphic::SetBox(int width, int height) {
  m_boxWidth = width;
  m_boxHeight = height;
  m_laidOut = m_painted = false;
}

void TTextGraphic::SetAlignment(int flags) {
  if (flags == m_alignment) return;
  m_alignment = flags;
  m_laidOut = m_painted = false;
}

// Subtracting the half and then adding the full size keeps odd sizes exact: a height of 5 runs
// from -2 to 3. Negative sizes count as 0.
TRect TTextGraphic::BoxRect() const {
  const int w = std::max(m_boxWidth, 0), h = std::max(m_boxHeight, 0);
  int left = 0;
  if (m_alignment & kCentreX)
    left = -(w / 2);
  else if (m_alignment & kRight)
    left = -w;
  return TRect(left, -(h / 2), left + w, -(h / 2) + h);
}

TRect TTextGraphic::GetBounds(int mode) {
  if (mode == kBoundsBox) return BoxRect();
  Layout();
  return m_textBounds;
}

int TTextGraphic::GetLineCount() {
  Layout();
  return int(m_lines.size());
}

// Both lists grow together, one flag for each piece. Positions count the bytes shown, not the
// markup: "a &lt;b" gives "a" at 0, the space at 1 and "<b" at 2, and returns 4. A tag that is not
// recognised, such as "<i>", is shown as written.
size_t TTextGraphic::Split(const std::string& s, std::vector<Piece>& pieces, std::vector<bool>& breakAfter) {
  size_t shown = 0;
  bool underline = false;
  std::string word;
  auto flushWord = [&]() {
    if (word.empty()) return;
    pieces.push_back(Piece{word, underline, false, 0, shown});
    shown += word.size();
    breakAfter.push_back(false);
    word.clear();
  };
  // The empty piece exists only to carry the break flag; it adds nothing to the bytes shown, so
  // later positions are unaffected.
  auto forceBreak = [&]() {
    flushWord();
    pieces.push_back(Piece{"", underline, false, 0, shown});
    breakAfter.push_back(true);
  };
  for (size_t i = 0; i < s.size();) {
    if (s.compare(i, 3, "<u>") == 0) {
      flushWord();
      underline = true;
      i += 3;
    } else if (s.compare(i, 4, "</u>") == 0) {
      flushWord();
      underline = false;
      i += 4;
    } else if (s.compare(i, 4, "<br>") == 0) {
      forceBreak();
      i += 4;
    } else if (s.compare(i, 4, "&lt;") == 0) {
      word += '<';
      i += 4;
    } else if (s.compare(i, 5, "&amp;") == 0) {
      word += '&';
      i += 5;
    } else if (s[i] == '\n') {
      forceBreak();
      i += 1;
    } else if (s[i] == '\r') {
      i += 1;
    } else if (s[i] == ' ') {
      flushWord();
      pieces.push_back(Piece{" ", underline, true, 0, shown});
      shown += 1;
      breakAfter.push_back(false);
      i += 1;
    } else {
      word += s[i];
      i += 1;
    }
  }
  flushWord();
  return shown;
}

void TTextGraphic::Layout() {
  if (m_laidOut) return;
  m_laidOut = true;
  m_lines.clear();
  std::vector<Piece> pieces;
  std::vector<bool> breakAfter;
  SplitLaidOutText(pieces, breakAfter);
  MeasurePieces(pieces);
  FillLines(pieces, breakAfter);
  // FillLines ends with at least one line even when there are no pieces, and a layout text may
  // have filled more. An empty shown text must count no lines.
  if (m_text.IsEmpty()) m_lines.clear();
  PlaceLines();
}

void TTextGraphic::SplitLaidOutText(std::vector<Piece>& pieces, std::vector<bool>& breakAfter) {
  const std::string& shownText = m_text.ToStd();
  const std::string& whole = m_layoutText.ToStd();
  // The comparison is made on the raw strings, markup included. If the shown text stops being the
  // start of the layout text, it is laid out by itself.
  const bool typing = !whole.empty() && whole.size() >= shownText.size() &&
                      whole.compare(0, shownText.size(), shownText) == 0;
  if (typing) {
    std::vector<Piece> shownPieces;
    std::vector<bool> shownBreaks;
    // Only the returned count matters here; the pieces of the shown part are thrown away, since
    // those of the whole text are the ones laid out.
    m_shownBytes = Split(shownText, shownPieces, shownBreaks);
    Split(whole, pieces, breakAfter);
  } else {
    m_shownBytes = Split(shownText, pieces, breakAfter);
  }
}

void TTextGraphic::MeasurePieces(std::vector<Piece>& pieces) const {
  TTF_Font* ttf = m_font ? m_font->GetTTF() : nullptr;
  for (auto& piece : pieces) {
    // Without a font the widths stay 0, so nothing wraps.
    if (piece.text.empty() || !ttf) continue;
    int w = 0, h = 0;
    TTF_SizeUTF8(ttf, piece.text.c_str(), &w, &h);
    piece.width = w;
  }
}

void TTextGraphic::FillLines(const std::vector<Piece>& pieces, const std::vector<bool>& breakAfter) {
  Line line;
  // Closes the current line. Spaces at its end are dropped before the width is summed, so they do
  // not shift centred or right-aligned text.
  auto endLine = [&]() {
    while (!line.pieces.empty() && line.pieces.back().space) line.pieces.pop_back();
    line.width = 0;
    for (auto& p : line.pieces) line.width += p.width;
    m_lines.push_back(line);
    line = Line();
  };
  bool wrapped = false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (breakAfter[i]) {
      endLine();
      // Spaces after a forced break are kept, unlike those after a wrap.
      wrapped = false;
      continue;
    }
    if (piece.space && line.pieces.empty() && wrapped) continue;  // a wrapped line starts with a word
    int width = 0;
    bool hasWord = false;
    for (auto& p : line.pieces) {
      width += p.width;
      hasWord = hasWord || !p.space;
    }
    // Only a word can cause a wrap, and only after another word, so a word wider than the box
    // stays whole and sticks out. With a box of 100, a word of 60 and a space of 10, a word of 40
    // makes 110 and moves to the next line.
    if (!piece.space && m_boxWidth > 0 && hasWord && width + piece.width > m_boxWidth) {
      endLine();
      wrapped = true;
    }
    line.pieces.push_back(piece);
  }
  // The last line has no break after it, so it is closed here.
  endLine();
}

void TTextGraphic::PlaceLines() {
  const TRect box = BoxRect();
  const int lineSkip = m_font ? m_font->GetLineSkip() : 0;
  const int total = lineSkip * int(m_lines.size());
  int top = box.top;
  if (m_alignment & kCentreY)
    top = box.top + (box.Height() - total) / 2;
  else if (m_alignment & kBottom)
    top = box.bottom - total;
  int left = box.left, right = box.left;
  bool first = true;
  // Works out each line's x and widens left and right to cover them all. In a centred box 100
  // wide, from -50 to 50, a line of 40 gets x = -50 + 30 = -20.
  for (auto& l : m_lines) {
    if (m_alignment & kCentreX)
      l.x = box.left + (box.Width() - l.width) / 2;
    else if (m_alignment & kRight)
      l.x = box.right - l.width;
    else
      l.x = box.left;
    if (first || l.x < left) left = l.x;
    if (first || l.x + l.width > right) right = l.x + l.width;
    first = false;
  }
  // With no lines the bounds shrink to a point at the place where the alignment would put the
  // text.
  if (m_lines.empty()) {
    left = right = (m_alignment & kCentreX) ? box.left + box.Width() / 2
                   : (m_alignment & kRight) ? box.right
                                            : box.left;
  }
  m_textBounds = TRect(left, top, right, top + total);
}

TTextGraphic::Underline TTextGraphic::UnderlineRows() const {
  // The font's own underline is one pixel touching the letters' feet: in a frame drawn
  // smaller than it was painted it merges into the letters or falls between sampled rows.
  // This one grows with the font and keeps a clear gap below the baseline.
  Underline rule;
  TTF_Font* ttf = m_font ? m_font->GetTTF() : nullptr;
  if (!ttf) return rule;
  const int height = TTF_FontHeight(ttf), ascent = TTF_FontAscent(ttf);
  // The thickness is about a fourteenth of the font height, rounded: a height of 56 gives 4 rows
  // and then a gap of 2. With an ascent of 44 the underline starts at row 46.
  rule.thickness = std::max(1, (height + 7) / 14);
  const int gap = std::max(1, (rule.thickness + 1) / 2);
  // Inside the font's descent where it has room, never on the baseline.
  rule.top = std::max(ascent + 1, std::min(ascent + gap, height - rule.thickness));
  return rule;
}

std::shared_ptr<TTexture> TTextGraphic::GetTexture() {
  Layout();
  if (m_painted) return m_texture;
  // Set before the early return below, so a null result is remembered as well until a setter
  // clears the flag.
  m_painted = true;
  m_texture.reset();
  TTF_Font* ttf = m_font ? m_font->GetTTF() : nullptr;
  const int w = m_textBounds.Width(), h = m_textBounds.Height();
  if (!ttf || w <= 0 || h <= 0) return nullptr;
  // Starts as fully transparent white rather than black, so the colour is the same in every pixel
  // and only alpha varies.
  std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0x00ffffffu);
  const int lineSkip = m_font->GetLineSkip();
  const SDL_Color white{255, 255, 255, 255};
  const Underline rule = UnderlineRows();
  int row = 0;
  for (auto& line : m_lines) {
    // Line positions are in box coordinates; taking off the left bound makes them texture columns.
    int x = line.x - m_textBounds.left;
    const int y0 = row * lineSkip;
    for (auto& line_piece : line.pieces) {
      // Piece positions only grow along the text, so once one lies past the shown bytes the rest
      // are skipped too. If 8 bytes are shown, a word starting at 6 is cut to its first 2.
      if (line_piece.text.empty() || line_piece.start >= m_shownBytes) continue;
      Piece piece = line_piece;
      if (piece.start + piece.text.size() > m_shownBytes) {
        // The part of a word typed so far, where the whole word will stand.
        piece.text.resize(m_shownBytes - piece.start);
        int pw = 0, ph = 0;
        TTF_SizeUTF8(ttf, piece.text.c_str(), &pw, &ph);
        piece.width = pw;
      }
      if (piece.underline) {
        // Clipped to the texture, as the underline of the last line may reach below it.
        for (int ty = std::max(y0 + rule.top, 0); ty < std::min(y0 + rule.top + rule.thickness, h); ++ty)
          for (int tx = std::max(x, 0); tx < std::min(x + piece.width, w); ++tx)
            pixels[size_t(ty) * w + tx] = 0xffffffffu;
      }
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(ttf, piece.text.c_str(), white);
      // The conversion fixes the pixel layout, so that the top eight bits read below are the
      // alpha.
      SDL_Surface* argb = glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      if (glyphs) SDL_FreeSurface(glyphs);
      if (argb) {
        // Keep the strongest coverage so neighbouring pieces never darken each other.
        for (int gy = 0; gy < argb->h; ++gy) {
          const int ty = y0 + gy;
          if (ty < 0 || ty >= h) continue;
          const auto* src =
              reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + gy * argb->pitch);
          for (int gx = 0; gx < argb->w; ++gx) {
            const int tx = x + gx;
            if (tx < 0 || tx >= w) continue;
            uint32_t& dst = pixels[size_t(ty) * w + tx];
            const uint32_t a = std::max(src[gx] >> 24, dst >> 24);
            dst = (a << 24) | 0x00ffffffu;
          }
        }
        SDL_FreeSurface(argb);
      }
      // Advances by the width the layout measured, not by the glyph surface's, so pieces land
      // where PlaceLines counted them.
      x += piece.width;
    }
    ++row;
  }
  m_texture = TTexture::CreateFromPixels(w, h, pixels.data());
  return m_texture;
}
