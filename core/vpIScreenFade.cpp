/*
 * Both tests check the registered pointer first, so neither needs a fade to exist.
 */
#include "core/vpIScreenFade.h"

#include "core/vpNGlobals.h"

bool IsScreenFadeRunning() { return vpNGlobals::screenFade && vpNGlobals::screenFade->IsRunning(); }

bool IsScreenFadeClear() { return !vpNGlobals::screenFade || vpNGlobals::screenFade->IsClear(); }
