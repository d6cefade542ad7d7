/*
 * Replaces the inherited update with an empty one, freezing the window.
 */
#include "menus/vpCHOGScreenCrack.h"

void vpCHOGScreenCrack::Update(int) {}
