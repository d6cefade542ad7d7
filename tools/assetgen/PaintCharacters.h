#pragma once
// The portraits of the demo conversation's characters (1 Odile, 2 Professor Bram), painted
// into (0,0)-(200,240) of cr's user space, eyes open or closed (the blink of their
// animations); the journal sketches them again.
#include <cairo.h>

void PaintCharacterPortrait(cairo_t* cr, int character, bool eyesClosed = false);
