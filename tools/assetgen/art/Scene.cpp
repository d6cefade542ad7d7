/*
 * Paints a room and its objects into one picture and keeps a separate picture of each object,
 * ready to be saved as a split scene. ComposeScene paints each known placement on a canvas of its
 * own, shades it, cuts the room's front out of it and copies the result to the composite. Later
 * placements cover earlier ones there, while the pieces keep their covered parts. WidenScene, if
 * used, has to run before WriteSplit.
 */
#include "art/Scene.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "art/Objects.h"
#include "art/Rooms.h"
#include "art/SceneFrame.h"

namespace art {

namespace {

// The whole-pixel box that holds a placement once turned.
void PieceBox(const Placement& p, int& x, int& y, int& w, int& h) {
  // A turned box spans w|cos| + h|sin| across. A 100x40 box at (10, 20) turned by 45 degrees spans
  // 98.99 both ways about (60, 40), so x runs from 10 to 110 and y from -10 to 90.
  const double c = std::abs(std::cos(p.angle)), s = std::abs(std::sin(p.angle));
  const double bw = p.w * c + p.h * s, bh = p.w * s + p.h * c;
  const double cx = p.x + p.w / 2, cy = p.y + p.h / 2;
  x = int(std::floor(cx - bw / 2));
  y = int(std::floor(cy - bh / 2));
  w = int(std::ceil(cx + bw / 2)) - x;
  h = int(std::ceil(cy + bh / 2)) - y;
}

void PaintPlacement(cairo_t* cr, const Placement& p, double ox, double oy) {
  cairo_save(cr);
  // Cairo applies these to the drawing in reverse: the object is centred on the origin, turned,
  // then moved to its place, less the corner of the piece's canvas.
  cairo_translate(cr, p.x + p.w / 2 - ox, p.y + p.h / 2 - oy);
  cairo_rotate(cr, p.angle);
  cairo_translate(cr, -p.w / 2, -p.h / 2);
  PaintObject(p.object, cr, p.w, p.h);
  cairo_restore(cr);
}

}  // namespace

Placement Place(const std::string& object, double x, double y, double size, double angle,
                const std::string& name, double shade) {
  const double aspect = ObjectAspect(object);
  const double w = aspect >= 1 ? size : size * aspect, h = aspect >= 1 ? size / aspect : size;
  return Placement{object, x, y, w, h, angle, name, shade};
}

ComposedScene ComposeScene(const std::string& room, const std::vector<Placement>& placements, int w, int h,
                           RoomFront roomFront) {
  ComposedScene scene{Canvas(w, h), Canvas(w, h), {}};
  PaintRoom(room, scene.background.cr(), w, h);
  // What stands in front of the things: painted over the room, and cut out of every piece.
  const Canvas front = roomFront == RoomFront::kCut ? RenderRoomFront(room, w, h) : Canvas(w, h);
  cairo_set_source_surface(scene.background.cr(), front.surface(), 0, 0);
  cairo_paint(scene.background.cr());
  cairo_set_source_surface(scene.composite.cr(), scene.background.surface(), 0, 0);
  cairo_paint(scene.composite.cr());
  const Color shadow = RoomShadow(room);
  for (const Placement& p : placements) {
    if (!HasObject(p.object)) continue;
    int x, y, pw, ph;
    PieceBox(p, x, y, pw, ph);
    SplitPiece piece{p.name.empty() ? p.object + ".png" : p.name, x, y,
                     Canvas(std::max(1, pw), std::max(1, ph))};
    cairo_t* cr = piece.picture.cr();
    PaintPlacement(cr, p, x, y);
    if (p.shade > 0) {
      // the room's shadow over the object, keeping its outline
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      SetColor(cr, shadow.WithAlpha(p.shade));
      cairo_paint(cr);
    }
    // Multiplies the piece by one minus the front's alpha. The front is as large as the scene, so
    // it is shifted: for a piece at (300, 200), front pixel (310, 205) falls on (10, 5).
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(cr, front.surface(), -x, -y);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // the composite gets the very pixels of the piece, so the two agree exactly
    cairo_set_source_surface(scene.composite.cr(), piece.picture.surface(), x, y);
    cairo_paint(scene.composite.cr());
    scene.pieces.push_back(std::move(piece));
  }
  return scene;
}

ComposedScene WidenScene(ComposedScene scene) {
  // Read before the background is replaced: from 1024 it gives 171, from the widened 1366 it would
  // give 0.
  const int offset = WideOffset(scene.background.Width());
  scene.background = FrameRoomWide(scene.background);
  scene.composite = FrameRoomWide(scene.composite);
  for (SplitPiece& piece : scene.pieces) piece.x += offset;
  return scene;
}

std::string SplitCoords(const ComposedScene& scene, const std::string& backgroundName) {
  std::string text = backgroundName + ",0,0\n";
  for (const SplitPiece& p : scene.pieces)
    text += p.name + "," + std::to_string(p.x) + "," + std::to_string(p.y) + "\n";
  return text;
}

bool WriteSplit(const ComposedScene& scene, const std::filesystem::path& folder,
                const std::string& backgroundName) {
  bool ok = scene.background.SavePng(folder / backgroundName);
  // The save stands before ok, so the remaining pieces are still written after one fails.
  for (const SplitPiece& p : scene.pieces) ok = p.picture.SavePng(folder / p.name) && ok;
  std::ofstream out(folder / "coords.txt", std::ios::binary);
  out << SplitCoords(scene, backgroundName);
  if (!out) {
    std::cerr << "assetgen: cannot write " << (folder / "coords.txt") << "\n";
    return false;
  }
  return ok;
}

}  // namespace art
