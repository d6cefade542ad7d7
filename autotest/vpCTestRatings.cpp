/*
 * Computes the type id once from the class name, and redraws the wait per call.
 */
#include "autotest/vpCTestRatings.h"

#include "core/vpRandom.h"
#include "core/vpTypeId.h"

uint32_t vpCTestRatings::StaticTypeID() {
  static const uint32_t id = TypeIdHash(StaticClassName());
  return id;
}

void vpCTestRatings::SetRandomWait() { wait = static_cast<int32_t>(RandomWord() % 1000u + 2000u); }
