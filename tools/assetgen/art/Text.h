#pragma once
// Anti-aliased text in the DejaVu faces that the build places in the asset tree's fonts folder.
#include <cairo.h>

#include <filesystem>
#include <string>

namespace art {

enum class Font { Sans, SansBold, Serif, SerifBold, SerifItalic, SerifBoldItalic };

// Where the .ttf files are looked for first (the system's DejaVu folder is the fallback).
// Call before painting starts on several threads.
void SetFontFolder(const std::filesystem::path& folder);

// Selects the face at a size in user units; false when neither folder has the file
// (Cairo's own sans face is used then).
bool SetFont(cairo_t* cr, Font font, double size);
double TextWidth(cairo_t* cr, const std::string& text);
// Adds the text's outline to the path, centred on cx with its baseline at y.
void TextPathCentered(cairo_t* cr, const std::string& text, double cx, double y);
// Fills centred text with the current source.
void TextCentered(cairo_t* cr, const std::string& text, double cx, double y);

}  // namespace art
