/*
 * Defines the virtual destructor that lets derived functions be deleted through TParticleFunction.
 */
#include "engine/TParticleFunction.h"

TParticleFunction::~TParticleFunction() = default;
