#pragma once
// Shapes that several object painters repeat: the modelling of a shape by rim light and
// shade, a thin outline, a ring between two circles in polished metal, a round metal case
// with its bezel, a paper dial with its ticks, the sheen of a glass over a dial and the bow
// a case hangs from. All in the painter's design units.
#include <cairo.h>

#include "art/Draw.h"

namespace art::objects {

// Rim light on the lit side and shade on the far side of a shape; k scales the widths.
void Model(cairo_t* cr, const Shape& shape, double k = 1.0, double light = 0.45, double shade = 0.35);
// A thin dark outline around a shape, so it reads against a busy room.
void Outline(cairo_t* cr, const Shape& shape, const Color& c, double width = 1.2);

// The path of the ring between two circles round (cx, cy).
void RingPath(cairo_t* cr, double cx, double cy, double outer, double inner);
// That ring in polished metal, modelled and outlined.
void MetalRim(cairo_t* cr, double cx, double cy, double outer, double inner, Metal metal, double model,
              const Color& outline, double outlineWidth);
// A round metal case lit as a ball, modelled; the bezel is a stroked ring of the same metal
// lit the other way round.
void MetalCase(cairo_t* cr, double cx, double cy, double r, Metal metal, double light = 0.5,
               double shade = 0.45);
void Bezel(cairo_t* cr, double cx, double cy, double r, Metal metal, double width = 2.5);

// A paper dial with ticks: "ticks" marks round the face, every "major"-th one longer and
// bolder, all ending at tickOuter; the paper fades to "edge" at the rim.
struct Dial {
  double r = 30;
  int ticks = 60, major = 5;
  double majorInner = 23.5, minorInner = 26, tickOuter = 27.5;
  double majorWidth = 1.6, minorWidth = 0.5;
  Color paper = Hex(0xfffdf4), mid = Hex(0xf1e6cc), edge = Hex(0xcbb893), ink = Hex(0x2b2320);
  double midAt = 0.8;
};
void DialFace(cairo_t* cr, double cx, double cy, const Dial& dial);
// The light on the glass over a dial of radius r, from the top left.
void GlassSheen(cairo_t* cr, double cx, double cy, double r);
// The bow a case hangs from: a ring of radius ringR at ringY above a knurled crown.
void PendantBow(cairo_t* cr, double cx, double ringY, double ringR, double crownTop, double crownW,
                Metal metal);

}  // namespace art::objects
