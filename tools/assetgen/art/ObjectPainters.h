#pragma once
// The object painters behind Objects.h, one file a kind of object (ObjectsInstruments.cpp,
// ObjectsMetalwork.cpp, ...). Each draws in its own design box (see the table in Objects.cpp),
// with (0,0) at the top left; the contact shadow is drawn by the caller.
#include <cairo.h>

#include "art/Draw.h"
#include "art/ObjectShapes.h"

namespace art::objects {

void Key(cairo_t* cr);
void PocketWatch(cairo_t* cr);
void Candle(cairo_t* cr);
void Book(cairo_t* cr);
void Teacup(cairo_t* cr);
void Quill(cairo_t* cr);
void Magnifier(cairo_t* cr);
void Apple(cairo_t* cr);
void Pear(cairo_t* cr);
void Mushroom(cairo_t* cr);
void Hourglass(cairo_t* cr);
void Ring(cairo_t* cr);
void Coin(cairo_t* cr);
void Scroll(cairo_t* cr);
void Lantern(cairo_t* cr);
// The lantern empty and unlit: no candle, dark glass.
void EmptyLantern(cairo_t* cr);
void Vase(cairo_t* cr);
void Umbrella(cairo_t* cr);
void Hat(cairo_t* cr);
void Boot(cairo_t* cr);
void Scissors(cairo_t* cr);
void Spoon(cairo_t* cr);
void Bottle(cairo_t* cr);
void Shell(cairo_t* cr);
void Butterfly(cairo_t* cr);
void Leaf(cairo_t* cr);
void Acorn(cairo_t* cr);
void Bell(cairo_t* cr);
void Compass(cairo_t* cr);
void MapFragment(cairo_t* cr);
void Padlock(cairo_t* cr);
void Box(cairo_t* cr);
void Hammer(cairo_t* cr);
void Glasses(cairo_t* cr);
void Flower(cairo_t* cr);
void Feather(cairo_t* cr);
void Card(cairo_t* cr);
void ChessPiece(cairo_t* cr);
void Violin(cairo_t* cr);
void Teapot(cairo_t* cr);
void Gem(cairo_t* cr);
void Letter(cairo_t* cr);
void Globe(cairo_t* cr);

}  // namespace art::objects
