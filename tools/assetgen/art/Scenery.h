#pragma once
// Outdoor and furnishing pieces that rooms and puzzle pictures share: sky, clouds, hills,
// trees, water, plants, books, floors.
#include <cairo.h>

#include <cstdint>

#include "art/Draw.h"

namespace art::scenery {

void Sky(cairo_t* cr, double w, double horizon, const Color& top, const Color& low);
void SunGlow(cairo_t* cr, double x, double y, double r, const Color& c);
void Clouds(cairo_t* cr, double x0, double x1, double y, double size, uint32_t seed, const Color& c);
// A ridge line from fbm noise, filled down to bottom; haze mixes it towards the sky.
void Ridge(cairo_t* cr, double w, double bottom, double baseY, double amplitude, double roughness,
           uint32_t seed, const Color& top, const Color& low, bool snow = false);
void Tree(cairo_t* cr, double x, double baseY, double height, const Color& leaves, uint32_t seed);
void Pine(cairo_t* cr, double x, double baseY, double height, const Color& leaves);
// Water: a gradient with light streaks and ripples.
void Water(cairo_t* cr, double x, double y, double w, double h, const Color& deep, const Color& light,
           uint32_t seed);
// A leafy plant fanning up from (x, y).
void LeafyPlant(cairo_t* cr, double x, double y, double size, uint32_t seed, const Color& leaf);
void Grass(cairo_t* cr, double x0, double x1, double y, double height, uint32_t seed, const Color& c);
// A row of book spines standing on a shelf from x0 to x1 with its top at shelfY (base line).
void Books(cairo_t* cr, double x0, double x1, double shelfY, double maxHeight, uint32_t seed);
// Floor boards running towards a vanishing point.
void PlankFloor(cairo_t* cr, double w, double h, double top, double vpX, double vpY, const Color& light,
                const Color& dark, uint32_t seed);
// Light falling through a window: a soft wedge from the window quad to the floor quad.
void LightBeam(cairo_t* cr, const double quad[8], double alpha);
// Velvet curtain hanging in folds between x0 and x1.
void Curtain(cairo_t* cr, double x0, double x1, double y0, double y1, const Color& c, bool tiedLeft);

}  // namespace art::scenery
