/*
 * Sets up DejaVu text on a Cairo context, then measures, outlines or fills it. The first SetFont
 * call loads the faces into one process-wide store that later SetFont calls only read, so the
 * folder has to be set before then. Measuring and drawing use whatever font the context holds, so
 * SetFont comes first.
 */
#include "art/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <mutex>

namespace art {

namespace {

// Same order as the Font enum, because SetFont uses the enum value as the index.
constexpr std::array<const char*, 6> kFiles = {"DejaVuSans.ttf",         "DejaVuSans-Bold.ttf",
                                               "DejaVuSerif.ttf",        "DejaVuSerif-Bold.ttf",
                                               "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"};

struct Faces {
  std::filesystem::path folder;
  std::once_flag loaded;
  FT_Library library = nullptr;
  std::array<cairo_font_face_t*, kFiles.size()> faces{};
};

Faces& TheFaces() {
  static Faces faces;
  return faces;
}

void LoadFaces(Faces& f) {
  if (FT_Init_FreeType(&f.library) != 0) return;
  for (size_t i = 0; i < kFiles.size(); ++i) {
    for (const std::filesystem::path& dir :
         {f.folder, std::filesystem::path("/usr/share/fonts/truetype/dejavu")}) {
      if (dir.empty()) continue;
      const std::filesystem::path file = dir / kFiles[i];
      std::error_code ec;
      if (!std::filesystem::exists(file, ec)) continue;
      FT_Face face = nullptr;
      if (FT_New_Face(f.library, file.string().c_str(), 0, &face) != 0) continue;
      // The Cairo face does not own the FT_Face, so that and the library must stay open while the
      // Cairo face is in use.
      f.faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
      break;
    }
  }
}

}  // namespace

void SetFontFolder(const std::filesystem::path& folder) { TheFaces().folder = folder; }

bool SetFont(cairo_t* cr, Font font, double size) {
  Faces& f = TheFaces();
  std::call_once(f.loaded, LoadFaces, std::ref(f));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Keeps advances from being rounded to whole pixels, so widths follow the size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_font_face_t* face = f.faces[size_t(font)];
  if (face)
    cairo_set_font_face(cr, face);
  else
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  return face != nullptr;
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

void TextPathCentered(cairo_t* cr, const std::string& text, double cx, double y) {
  // With an advance of 40 and cx 100, the text starts at 80.
  cairo_move_to(cr, cx - TextWidth(cr, text) / 2, y);
  cairo_text_path(cr, text.c_str());
}

void TextCentered(cairo_t* cr, const std::string& text, double cx, double y) {
  // Drops any leftover path, which the fill would otherwise paint too.
  cairo_new_path(cr);
  TextPathCentered(cr, text, cx, y);
  cairo_fill(cr);
}

}  // namespace art
