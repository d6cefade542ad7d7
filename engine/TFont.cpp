/*
 * Turns a font name and a line size into an opened SDL_ttf face with its settings applied. Get
 * looks in the cache first; on a miss, Open starts the text library if needed, reads the
 * description through ParseDescription, works out the pixel size and opens the face, trying the
 * default face when that fails. The measuring methods use the opened face and answer 0 or false
 * when there is none. ClearCache has to run while the text library is still up, since the
 * destructor closes a face only then.
 */
#include "engine/TFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/EngineLog.h"
#include "engine/TFile.h"

namespace {

const char* const kDefaultFace = "fonts/DejaVuSans.ttf";
// Far above any text on screen; a layout's line size cannot make the text library
// render glyphs of gigabytes.
constexpr int kMaxPixelSize = 1024;

// Built on first use, so it does not depend on the order in which other files' statics are set up.
std::map<std::pair<std::string, int>, std::shared_ptr<TFont>>& Cache() {
  static std::map<std::pair<std::string, int>, std::shared_ptr<TFont>> cache;
  return cache;
}

bool TextLibraryReady() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    EngineLog::Write(std::string("font: the text library does not start: ") + TTF_GetError());
    return false;
  }
  return true;
}

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n";
  size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}

}  // namespace

// Writes into "out" as it goes, so settings already read stay there even when the result is false.
// A repeated key overrides the earlier one.
bool TFont::ParseDescription(const std::string& text, const std::string& name, TFontDescription& out) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      EngineLog::Write("font: '" + name + "' line " + std::to_string(number) + " has no '='");
      continue;
    }
    std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    if (key == "face") {
      out.face = value;
    } else if (key == "scale") {
      out.scale = std::strtof(value.c_str(), nullptr);
    } else if (key == "lineSpacing") {
      out.lineSpacing = std::strtof(value.c_str(), nullptr);
    } else if (key == "style") {
      // Starting from normal lets the words add up: "bold italic" sets both bits.
      out.style = TTF_STYLE_NORMAL;
      std::istringstream words(value);
      std::string word;
      while (words >> word) {
        if (word == "bold")
          out.style |= TTF_STYLE_BOLD;
        else if (word == "italic")
          out.style |= TTF_STYLE_ITALIC;
        else if (word != "normal")
          EngineLog::Write("font: '" + name + "' has an unknown style '" + word + "'");
      }
    } else if (key == "hinting") {
      if (value == "none")
        out.hinting = TTF_HINTING_NONE;
      else if (value == "light")
        out.hinting = TTF_HINTING_LIGHT;
      else if (value == "mono")
        out.hinting = TTF_HINTING_MONO;
      else
        out.hinting = TTF_HINTING_NORMAL;
    } else if (key == "kerning") {
      out.kerning = value != "0" && value != "false";
    } else {
      EngineLog::Write("font: '" + name + "' line " + std::to_string(number) + " has an unknown key '" + key +
                       "'");
    }
  }
  // A value that is not a number was read as 0 and becomes 1 here. The negated test also catches
  // NaN, which a plain "out of range" test would let through.
  if (!(out.scale > 0.0f && out.scale < 100.0f)) out.scale = 1.0f;
  if (!(out.lineSpacing > 0.0f && out.lineSpacing < 100.0f)) out.lineSpacing = 1.0f;
  return !out.face.empty();
}

int TFont::PixelSize(int lineSize, float scale) {
  if (!(scale > 0.0f && scale < 100.0f)) scale = 1.0f;
  // A line size of 25 at scale 0.5 gives 12.5, which rounds to 13.
  const double pixels = double(lineSize > 0 ? lineSize : 16) * double(scale);
  return int(std::clamp(std::lround(pixels), 1L, long(kMaxPixelSize)));
}

std::shared_ptr<TFont> TFont::Get(const std::string& name, int lineSize) {
  auto key = std::make_pair(name, lineSize);
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto font = std::make_shared<TFont>();
  font->Open(name, lineSize);
  // Stored even when Open failed: the caller gets a font without a face rather than null, and the
  // failure is not tried or logged again until ClearCache.
  cache[key] = font;
  return font;
}

// Drops only the cache's references; a font somebody still holds stays open until its last
// shared_ptr goes.
void TFont::ClearCache() { Cache().clear(); }

TFont::~TFont() {
  if (m_font && TTF_WasInit()) TTF_CloseFont(m_font);
}

bool TFont::Open(const std::string& name, int lineSize) {
  m_name = name;
  m_lineSize = lineSize;
  if (!TextLibraryReady()) return false;
  TFontDescription desc;
  std::string faceName;
  const bool isTrueType = name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0;
  if (isTrueType) {
    faceName = name;
  } else {
    std::filesystem::path file = TFile::ResolveAssetPath(name);
    std::error_code ec;
    std::string text;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec) && TFile::ReadWholeFile(name, text) &&
        ParseDescription(text, name, desc)) {
      // The face is named relative to the description's folder.
      size_t slash = name.find_last_of('/');
      // "ui/title.mvec" naming "a.ttf" gives "ui/a.ttf".
      faceName = (slash == std::string::npos ? std::string() : name.substr(0, slash + 1)) + desc.face;
    } else {
      EngineLog::Write("font: cannot read the font description '" + name + "'; using " + kDefaultFace);
      faceName = kDefaultFace;
    }
  }
  // The description's settings apply to the default face too, even if it was chosen because the
  // description named none.
  const int pixels = PixelSize(lineSize, desc.scale);
  std::filesystem::path face = TFile::ResolveAssetPath(faceName);
  m_facePath = face.string();
  if (!face.empty()) m_font = TTF_OpenFont(m_facePath.c_str(), pixels);
  if (!m_font && faceName != kDefaultFace) {
    EngineLog::Write("font: cannot open the face '" + faceName + "' of '" + name + "'; using " +
                     kDefaultFace);
    face = TFile::ResolvePath(kDefaultFace);
    m_facePath = face.string();
    if (!face.empty()) m_font = TTF_OpenFont(m_facePath.c_str(), pixels);
  }
  if (!m_font) {
    EngineLog::Write("font: no face for '" + name + "': " + TTF_GetError());
    return false;
  }
  TTF_SetFontStyle(m_font, desc.style);
  TTF_SetFontHinting(m_font, desc.hinting);
  TTF_SetFontKerning(m_font, desc.kerning ? 1 : 0);
  // A skip of 20 with a spacing of 1.25 gives 25; the minimum of 1 keeps lines advancing.
  m_lineSkip = int(std::lround(float(TTF_FontLineSkip(m_font)) * desc.lineSpacing));
  if (m_lineSkip < 1) m_lineSkip = 1;
  return true;
}

bool TFont::ShowsCharacter(uint32_t codepoint) const {
  return m_font && TTF_GlyphIsProvided32(m_font, codepoint) != 0;
}

int TFont::MeasureWidth(const std::string& utf8) const {
  if (!m_font || utf8.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(m_font, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}
