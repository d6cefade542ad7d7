/*
 * Defines the concrete entity's destructor, which adds no work of its own.
 */
#include "entity/vpCHOGEntity.h"

vpCHOGEntity::~vpCHOGEntity() = default;
