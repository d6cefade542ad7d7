/*
 * Empty bodies: neither call moves the advert state from idle.
 */
#include "platform/vpCAdvertManagerNULL.h"

void vpCAdvertManagerNULL::ReservedNoArg() {}
void vpCAdvertManagerNULL::Update(unsigned) {}
