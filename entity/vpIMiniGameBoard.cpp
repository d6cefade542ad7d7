/*
 * Holds the pointer to the current mini-game board and clears it when that board dies.
 */
#include "entity/vpIMiniGameBoard.h"

vpIMiniGameBoard* vpIMiniGameBoard::s_current = nullptr;

vpIMiniGameBoard::~vpIMiniGameBoard() {
  // A board destroyed after another has registered leaves the newer one in place.
  if (s_current == this) s_current = nullptr;
}
