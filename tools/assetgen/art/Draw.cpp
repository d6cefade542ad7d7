/*
 * Draws vector paths through cairo and, for blur and textures, reads and writes image pixels
 * directly. A Shape is a callback that only adds a path, so the effects can run it more than once:
 * first to measure it, then to fill, clip or mask with it. The source functions only set the
 * gradient and leave the filling to the caller. Shadows, glows and rim light collect coverage in
 * an alpha group, blur it and paint one colour through it. The textures get their pixels from a
 * seeded integer hash, so equal arguments give equal pictures.
 */
#include "art/Draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The path's extents in user space; leaves no path behind.
void ShapeExtents(cairo_t* cr, const Shape& shape, double& x0, double& y0, double& x1, double& y1) {
  cairo_new_path(cr);
  shape(cr);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // The path is not part of what cairo_save keeps, so a path left here would join whatever the
  // caller draws next.
  cairo_new_path(cr);
}

// A blur length in user units as device pixels.
double DevicePixels(cairo_t* cr, double length) {
  // Maps the vector (length, 0), so the horizontal scale alone decides the result: at a scale of 2
  // a blur of 3 becomes 6 pixels. Rotation does not change it, because the length of the mapped
  // vector is taken.
  double dx = length, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  return std::hypot(dx, dy);
}

// Blurs the group's surface and paints c through it as a mask.
void MaskBlurredGroup(cairo_t* cr, double blur, const Color& c) {
  // Popping also restores the state saved by the push, so a fill rule or translation set inside
  // the group ends here and the blur is measured with the caller's transform.
  cairo_pattern_t* group = cairo_pop_group(cr);
  cairo_surface_t* surface = nullptr;
  // The surface still belongs to the pattern, so only the pattern is destroyed below. A group that
  // is not an image surface is masked unblurred.
  if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS &&
      cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE)
    BlurSurface(surface, DevicePixels(cr, blur));
  SetColor(cr, c);
  // The mask uses the group's alpha alone. The colour comes from c, and c's own alpha scales the
  // coverage.
  cairo_mask(cr, group);
  cairo_pattern_destroy(group);
}

// Slides a window along the line, adding the sample that enters and dropping the one that leaves,
// so the cost does not grow with the radius. The step is in bytes, which lets rows and columns
// share the code. Results wait in line because the window still needs the old samples. With radius
// 1, the samples 0 0 90 0 0 become 0 30 30 30 0.
void BoxPass(unsigned char* data, int count, int step, int channels, int radius, std::vector<int>& line) {
  // One line of samples, zero beyond both ends, averaged over a window of 2r+1.
  const int window = 2 * radius + 1;
  line.assign(size_t(count) * size_t(channels), 0);
  for (int c = 0; c < channels; ++c) {
    int sum = 0;
    // Holds samples 0 to radius-1 before the loop; the sample at radius enters at i = 0 and
    // completes the first window.
    for (int i = 0; i < radius && i < count; ++i) sum += data[size_t(i) * size_t(step) + size_t(c)];
    for (int i = 0; i < count; ++i) {
      const int add = i + radius;
      if (add < count) sum += data[size_t(add) * size_t(step) + size_t(c)];
      const int drop = i - radius - 1;
      if (drop >= 0) sum -= data[size_t(drop) * size_t(step) + size_t(c)];
      // Half a window is added to round to nearest. The sum is at most 255 times the window, so
      // the quotient still fits a byte.
      line[size_t(i) * size_t(channels) + size_t(c)] = (sum + window / 2) / window;
    }
  }
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < channels; ++c)
      data[size_t(i) * size_t(step) + size_t(c)] =
          (unsigned char)line[size_t(i) * size_t(channels) + size_t(c)];
}

// All the arithmetic is unsigned and wraps, so negative coordinates and overflow are well defined
// and give the same hash everywhere.
uint32_t HashInt(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Writes an opaque premultiplied pixel.
inline void PutOpaque(unsigned char* row, int x, double r, double g, double b) {
  // Clamping comes first, because a value above 255 would spill into the neighbouring channel when
  // shifted.
  auto byte = [](double v) { return uint32_t(std::lround(Clamp01(v) * 255.0)); };
  reinterpret_cast<uint32_t*>(row)[x] = 0xff000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace

// Moves each channel the fraction f of its way to 1, so 0.2 lightened by 0.5 is 0.6. Nothing is
// clamped, and alpha stays as it was.
Color Color::Lighter(double f) const { return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a}; }
Color Color::Darker(double f) const { return {r * (1 - f), g * (1 - f), b * (1 - f), a}; }

// Takes red from bits 16 to 23, then green and blue below. Higher bits are ignored, so alpha can
// only come from the second argument.
Color Hex(uint32_t rgb, double alpha) {
  return {double(rgb >> 16 & 0xff) / 255.0, double(rgb >> 8 & 0xff) / 255.0, double(rgb & 0xff) / 255.0,
          alpha};
}

// A t of 0 gives a and 1 gives b, alpha included. A t outside that range extrapolates.
Color Mix(const Color& a, const Color& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void SetColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so the corner arcs cannot overlap. A 100 by 20 box
  // asked for radius 16 gets 10, which makes both ends half circles.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling by zero would put cr into an error state and stop all later drawing on it.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The path points are already fixed when the scale is undone, so a later stroke keeps an even
  // width instead of being stretched with the ellipse.
  cairo_restore(cr);
}

void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_move_to(cr, cx, cy - ry);
  cairo_line_to(cr, cx + rx, cy);
  cairo_line_to(cr, cx, cy + ry);
  cairo_line_to(cr, cx - rx, cy);
  cairo_close_path(cr);
}

// Places 2 * points corners at equal angles, outer and inner by turns, starting straight up. Five
// points give a corner every 36 degrees. The turn is in radians and runs clockwise, since y points
// down.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = -kPi / 2 + turn + double(i) * kPi / double(points);
    const double r = i % 2 == 0 ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

static void AddStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
}

void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1,
                  std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStops(p, stops);
  // cairo takes its own reference, so ours can be dropped at once. The gradient is tied to the
  // user space in force now; later transforms do not move it.
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void RadialSource(cairo_t* cr, double fx, double fy, double r0, double cx, double cy, double r1,
                  std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
  AddStops(p, stops);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// The focus sits about 0.57 r from the centre, inside the circle, so the gradient covers the whole
// disc. The darkest stop is at 0.9 and the rim is lighter again.
void SphereSource(cairo_t* cr, double cx, double cy, double r, const Color& body) {
  RadialSource(cr, cx - 0.38 * r, cy - 0.42 * r, 0, cx, cy, r,
               {{0.0, body.Lighter(0.6)},
                {0.22, body.Lighter(0.18)},
                {0.62, body},
                {0.9, body.Darker(0.42)},
                {1.0, body.Darker(0.25)}});
}

// Shades along x only. Over 0 to 100 the brightest line is at 30 and the darkest at 93.
void CylinderSource(cairo_t* cr, double x0, double x1, const Color& body) {
  LinearSource(cr, x0, 0, x1, 0,
               {{0.0, body.Darker(0.45)},
                {0.16, body},
                {0.3, body.Lighter(0.42)},
                {0.42, body.Lighter(0.1)},
                {0.78, body.Darker(0.22)},
                {0.93, body.Darker(0.5)},
                {1.0, body.Darker(0.35)}});
}

Color MetalColor(Metal m) {
  switch (m) {
    case Metal::Gold:
      return Hex(0xd8a93a);
    case Metal::Brass:
      return Hex(0xb8913f);
    case Metal::Silver:
      return Hex(0xc4c8cf);
    case Metal::Iron:
      return Hex(0x5d6168);
    case Metal::Copper:
      return Hex(0xc07048);
  }
  // Reached only by a value outside the enum, which then gets the silver colour.
  return Hex(0xc4c8cf);
}

void MetalSource(cairo_t* cr, Metal m, double x0, double y0, double x1, double y1) {
  const Color base = MetalColor(m);
  LinearSource(cr, x0, y0, x1, y1,
               {{0.0, base.Lighter(0.65)},
                {0.18, base.Lighter(0.2)},
                {0.42, base.Darker(0.45)},
                {0.55, base.Darker(0.15)},
                {0.68, base.Lighter(0.35)},
                {0.86, base},
                {1.0, base.Darker(0.5)}});
}

// Fills with the source the caller has set, then strokes the same path, so half the line width
// falls outside the shape. The outline colour, width and round join stay set on cr afterwards.
void FillOutlined(cairo_t* cr, const Shape& shape, const Color& outline, double width) {
  cairo_new_path(cr);
  shape(cr);
  cairo_fill_preserve(cr);
  SetColor(cr, outline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void DropShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, const Color& c) {
  double x0, y0, x1, y1;
  ShapeExtents(cr, shape, x0, y0, x1, y1);
  // Three box passes spread the shape by about three radii, and the 2 leaves room for rounding. A
  // blur of 2 gives a pad of 8.
  const double pad = blur * 3 + 2;
  cairo_save(cr);
  cairo_rectangle(cr, x0 + dx - pad, y0 + dy - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad);
  // The clip also bounds the group, so only the area the shadow can reach is allocated and
  // blurred.
  cairo_clip(cr);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cairo_translate(cr, dx, dy);
  shape(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  cairo_translate(cr, -dx, -dy);
  MaskBlurredGroup(cr, blur, c);
  cairo_restore(cr);
}

// Without an offset the colour spreads evenly all round and also lies under the shape, so call
// this before painting the shape itself.
void Glow(cairo_t* cr, const Shape& shape, double blur, const Color& c) {
  DropShadow(cr, shape, 0, 0, blur, c);
}

// Draws a unit circle stretched to rx by ry, which must not be zero. The shade still has 75% of
// alpha at 0.45 of the radius and fades to nothing at the edge.
void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  RadialSource(
      cr, 0, 0, 0, 0, 0, 1,
      {{0.0, Color{0, 0, 0, alpha}}, {0.45, Color{0, 0, 0, alpha * 0.75}}, {1.0, Color{0, 0, 0, 0}}});
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void RimLight(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, const Color& c) {
  double x0, y0, x1, y1;
  ShapeExtents(cr, shape, x0, y0, x1, y1);
  // Keeps the rectangle below larger than both the shape and its moved copy, so the copy is always
  // a hole within it.
  const double pad = blur * 3 + std::abs(dx) + std::abs(dy) + 2;
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  // With even-odd filling, the rectangle plus the moved shape covers everything outside that copy.
  // Clipped to the original, an offset of (2, 2) leaves a strip along the top and left edges.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad);
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  shape(cr);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  MaskBlurredGroup(cr, blur, c);
  cairo_restore(cr);
}

void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  RadialSource(cr, 0, 0, 0, 0, 0, 1, {{0.0, Color{1, 1, 1, alpha}}, {1.0, Color{1, 1, 1, 0}}});
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The radius is in device pixels and is rounded; below 0.5 nothing happens.
void BlurSurface(cairo_surface_t* surface, double radius) {
  const int r = int(std::lround(radius));
  if (r < 1) return;
  // cairo needs the flush before its pixels are touched directly, and the mark_dirty at the end
  // before it draws on them again.
  cairo_surface_flush(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  // Colour channels can be averaged like alpha because ARGB32 is premultiplied. Other formats are
  // left unchanged.
  const int channels = format == CAIRO_FORMAT_A8 ? 1 : (format == CAIRO_FORMAT_ARGB32 ? 4 : 0);
  if (channels == 0) return;
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<int> line;
  for (int pass = 0; pass < 3; ++pass) {
    // Along a row the samples are one pixel apart; down a column they are one stride apart.
    for (int y = 0; y < h; ++y) BoxPass(data + size_t(y) * size_t(stride), w, channels, channels, r, line);
    for (int x = 0; x < w; ++x) BoxPass(data + size_t(x) * size_t(channels), h, stride, channels, r, line);
  }
  cairo_surface_mark_dirty(surface);
}

double Hash01(int x, int y, uint32_t seed) {
  return double(HashInt(x, y, seed) & 0xffffff) / double(0xffffff);
}

double Noise(double x, double y, uint32_t seed) {
  // floor, unlike a cast, rounds down for negatives too: -0.25 lies in cell -1 at 0.75, so the
  // field runs on smoothly across zero.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const double tx = x - fx, ty = y - fy;
  // Smoothstep flattens the slope at the cell borders and so hides the lattice; 0.25 becomes about
  // 0.156.
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Adds octaves of half the strength and about twice the frequency, each with its own seed, and
// divides by the total weight to stay in 0..1. Three octaves weigh 0.875. At least one is needed,
// as zero would divide 0 by 0.
double Fbm(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, amp = 0.5, norm = 0, f = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x * f, y * f, seed + uint32_t(i) * 101u);
    norm += amp;
    amp *= 0.5;
    f *= 2.03;
  }
  return sum / norm;
}

void WoodTexture(Canvas& canvas, const Color& light, const Color& dark, double grainScale, uint32_t seed,
                 bool vertical) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < canvas.Height(); ++y) {
    unsigned char* row = data + size_t(y) * size_t(stride);
    for (int x = 0; x < canvas.Width(); ++x) {
      // u runs along the grain, v across it.
      const double u = vertical ? y : x, v = vertical ? x : y;
      // The noise changes five times slower along the grain than across it, so the bends in the
      // rings are long and drawn out.
      const double warp = Fbm(u * 0.004, v * 0.02, 3, seed) * 1.6;
      // grainScale counts rings per pixel: 0.04 puts one every 25 pixels.
      const double rings = v * grainScale + warp;
      double t = 0.5 + 0.5 * std::sin(rings * 2 * kPi);
      // Cubing narrows the dark lines, since a middle value of 0.5 falls to 0.125.
      t = std::pow(t, 3.0);
      const double fibre = Noise(u * 0.04, v * 1.3, seed + 7);
      const double blotch = Fbm(u * 0.01, v * 0.01, 2, seed + 13);
      const double k = Clamp01(0.25 + 0.45 * t + 0.2 * fibre + 0.25 * (blotch - 0.5));
      const Color c = Mix(light, dark, k);
      PutOpaque(row, x, c.r, c.g, c.b);
    }
  }
  cairo_surface_mark_dirty(s);
}

void PaperTexture(Canvas& canvas, const Color& base, uint32_t seed, double stain) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const double w = canvas.Width(), h = canvas.Height();
  for (int y = 0; y < canvas.Height(); ++y) {
    unsigned char* row = data + size_t(y) * size_t(stride);
    for (int x = 0; x < canvas.Width(); ++x) {
      const double cloud = Fbm(x * 0.008, y * 0.008, 5, seed);
      const double fibre =
          Noise(x * 0.35, y * 0.05, seed + 3) * 0.5 + Noise(x * 0.05, y * 0.35, seed + 4) * 0.5;
      // Edges darken and brown, unevenly.
      const double ex = std::min(x, int(w) - 1 - x) / w, ey = std::min(y, int(h) - 1 - y) / h;
      // With cloud at 0.5 the darkening is full at the border and ends a ninth of the way in;
      // other cloud values shift that limit, which makes it ragged. Clamping first keeps negatives
      // from being squared into stain.
      const double edge = std::pow(Clamp01(1.0 - std::min(ex, ey) * 9.0 - (cloud - 0.5) * 0.8), 2.0);
      // Spots appear only where the noise passes 0.62 and are full from 0.87.
      const double spots = std::pow(Clamp01((Fbm(x * 0.02, y * 0.02, 3, seed + 9) - 0.62) * 4.0), 2.0);
      // The stain factor scales the edges and spots alone; at 0 the faint clouds and fibres
      // remain.
      const double dark =
          Clamp01(0.1 * (cloud - 0.5) + 0.04 * (fibre - 0.5) + stain * (0.35 * edge + 0.2 * spots));
      const Color burnt{base.r * 0.55, base.g * 0.38, base.b * 0.2, 1};
      const Color c = Mix(base, burnt, dark).Lighter(0.04 * (fibre - 0.5) + 0.02);
      PutOpaque(row, x, c.r, c.g, c.b);
    }
  }
  cairo_surface_mark_dirty(s);
}

void FabricTexture(Canvas& canvas, const Color& base, double threadSize, uint32_t seed) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < canvas.Height(); ++y) {
    unsigned char* row = data + size_t(y) * size_t(stride);
    for (int x = 0; x < canvas.Width(); ++x) {
      const double wx = std::sin(x * kPi / threadSize), wy = std::sin(y * kPi / threadSize);
      // Cells alternate like a chessboard. Where over is true the brightness follows y, as on a
      // thread lying across; elsewhere it follows x. Either way it peaks in the middle of the
      // thread and falls to zero at its sides.
      const bool over = (int(std::floor(x / threadSize)) + int(std::floor(y / threadSize))) % 2 == 0;
      const double weave = over ? std::abs(wy) : std::abs(wx);
      const double slub = Noise(x * 0.03, y * 0.3, seed) * 0.5 + Noise(x * 0.3, y * 0.03, seed + 1) * 0.5;
      const double fold = Fbm(x * 0.004, y * 0.004, 3, seed + 2);
      const double k = 0.78 + 0.18 * weave + 0.08 * (slub - 0.5) + 0.3 * (fold - 0.5);
      PutOpaque(row, x, base.r * k, base.g * k, base.b * k);
    }
  }
  cairo_surface_mark_dirty(s);
}

void Mottle(Canvas& canvas, double scale, double strength, uint32_t seed) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < canvas.Height(); ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < canvas.Width(); ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 0) continue;
      // Noise of 0.5 leaves the pixel alone, and the extremes scale it by 1 plus or minus
      // strength.
      const double k = 1.0 + strength * (Fbm(x * scale, y * scale, 4, seed) - 0.5) * 2.0;
      auto ch = [&](int shift) {
        // A premultiplied channel may not exceed its alpha: with alpha 100, a channel of 90 times
        // 1.2 is held at 100.
        return std::min<uint32_t>(a, uint32_t(std::clamp(double(p >> shift & 0xff) * k, 0.0, 255.0)));
      };
      row[x] = a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
    }
  }
  cairo_surface_mark_dirty(s);
}

void Vignette(cairo_t* cr, double w, double h, double strength) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // Each half of the picture now spans one unit. The middle of an edge lies at radius 1 and gets
  // 0.55 of the strength; the corners at 1.41 get nearly all of it.
  cairo_scale(cr, w / 2, h / 2);
  RadialSource(
      cr, 0, 0, 0.45, 0, 0, 1.45,
      {{0.0, Color{0, 0, 0, 0}}, {0.6, Color{0, 0, 0, strength * 0.6}}, {1.0, Color{0, 0, 0, strength}}});
  cairo_paint(cr);
  cairo_restore(cr);
}

void FillWithTexture(cairo_t* cr, const Shape& shape, const Canvas& texture, double ox, double oy) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(texture.surface());
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_matrix_t m;
  // The matrix maps user space to texture space, hence the minus signs: the point (ox, oy) shows
  // the texture's first pixel.
  cairo_matrix_init_translate(&m, -ox, -oy);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace art
