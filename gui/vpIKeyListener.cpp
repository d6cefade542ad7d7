/*
 * Destruction drops the listener's registration, provided the global key input handler is set.
 */
#include "gui/vpIKeyListener.h"

#include "core/vpNGlobals.h"
#include "gui/vpCKeyInputHandler.h"

vpIKeyListener::~vpIKeyListener() {
  if (vpNGlobals::keyInputHandler) vpNGlobals::keyInputHandler->RemoveListener(this);
}
