#pragma once
// The drawing toolkit the painters share: colours, rounded shapes, gradients, soft shadows,
// rim light, blur and noise textures. Light comes from the top left throughout, so pieces
// painted apart sit together in one scene.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "art/Canvas.h"

namespace art {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  Color Lighter(double f) const;  // towards white by f (0..1)
  Color Darker(double f) const;   // towards black by f (0..1)
};
Color Hex(uint32_t rgb, double alpha = 1.0);
Color Mix(const Color& a, const Color& b, double t);

void SetColor(cairo_t* cr, const Color& c);

// A path builder: draws a path on cr without filling it.
using Shape = std::function<void(cairo_t*)>;

// Paths.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// A diamond (a lozenge) standing on its point: rx across, ry up and down from the centre.
void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry);

// Gradient sources; stops are (offset, colour).
struct Stop {
  double offset;
  Color color;
};
void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void RadialSource(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
                  std::initializer_list<Stop> stops);
// A ball lit from the top left: highlight, body, shade, a touch of bounced light at the rim.
void SphereSource(cairo_t* cr, double cx, double cy, double r, const Color& body);
// A horizontal cylinder shading across x0..x1 (dark edges, a bright band left of centre).
void CylinderSource(cairo_t* cr, double x0, double x1, const Color& body);

enum class Metal { Gold, Brass, Silver, Iron, Copper };
Color MetalColor(Metal m);
// Polished metal banding along the line (x0,y0)-(x1,y1).
void MetalSource(cairo_t* cr, Metal m, double x0, double y0, double x1, double y1);

// Fills the shape with the current source, then outlines it with a thin darker line of c.
void FillOutlined(cairo_t* cr, const Shape& shape, const Color& outline, double width);

// A blurred shadow of the shape, offset by (dx, dy) user units, blur in user units.
void DropShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, const Color& c);
// A soft elliptical shadow on the ground under an object.
void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// Light on the rim of the shape facing (-dx, -dy): the shape minus itself moved by (dx, dy),
// blurred and kept inside the shape. With a dark colour and the opposite offset it shades.
void RimLight(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, const Color& c);
// A soft white specular spot.
void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.8);
// A soft glow around the shape.
void Glow(cairo_t* cr, const Shape& shape, double blur, const Color& c);

// Blurs an A8 or ARGB32 image surface in place (three box passes, about Gaussian).
void BlurSurface(cairo_surface_t* surface, double radius);

// Deterministic noise in 0..1 (value noise on a hashed lattice; the seed picks the field).
double Noise(double x, double y, uint32_t seed);
double Fbm(double x, double y, int octaves, uint32_t seed);
// A hash in 0..1 of integers, for scattering details.
double Hash01(int x, int y, uint32_t seed);

// Textures painted over the whole canvas.
void WoodTexture(Canvas& canvas, const Color& light, const Color& dark, double grainScale, uint32_t seed,
                 bool vertical = false);
void PaperTexture(Canvas& canvas, const Color& base, uint32_t seed, double stain = 1.0);
void FabricTexture(Canvas& canvas, const Color& base, double threadSize, uint32_t seed);
// Multiplies the canvas with mottled noise of the given strength (keeps alpha).
void Mottle(Canvas& canvas, double scale, double strength, uint32_t seed);
// Darkens the picture's edges.
void Vignette(cairo_t* cr, double w, double h, double strength);

// Fills the shape with a texture canvas as the source pattern (repeating).
void FillWithTexture(cairo_t* cr, const Shape& shape, const Canvas& texture, double ox = 0, double oy = 0);

}  // namespace art
